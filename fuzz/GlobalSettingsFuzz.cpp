// The settings file: a damaged or hostile file must leave the defaults and
// never crash or allocate without bound; the settings the program saves from
// a file it read must read again and save to the same bytes.
#include "app/GlobalSettings.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include <sstream>

namespace
{
// The settings as a fresh start reads them from the text; false when refused.
bool ReadFresh(const std::string& text)
{
    fuzzsupport::ResetSettings();
    std::istringstream in(text);
    return GlobalSettings::GetInstance()->Read(in);
}

std::string Written()
{
    std::ostringstream out;
    GlobalSettings::GetInstance()->Write(out);
    return out.str();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ReadFresh(fuzzsupport::AsText(data, size)))
    {
        // Whatever a refused file leaves can be written.
        Written();
        return 0;
    }
    const std::string saved = Written();
    if (!ReadFresh(saved))
        fuzzsupport::Fail("the settings saved do not read again", saved);
    const std::string again = Written();
    if (again != saved)
        fuzzsupport::FailMismatch(saved, again);
    return 0;
}
