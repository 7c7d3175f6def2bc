#pragma once
// One drum of a drum set ("Snare", "Tenor", "Bass" or "Cymbals"): its name,
// its colour texture image and the GL texture made from that image. The GL
// texture is made again from the image the next time it is asked for after
// the image changed, so changing a texture needs no GL context.

#include <cal3d/corematerial.h>
#include <wx/image.h>
#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

class Drum
{
public:
    // The side of the square texture image a drum is given.
    static constexpr int kTextureSize = 512;
    // The nested zip's entries and the map names of the material.
    static constexpr const char* kMaterialEntry = "Drum.xrf";
    static constexpr const char* kTextureEntry = "Texture.png";
    static constexpr const char* kTenorAlphaMap = "TDrumAlpha.tga";

    explicit Drum(const wxString& name);

    wxString GetName() const { return _name; }
    // Case-sensitive.
    bool HasName(const wxString& name) const { return _name == name; }

    wxImage GetTexture() const { return _texture; }
    // Replaces the texture image, rescaled to 512 x 512; the GL texture is
    // made again from it. An empty image leaves the drum without one.
    void SetTexture(const wxImage& image);

    // The GL texture of the current image, made when the image changed since
    // the last call (the GL context must be current); -1 when there is no
    // image.
    int GetGLTexture();

    // The drum's material, shared with the model it is registered with.
    CalCoreMaterialPtr GetCoreMaterial() const { return _coreMaterial; }
    void SetCoreMaterial(const CalCoreMaterialPtr& material) { _coreMaterial = material; }
    // The map count its material document gave (2 for the Tenor).
    int GetNumMaps() const { return _numMaps; }

    // The material document of the drum's material: its three colours and
    // shininess, NUMMAPS "1" and the one map "Texture.png".
    wxXmlDocument GetXmlDocumentMaterial() const;
    static wxXmlNode* CreateTextNode(const wxString& name, const wxString& content);
    // "r g b a" of the material's "AMBIENT", "DIFFUSE" or "SPECULAR" colour.
    wxString GetColourString(const wxString& label) const;
    // Reads a material document into the material: false, with neither
    // changed, when its root is not MATERIAL. NUMMAPS sets the map count
    // (always 2 on the Tenor); the maps are sized to it, map 0 taking the
    // MAP's file name and map 1 the Tenor's alpha image.
    bool ParseXmlDocumentMaterial(const wxXmlDocument& document, const CalCoreMaterialPtr& material);
    // Reads the elements of the sibling list into the material.
    void ReadXmlNodeMaterial(wxXmlNode* node, const CalCoreMaterialPtr& material);
    // Sets the labelled colour of the material from a colour string; a
    // string that is not four integers, or another label, is logged and
    // changes nothing.
    void ParseColourString(const wxString& colour, const wxString& label, const CalCoreMaterialPtr& material);

private:
    static int prv_CreateGLTexture(const wxImage& image);

    wxString _name;
    int _coreMaterialId = -1;
    CalCoreMaterialPtr _coreMaterial;
    int _numMaps = 0;
    wxImage _texture;
    int _glTexture = -1;
    bool _glTextureStale = false;
};
