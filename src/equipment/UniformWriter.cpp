/*
 * Saves a uniform as a profile plus a folder of material documents, region images, logo and
 * preview. Save builds a folder that does not exist yet under a temporary name and renames it, and
 * writes into an existing one directly. Both ways run prv_WriteFolder first and hand the list of
 * regions it fills to prv_WriteProfile, so the profile's material lines match the documents just
 * attempted. Regions, accessories and the material lookup have to be set beforehand, since
 * SavedRegions picks from them.
 */
#include "equipment/UniformWriter.h"

#include "app/Misc.h"
#include "core/FileFailure.h"
#include "equipment/MaterialXml.h"
#include "equipment/Uniform.h"
#include "models/ModelPart.h"

#include <cal3d/corematerial.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <sstream>

namespace
{
const wxString kUwSeparator = wxFileName::GetPathSeparator();

std::string UwUtf8(const wxString& text)
{
    return text.utf8_string();
}

// Text of an element, with the characters XML reserves escaped.
std::string UwEscaped(const wxString& text)
{
    std::string out;
    // Bytes of a multi-byte UTF-8 character are 0x80 or above, so none is mistaken for one of the
    // three. Quotes stay as they are: the result suits element text, not attribute values.
    for (const char c : UwUtf8(text))
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    return out;
}

// The text goes in as given; free text has to pass through UwEscaped first, as MaterialText does
// for map names.
std::string UwElement(const char* name, const std::string& text)
{
    return std::string(" <") + name + ">" + text + "</" + name + ">\n";
}

std::string UwColour(const CalCoreMaterial::Color& colour)
{
    return UwUtf8(MaterialXml::ColourString(colour));
}

// The shininess as a default stream writes a float: at most six
// significant digits, no trailing zeros, in the C locale.
std::string UwNumber(float value)
{
    std::ostringstream out;
    // Without this, a global locale with a decimal comma would turn 12.5 into "12,5".
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// Compares the paths as text once dots and relative parts are resolved, so "a/../b.jpg" equals
// "b.jpg"; neither file needs to exist.
bool UwSameFile(const wxString& a, const wxString& b)
{
    wxFileName first(a);
    wxFileName second(b);
    first.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    second.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return first.GetFullPath() == second.GetFullPath();
}

// Copies the file whole or not at all.
bool UwCopyWhole(const wxString& source, const wxString& target)
{
    std::ifstream in(source.fn_str(), std::ios::binary);
    if (!in)
        return false;
    return srd::misc::WriteFileAtomically(target, [&in](std::ostream& out) {
        // Inserting an empty buffer sets the fail bit of out, so an empty source counts as a
        // failed copy.
        out << in.rdbuf();
        return !in.bad() && static_cast<bool>(out);
    });
}

// Ambient, diffuse and specular of a material, kept to be put back.
struct UwMaterialColours
{
    explicit UwMaterialColours(CalCoreMaterial& material)
        : ambient(material.getAmbientColor()), diffuse(material.getDiffuseColor()),
          specular(material.getSpecularColor())
    {
    }
    void Restore(CalCoreMaterial& material) const
    {
        material.setAmbientColor(ambient);
        material.setDiffuseColor(diffuse);
        material.setSpecularColor(specular);
    }
    CalCoreMaterial::Color ambient;
    CalCoreMaterial::Color diffuse;
    CalCoreMaterial::Color specular;
};
} // namespace

wxString UniformWriter::BaseName(const wxString& fileName)
{
    // Searches from the end: "Home.v2.uni" gives "Home.v2".
    const int dot = fileName.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : fileName.Left(static_cast<size_t>(dot));
}

wxString UniformWriter::MapFileName(const wxString& region, int map, const wxString& currentFile)
{
    // For region "Head" and the current file "skins/a.png", map 0 gives "Head.png", map 1
    // "HeadAlpha.png" and map 2 "HeadMap2.png".
    wxString name = region;
    if (map == 1)
        name += "Alpha";
    else if (map > 1)
        name += wxString::Format("Map%d", map);
    // Only the name counts: a folder in the material's map text is never
    // followed.
    const wxString ext = wxFileName(currentFile.AfterLast('/').AfterLast('\\')).GetExt();
    return ext.empty() ? name : name + "." + ext;
}

wxString UniformWriter::NextFreeProfileName(const wxString& folder, const wxString& name)
{
    const auto taken = [&folder](const wxString& base) {
        return wxFileExists(folder + kUwSeparator + base + ".uni") || wxDirExists(folder + kUwSeparator + base);
    };
    wxString base = name;
    // Each candidate starts again from the plain name, so the third try is "Home(2)" and not
    // "Home(1)(2)".
    for (int n = 1; taken(base); ++n)
        base = wxString::Format("%s(%d)", name, n);
    return base + ".uni";
}

wxRect UniformWriter::PreviewRect(const wxSize& view)
{
    // For a view of 1000 by 900: height 720, width 320, left edge 500 - 160 = 340, bottom edge 900
    // - 720 = 180.
    const int height = static_cast<int>(view.y * 0.8);
    const int width = height * 4 / 9;
    return wxRect(view.x / 2 - width / 2, view.y - height, width, height);
}

std::vector<ModelPart*> UniformWriter::SavedRegions(const Uniform& uniform) const
{
    std::vector<ModelPart*> saved;
    for (ModelPart* region : _regions)
    {
        if (region->accessory == "Equip")
            continue;
        // A region tagged "No" passes whatever accessories are worn; other tags need an equal tag
        // among _accessories.
        const bool worn = region->accessory == "No" ||
                          std::any_of(_accessories.begin(), _accessories.end(),
                                      [region](const ModelPart* a) { return a->accessory == region->accessory; });
        const int index = uniform.GetMaterialIndex(region->bodyPartId);
        // Without a lookup no region is saved. prv_WriteFolder dereferences the result of the same
        // lookup unchecked, so the null test here must stay.
        if (worn && index != -1 && _lookup && _lookup(*region, index))
            saved.push_back(region);
    }
    return saved;
}

std::string UniformWriter::ProfileText(const wxString& fileName, const Uniform& uniform,
                                       const std::vector<ModelPart*>& saved) const
{
    const std::string base = UwUtf8(BaseName(fileName));
    std::string text = "#\n# Stridera Uniform File (.Uni)\n#\n# model: " + UwUtf8(_kind) + "\n";
    text += "# " + base + "\n\n\n";
    // Has to stay the first entry: UniformProfiles::ReadEntries takes a key before "Directory" as
    // a syntax error.
    text += "Directory = " + base + "/\n\n";
    text += "Name = " + UwUtf8(uniform.GetName()) + "\n\n";
    text += "Creator = " + UwUtf8(uniform.GetCreator()) + "\n\n";
    text += " #Logo image must be in Uniforms/*Uniform Type*/*Uniform Name*/\n";
    // The fallback is the name prv_CopyLogo gives the banner it copies in for the same case, an
    // empty logo.
    text += "Logo = " + (uniform.GetLogo().empty() ? std::string(kLogoFile) : UwUtf8(uniform.GetLogo())) + "\n\n";
    text += " #Preview image must be in Uniforms/*Uniform Type*/*Uniform Nam*/\n";
    text += std::string("Preview = ") + kPreviewFile + "\n\n";
    for (const ModelPart* accessory : _accessories)
        text += "Accessory = " + UwUtf8(accessory->mesh) + "\n";
    text += "\n\n";
    for (const ModelPart* region : saved)
    {
        const std::string name = UwUtf8(region->name);
        text += " #" + name + " material\n";
        // PartIdOf reads the number back from the key, and the file name must be put together as
        // in prv_SaveMaterial. Region "Head" with id 3 gives key "3" and value
        // "Head_material.xrf".
        text += std::to_string(region->bodyPartId) + "\t=\t" + name + "_material.xrf\n\n";
    }
    text += "\n\n#";
    return text;
}

std::string UniformWriter::MaterialText(CalCoreMaterial& material, const std::vector<wxString>& mapNames)
{
    // The count and the MAP elements below come from the same list, so they agree, also at 0.
    std::string text = "<MATERIAL VERSION=\"1000\" NUMMAPS=\"" + std::to_string(mapNames.size()) + "\">\n";
    text += UwElement("AMBIENT", UwColour(material.getAmbientColor()));
    text += UwElement("DIFFUSE", UwColour(material.getDiffuseColor()));
    text += UwElement("SPECULAR", UwColour(material.getSpecularColor()));
    text += UwElement("SHININESS", UwNumber(material.getShininess()));
    for (const wxString& map : mapNames)
        text += UwElement("MAP", UwEscaped(map));
    text += "</MATERIAL>\n";
    return text;
}

bool UniformWriter::Save(const wxString& folder, const wxString& fileName, Uniform& uniform)
{
    const wxString base = BaseName(fileName);
    const wxString profilePath = folder + kUwSeparator + fileName;
    wxLogDebug("ToolUEPanel::SaveUniform: pathname=%s, filename=%s, path=%s", folder, profilePath, folder);
    const wxString uniformFolder = folder + kUwSeparator + base;
    if (!wxDirExists(uniformFolder))
        return prv_SaveNew(uniformFolder, profilePath, fileName, uniform);
    // An existing folder may hold files of the user's beside the uniform's:
    // each file is replaced whole, and the rest still written after a
    // failure.
    std::vector<ModelPart*> saved;
    bool ok = prv_WriteFolder(uniformFolder + kUwSeparator, uniform, saved);
    // The profile write stands left of "&& ok" so that it also runs after a failure in the folder;
    // the other way round it would be skipped.
    return prv_WriteProfile(profilePath, fileName, uniform, saved) && ok;
}

bool UniformWriter::prv_SaveNew(const wxString& uniformFolder, const wxString& profilePath, const wxString& fileName,
                                Uniform& uniform)
{
    // Made whole beside its place, then given its name: a save that fails
    // (a full disk) leaves no part of the uniform behind.
    const wxFileName place(uniformFolder);
    // For "Home" the pattern is ".Home.XXXXXX" in the same parent folder, which keeps the later
    // rename within one directory. mkdtemp writes the real name over the X's, hence a string that
    // can be changed.
    std::string building = (place.GetPath() + kUwSeparator + "." + place.GetFullName() + ".XXXXXX").utf8_string();
    if (!::mkdtemp(building.data()))
    {
        FileFailure::Note(uniformFolder, errno);
        wxLogError("ToolUEPanel::SaveUniform: Error creating Uniform directory: %s", wxSysErrorMsgStr());
        return false;
    }
    const wxString buildingFolder = wxString::FromUTF8(building);
    std::vector<ModelPart*> saved;
    bool ok = prv_WriteFolder(buildingFolder + kUwSeparator, uniform, saved);
    // The materials are already written by now; their map names carry no folder, so they still
    // hold after the rename.
    if (ok && ::rename(building.c_str(), uniformFolder.utf8_string().c_str()) != 0)
    {
        FileFailure::Note(uniformFolder, errno);
        wxLogError("ToolUEPanel::SaveUniform: the folder %s could not be put in place.", uniformFolder);
        ok = false;
    }
    if (!ok)
    {
        wxFileName::Rmdir(buildingFolder, wxPATH_RMDIR_RECURSIVE);
        return false;
    }
    // Comes last, so that a new profile does not appear before the folder it names is in place.
    if (!prv_WriteProfile(profilePath, fileName, uniform, saved))
    {
        // Nothing of the user's was in the new folder.
        wxFileName::Rmdir(uniformFolder, wxPATH_RMDIR_RECURSIVE);
        return false;
    }
    return true;
}

bool UniformWriter::prv_WriteFolder(const wxString& uniformFolder, Uniform& uniform, std::vector<ModelPart*>& saved)
{
    bool ok = true;
    if (uniform.GetLogo().empty())
        ok = prv_CopyLogo(uniformFolder, uniform) && ok;

    // Changes the caller's uniform before the image is written, and stays changed when the save
    // fails.
    uniform.SetPreview(kPreviewFile);
    // No preview writer set means no image and no failure.
    if (_preview && !_preview(uniformFolder + kPreviewFile))
    {
        wxLogError("ToolUEPanel::SavePreviewImage: the preview %s could not be written.", uniformFolder + kPreviewFile);
        ok = false;
    }

    saved = SavedRegions(uniform);
    for (ModelPart* region : saved)
    {
        CalCoreMaterial& material = *_lookup(*region, uniform.GetMaterialIndex(region->bodyPartId));
        // Taken before the tint, because the setters below change the looked-up material in place.
        // Nothing may leave the loop between here and Restore, or the tint would stay on it.
        const UwMaterialColours kept(material);
        if (!region->notHighlighted)
        {
            const wxColour& tint = region->highlightColour;
            const CalCoreMaterial::Color colour{tint.Red(), tint.Green(), tint.Blue(), 255};
            material.setAmbientColor(colour);
            material.setDiffuseColor(colour);
            material.setSpecularColor(colour);
        }
        ok = prv_SaveMaterial(*region, uniformFolder, material, uniform.GetPart(region->bodyPartId)) && ok;
        kept.Restore(material);
    }
    return ok;
}

bool UniformWriter::prv_WriteProfile(const wxString& profilePath, const wxString& fileName, const Uniform& uniform,
                                     const std::vector<ModelPart*>& saved) const
{
    if (srd::misc::WriteFileAtomically(profilePath, ProfileText(fileName, uniform, saved)))
        return true;
    wxLogError("ToolUEPanel::SaveUniform: the profile %s could not be written.", profilePath);
    return false;
}

bool UniformWriter::prv_CopyLogo(const wxString& uniformFolder, const Uniform& uniform) const
{
    // A uniform without a logo of its own shows the program's banner.
    if (UwCopyWhole(kDefaultLogo, uniformFolder + kLogoFile))
        return true;
    wxLogError("ToolUEPanel::SaveUniform: the logo of %s could not be copied from %s.", uniform.GetName(),
               wxString(kDefaultLogo));
    return false;
}

bool UniformWriter::prv_SaveMaterial(const ModelPart& region, const wxString& uniformFolder,
                                     CalCoreMaterial& material, const UniformPart& part) const
{
    std::vector<wxString> names;
    bool ok = true;
    for (int map = 0; map < material.getMapCount(); ++map)
    {
        const wxFileName& source = map == 0 ? part.GetTextureFile() : part.GetAlphaFile();
        wxString current = wxString::FromUTF8(material.getMapFilename(map));
        // A map name without an extension borrows that of the source file: "skin" with source
        // "face.png" saves as "Head.png" for region "Head".
        if (wxFileName(current).GetExt().empty())
            current = source.GetFullName();
        names.push_back(MapFileName(region.name, map, current));
        const wxString target = uniformFolder + names.back();
        // When a uniform is saved over its own folder, the image may already be the target and is
        // left there. Without a source file the map keeps its name in the document but gets no
        // copy.
        if (!source.IsOk() || UwSameFile(source.GetFullPath(), target))
            continue;
        if (!UwCopyWhole(source.GetFullPath(), target))
        {
            wxLogError("ToolUEPanel::SaveCalCoreMaterial: the image %s could not be copied to %s.",
                       source.GetFullPath(), target);
            ok = false;
        }
    }
    const wxString path = uniformFolder + region.name + "_material.xrf";
    if (!srd::misc::WriteFileAtomically(path, MaterialText(material, names)))
    {
        wxLogError("ToolUEPanel::SaveCalCoreMaterial: the material %s could not be written.", path);
        ok = false;
    }
    return ok;
}
