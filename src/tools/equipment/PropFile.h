#pragma once
// A prop file (".prp"): one prop, single or combined, kept so that it can be
// used again in other drills. It is a text archive of one PropBase pointer.
// Prop files are passed between users, so a file is outside input: every
// failure of reading it, whatever its kind, is a refused file, and the prop
// comes out whole or not at all.

#include <wx/string.h>

#include <memory>
#include <string>

class PropBase;

class PropFile
{
public:
    // What reading a prop file came to.
    struct Read
    {
        // The file was read; `prop` is null when it holds the null pointer.
        bool ok = false;
        std::unique_ptr<PropBase> prop;
        // The archive error of the last failed pass (0 when it was no
        // archive error) and its text.
        long code = 0;
        std::string what;
    };

    // The open and save dialogs' file types.
    static wxString Wildcard();

    // Writes the prop as a PropBase pointer, atomically; false (logged) when
    // the file could not be written, the old file then kept.
    static bool Write(const wxString& path, const PropBase& prop);
    // The text the file holds for the prop.
    static std::string ToText(const PropBase& prop);

    // Reads a PropBase pointer; when that fails, a Prop object written
    // directly, as some files hold it.
    static Read FromBytes(const std::string& bytes);
    // The same from the file; its faces' pictures are looked for as every
    // prop's are (PropTextureLookup).
    static Read FromFile(const wxString& path);
};
