// Stridera's entry point.
#include <wx/app.h>
#include <wx/log.h>

#include "frame/Stridera.h"

namespace
{
wxAppConsole* CreateStridera()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "your program");
    return new Stridera;
}

wxAppInitializer strideraInitializer(CreateStridera);
} // namespace

int main(int argc, char** argv)
{
    wxDISABLE_ASSERTS_IN_RELEASE_BUILD();
    // Debug and trace messages are dropped where they are issued, in every build.
    wxLog::SetLogLevel(wxLOG_Info);
    return wxEntry(argc, argv);
}
