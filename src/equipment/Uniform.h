#pragma once
// A uniform of one model kind: its name, creator, logo and preview, its
// accessories and, for each body part (a material thread of the kind's
// models), the material the part wears. As a profile record it says what
// the uniform's profile file (".uni") holds; once loaded in full it also
// carries an id, which is the material set selecting its materials on a
// model. The folder holds the profile; the directory, relative to it, holds
// the uniform's materials and images.

#include "equipment/UniformPart.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <map>
#include <set>
#include <vector>

class wxXmlDocument;
class wxZipOutputStream;

class Uniform
{
public:
    // Body parts above this id dress the lower-body model.
    static constexpr int kLastUpperBodyPart = 3999;

    Uniform() = default;
    // Copies name, creator, directory, folder, file name, logo and preview;
    // editable, id, accessories and parts stay.
    void CopyProfile(const Uniform& other);

    bool IsEditable() const { return _editable; }
    void SetEditable(bool editable) { _editable = editable; }
    const wxString& GetName() const { return _name; }
    void SetName(const wxString& name) { _name = name; }
    const wxString& GetCreator() const { return _creator; }
    void SetCreator(const wxString& creator) { _creator = creator; }
    // The profile's "Directory" as written (usually ending in "/").
    const wxString& GetDirectory() const { return _directory; }
    void SetDirectory(const wxString& directory) { _directory = directory; }
    // The folder of the profile file.
    const wxString& GetFolder() const { return _folder; }
    void SetFolder(const wxString& folder) { _folder = folder; }
    // The profile's file name with its extension.
    const wxString& GetProfileFileName() const { return _fileName; }
    void SetFileName(const wxString& fileName) { _fileName = fileName; }
    // The profile's full path: folder and file name.
    wxFileName GetFileName() const;
    // The folder that holds the materials and images: the profile's folder
    // joined with the directory.
    wxString GetMaterialFolder() const;
    int GetId() const { return _id; }
    void SetId(int id) { _id = id; }
    const wxString& GetLogo() const { return _logo; }
    void SetLogo(const wxString& logo) { _logo = logo; }
    const wxString& GetPreview() const { return _preview; }
    void SetPreview(const wxString& preview) { _preview = preview; }

    void AddAccessory(const wxString& name) { _accessories.push_back(name); }
    std::vector<wxString>& GetAccessories() { return _accessories; }
    const std::vector<wxString>& GetAccessories() const { return _accessories; }
    // Ascending by body-part id.
    std::map<int, UniformPart>& GetParts() { return _parts; }
    const std::map<int, UniformPart>& GetParts() const { return _parts; }

    // The part of that id, added empty when missing.
    UniformPart& GetPart(int id);
    void SetPart(int id, const UniformPart& part);
    // The part's material id; -1 for a part the uniform lacks (not added).
    int GetMaterialIndex(int id) const;
    // The part exists and wears a material (not added when missing).
    bool HasMaterial(int id) const;
    // The part (added when missing) wears its profile's material.
    bool IsDefaultMaterial(int id);
    // The smallest id whose material file is that text (case-sensitive);
    // -1 when none.
    int GetPartIdByMaterialFile(const wxString& file) const;

    // Reads the image files a material document names into the part: the
    // first map's file as its texture file, the second's as its alpha file,
    // each resolved in the uniform's material folder. False, with the part
    // unchanged, when the document is not a material.
    bool ParseXmlDocumentMaterial(const wxXmlDocument& document, UniformPart& part) const;

    // Writes the uniform package (a zip of the profile and every file it
    // needs, entries named under "Uniforms/<kind>/") to the target, made
    // absolute against the user's Uniforms folder when relative. The file
    // appears only when complete: true then. A file named in a folder of the
    // uniform's folder keeps that folder in the package; missing files, and
    // names that lead out of the uniform's folder, are logged and left out;
    // a package that cannot be written leaves no file.
    bool ExportUniform(const wxFileName& target, const wxString& kind) const;
    // Adds one file to the zip unless an entry of that name was written;
    // logs the outcome under the label. True when the entry was written.
    static bool AddUniqueFileToArchive(wxZipOutputStream& zip, const wxString& source, const wxString& entryName,
                                       std::set<wxString>& names, const wxString& label);

private:
    // The folder joined with a directory ("\\" read as "/"), with a trailing
    // separator.
    static wxString prv_JoinFolder(const wxString& folder, wxString directory);

    bool _editable = true;
    wxString _name;
    wxString _creator;
    wxString _directory;
    wxString _folder;
    wxString _fileName;
    // A profile record that was never loaded in full has no id.
    int _id = -1;
    std::vector<wxString> _accessories;
    std::map<int, UniformPart> _parts;
    wxString _logo;
    wxString _preview;
};
