#pragma once
// Where the picture of a prop's face is found. A path is taken as written
// with its separators made native, environment variables and "~" expanded,
// "." and ".." resolved and made absolute against the working folder. A
// picture may lie anywhere: it is shown only when its file reads as a
// picture. When the file is not there, a file of the same name in the Props
// content folder is taken. When that fails too the user is asked to find the
// file, each time a face's picture is missing.

#include <wx/string.h>

#include <vector>

class PropTextureLookup
{
public:
    // The path, made absolute as above.
    static wxString Resolve(const wxString& path);
    // The places to try for the path, in order: the path, then the Props
    // folder's file of that name.
    static std::vector<wxString> Candidates(const wxString& path);
    // Asks the user to find the missing file; the chosen file, or an empty
    // text.
    static wxString AskForMissing(const wxString& path);
};
