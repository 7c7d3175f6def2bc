// The direction labels of a production's JSON ("gridNames").
#include "app/GlobalSettings.h"
#include "support/FuzzTarget.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <rapidjson/document.h>

namespace
{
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
    const std::string text = fuzzsupport::AsText(data, size);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError())
        return 0;
    GlobalSettings* settings = Settings();
    settings->ImportGridNamesJsonRapid(document);
    rapidjson::Document written;
    settings->EmitGridNamesJsonRapid(written, written.GetAllocator());
    return 0;
}
