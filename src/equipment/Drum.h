#pragma once
// One drum of a drum set ("Snare", "Tenor", "Bass" or "Cymbals"): its name,
// its material (colours, shininess and maps), registered with the upper-body
// model of the male kind, whose drum meshes wear it, and its colour texture
// image. Map 0 of the material carries the colour texture, and on the tenor
// map 1 the alpha texture made from the red channel of the program's
// "TDrumAlpha.tga"; each is a TextureSlot, made into a GL texture at its
// first bind. Inside a drum set package every drum is a zip of its own:
// "Drum.xrf" (its material document), then "Texture.png".

#include <cal3d/corematerial.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>

#include <memory>
#include <string>

class CalCoreModel;
class TextureSlot;
class wxInputStream;
class wxXmlDocument;
class wxXmlNode;
class wxZipOutputStream;

class Drum
{
public:
    // The side of the square texture image a drum is given.
    static constexpr int kTextureSize = 512;
    // The nested zip's entries and the map names of the material.
    static constexpr const char* kMaterialEntry = "Drum.xrf";
    static constexpr const char* kTextureEntry = "Texture.png";
    static constexpr const char* kTenorAlphaMap = "TDrumAlpha.tga";
    // The model kind whose drum meshes wear drum materials.
    static constexpr const char* kModelKind = "James";

    explicit Drum(const wxString& name);
    // A material that no model holds goes with its textures; one a model
    // holds stays with it (the model releases it).
    ~Drum();
    Drum(const Drum&) = delete;
    Drum& operator=(const Drum&) = delete;
    // Takes over the other drum's name, material and image; the other is
    // left unread.
    void TakeFrom(Drum& other);

    wxString GetName() const { return _name; }
    // Case-sensitive.
    bool HasName(const wxString& name) const { return _name == name; }
    // The material's id in the male kind's upper-body model; -1 while it is
    // not registered there.
    int GetCoreMaterialId() const { return _coreMaterialId; }
    CalCoreMaterialPtr GetCoreMaterial() const { return _coreMaterial; }
    void SetCoreMaterial(const CalCoreMaterialPtr& material) { _coreMaterial = material; }
    // The map count its material document gave (2 for the Tenor).
    int GetNumMaps() const { return _numMaps; }
    // The colour texture image; empty unless kept on reading or set.
    wxImage GetTexture() const { return _texture; }
    // Neither read (no material) nor given a texture: a package holding it
    // would hold a drum that was never there.
    bool IsEmpty() const { return !_coreMaterial && !_texture.IsOk(); }
    // The texture slot of a map of the material, or null.
    TextureSlot* GetMapTexture(int map) const;

    // Reads the drum's nested zip: its material, then its colour texture
    // (kept as an image with keepImages) and, on the tenor, the alpha
    // texture. False, logged, when the zip cannot be read, has no material,
    // names its texture before its material, or a texture does not load.
    // The material is not registered with a model here (Register).
    bool LoadDrum(wxInputStream& in, bool keepImages);
    // The "Texture.png" bytes as the colour texture of map 0, at their own
    // size; kept as the drum's image with keepImages.
    bool LoadTexture(const std::string& png, bool keepImages);
    // An image file as the colour texture (SetTexture).
    bool LoadTexture(const wxFileName& file);
    // An image file's red channel as the alpha texture of map 1.
    bool LoadTextureAlpha(const wxFileName& file);
    // The image rescaled to 512 x 512 becomes the drum's image and the
    // texture of map 0. An empty image leaves the drum without one.
    void SetTexture(const wxImage& image);
    // The pixels of a colour texture (RGB) and of an alpha texture (the red
    // channel), made into GL textures at their first bind.
    static std::unique_ptr<TextureSlot> CreateGLTexture(const wxImage& image);
    static std::unique_ptr<TextureSlot> CreateGLTextureAlpha(const wxImage& image);

    // Adds the material to the male kind's upper-body model when its colour
    // texture was read. False, logged, without that model.
    bool Register();
    // Takes the material off the model, releases its textures and the
    // image; the drum is unread again, its name kept. Always true.
    bool Unload();
    // Releases the material's textures and unloads the id from the model,
    // when that id is still this material there.
    static void UnloadCoreMaterial(CalCoreModel* model, int id, const CalCoreMaterialPtr& material);
    // Not registered, no material, no map count.
    void Init();

    // Writes the drum as the entry "<name>.zip" of the package.
    bool AddDrumToZip(wxZipOutputStream& zip) const;
    // Writes "Drum.xrf", then "Texture.png" when the drum has an image.
    bool AddMaterialToZip(wxZipOutputStream& zip) const;
    bool AddTextureToZip(wxZipOutputStream& zip) const;

    // The material document of the drum's material: its three colours and
    // shininess, NUMMAPS "1" and the one map "Texture.png".
    wxXmlDocument GetXmlDocumentMaterial() const;
    static wxXmlNode* CreateTextNode(const wxString& name, const wxString& content);
    // "r g b a" of the material's "AMBIENT", "DIFFUSE" or "SPECULAR" colour.
    wxString GetColourString(const wxString& label) const;
    // Reads a material document into the material: false, with neither
    // changed, when its root is not MATERIAL. NUMMAPS sets the map count
    // (always 2 on the Tenor); the maps are sized to it, map 0 taking the
    // MAP's file name and map 1 the Tenor's alpha image. A shininess no
    // float holds is held at the largest float.
    bool ParseXmlDocumentMaterial(const wxXmlDocument& document, const CalCoreMaterialPtr& material);
    // Reads the elements of the sibling list into the material, and those
    // nested in an element through its first child; each call and each
    // node with a child is logged.
    void ReadXmlNodeMaterial(wxXmlNode* node, const CalCoreMaterialPtr& material);
    // Sets the labelled colour of the material from a colour string; a
    // string that is not four integers, or another label, is logged and
    // changes nothing.
    void ParseColourString(const wxString& colour, const wxString& label, const CalCoreMaterialPtr& material);

private:
    void prv_ReleaseUnheldMaterial();
    void prv_ReadXmlNodes(wxXmlNode* node, const CalCoreMaterialPtr& material, int depth);
    // Reads a colour, the shininess or a map; false for another element.
    bool prv_ReadElement(const wxXmlNode& element, const CalCoreMaterialPtr& material);

    wxString _name;
    int _coreMaterialId = -1;
    CalCoreMaterialPtr _coreMaterial;
    int _numMaps = 0;
    wxImage _texture;
};
