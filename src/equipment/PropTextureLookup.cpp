/*
 * Turns the path stored on a face into absolute file names to try, without checking here that they
 * exist; the user is asked only through AskForMissing.
 */
#include "equipment/PropTextureLookup.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"

#include <wx/filename.h>

wxString PropTextureLookup::Resolve(const wxString& path)
{
    wxString native = path;
    // Comes before the parse, as wxFileName splits only at the platform's own separators: on Unix
    // "art\flag.png" would be one name.
    srd::misc::NormalizePathSeparators(native);
    wxFileName name(native);
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_TILDE | wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE |
                   wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    return name.GetFullPath();
}

std::vector<wxString> PropTextureLookup::Candidates(const wxString& path)
{
    std::vector<wxString> places;
    if (path.empty())
        return places;
    const wxString resolved = Resolve(path);
    places.push_back(resolved);
    places.push_back(Resolve(srd::misc::GetSrdPropsDir(true) + wxFileName(resolved).GetFullName()));
    return places;
}

wxString PropTextureLookup::AskForMissing(const wxString& path)
{
    // The text goes in as the missing path and comes back as the chosen one; a false result
    // empties it.
    wxString located = Resolve(path);
    if (!srd::misc::LocateMissingFile(located))
        located.clear();
    return located;
}
