#pragma once
// Zip files for tests: the entries of one in their order, and one written
// from given entries as another program would.

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport
{
using ZipEntryList = std::vector<std::pair<std::string, std::string>>;

// The entries of the zip (name with "/", bytes) in archive order; empty when
// it cannot be read.
inline ZipEntryList ReadZip(const wxString& path)
{
    ZipEntryList entries;
    wxFFileInputStream file(path, "rb");
    if (!file.IsOk())
        return entries;
    wxZipInputStream zip(file, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        std::string bytes;
        char buffer[4096];
        while (true)
        {
            const size_t n = zip.Read(buffer, sizeof buffer).LastRead();
            if (n == 0)
                break;
            bytes.append(buffer, n);
        }
        entries.emplace_back(entry->GetName(wxPATH_UNIX).utf8_string(), bytes);
    }
    return entries;
}

// The names of the entries, in order.
inline std::vector<std::string> ZipEntryNames(const wxString& path)
{
    std::vector<std::string> names;
    for (const auto& entry : ReadZip(path))
        names.push_back(entry.first);
    return names;
}

// Writes a zip of the entries, in the order given.
inline void WriteZip(const std::filesystem::path& path, const ZipEntryList& entries)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    wxFFileOutputStream file(wxString(path.string()), "wb");
    wxZipOutputStream zip(file, -1, wxConvUTF8);
    for (const auto& [name, bytes] : entries)
    {
        zip.PutNextEntry(wxString::FromUTF8(name));
        zip.Write(bytes.data(), bytes.size());
    }
    zip.Close();
}
} // namespace testsupport
