/*
 * Turns paint and mouse events into a few overridable hooks. A paint goes through PaintBehind,
 * then DrawSkin, which draws the image that GetShownRole picks from _hovered, _pressed and the
 * enabled state. OnMouse and OnCaptureLost keep those two flags up to date, handle the mouse
 * capture around a press and call the OnSkin hooks.
 */
#include "platform/wxSkinWindow.h"

#include "platform/SkinBackdrop.h"

#include <wx/dcbuffer.h>

// clang-format off
wxBEGIN_EVENT_TABLE(wxSkinWindow, wxControl)
    EVT_PAINT(wxSkinWindow::OnPaintEvent)
    EVT_LEFT_DOWN(wxSkinWindow::OnMouse)
    EVT_LEFT_UP(wxSkinWindow::OnMouse)
    EVT_LEFT_DCLICK(wxSkinWindow::OnMouse)
    EVT_MOTION(wxSkinWindow::OnMouse)
    EVT_ENTER_WINDOW(wxSkinWindow::OnMouse)
    EVT_LEAVE_WINDOW(wxSkinWindow::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(wxSkinWindow::OnCaptureLost)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// Images keep their look through alpha: a GIF's transparent index becomes
// alpha 0, so drawing and hit-testing read one thing.
wxImage WithAlpha(const wxImage& image)
{
    wxImage copy = image;
    if (copy.IsOk() && !copy.HasAlpha())
        copy.InitAlpha();
    return copy;
}
} // namespace

wxSkinWindow::wxSkinWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool wxSkinWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxString& name)
{
    // The window paints itself entirely, through the images' alpha over the
    // parent's colour.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name))
        return false;
    // Only a size left wholly at its default follows the image; (40, -1) does not.
    _sizeFromImage = size == wxDefaultSize;
    return true;
}

void wxSkinWindow::prv_SetImage(Role role, const wxImage& image)
{
    _images[role] = WithAlpha(image);
    if (role == kNormal)
    {
        InvalidateBestSize();
        // A window made without a size takes the size of its image.
        if (_sizeFromImage && _images[kNormal].IsOk())
            SetSize(_images[kNormal].GetSize());
    }
    Refresh(false);
}

void wxSkinWindow::SetScaleFill(bool scale)
{
    _scale = scale;
    Refresh(false);
}

void wxSkinWindow::SetShape(const wxImage& image)
{
    // No repaint is needed, as the shape affects hit-testing and not drawing.
    _shape = WithAlpha(image);
}

bool wxSkinWindow::IsInsideShape(const wxPoint& point) const
{
    const wxSize size = GetClientSize();
    if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
        return false;
    if (!_shape.IsOk())
        return true;
    int x = point.x;
    int y = point.y;
    if (_scale && size.x > 0 && size.y > 0)
    {
        // Scaling maps the point back to image pixels: in a window 200 wide with a shape 100 wide,
        // x 150 reads column 75. Unscaled, points beyond the shape image count as outside.
        x = point.x * _shape.GetWidth() / size.x;
        y = point.y * _shape.GetHeight() / size.y;
    }
    if (x >= _shape.GetWidth() || y >= _shape.GetHeight())
        return false;
    return !_shape.HasAlpha() || _shape.GetAlpha(x, y) >= 128;
}

wxSkinWindow::Role wxSkinWindow::GetShownRole() const
{
    if (!IsEnabled())
        return kDisabled;
    // The pressed look also needs the pointer inside the shape, so dragging off while holding
    // shows the normal image; without a pressed image the hover one stands in.
    if (_pressed && _hovered && _images[kPressed].IsOk())
        return kPressed;
    if (_hovered && _images[kHover].IsOk())
        return kHover;
    return kNormal;
}

bool wxSkinWindow::Enable(bool enable)
{
    if (!enable)
    {
        // OnMouse ignores events once the window is disabled, so a press under way would not be
        // ended there; its flags and the capture are dropped now.
        _pressed = false;
        _hovered = false;
        if (HasCapture())
            ReleaseMouse();
    }
    const bool changed = wxControl::Enable(enable);
    Refresh(false);
    return changed;
}

wxSize wxSkinWindow::DoGetBestSize() const
{
    const wxImage& normal = _images[kNormal];
    return normal.IsOk() ? normal.GetSize() : wxSize(16, 16);
}

void wxSkinWindow::DrawImage(wxDC& dc, const wxImage& image, int x, int y, int w, int h)
{
    if (!image.IsOk())
        return;
    if (_scale && (w != image.GetWidth() || h != image.GetHeight()) && w > 0 && h > 0)
        dc.DrawBitmap(wxBitmap(image.Scale(w, h, wxIMAGE_QUALITY_NORMAL)), x, y, true);
    else
        dc.DrawBitmap(wxBitmap(image), x, y, true);
}

void wxSkinWindow::DrawSkin(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const wxImage& image = _images[GetShownRole()];
    DrawImage(dc, image.IsOk() ? image : _images[kNormal], 0, 0, size.x, size.y);
}

void wxSkinWindow::PaintBehind(wxDC& dc)
{
    wxWindow* parent = GetParent();
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    if (auto* backdrop = dynamic_cast<SkinBackdrop*>(parent))
        backdrop->PaintBackdrop(dc, GetRect());
}

void wxSkinWindow::OnPaint(wxPaintEvent&)
{
    // wxAutoBufferedPaintDC relies on the wxBG_STYLE_PAINT set in Create; the buffer lets
    // background and image appear together.
    wxAutoBufferedPaintDC dc(this);
    PaintBehind(dc);
    DrawSkin(dc);
}

void wxSkinWindow::prv_SetHover(bool hovered)
{
    // Without this test each motion event would repaint the window.
    if (hovered == _hovered)
        return;
    _hovered = hovered;
    Refresh(false);
}

void wxSkinWindow::OnMouse(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    const wxPoint point = event.GetPosition();
    const bool inside = IsInsideShape(point);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEAVE_WINDOW)
    {
        prv_SetHover(false);
        return;
    }
    prv_SetHover(inside);
    // A quick second press arrives as a double click instead of a left-down, so both start a
    // press.
    if ((type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) && inside)
    {
        _pressed = true;
        // The capture brings moves and the release here even when they happen outside the window.
        if (!HasCapture())
            CaptureMouse();
        Refresh(false);
        OnSkinPress(point);
    }
    else if (type == wxEVT_MOTION && _pressed)
        OnSkinDrag(point);
    else if (type == wxEVT_LEFT_UP && _pressed)
    {
        // The press is closed and the capture released before the hooks run, so a click handler
        // that opens a dialog finds the mouse free. A release outside the shape calls
        // OnSkinRelease but not OnSkinClick.
        _pressed = false;
        if (HasCapture())
            ReleaseMouse();
        Refresh(false);
        OnSkinRelease();
        if (inside)
            OnSkinClick();
    }
    else
        event.Skip();
}

void wxSkinWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so it is not released here. Subclasses get OnSkinRelease to end
    // a drag, but no click follows.
    _pressed = false;
    Refresh(false);
    OnSkinRelease();
}
