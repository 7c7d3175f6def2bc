#pragma once
// Writes a uniform as the uniform editor saves it: the profile (".uni") in
// the kind's folder and, beside it, the uniform folder named after the
// profile's base name with one material document per dressed region, the
// region images copied in under names of their own, the logo and the
// preview. Text is UTF-8 with LF line ends, in the forms the profile readers
// and the character-model library read; each file is replaced only when
// written whole, and a new uniform's folder appears only once it is whole.
//
// A region's editor tint is baked into the material it saves: ambient,
// diffuse and specular become the tint for the file, and get their own
// values back afterwards.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class CalCoreMaterial;
class ModelPart;
class Uniform;
class UniformPart;

class UniformWriter
{
public:
    // The uniform's material for a region and its material index; null when
    // the kind's models have none.
    using MaterialLookup = std::function<CalCoreMaterial*(const ModelPart& region, int materialIndex)>;
    // Writes the preview image to the path; false when it could not.
    using PreviewWriter = std::function<bool(const wxString& path)>;

    // The default logo copied into a uniform without a logo of its own,
    // relative to the resource folder (the working folder).
    static constexpr const char* kDefaultLogo = "Uniforms/James/Stridera/Banner.jpg";
    static constexpr const char* kLogoFile = "Banner.jpg";
    static constexpr const char* kPreviewFile = "Preview.jpg";

    explicit UniformWriter(const wxString& kind) : _kind(kind) {}

    // The regions of the kind, in its parts-list order, and the accessories
    // the uniform wears (their slots decide which accessory regions save).
    void SetRegions(const std::vector<ModelPart*>& regions) { _regions = regions; }
    void SetAccessories(const std::vector<ModelPart*>& accessories) { _accessories = accessories; }
    void SetMaterialLookup(MaterialLookup lookup) { _lookup = std::move(lookup); }
    void SetPreviewWriter(PreviewWriter writer) { _preview = std::move(writer); }

    // Writes the uniform to folder + separator + fileName and its uniform
    // folder; the uniform's preview becomes "Preview.jpg". True when every
    // file was written (the images copied included). A new uniform (its
    // folder does not exist) is written whole or not at all; over an
    // existing one a failure is logged and the rest still written.
    bool Save(const wxString& folder, const wxString& fileName, Uniform& uniform);

    // The regions that save: no equipment; an accessory region only while
    // an accessory of its slot is worn; and only with a material.
    std::vector<ModelPart*> SavedRegions(const Uniform& uniform) const;

    // The profile's text for the regions saved.
    std::string ProfileText(const wxString& fileName, const Uniform& uniform,
                            const std::vector<ModelPart*>& saved) const;
    // A material document: the four colours, the shininess and the maps.
    static std::string MaterialText(CalCoreMaterial& material, const std::vector<wxString>& mapNames);
    // The name map i is saved under: the region name ("Alpha" added for the
    // shape map, "Map<i>" for later maps) with the extension of the map's
    // file, without any folder.
    static wxString MapFileName(const wxString& region, int map, const wxString& currentFile);
    // The profile name up to its last "."; empty without one.
    static wxString BaseName(const wxString& fileName);

    // The first profile file name of the name not taken in the folder,
    // neither as a profile nor as a uniform folder: "Home.uni", then
    // "Home(1).uni", "Home(2).uni"...
    static wxString NextFreeProfileName(const wxString& folder, const wxString& name);

    // The preview strip of a view of that size, in GL window coordinates
    // (from the bottom): the top 80 % of its height, 4:9, centred.
    static wxRect PreviewRect(const wxSize& view);

private:
    // A new uniform: its folder made aside and renamed into place, then its
    // profile; nothing is left of it when anything fails.
    bool prv_SaveNew(const wxString& uniformFolder, const wxString& profilePath, const wxString& fileName,
                     Uniform& uniform);
    // The logo, the preview and the materials into the folder (with its
    // separator); saved receives the regions written.
    bool prv_WriteFolder(const wxString& uniformFolder, Uniform& uniform, std::vector<ModelPart*>& saved);
    bool prv_WriteProfile(const wxString& profilePath, const wxString& fileName, const Uniform& uniform,
                          const std::vector<ModelPart*>& saved) const;
    // Writes one region's material document and copies its images; true
    // when everything was written.
    bool prv_SaveMaterial(const ModelPart& region, const wxString& uniformFolder, CalCoreMaterial& material,
                          const UniformPart& part) const;
    bool prv_CopyLogo(const wxString& uniformFolder, const Uniform& uniform) const;

    wxString _kind;
    std::vector<ModelPart*> _regions;
    std::vector<ModelPart*> _accessories;
    MaterialLookup _lookup;
    PreviewWriter _preview;
};
