/*
 * Converts file paths between a form relative to a base file's folder and the absolute form,
 * changing a path only when something exists at it, and normalises the base folder alike in both
 * directions.
 */
#include "core/StoredPath.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
const char* const kNoFile = "NONE";

bool prv_PassesThrough(const wxString& path)
{
    return path.empty() || path == kNoFile;
}

bool prv_Exists(const wxString& path)
{
    return wxFileName::FileExists(path) || wxFileName::DirExists(path);
}

// Environment variables are not expanded: a stored path is data, not a
// command line.
constexpr int kNormalisation = wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE;

// The folder of the base file, absolute, with a trailing separator.
wxString prv_BaseFolder(const wxString& baseFile)
{
    // A relative base file is taken from the current working directory.
    wxFileName base(baseFile);
    base.Normalize(kNormalisation);
    return base.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}
} // namespace

bool IsRelativePath(const wxString& path)
{
    return path.empty() || !wxFileName(path).IsAbsolute();
}

wxString MakeRelativePath(const wxString& path, const wxString& baseFile)
{
    if (prv_PassesThrough(path))
        return path;
    if (baseFile.empty() || IsRelativePath(path) || !prv_Exists(path))
        return path;

    wxFileName relative(path);
    relative.MakeRelativeTo(prv_BaseFolder(baseFile));
    return relative.GetFullPath();
}

wxString MakeAbsolutePath(const wxString& path, const wxString& baseFile)
{
    if (prv_PassesThrough(path))
        return path;

    // Only this copy gets forward slashes; the fallbacks return the path as it was written.
    wxString stored = path;
    stored.Replace("\\", "/");
    if (baseFile.empty() || !IsRelativePath(stored))
        return path;

    // The base folder ends in a separator, so plain joining works: /shows/a/ and ../b.wav give
    // /shows/a/../b.wav, normalised to /shows/b.wav.
    wxFileName joined(prv_BaseFolder(baseFile) + stored);
    joined.Normalize(kNormalisation);
    const wxString resolved = joined.GetFullPath();
    return prv_Exists(resolved) ? resolved : path;
}
