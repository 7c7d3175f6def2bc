// Text in its archive form (UTF-8, else Windows-1252) and the byte decoder
// that classes keeping narrow strings use.
#include "core/wxStringBoostSerialization.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        wxString first;
        wxString second;
        archive >> first >> second;
        srd::archive::TextToBytes(first);
    });
    srd::archive::TextToBytes(srd::archive::BytesToText(text));
    return 0;
}
