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
// folder of baseFile when something exists there, also a path that leads out
// of the folder through "..", as MakeRelativePath writes one. Otherwise the
// path unchanged: a path that names nothing is kept as written. What a path
// from a file may be used for is for its user to check (a picture must read
// as a picture, music as music).
wxString MakeAbsolutePath(const wxString& path, const wxString& baseFile);

// True for the empty path and for a path that is not absolute.
bool IsRelativePath(const wxString& path);
