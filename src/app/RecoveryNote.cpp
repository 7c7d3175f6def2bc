/*
 * Holds named values in a map sorted by key, writes them as text lines in that order, and replaces
 * them all on reading.
 */
#include "app/RecoveryNote.h"

#include "app/Misc.h"
#include "core/KeyValueFile.h"

wxString RecoveryNote::Get(const std::string& key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? wxString() : found->second;
}

bool RecoveryNote::Write(const wxString& path) const
{
    std::string text;
    for (const auto& [key, value] : _values)
    {
        // Returns before the file is touched, so one such value leaves an existing note as it was.
        if (value.find_first_of("\r\n") != wxString::npos)
            return false;
        text += key + " = " + value.utf8_string() + "\n";
    }
    return srd::misc::WriteFileAtomically(path, text);
}

bool RecoveryNote::Read(const wxString& path)
{
    _values.clear();
    KeyValueFile file;
    if (file.Read(path) != KeyValueFile::Status::kOk)
        return false;
    // For a key listed twice the later entry wins.
    for (const KeyValueFile::Entry& entry : file.GetEntries())
        _values[entry.key] = wxString::FromUTF8(entry.value);
    return true;
}
