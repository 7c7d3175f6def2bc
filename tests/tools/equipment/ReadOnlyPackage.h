#pragma once
// Equipment packages marked read-only, as packages made elsewhere are: the
// program's writer never marks one, so tests copy a package and replace its
// profile entry.

#include "support/ZipFiles.h"

#include <wx/string.h>

#include <filesystem>
#include <string>

namespace editortest
{
// Copies the package with the profile entry's text replaced.
inline void CopyWithProfile(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::string& entry, const std::string& profile)
{
    testsupport::ZipEntryList entries = testsupport::ReadZip(wxString::FromUTF8(from.string()));
    for (auto& item : entries)
        if (item.first == entry)
            item.second = profile;
    testsupport::WriteZip(to, entries);
}

inline std::string DrumSetProfile(const wxString& name, bool editable)
{
    return "<DRUMSET NAME=\"" + name.utf8_string() + "\" CREATOR=\"Stridera\"><EDITABLE>" + (editable ? "1" : "0") +
           "</EDITABLE></DRUMSET>";
}

inline std::string FlagProfile(const wxString& name, bool editable)
{
    return "<FLAG NAME=\"" + name.utf8_string() + "\" CREATOR=\"Stridera\"><EDITABLE>" + (editable ? "1" : "0") +
           "</EDITABLE></FLAG>";
}
} // namespace editortest
