/*
 * Turns names into single path components and checks relative texts and existing folders against a
 * root. One character test serves both the check and the cleaning of names, so the two cannot
 * drift apart. Relative texts are split and rebuilt without touching the disk, while the folder
 * checks resolve links through the file system and so need the folders to exist.
 */
#include "core/FileComponent.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>

namespace srd::path
{
namespace
{
bool IsUnsafeCharacter(wxUniChar c)
{
    return c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f;
}
} // namespace

bool IsSafeComponent(const wxString& text)
{
    if (text.empty() || text.length() > kMaxComponentLength || text[0] == '.')
        return false;
    for (const wxUniChar c : text)
        if (IsUnsafeCharacter(c))
            return false;
    return true;
}

wxString ComponentOfName(const wxString& name)
{
    wxString component;
    for (const wxUniChar c : name)
        component += IsUnsafeCharacter(c) ? wxUniChar('_') : c;
    component.Trim(true).Trim(false);
    // The cut can leave a blank at the new end, so that end is trimmed again.
    if (component.length() > kMaxComponentLength)
        component.Truncate(kMaxComponentLength).Trim(true);
    // Replacing characters does not cure a leading dot or a name that was all blanks; those are
    // refused here.
    if (!IsSafeComponent(component))
    {
        wxLogError("The name '%s' cannot be used as a file name.", name);
        return wxString();
    }
    return component;
}

namespace
{
// Joins the components of a relative text with "/", empty ones (and "." ones
// when asked) left out: false, with nothing joined, when the text is absolute,
// holds an unsafe component or more than maxComponents of them.
bool JoinSafeComponents(wxString text, bool skipDots, size_t maxComponents, wxString& joined)
{
    text.Replace("\\", "/");
    joined.clear();
    if (text.StartsWith("/"))
        return false;
    size_t components = 0;
    wxString rest = text;
    while (!rest.empty())
    {
        wxString after;
        const wxString component = rest.BeforeFirst('/', &after);
        rest = after;
        if (component.empty() || (skipDots && component == "."))
            continue;
        // With skipDots off, a "." component gets this far and fails as a name that begins with a
        // dot.
        if (!IsSafeComponent(component) || ++components > maxComponents)
        {
            joined.clear();
            return false;
        }
        joined += (joined.empty() ? wxString() : wxString("/")) + component;
    }
    return true;
}
} // namespace

bool RelativePathBelow(wxString text, wxString& relative, size_t maxDepth)
{
    // The extra one is the file's own name: a maxDepth of 8 admits eight folders and the file.
    return JoinSafeComponents(std::move(text), false, maxDepth + 1, relative) && !relative.empty();
}

bool RelativeFolderBelow(wxString text, wxString& relative, size_t maxDepth)
{
    return JoinSafeComponents(std::move(text), true, maxDepth, relative);
}

wxString RealPath(const wxString& path)
{
    char resolved[PATH_MAX];
    if (path.empty() || !::realpath(path.fn_str(), resolved))
        return wxString();
    return wxString(resolved, wxConvFile);
}

bool IsFolderWithin(const wxString& folder, const wxString& root)
{
    const wxString realRoot = RealPath(root);
    const wxString real = RealPath(folder);
    if (realRoot.empty() || real.empty())
        return false;
    // The added "/" keeps "/data/set2" from passing as a folder below "/data/set"; the root "/"
    // already ends in one.
    return real == realRoot || real.StartsWith(realRoot == "/" ? realRoot : realRoot + "/");
}

bool IsStrictlyInside(const wxString& path, const wxString& folder)
{
    wxFileName name(path);
    name.MakeAbsolute();
    const wxString leaf = name.GetFullName();
    if (leaf.empty() || leaf == "." || leaf == "..")
        return false;
    if (!IsFolderWithin(name.GetPath(), folder))
        return false;
    // The file itself may be missing, but never a link to elsewhere.
    struct stat status;
    if (::lstat(name.GetFullPath().fn_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return false;
    return true;
}
} // namespace srd::path
