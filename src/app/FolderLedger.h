#pragma once
// The folders outside the program's own where it began to write files (a
// PDF printed, a package exported, a drill saved elsewhere), newest last,
// kept in the "StrideraV2" store, so that the next start clears what a
// write cut short left there (InterruptedSave). The program's own folders,
// cleared at every start, are not kept; nor more than kMostFolders.

#include "core/WrittenFolders.h"

#include <wx/string.h>

#include <cstddef>
#include <mutex>
#include <set>
#include <vector>

class FolderLedger : public WrittenFolders
{
public:
    static constexpr std::size_t kMostFolders = 32;

    void Writing(const wxString& folder) override;

    // The folders kept, by this run or earlier ones, oldest first.
    static std::vector<wxString> Read();
    // The folders of the stored text: absolute paths, one a line, each
    // once, the newest kMostFolders; anything else is passed over.
    static std::vector<wxString> Parse(const wxString& stored);

private:
    static bool prv_IsOwnFolder(const wxString& folder);

    std::mutex _mutex;
    // Kept by this run already: the store is not read again for them.
    std::set<wxString> _kept;
};
