// The settings file: a damaged or hostile file must leave the defaults and
// never crash or allocate without bound.
#include "app/GlobalSettings.h"
#include "support/FuzzTarget.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <sstream>

namespace
{
// The settings live in a private home folder, never the user's.
GlobalSettings* Settings()
{
    static GlobalSettings* settings = [] {
        wxString home = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/stridera-fuzz-");
        wxRemoveFile(home);
        wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxSetEnv("STRIDERA_HOME", home);
        return GlobalSettings::GetInstance();
    }();
    return settings;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GlobalSettings* settings = Settings();
    std::istringstream in(fuzzsupport::AsText(data, size));
    settings->Read(in);
    // Whatever was read can be written again.
    std::ostringstream out;
    settings->Write(out);
    return 0;
}
