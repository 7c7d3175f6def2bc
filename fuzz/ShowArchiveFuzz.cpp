// A whole show archive through the import into a content folder of its own:
// a damaged or hostile archive must write nothing outside that folder.
#include "files/ShowArchiveImport.h"
#include "support/FuzzTarget.h"

#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path root = [] {
        const wxString file = wxFileName::CreateTempFileName("stridera-fuzz-archive");
        wxRemoveFile(file);
        return fs::path(file.utf8_string());
    }();
    const fs::path content = root / "content";
    const fs::path archive = root / "in.Stridera";
    fs::create_directories(content);
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ShowArchiveImport import(wxString(content.string()),
                             [](const wxString&) { return ShowArchiveImport::Answer::YesToAll; });
    import.Import(wxString(archive.string()), true);
    // Only the archive and the content folder may be there afterwards.
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path() != content && entry.path() != archive)
            std::abort();
    fs::remove_all(content);
    return 0;
}
