#pragma once
// What a drill package holds, for comparing two packages: each entry's name
// and bytes, in their order, without the times the writer records (when the
// package was created, when the production was saved).
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <string>

namespace fuzzsupport
{
// A JSON entry without the times the writer records.
inline std::string WithoutTimes(const std::string& bytes)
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

// The package's entries, names and bytes, in their order, without times;
// false when nothing can be read.
inline bool PackageEntries(const wxString& path, std::string& content)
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
} // namespace fuzzsupport
