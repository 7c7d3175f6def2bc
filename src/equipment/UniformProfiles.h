#pragma once
// The uniforms that exist for one model kind: one profile record per ".uni"
// file of the kind's uniform folder ("Uniforms/<kind>" in the user's content
// folder), with names made unique. A profile names the uniform, its creator,
// the folder of its materials and images ("Directory"), its logo and
// preview, and one material file per body part. Reading a profile touches no
// character model.

#include "core/KeyValueFile.h"
#include "equipment/Uniform.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <memory>
#include <vector>

// The kind's uniform folder: the content folder, "Uniforms", the kind.
wxString GetUniformFolderPath(const wxString& kind, bool withSeparator);

class UniformProfiles
{
public:
    explicit UniformProfiles(const wxString& kind) : _kind(kind) {}

    // The entries of a profile file, as the profile list reads them, in any
    // order: besides the file's own syntax, a "Directory" that is not the
    // profile's own folder or a folder below it is a syntax error at its
    // line.
    static KeyValueFile::Status ReadProfileEntries(const wxString& path, KeyValueFile& file);
    // The entries as a uniform is loaded from them: besides the above, a key
    // before the first "Directory" or a second "Directory" is a syntax error
    // at its line, and a profile without a "Directory" is one at line 1.
    static KeyValueFile::Status ReadEntries(const wxString& path, KeyValueFile& file);
    // The value of an entry as text: UTF-8, else Windows-1252.
    static wxString TextOf(const std::string& bytes);
    // The body-part id a key names: its leading decimal digits (0 without).
    static int PartIdOf(const std::string& key);
    // The material file a body-part line names, in the material folder:
    // false when the value is not a file name of that folder or no such
    // file exists (the line is then passed over).
    static bool FindMaterialFile(const wxString& materialFolder, const wxString& value, wxString& path);
    // The material files the body-part lines of a profile's entries name,
    // in line order: each value that is a file name, in the material folder
    // of the "Directory" line before it. Whether they exist is not asked.
    static std::vector<wxString> MaterialPaths(const wxFileName& profile, const KeyValueFile& entries);

    // The record of one profile, owned by the caller; null when the file
    // cannot be read or its syntax is wrong.
    static std::unique_ptr<Uniform> LoadUniformProfile(const wxFileName& file);
    // Lists the profiles of the uniform folder again, in file name order. A
    // name already listed gets "(1)", "(2)"... appended, here and in its file.
    void LoadUniformProfiles();
    // Rewrites the profile's "Name" line that holds the old name so that it
    // holds the new one, keeping every other byte; the file is replaced only
    // when complete. False when no such line exists or writing fails.
    static bool RenameUniformInProfile(const wxString& path, const wxString& oldName, const wxString& newName);
    // The first record of that name (case-sensitive), or null.
    Uniform* GetUniformProfileByName(const wxString& name) const;
    void ClearUniformProfiles() { _profiles.clear(); }

    const std::vector<std::unique_ptr<Uniform>>& GetProfiles() const { return _profiles; }

private:
    wxString _kind;
    std::vector<std::unique_ptr<Uniform>> _profiles;
};
