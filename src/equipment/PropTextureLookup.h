#pragma once
// Where the picture of a prop's face is found. A path is taken as written
// with its separators made native, environment variables and "~" expanded
// and "." and ".." resolved; a relative path is resolved against the folder
// of the document being read (the working folder otherwise). A picture may
// lie anywhere: it is shown only when its file reads as a picture.
// When the file is not there, a file of the same name in the Props content
// folder is taken. When that fails too the user is asked to find the file.
// While a document is read (a Scope lives) each missing file is asked for
// once, and the folders of the files the user chose are searched for the
// document's later missing pictures.

#include <wx/string.h>

#include <vector>

class PropTextureLookup
{
public:
    // Marks the reading of a document whose folder resolves relative paths;
    // without `ask` the user is never asked for a missing picture.
    // Scopes do not nest: an inner one leaves the outer in force.
    class Scope
    {
    public:
        explicit Scope(const wxString& documentFolder, bool ask = true);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool _owner = false;
    };

    static bool IsReadingDocument();
    // The path, made absolute as above.
    static wxString Resolve(const wxString& path);
    // The places to try for the path, in order: the path, the Props folder's
    // file of that name, then, while a document is read, that name in the
    // folders where the user found its other pictures.
    static std::vector<wxString> Candidates(const wxString& path);
    // Asks the user to find the missing file (while a document is read, once
    // per file); the chosen file, or an empty text.
    static wxString AskForMissing(const wxString& path);
};
