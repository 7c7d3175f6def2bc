#pragma once
// Names that become files, and paths that must stay inside a folder. A name
// from a package, a profile or the user's typing (a drum set, a flag, a
// uniform's folder) is used only as one path component; a path that the
// program overwrites, deletes or extracts into is checked to lie strictly
// inside its folder, with no link on the way.

#include <wx/string.h>

namespace srd::path
{
// Longer names are cut to this many characters.
constexpr size_t kMaxComponentLength = 120;

// True when the text can stand as one file or folder name: not empty, not
// "." or "..", not beginning with "." (a hidden file), no "/", "\" or ":",
// no control character, and at most kMaxComponentLength characters.
bool IsSafeComponent(const wxString& text);

// An item's name as one file name component: separators, ":" and control
// characters become "_", blanks at both ends go and the length is capped.
// Empty, with an error logged, when nothing usable is left.
wxString ComponentOfName(const wxString& name);

// A file named by a package or profile may lie this many folders below the
// folder it is named relative to.
constexpr size_t kMaxRelativeDepth = 8;

// A path relative to a folder, "/" between its components and empty
// components dropped ("\" read as "/"): "textures/x.png". False for a path
// that is empty or absolute, climbs out (".."), holds a component that is no
// file name, or lies more than maxDepth folders down.
bool RelativePathBelow(wxString text, wxString& relative, size_t maxDepth = kMaxRelativeDepth);

// A folder named relative to another, read as RelativePathBelow reads a
// path, "." components also dropped: "Blue/Textures/" gives "Blue/Textures",
// "." and "" give "" (the folder itself). False for a folder that is
// absolute, climbs out (".."), holds a component that is no folder name, or
// lies more than maxDepth folders down.
bool RelativeFolderBelow(wxString text, wxString& relative, size_t maxDepth = kMaxRelativeDepth);

// The absolute path with every link resolved; empty when it does not exist.
wxString RealPath(const wxString& path);
// True when the existing folder is the root folder or lies below it, links
// resolved.
bool IsFolderWithin(const wxString& folder, const wxString& root);

// True when the path lies strictly below the folder: its own folder, links
// resolved, is the folder or lies below it, and the path itself is not a
// symbolic link. The path need not exist; its folder must.
bool IsStrictlyInside(const wxString& path, const wxString& folder);
} // namespace srd::path
