#pragma once
// File paths stored with a production (music, productions of a show, canvas
// textures) are written relative to the folder of the production file and
// resolved against it when read. "NONE" stands for no file; it and the empty
// path pass through unchanged.

#include <wx/string.h>

// The path made relative to the folder of baseFile when something exists at
// the path; a file outside that folder gets a path beginning with "..".
// Otherwise the path unchanged.
wxString MakeRelativePath(const wxString& path, const wxString& baseFile);

// A relative path (backslashes read as separators) resolved against the
// folder of baseFile, when the result lies inside that folder and something
// exists there. Otherwise, also for a path beginning with "..", the path
// unchanged.
wxString MakeAbsolutePath(const wxString& path, const wxString& baseFile);

// True for the empty path and for a path that is not absolute.
bool IsRelativePath(const wxString& path);
