#pragma once
// A colour-guard flag as the guard kind carries it: a cloth and a pole, each
// a material registered with the guard kind's upper-body model, and the
// images a user edits: the texture printed on the cloth, the shape whose red
// channel gives the cloth its outline, and the banner shown beside it. The
// cloth's map 0 carries the texture (zoomed by the flag's scale inside a
// 512 x 512 texture), map 1 the shape as alpha; each is a TextureSlot, made
// into a GL texture at its first bind. Toolkit weak references to a flag are
// cleared when it is destroyed.
//
// A flag is stored as a ".flag" package: a zip of "Flag.flg" (the FLAG
// document), "Flag.xrf" and "Pole.xrf" (the materials), "Texture.png",
// "Shape.png" and "Banner.png", in any order. The FLAG document keeps the
// chosen flag colour, which the cloth's material holds only while the
// overlay is on. Packages come from other users: one that cannot be read
// whole is refused whole; saving replaces a package only when the new one
// is complete.

#include <cal3d/corematerial.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/tracker.h>

#include <memory>

class CalCoreModel;
class TextureSlot;
class wxXmlDocument;
class wxXmlNode;

class Flag : public wxTrackable
{
public:
    // The side of the square texture image a flag is given.
    static constexpr int kTextureSize = 512;
    static constexpr int kBannerWidth = 512;
    static constexpr int kBannerHeight = 256;
    // The model kind that carries flags.
    static constexpr const char* kModelKind = "Sally";
    // Which material a document is of.
    static constexpr int kCloth = 0;
    static constexpr int kPole = 1;

    Flag();
    // A cloth that no model holds goes with its textures.
    ~Flag();
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

    wxString GetName() const { return _name; }
    void SetName(const wxString& name) { _name = name; }
    wxString GetCreator() const { return _creator; }
    void SetCreator(const wxString& creator) { _creator = creator; }
    wxFileName GetFileName() const { return _fileName; }
    void SetFileName(const wxFileName& fileName) { _fileName = fileName; }
    bool IsEditable() const { return _editable; }
    void SetEditable(bool editable) { _editable = editable; }
    bool IsProfileLoaded() const { return _profileLoaded; }
    // A full package load succeeded and the cloth is on the guard model.
    bool IsLoaded() const { return _loaded; }

    wxColour GetFlagColour() const { return _flagColour; }
    void SetFlagColour(const wxColour& colour) { _flagColour = colour; }
    wxColour GetPoleColour() const { return _poleColour; }
    void SetPoleColour(const wxColour& colour) { _poleColour = colour; }
    unsigned char GetOpacity() const { return _opacity; }
    void SetOpacity(unsigned char opacity) { _opacity = opacity; }
    bool GetColourOverlay() const { return _colourOverlay; }
    void SetColourOverlay(bool overlay) { _colourOverlay = overlay; }

    void GetScale(float& x, float& y) const;
    float GetScaleX() const { return _scaleX; }
    float GetScaleY() const { return _scaleY; }
    // A factor not above 0 becomes 1. On a loaded flag the cloth's texture
    // is made again: the texture zoomed by the scale, from its top-left
    // corner, inside 512 x 512.
    void SetScale(float x, float y);
    void SetScaleX(float x) { SetScale(x, _scaleY); }
    void SetScaleY(float y) { SetScale(_scaleX, y); }

    wxImage GetTexture() const { return _texture; }
    wxImage GetShape() const { return _shape; }
    wxImage GetBanner() const { return _banner; }
    // The image rescaled to 512 x 512; the scale goes back to 1 x 1. An
    // empty image leaves the flag without a texture.
    void SetTexture(const wxImage& image);
    // Every pixel of the texture white (a white 512 x 512 texture when there
    // was none); the scale goes back to 1 x 1.
    void ClearTexture();
    // Kept at its own size; its red channel becomes the cloth's alpha
    // texture, in place of the previous one.
    void SetShape(const wxImage& image);
    void SetBanner(const wxImage& image) { _banner = image; }
    // Image files as texture, shape or banner (rescaled to 512 x 256).
    bool LoadTexture(const wxFileName& file);
    bool LoadShape(const wxFileName& file);
    bool LoadBanner(const wxFileName& file);

