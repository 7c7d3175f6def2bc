// A whole JSON drill package (or plain production file) through the main
// frame's import, into a new drill: a damaged package must be refused, the
// open production kept, never half read. What is imported is evaluated as
// drawing and playback evaluate it, and the package the program exports from
// it must import again and export the same entries.
#include "sets/DrillSetListSingleton.h"
#include "support/Evaluate.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

namespace
{
// A JSON entry without the times the writer records: when the package was
// created (its manifest) and when the production was saved.
std::string WithoutTimes(const std::string& bytes)
{
    rapidjson::Document json;
    json.Parse(bytes.c_str(), bytes.size());
    if (json.HasParseError() || !json.IsObject())
        return bytes;
    json.RemoveMember("created");
    const auto production = json.FindMember("productionData");
    if (production != json.MemberEnd() && production->value.IsObject())
        production->value.RemoveMember("saveDate");
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    json.Accept(writer);
    return std::string(text.GetString(), text.GetSize());
}

// The package's entries, names and bytes, in their order, without times.
bool PackageEntries(const wxString& path, std::string& content)
{
    wxFFileInputStream file(path, "rb");
    if (!file.IsOk())
        return false;
    wxZipInputStream zip(file, wxConvUTF8);
    content.clear();
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        std::string bytes;
        char buffer[4096];
        for (size_t read; (read = zip.Read(buffer, sizeof buffer).LastRead()) > 0;)
            bytes.append(buffer, read);
        content += entry->GetName(wxPATH_UNIX).utf8_string() + "\n" + WithoutTimes(bytes) + "\n";
    }
    return !content.empty();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DrillFrame& frame = fuzzsupport::FreshFrame();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-drlx", ".drlx", data, size);
    frame.LoadDrlxRapid(path);
    if (frame.GetDrlxPath() != path)
        return 0;
    fuzzsupport::EvaluatePerformers();
    fuzzsupport::CheckFileResave(
        fuzzsupport::SavedFile("stridera-fuzz-drlx-saved", ".drlx"),
        [&frame](const wxString& saved) {
            return frame.SaveDrlxRapid(saved, 1, GetDrillSetList().GetNumberOfSets());
        },
        [&frame](const wxString& saved) {
            frame.NewDrill();
            frame.LoadDrlxRapid(saved);
            return frame.GetDrlxPath() == saved;
        },
        PackageEntries);
    return 0;
}
