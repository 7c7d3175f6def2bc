#pragma once
// Shared helpers of the count-event tests: a log recorder, an assertion
// recorder, and JSON/archive helpers for events held by base pointer.

#include "motion/CountEvent.h"
#include "motion/CountObject.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include "core/Archives.h"
#include <wx/debug.h>
#include <wx/log.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace eventtest
{
using LogRecorder = testsupport::LogCapture;

// Records failed toolkit assertions while it exists.
class AssertRecorder
{
public:
    AssertRecorder() { _previous = wxSetAssertHandler(&AssertRecorder::Handler); Conditions().clear(); }
    ~AssertRecorder() { wxSetAssertHandler(_previous); }
    static std::vector<std::string>& Conditions()
    {
        static std::vector<std::string> conditions;
        return conditions;
    }

private:
    static void Handler(const wxString&, int, const wxString& func, const wxString& cond, const wxString&)
    {
        Conditions().push_back(std::string(func.utf8_str()) + ": " + std::string(cond.utf8_str()));
    }
    wxAssertHandler_t _previous;
};

// The JSON text of an event inside an enclosing object.
inline std::string EventJson(const CountEvent& event)
{
    rapidjson::Document document(rapidjson::kObjectType);
    event.EmitJsonRapid(document, document.GetAllocator());
    return testsupport::JsonText(document);
}

inline void ImportEventJson(CountEvent& event, const std::string& text)
{
    rapidjson::Document document = testsupport::ParseJson(text);
    event.ImportJsonRapid(document);
}

// An event archived and read back through a base pointer.
inline std::string SaveEvent(const CountEvent* event)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << event;
    }
    return out.str();
}

inline std::unique_ptr<CountEvent> LoadEvent(const std::string& text)
{
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    // On failure the archive frees what it built and leaves the pointer null.
    CountEvent* event = nullptr;
    archive >> event;
    return std::unique_ptr<CountEvent>(event);
}
} // namespace eventtest

#include "view/Gui.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <fstream>

namespace eventtest
{
// Fills the field scene's equipment list from configuration text: the text is
// written as bitmaps/Equipment/Equipment.cfg under a fresh folder, which is the
// working folder while the scene reads it.
inline void LoadEquipmentList(const std::string& config)
{
    const wxString base = wxFileName::CreateTempFileName(wxString(wxGetenv("STRIDERA_HOME")) + "/equipment-");
    wxRemoveFile(base);
    wxFileName::Mkdir(base + "/bitmaps/Equipment", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        std::ofstream file(std::string((base + "/bitmaps/Equipment/Equipment.cfg").utf8_str()), std::ios::binary);
        file << config;
    }
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(base);
    GetGui()->CreateEquipmentTextures();
    wxSetWorkingDirectory(previous);
}
} // namespace eventtest
