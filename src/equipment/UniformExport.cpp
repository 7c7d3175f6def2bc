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

// The directory as one folder name: "Blue/" gives "Blue", an empty directory
// gives an empty name. False for a directory of several folders or one that
// could climb out of the kind's folder.
bool DirectoryComponent(wxString directory, wxString& component)
{
    directory.Replace("\\", "/");
    while (directory.EndsWith("/"))
        directory.RemoveLast();
    component = directory;
    return directory.empty() || srd::path::IsSafeComponent(directory);
}

class PackageWriter
{
public:
    PackageWriter(wxZipOutputStream& zip, const wxString& prefix) : _zip(zip), _prefix(prefix) {}

    // Adds folder + text under the prefix when the text names one file of
    // that folder; otherwise logs why not. False when it names none.
    bool AddFile(const wxString& folder, const wxString& text, const wxString& label)
    {
        if (!srd::path::IsSafeComponent(text))
        {
            wxLogWarning("Uniform::ExportUniform: '%s' is not a file of the uniform's folder; %s left out", text,
                         label);
            return false;
        }
        Add(folder + text, _prefix + text, label);
        return true;
    }

    void Add(const wxString& source, const wxString& entryName, const wxString& label)
    {
        if (!Uniform::AddUniqueFileToArchive(_zip, source, entryName, _names, label) && !_zip.IsOk())
            _failed = true;
    }

    bool Failed() const { return _failed || !_zip.IsOk(); }

private:
    wxZipOutputStream& _zip;
    wxString _prefix;
    std::set<wxString> _names;
    bool _failed = false;
};

void AddMaterial(PackageWriter& writer, const wxString& folder, const wxString& materialFile)
{
    const wxString path = folder + materialFile;
    if (!wxFileName::FileExists(path))
    {
        wxLogError("Uniform::ExportUniform: material file '%s' doesn't exist", path);
        return;
    }
    if (!writer.AddFile(folder, materialFile, "Material " + materialFile))
        return;
    wxXmlDocument document;
    if (!EquipmentXml::LoadFile(path, document))
        return;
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
    wxString directory;
    if (!srd::path::IsSafeComponent(kind) || !srd::path::IsSafeComponent(profile.GetFullName()) ||
        !DirectoryComponent(_directory, directory))
    {
        wxLogError("Uniform::ExportUniform: the uniform '%s' names folders outside its own; nothing written", _name);
        return false;
    }

    const wxString kindPrefix = "Uniforms/" + kind + "/";
    const wxString prefix = kindPrefix + (directory.empty() ? wxString() : directory + "/");
    const PackageZip::Written written = PackageZip::WriteAtomically(targetPath, [&](wxZipOutputStream& zip) {
        PackageWriter writer(zip, prefix);
        writer.Add(profile.GetFullPath(), kindPrefix + profile.GetFullName(), ".uni");
        if (wxFileName::FileExists(materialFolder + _logo))
            writer.AddFile(materialFolder, _logo, "Logo");
        else
            wxLogError("Uniform::ExportUniform: logo banner file '%s' doesn't exist", materialFolder + _logo);
        if (wxFileName::FileExists(materialFolder + _preview))
            writer.AddFile(materialFolder, _preview, "Preview");
        else
            wxLogError("Uniform::ExportUniform: Preview file '%s' doesn't exist", materialFolder + _preview);
        for (const auto& entry : _parts)
            AddMaterial(writer, materialFolder, entry.second.GetMaterialFile());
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
