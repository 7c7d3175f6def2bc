#pragma once
// The entries of a zip file as its central directory lists them: each name
// as stored and whether the entry is a symbolic link. The toolkit's zip
// reader keeps neither (it takes a leading "/" away and makes every entry a
// file or a folder), so the readers of packages and archives, which are
// outside input, look here before they write anything.

#include <wx/string.h>

#include <string>
#include <vector>

namespace srd::zip
{
struct StoredEntry
{
    std::string name;
    bool link = false;
};

// The central directory's entries; false when it cannot be found or read
// (a zip without one, or with the large-archive extension).
bool ReadCentralDirectory(const wxString& path, std::vector<StoredEntry>& entries);
} // namespace srd::zip
