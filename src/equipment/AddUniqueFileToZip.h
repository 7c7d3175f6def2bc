#pragma once
// Copies one file into a zip that a caller is writing, unless an entry of
// that name was already added to it, so that a file several uniforms or
// props share is stored once. The caller keeps one set of entry names for
// the whole archive. Sources are only read.

#include <wx/string.h>

#include <set>

class wxZipOutputStream;

enum class ZipFileAdded
{
    kAdded,
    // The name was in the set already; nothing written.
    kDuplicate,
    // The source could not be opened; nothing written.
    kUnreadable,
    // The entry was started but the copy failed: the zip is not usable.
    kFailed
};

// The name enters the set first, so a source that could not be opened is
// not tried again under the same name. Names are compared exactly.
ZipFileAdded AddFileToZipOnce(wxZipOutputStream& zip, const wxString& source, const wxString& entryName,
                              std::set<wxString>& names);

// True when the entry was written.
bool AddUniqueFileToZip(wxZipOutputStream& zip, const wxString& source, const wxString& entryName,
                        std::set<wxString>& names);
