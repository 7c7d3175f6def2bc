#pragma once
// Where the picture of a prop's face is found. A path is taken as written
// with its separators made native and "." and ".." resolved, never with
// environment variables or "~" expanded; a relative path is resolved against
// the folder of the document being read (the working folder otherwise).
// A document comes from anyone: while it is read, a path of its own is
// tried only when it lies inside the document's folder or the content
// folder, never a file elsewhere (or a link that leads there).
// When the file is not there, a file of the same name in the Props content
// folder is taken. When that fails too the user is asked to find the file:
// while a document is read (a Scope lives) that happens at most once, and
// the folder of the file the user chose is searched for every later missing
// picture of that document.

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
    // The places to try for the path, in order: the path (while a document
    // is read, when the document may name it), then the Props folder's file
    // of that name.
    static std::vector<wxString> Candidates(const wxString& path);
    // Asks the user to find the missing file (once per document being
    // read); the chosen file, or an empty text.
    static wxString AskForMissing(const wxString& path);
};
