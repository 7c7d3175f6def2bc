#pragma once
// Unpacks a uniform package (".uniform", as Uniform::ExportUniform writes it)
// into the user's content folder: every entry goes to the same place
// relative to that folder, and only under "Uniforms/<kind>/".
//
// A package is outside input. It is checked whole before anything is
// written and refused whole when an entry name is absolute or climbs with
// "..", leads anywhere but into a kind folder of "Uniforms", is a link,
// would be written through a link that leads out of its kind folder, or
// declares more bytes than an entry may hold, holds a map whose picture
// decodes past the program's bound, or holds a material file (one named as
// such, or one its profile names) that does not pass the character-model
// check; the entries and the bytes actually read are bounded as well.
// Folders are made with the default permissions (none is taken from the
// package). A file is written beside its
// target and renamed over it once complete, so an existing file is only ever
// replaced by a whole new one, and only when the overwrite question allows.

#include "app/UserPrompts.h"

#include <wx/filefn.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class wxZipInputStream;

class UniformImport
{
public:
    using Answer = UserPrompts::OverwriteAnswer;
    // Asked before an existing file is replaced, with the file's full path.
    using OverwriteQuestion = std::function<Answer(const wxString& target)>;

    static constexpr int kMaxEntries = 1024;
    static constexpr unsigned long long kMaxEntryBytes = 64ull << 20;
    static constexpr unsigned long long kMaxTotalBytes = 1ull << 30;
    static constexpr size_t kMapHeadBytes = 1u << 20;

    enum class Result
    {
        // Every entry was read (files kept by the answers stay as they were).
        kImported,
        kCannotOpen,
        // The check found an entry it does not allow: nothing was written.
        kRefused,
        // An entry could not be read or was larger than allowed: the entries
        // before it stay written, the rest are not read.
        kUnreadable,
        // The overwrite question was answered No: the entries before it stay.
        kStopped
    };

    UniformImport(const wxString& documentsFolder, OverwriteQuestion question);

    // Asks before each existing file while ask is set ("Yes To All" clears
    // it).
    Result Import(const wxString& package, bool ask);

    // The first profile (extension "uni", exactly) written; empty when none.
    const wxString& GetProfile() const { return _profile; }
    const std::vector<wxString>& GetWritten() const { return _written; }
    // The entry that made the package refused, and why.
    const wxString& GetRefusal() const { return _refusal; }

    // Where an entry name leads in the documents folder: a file or folder
    // below "Uniforms/<kind>/", or for a folder entry also "Uniforms" or a
    // kind folder itself. Empty when the name is absolute, names a drive, has
    // an empty, "." or ".." component, or leads anywhere else. The kind
    // folder goes to kindFolder when given.
    static wxString TargetOf(const wxString& documentsFolder, const wxString& entryName, bool isFolder,
                             wxString* kindFolder = nullptr);

private:
    bool prv_Check(const wxString& package);
    // Refuses the entry when it is a map whose picture decodes past
    // PictureBounds (read from its first kMapHeadBytes).
    void prv_CheckMap(const std::string& head, const wxString& name);
    // Refuses the entry when it is named as a material and does not pass the
    // character-model check; remembers the materials a profile names.
    void prv_CheckMaterial(const std::string& head, const wxString& name, const wxString& target, wxFileOffset size);
    // Checks the materials the profiles name that were not checked yet.
    bool prv_CheckNamedMaterials(const wxString& package);
    Result prv_Extract(const wxString& package, bool ask);
    // False when the entry cannot be read whole within the bounds.
    bool prv_WriteEntry(wxZipInputStream& zip, const wxString& target, bool existed, bool asked);
    // The target lies in its kind folder with no link leading out of it.
    static bool prv_StaysInside(const wxString& target, const wxString& kindFolder);

    wxString _documents;
    OverwriteQuestion _question;
    wxString _profile;
    std::vector<wxString> _written;
    wxString _refusal;
    // The material files the package's profiles name, each with the
    // profile's entry name; those already checked.
    std::map<wxString, wxString> _materials;
    std::set<wxString> _checkedMaterials;
    unsigned long long _totalBytes = 0;
};
