#pragma once
// A few named values kept beside work written aside for recovery after a
// crash (which editor had it open, where the item belongs): "key = value"
// lines as KeyValueFile reads them, the file replaced whole or not at all.
// A value is one line: one holding a line break is not written.

#include <wx/string.h>

#include <map>
#include <string>

class RecoveryNote
{
public:
    void Set(const std::string& key, const wxString& value) { _values[key] = value; }
    // Empty when the note has no such value.
    wxString Get(const std::string& key) const;

    // False when a value holds a line break or the file was not written.
    bool Write(const wxString& path) const;
    // False, with no values, when the file cannot be read or is not a note.
    bool Read(const wxString& path);

private:
    std::map<std::string, wxString> _values;
};
