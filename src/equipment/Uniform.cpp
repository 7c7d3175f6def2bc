#include "equipment/Uniform.h"

#include "core/FileComponent.h"
#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include <utility>

void Uniform::CopyProfile(const Uniform& other)
{
    _name = other._name;
    _creator = other._creator;
    _directory = other._directory;
    _folder = other._folder;
    _fileName = other._fileName;
    _logo = other._logo;
    _preview = other._preview;
}

wxFileName Uniform::GetFileName() const
{
    return wxFileName(_folder, _fileName);
}

wxString Uniform::GetMaterialFolder() const
{
    return prv_JoinFolder(_folder, _directory);
}

wxString Uniform::prv_JoinFolder(const wxString& folder, wxString directory)
{
    directory.Replace("\\", "/");
    // A folder below the profile's ("Blue/Textures", "." for its own) is
    // joined without its "." components.
    wxString relative;
    if (srd::path::RelativeFolderBelow(directory, relative))
        directory = relative;
    wxString base = folder;
    while (base.length() > 1 && base.EndsWith("/"))
        base.RemoveLast();
    // Without a folder the directory is taken relative to the working folder.
    const wxString joined = base.empty() ? directory : base + "/" + directory;
    if (joined.empty())
        return wxString();
    return wxFileName::DirName(joined).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

UniformPart& Uniform::GetPart(int id)
{
    return _parts[id];
}

void Uniform::SetPart(int id, const UniformPart& part)
{
    GetPart(id) = part;
}

int Uniform::GetMaterialIndex(int id) const
{
    const auto it = _parts.find(id);
    return it != _parts.end() ? it->second.GetMaterialIndex() : -1;
}

bool Uniform::HasMaterial(int id) const
{
    return GetMaterialIndex(id) != -1;
}

bool Uniform::IsDefaultMaterial(int id)
{
    const UniformPart& part = GetPart(id);
    return part.GetMaterialIndex() == part.GetDefaultMaterialIndex();
}

int Uniform::GetPartIdByMaterialFile(const wxString& file) const
{
    for (const auto& [id, part] : _parts)
        if (part.GetMaterialFile() == file)
            return id;
    return -1;
}

bool Uniform::ParseXmlDocumentMaterial(const wxXmlDocument& document, UniformPart& part) const
{
    if (!MaterialXml::IsMaterial(document))
        return false;
    wxXmlNode* root = document.GetRoot();
    long mapCount = 0;
    for (const wxXmlAttribute* attribute = root->GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() != "NUMMAPS")
            continue;
        if (!EquipmentXml::ParseInteger(attribute->GetValue(), mapCount))
        {
            wxLogError("Uniform::ParseXmlDocumentMaterial - NUMMAPS attribute is not a valid number");
            mapCount = 0;
        }
    }
    const wxString folder = GetMaterialFolder();
    // A map names an image of the uniform's own folder or of a folder below
    // it ("textures/x.png"); a text that leads elsewhere is not followed.
    const auto pathOf = [&folder](const wxXmlNode* map, wxFileName& path) {
        wxString text;
        wxString relative;
        if (!EquipmentXml::GetText(map, text) || !srd::path::RelativePathBelow(text, relative))
            return false;
        path = wxFileName(folder + relative);
        return true;
    };
    // The first MAP names the colour texture and the one after it the alpha
    // texture; a third is no texture of a uniform's part.
    bool mapsRead = false;
    EquipmentXml::Walk(root, [&](wxXmlNode*& element) {
        if (element->GetName() != "MAP")
            return false;
        if (std::exchange(mapsRead, true))
            return true;
        wxFileName path;
        if (mapCount > 0 && pathOf(element, path))
            part.SetTextureFilePath(path);
        // With more maps the next element names the alpha texture; later
        // maps add nothing.
        if (mapCount > 1)
            if (wxXmlNode* next = EquipmentXml::NextElement(element))
            {
                element = next;
                if (pathOf(element, path))
                    part.SetAlphaTextureFilePath(path);
            }
        return true;
    });
    return true;
}
