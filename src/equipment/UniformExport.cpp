// The uniform package: a zip of a uniform's profile and every file the
// profile needs, with entry names relative to the user's content folder, so
// that the uniform import unpacks them to the same places.
#include "equipment/Uniform.h"

#include "app/ContentFolders.h"
#include "core/FileComponent.h"
#include "equipment/AddUniqueFileToZip.h"
#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"
#include "equipment/PackageZip.h"

#include <wx/log.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>


namespace
{
wxString AbsoluteAgainst(const wxFileName& file, const wxString& folder)
{
    wxFileName absolute(file);
    if (!absolute.IsAbsolute())
        absolute.MakeAbsolute(folder);
    return absolute.GetFullPath();
}

// A file named relative to the uniform's folder may lie this many folders
// below it.
constexpr size_t kMaxFolderDepth = srd::path::kMaxRelativeDepth;

bool RelativeName(const wxString& text, wxString& relative)
{
    return srd::path::RelativePathBelow(text, relative, kMaxFolderDepth);
}

// The folder part of a relative name, with its closing "/"; empty for a
// name without one.
wxString FolderPart(const wxString& relative)
{
    return relative.Contains("/") ? relative.BeforeLast('/') + "/" : wxString();
}

class PackageWriter
{
public:
    PackageWriter(wxZipOutputStream& zip, const wxString& materialFolder, const wxString& prefix)
        : _zip(zip), _materialFolder(materialFolder), _prefix(prefix)
    {
    }

    const wxString& MaterialFolder() const { return _materialFolder; }

    // Adds the file the text names in the given folder of the uniform's
    // folder (empty: the uniform's folder itself), stored at the same place
    // below the prefix: "textures/x.png" is kept with its folder. A name
    // that leads out of the uniform's folder, also through a link, is
    // logged and left out. Gives the name relative to the uniform's folder;
    // false when the text names no file of it.
    bool AddFile(const wxString& folder, const wxString& text, const wxString& label, wxString* added = nullptr)
    {
        wxString name;
        wxString relative;
        if (!RelativeName(text, name) || !RelativeName(folder + name, relative) || !prv_StaysInside(relative))
        {
            wxLogWarning("Uniform::ExportUniform: '%s' is not a file of the uniform's folder; %s left out", text,
                         label);
            return false;
        }
        Add(_materialFolder + relative, _prefix + relative, label);
        if (added)
            *added = relative;
        return true;
    }

    void Add(const wxString& source, const wxString& entryName, const wxString& label)
    {
        if (!Uniform::AddUniqueFileToArchive(_zip, source, entryName, _names, label) && !_zip.IsOk())
            _failed = true;
    }

    bool Failed() const { return _failed || !_zip.IsOk(); }

private:
    // A file in a folder below the uniform's folder is read only while that
    // folder, links resolved, lies inside it.
    bool prv_StaysInside(const wxString& relative) const
    {
        const wxString folder = FolderPart(relative);
        return folder.empty() || !wxFileName::DirExists(_materialFolder + folder) ||
               srd::path::IsFolderWithin(_materialFolder + folder, _materialFolder);
    }

    wxZipOutputStream& _zip;
    wxString _materialFolder;
    wxString _prefix;
    std::set<wxString> _names;
    bool _failed = false;
};

// The material and the images its MAP elements name. Each image is found
// beside the material, whatever folder the image before it named, so the
// package holds the very files the material names.
void AddMaterial(PackageWriter& writer, const wxString& materialFile)
{
    const wxString path = writer.MaterialFolder() + materialFile;
    if (!wxFileName::FileExists(path))
    {
        wxLogError("Uniform::ExportUniform: material file '%s' doesn't exist", path);
        return;
    }
    wxString material;
    if (!writer.AddFile(wxString(), materialFile, "Material " + materialFile, &material))
        return;
    wxXmlDocument document;
    if (!EquipmentXml::LoadFile(path, document))
        return;
    const wxString folder = FolderPart(material);
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        wxString image;
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == "MAP" && EquipmentXml::GetText(node, image))
            writer.AddFile(folder, image, "Image " + image);
    }
}
} // namespace

bool Uniform::AddUniqueFileToArchive(wxZipOutputStream& zip, const wxString& source, const wxString& entryName,
                                     std::set<wxString>& names, const wxString& label)
{
    const bool added = AddUniqueFileToZip(zip, source, entryName, names);
    wxLogDebug("Uniform::AddUniqueFileToArchive: Adding %s to Zip %s", label, added ? "successful" : "NOT successful");
    return added;
}

bool Uniform::ExportUniform(const wxFileName& target, const wxString& kind) const
{
    const wxFileName profile(AbsoluteAgainst(GetFileName(), srd::misc::GetSrdDocumentsDir(true)));
    const wxString materialFolder = prv_JoinFolder(profile.GetPath(wxPATH_GET_VOLUME), _directory);
    const wxString targetPath = AbsoluteAgainst(target, srd::misc::GetSrdUniformsDir(true));
    // The directory as a folder below the kind's: "Blue/" gives "Blue",
    // "Blue/Textures" stays, "." and an empty one give the kind's folder.
    wxString directory;
    if (!srd::path::IsSafeComponent(kind) || !srd::path::IsSafeComponent(profile.GetFullName()) ||
        !srd::path::RelativeFolderBelow(_directory, directory))
    {
        wxLogError("Uniform::ExportUniform: the uniform '%s' names folders outside its own; nothing written", _name);
        return false;
    }

    const wxString kindPrefix = "Uniforms/" + kind + "/";
    const wxString prefix = kindPrefix + (directory.empty() ? wxString() : directory + "/");
    const PackageZip::Written written = PackageZip::WriteAtomically(targetPath, [&](wxZipOutputStream& zip) {
        PackageWriter writer(zip, materialFolder, prefix);
        writer.Add(profile.GetFullPath(), kindPrefix + profile.GetFullName(), ".uni");
        if (wxFileName::FileExists(materialFolder + _logo))
            writer.AddFile(wxString(), _logo, "Logo");
        else
            wxLogError("Uniform::ExportUniform: logo banner file '%s' doesn't exist", materialFolder + _logo);
        if (wxFileName::FileExists(materialFolder + _preview))
            writer.AddFile(wxString(), _preview, "Preview");
        else
            wxLogError("Uniform::ExportUniform: Preview file '%s' doesn't exist", materialFolder + _preview);
        for (const auto& entry : _parts)
            AddMaterial(writer, entry.second.GetMaterialFile());
        return !writer.Failed();
    });
    if (written == PackageZip::Written::kWritten)
        return true;
    if (written == PackageZip::Written::kCannotCreate)
    {
        wxLogError("Uniform::ExportUniform: Couldn't open %s for writing: %d", targetPath,
                   static_cast<int>(wxSTREAM_WRITE_ERROR));
        return false;
    }
    wxLogError("Uniform::ExportUniform: writing %s failed; nothing was written", targetPath);
    return false;
}
