#pragma once
// The base of the image-skinned controls: four images by role (normal,
// pressed or on, hover, disabled), drawn at their own size or stretched to
// the window, and an optional shape image whose opaque pixels (alpha 128 or
// more) are the only part of the window that takes the mouse. Child windows
// cannot be cut to a shape on GTK, so the shape is kept by painting through
// the images' masks and by hit-testing the shape's alpha.

#include <wx/control.h>
#include <wx/image.h>

#include <array>

class wxSkinWindow : public wxControl
{
public:
    enum Role
    {
        kNormal,
        kPressed,
        kHover,
        kDisabled
    };

    wxSkinWindow() = default;
    wxSkinWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE, const wxString& name = "wxSkinWindow");
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE, const wxString& name = "wxSkinWindow");

    void SetNormalImage(const wxImage& image) { prv_SetImage(kNormal, image); }
    void SetPressedImage(const wxImage& image) { prv_SetImage(kPressed, image); }
    void SetOverImage(const wxImage& image) { prv_SetImage(kHover, image); }
    void SetDisabledImage(const wxImage& image) { prv_SetImage(kDisabled, image); }
    const wxImage& GetImage(Role role) const { return _images[role]; }

    // Cleared: images are drawn at their own size instead of stretched.
    void SetScaleFill(bool scale);
    bool GetScaleFill() const { return _scale; }

    // Only the pixels of the image with alpha 128 or more (or inside its
    // mask) take the mouse; an empty image makes the whole window active.
    void SetShape(const wxImage& image);
    bool IsInsideShape(const wxPoint& point) const;

    // The role the window draws now.
    virtual Role GetShownRole() const;

    bool IsHovered() const { return _hovered; }
    bool IsPressed() const { return _pressed; }

    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;
    // Draws the shown role's image; subclasses add to it.
    virtual void DrawSkin(wxDC& dc);
    void DrawImage(wxDC& dc, const wxImage& image, int x, int y, int w, int h);
    // Clears to what lies behind the window: the parent's backdrop or its
    // colour.
    void PaintBehind(wxDC& dc);
    virtual void OnPaint(wxPaintEvent& event);
    // A press and release inside the shape.
    virtual void OnSkinClick() {}
    // Mouse moves while pressed, and the press itself (positions in the
    // window).
    virtual void OnSkinPress(const wxPoint&) {}
    virtual void OnSkinDrag(const wxPoint&) {}
    virtual void OnSkinRelease() {}

private:
    void prv_SetImage(Role role, const wxImage& image);
    void OnPaintEvent(wxPaintEvent& event) { OnPaint(event); }
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void prv_SetHover(bool hovered);

    std::array<wxImage, 4> _images;
    wxImage _shape;
    bool _scale = true;
    bool _sizeFromImage = false;
    bool _hovered = false;
    bool _pressed = false;

    wxDECLARE_EVENT_TABLE();
};