    int GetFlagMaterialId() const { return _flagMaterialId; }
    int GetPoleMaterialId() const { return _poleMaterialId; }
    CalCoreMaterialPtr GetFlagMaterial() const { return _flagMaterial; }
    CalCoreMaterialPtr GetPoleMaterial() const { return _poleMaterial; }
    // The texture slot of a map of the cloth, or null.
    TextureSlot* GetMapTexture(int map) const;

    // The pixels of a colour texture (RGB) and of an alpha texture (the red
    // channel), made into GL textures at their first bind.
    static std::unique_ptr<TextureSlot> CreateGLTexture(const wxImage& image);
    static std::unique_ptr<TextureSlot> CreateGLTextureAlpha(const wxImage& image);
    // Loads the pole's material into the guard model, once: a pole already
    // registered there is kept. False without the model or the material.
    bool LoadPoleMaterial();
    // Takes both materials off the guard model and releases their textures;
    // false (nothing changes) on a flag that is not loaded.
    bool Unload();
    static void UnloadCoreMaterial(CalCoreModel* model, int id, const CalCoreMaterialPtr& material);
    // The initial values of everything but the name, creator, package file
    // and images.
    void Init();

    // Reads the package whole: the FLAG document, the materials and the
    // textures, and with keepImages the texture, shape and banner images
    // (the program's default banner when the package has none). True unless
    // the package is refused (logged; the flag is then as it was). A true
    // result with the flag not loaded means there was no guard model.
    bool LoadFlag(const wxFileName& file, bool keepImages);
    // The flag's own package, without images; false when it is missing.
    bool LoadFlag();
    // Reads only the FLAG document.
    bool LoadProfile(const wxFileName& file);
    // Writes the package; false, logged, with the old file kept, when an
    // image is missing or anything cannot be written.
    bool SaveFlag(const wxFileName& file);
    // Writes "<name>.flag" into the user's Flags folder, the name made one
    // file name.
    bool Save();

    wxXmlDocument GetXmlDocumentFlag() const;
    // The cloth's (kCloth) or the pole's (kPole) material document.
    wxXmlDocument GetXmlDocumentMaterial(int which) const;
    // False when the root is not FLAG; else reads it.
    bool ReadXmlDocumentFlag(const wxXmlDocument& document);
    void ReadXmlNodeFlag(wxXmlNode* node);
    // False when the root is not MATERIAL, a MAP has no element after it
    // to name the second map, or a shininess is a number no float holds;
    // else reads it into the material.
    bool ReadXmlDocumentMaterial(const wxXmlDocument& document, int which, const CalCoreMaterialPtr& material);
    bool ReadXmlNodeMaterial(wxXmlNode* node, int which, const CalCoreMaterialPtr& material);
    // "r g b a" of the cloth (the flag colour with the overlay on, else
    // white; the opacity as alpha) or of the pole (opaque).
    wxString GetColourString(const wxString& element, int which) const;
    // Sets the element's colour of the material; DIFFUSE also sets the flag
    // colour and opacity (cloth) or the pole colour.
    void ParseColourString(const wxString& colour, const wxString& element, int which,
                           const CalCoreMaterialPtr& material);
    static wxXmlNode* CreateTextNode(const wxString& name, const wxString& content);

private:
    // The texture zoomed by the scale inside 512 x 512, resampled with the
    // given quality; only the part of the texture that shows is scaled.
    wxImage prv_ScaledTexture(const wxImage& texture, wxImageResizeQuality quality) const;
    void prv_ReleaseUnheldCloth();
    void prv_TakeFrom(Flag& read, bool keepImages);

    wxString _name;
    wxString _creator;
    int _flagMaterialId = -1;
    int _poleMaterialId = -1;
    CalCoreMaterialPtr _flagMaterial;
    CalCoreMaterialPtr _poleMaterial;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    wxColour _flagColour;
    wxColour _poleColour;
    bool _colourOverlay = false;
    unsigned char _opacity = 255;
    wxFileName _fileName;
    wxImage _texture;
    wxImage _shape;
    wxImage _banner;
    bool _profileLoaded = false;
    bool _loaded = false;
    bool _editable = true;
};
