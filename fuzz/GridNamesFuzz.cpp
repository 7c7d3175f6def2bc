// The direction labels of a production's JSON ("gridNames"), read into the
// settings as a fresh start has them.
#include "app/GlobalSettings.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError())
        return 0;
    fuzzsupport::ResetSettings();
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->ImportGridNamesJsonRapid(document);
    rapidjson::Document written;
    settings->EmitGridNamesJsonRapid(written, written.GetAllocator());
    return 0;
}
