// A whole JSON drill package (or plain production file) through the main
// frame's import, into a new drill: a damaged package must be refused, the
// open production kept, never half read. What is imported is evaluated as
// drawing and playback evaluate it. The package the program exports from it
// must keep every value the input gave it, unless the import told the user
// what it changed, and must import again and export the same entries.
#include "sets/DrillSetListSingleton.h"
#include "support/Evaluate.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"
#include "support/JsonKept.h"
#include "support/PackageEntries.h"

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <memory>

namespace
{
// The JSON entries of a package by name; a plain JSON file is its own
// production entry.
std::map<std::string, std::string> JsonEntries(const std::string& bytes)
{
    std::map<std::string, std::string> entries;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxZipInputStream zip(in, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        std::string content;
        char buffer[4096];
        for (size_t read; (read = zip.Read(buffer, sizeof buffer).LastRead()) > 0;)
            content.append(buffer, read);
        entries[entry->GetName(wxPATH_UNIX).utf8_string()] = content;
    }
    if (entries.empty())
        entries[""] = bytes;
    return entries;
}

// The input's entry that the saved entry of that name was written from: the
// one of the same name, else the input's only production.
const std::string* InputEntry(const std::map<std::string, std::string>& input, const std::string& name)
{
    const auto same = input.find(name);
    if (same != input.end())
        return &same->second;
    const std::string* production = nullptr;
    for (const auto& [entryName, bytes] : input)
        if (entryName != "manifest.json")
        {
            if (production)
                return nullptr;
            production = &bytes;
        }
    return name == "manifest.json" ? nullptr : production;
}

// Every value the input gave the production is in the first package saved
// from it.
void CheckInputKept(const std::string& inputBytes, const wxString& saved)
{
    const std::map<std::string, std::string> input = JsonEntries(inputBytes);
    std::string savedBytes;
    if (!srd::archive::ReadFileBytes(saved, savedBytes))
        fuzzsupport::Fail("the package saved cannot be read", savedBytes);
    for (const auto& [name, bytes] : JsonEntries(savedBytes))
    {
        // The manifest describes the production for other readers; the
        // import reads only its version and the production's entry name,
        // which the writer gives after the production's title. That the
        // package saved opens again to the same production is held below.
        if (name == "manifest.json")
            continue;
        const std::string* from = InputEntry(input, name);
        if (!from)
            continue;
        rapidjson::Document read;
        read.Parse(from->c_str(), from->size());
        rapidjson::Document written;
        written.Parse(bytes.c_str(), bytes.size());
        if (read.HasParseError() || written.HasParseError())
            continue;
        const std::string unkept = fuzzsupport::Unkept(read, written, name);
        if (!unkept.empty())
            fuzzsupport::Fail(("the first package saved changes " + unkept + " without saying").c_str(), bytes);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DrillFrame& frame = fuzzsupport::FreshFrame();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-drlx", ".drlx", data, size);
    fuzzsupport::SilentPrompts::LastAsked().clear();
    frame.LoadDrlxRapid(path);
    if (frame.GetDrlxPath() != path)
        return 0;
    // The import names what it changed in its message; otherwise it changed nothing.
    const bool changed = !fuzzsupport::SilentPrompts::LastAsked().EndsWith("imported successfully!");
    fuzzsupport::EvaluatePerformers();
    const wxString& saved = fuzzsupport::SavedFile("stridera-fuzz-drlx-saved", ".drlx");
    const int sets = GetDrillSetList().GetNumberOfSets();
    if (!changed)
    {
        if (!frame.SaveDrlxRapid(saved, 1, sets))
            fuzzsupport::Fail("what was read cannot be saved", std::string());
        CheckInputKept(fuzzsupport::AsText(data, size), saved);
    }
    fuzzsupport::CheckFileResave(
        saved, [&frame](const wxString& to) { return frame.SaveDrlxRapid(to, 1, GetDrillSetList().GetNumberOfSets()); },
        [&frame](const wxString& from) {
            frame.NewDrill();
            frame.LoadDrlxRapid(from);
            return frame.GetDrlxPath() == from;
        },
        fuzzsupport::PackageEntries);
    return 0;
}
