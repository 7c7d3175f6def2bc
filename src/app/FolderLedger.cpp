#include "app/FolderLedger.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "core/FileFailure.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

namespace
{
const char* const kKey = "writtenFolders";
// Longer than any path the system takes.
constexpr std::size_t kLongestPath = 4096;

// Set while the ledger writes its store: that write names a folder too.
thread_local bool t_keeping = false;

class Keeping
{
public:
    Keeping() { t_keeping = true; }
    ~Keeping() { t_keeping = false; }
    Keeping(const Keeping&) = delete;
    Keeping& operator=(const Keeping&) = delete;
};
} // namespace

void FolderLedger::Writing(const wxString& folder)
{
    if (t_keeping || folder.empty() || !wxDirExists(folder) || prv_IsOwnFolder(folder))
        return;
    const std::lock_guard<std::mutex> lock(_mutex);
    if (_kept.count(folder))
        return;
    const Keeping keeping;
    // Read again: another run may have kept folders of its own meanwhile.
    std::vector<wxString> folders = Read();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
    {
        folders.push_back(folder);
        if (folders.size() > kMostFolders)
            folders.erase(folders.begin(), folders.end() - kMostFolders);
        wxString stored;
        for (const wxString& kept : folders)
            stored += kept + "\n";
        // A failure here is not the user's file's: the write that asked
        // goes on and is told of its own.
        const FileFailure::Watch own(FileFailure::Watch::Scope::kKeepsOwn);
        srd::misc::WriteConfigValue(kKey, stored);
    }
    _kept.insert(folder);
}

std::vector<wxString> FolderLedger::Read()
{
    return Parse(srd::misc::ReadConfigValue(kKey));
}

std::vector<wxString> FolderLedger::Parse(const wxString& stored)
{
    std::vector<wxString> folders;
    for (const wxString& line : wxSplit(stored, '\n', '\0'))
        if (line.StartsWith("/") && line.length() <= kLongestPath &&
            std::find(folders.begin(), folders.end(), line) == folders.end())
            folders.push_back(line);
    if (folders.size() > kMostFolders)
        folders.erase(folders.begin(), folders.end() - kMostFolders);
    return folders;
}

bool FolderLedger::prv_IsOwnFolder(const wxString& folder)
{
    const wxFileName name = wxFileName::DirName(folder);
    const auto same = [&name](const wxString& own) { return name == wxFileName::DirName(own); };
    if (same(srd::misc::GetSrdDocumentsDir()) || same(srd::misc::GetUserDataDir()) ||
        same(wxFileName(srd::misc::GetConfigFilePath("Stridera")).GetPath()))
        return true;
    const std::vector<wxString>& names = srd::misc::ContentFolderNames();
    return std::any_of(names.begin(), names.end(),
                       [&same](const wxString& kind) { return same(srd::misc::GetSrdDocumentsSubDir(kind)); });
}
