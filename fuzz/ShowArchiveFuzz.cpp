// A whole show archive through the import into a content folder of its own:
// a damaged or hostile archive must write nothing outside that folder. What
// an archive imported gives, written into a show archive again, must import
// to the same files.
#include "files/ShowArchiveImport.h"
#include "files/ShowArchiveWriter.h"
#include "support/FuzzTarget.h"

#include <wx/filename.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const fs::path& Root()
{
    static const fs::path root = [] {
        const wxString file = wxFileName::CreateTempFileName("stridera-fuzz-archive");
        wxRemoveFile(file);
        return fs::path(file.utf8_string());
    }();
    return root;
}

bool Import(const fs::path& archive, const fs::path& content)
{
    fs::remove_all(content);
    fs::create_directories(content);
    ShowArchiveImport import(wxString(content.string()),
                             [](const wxString&) { return ShowArchiveImport::Answer::YesToAll; });
    return import.Import(wxString(archive.string()), true);
}

// The files of the folder by name, in name order.
std::vector<fs::path> Files(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder));
    std::sort(files.begin(), files.end());
    return files;
}

// Every file's name and bytes, in name order.
std::string Listing(const fs::path& folder)
{
    std::string listing;
    for (const fs::path& file : Files(folder))
    {
        std::string bytes;
        srd::archive::ReadFileBytes(wxString((folder / file).string()), bytes);
        listing += file.generic_string() + "\n" + bytes + "\n";
    }
    return listing;
}

bool WriteArchive(const fs::path& folder, const fs::path& archive)
{
    ShowArchiveWriter writer(wxString(archive.string()));
    for (const fs::path& file : Files(folder))
        if (!writer.AddFile(wxString((folder / file).string()), wxString(file.generic_string())))
            return false;
    return writer.Commit();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path content = Root() / "content";
    const fs::path archive = Root() / "in.Stridera";
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const bool imported = Import(archive, content);
    // Only the archive and the content folder may be there afterwards.
    for (const auto& entry : fs::directory_iterator(Root()))
        if (entry.path() != content && entry.path() != archive)
            std::abort();
    if (!imported)
        return 0;
    const std::string listing = Listing(content);
    const fs::path saved = Root() / "saved.Stridera";
    if (!WriteArchive(content, saved))
        fuzzsupport::Fail("what was imported cannot be written into an archive", listing);
    const fs::path again = Root() / "again";
    if (!Import(saved, again))
        fuzzsupport::Fail("the archive written does not import again", listing);
    const std::string reimported = Listing(again);
    if (reimported != listing)
        fuzzsupport::FailMismatch(listing, reimported);
    fs::remove_all(again);
    fs::remove(saved);
    return 0;
}
