#pragma once
// A colour-guard flag as the guard model carries it: its name and package
// file, the texture printed on the cloth, the shape whose red channel cuts
// the cloth's outline, the texture's scale, the flag and pole colours, the
// cloth's opacity and whether the flag colour tints the cloth. Toolkit weak
// references to a flag are cleared when it is destroyed.

#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/tracker.h>

class Flag : public wxTrackable
{
public:
    // The side of the square texture image a flag is given.
    static constexpr int kTextureSize = 512;

    Flag();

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
    // A factor not above 0 becomes 1.
    void SetScale(float x, float y);
    void SetScaleX(float x) { SetScale(x, _scaleY); }
    void SetScaleY(float y) { SetScale(_scaleX, y); }

    wxImage GetTexture() const { return _texture; }
    wxImage GetShape() const { return _shape; }
    wxImage GetBanner() const { return _banner; }
    // The image rescaled to 512 x 512; the scale goes back to 1 x 1. An
    // empty image leaves the flag without a texture.
    void SetTexture(const wxImage& image);
    // Kept at its own size; only its red channel is used.
    void SetShape(const wxImage& image) { _shape = image; }
    void SetBanner(const wxImage& image) { _banner = image; }

    // The initial values of everything but the name, creator, package file
    // and images.
    void Init();

private:
    wxString _name;
    wxString _creator;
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
