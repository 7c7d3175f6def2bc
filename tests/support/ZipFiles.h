#pragma once
// Zip files for tests: the entries of one in their order, and one written
// from given entries as another program would.

#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport
{
using ZipEntryList = std::vector<std::pair<std::string, std::string>>;


// The entries of zip bytes, in order.
inline ZipEntryList ReadZipBytes(const std::string& bytes)
{
    ZipEntryList entries;
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxZipInputStream zip(memory, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        std::string read;
        char buffer[4096];
        while (true)
        {
            const size_t n = zip.Read(buffer, sizeof buffer).LastRead();
            if (n == 0)
                break;
            read.append(buffer, n);
        }
        entries.emplace_back(entry->GetName(wxPATH_UNIX).utf8_string(), read);
    }
    return entries;
}

// The entries of the zip file (names with "/"), in archive order; empty when
// it cannot be read.
inline ZipEntryList ReadZip(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadZipBytes(bytes);
}

// The names of the entries, in order.
inline std::vector<std::string> ZipEntryNames(const wxString& path)
{
    std::vector<std::string> names;
    for (const auto& entry : ReadZip(path))
        names.push_back(entry.first);
    return names;
}

// The bytes of a zip of the entries, in the order given.
inline std::string ZipBytes(const ZipEntryList& entries)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, -1, wxConvUTF8);
        for (const auto& [name, bytes] : entries)
        {
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(bytes.data(), bytes.size());
        }
        zip.Close();
    }
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Writes a zip of the entries, in the order given, making its folder.
inline void WriteZip(const std::filesystem::path& path, const ZipEntryList& entries)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << ZipBytes(entries);
}
} // namespace testsupport
