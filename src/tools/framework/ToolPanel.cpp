/*
 * Builds, scrolls, paints and closes a panel of collapsible sections. A subclass creates its
 * sections, fills their sizers and then calls LayoutSections, which puts them into the main sizer.
 * Drag, wheel and slider all end in ScrollPanel, which updates _scrollOffset, moves the outer
 * sizer to it and sets the slider to match. _scrollOffset is the y position of the content, so 0
 * is the top and lower content has a negative offset. Code that lays out again must keep that
 * offset and the sizer's position in step.
 */
#include "tools/framework/ToolPanel.h"

#include "core/DebugString.h"
#include "core/SingletonRegistry.h"
#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinButton.h"
#include "platform/wxSkinSlider.h"
#include "tools/framework/ChoiceWheelFilter.h"
#include "tools/framework/PanelScrolling.h"

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstring>

// Invalid until the first panel with a parent is built; the paint methods draw nothing from an
// invalid bitmap.
wxBitmap ToolPanel::s_background;
wxBitmap ToolPanel::s_dropShadow;
wxFont ToolPanel::s_headerFont;

// clang-format off
wxBEGIN_EVENT_TABLE(ToolPanel, wxPanel)
    EVT_CLOSE(ToolPanel::OnClose)
    EVT_ERASE_BACKGROUND(ToolPanel::OnEraseBackground)
    EVT_BUTTON(0, ToolPanel::OnButtonSection)
    EVT_BUTTON(1, ToolPanel::OnButtonSection)
    EVT_BUTTON(2, ToolPanel::OnButtonSection)
    EVT_BUTTON(3, ToolPanel::OnButtonSection)
    EVT_MOTION(ToolPanel::OnMouseMotion)
    EVT_MOUSEWHEEL(ToolPanel::OnMouseWheel)
    EVT_LEFT_DOWN(ToolPanel::OnMouseRightDown)
    EVT_RIGHT_DOWN(ToolPanel::OnMouseRightDown)
    EVT_LEFT_UP(ToolPanel::OnMouseUp)
    EVT_RIGHT_UP(ToolPanel::OnMouseUp)
    EVT_MOUSE_CAPTURE_LOST(ToolPanel::OnMouseCaptureLost)
    EVT_KILL_FOCUS(ToolPanel::OnKillFocus)
    EVT_SET_FOCUS(ToolPanel::OnKillFocus)
    EVT_PAINT(ToolPanel::OnPaintEvent)
    EVT_SLIDER(wxID_ANY, ToolPanel::OnSlider)
    EVT_SCROLLWIN(ToolPanel::OnScroll)
    EVT_ACTIVATE(ToolPanel::OnActivate)
    EVT_ACTIVATE_APP(ToolPanel::OnActivate)
    EVT_HIBERNATE(ToolPanel::OnHibernate)
    EVT_CHILD_FOCUS(ToolPanel::OnChildFocus)
wxEND_EVENT_TABLE()
// clang-format on

ToolPanel::ToolPanel(wxWindow* parent, bool, bool hasScrollBar)
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    ChoiceWheelFilter::Install();
    prv_BuildSharedBitmaps();
    _mainSizer = new wxBoxSizer(wxVERTICAL);
    _outerSizer = new wxBoxSizer(wxHORIZONTAL);
    _outerSizer->Add(_mainSizer, 1, wxEXPAND);
    if (hasScrollBar)
    {
        // Reserves the slider's strip, 155 - 13 = 142 pixels being left for content. The slider
        // itself is in no sizer, so Layout and OnPaint size it by hand.
        _outerSizer->AddSpacer(kSliderWidth);
        const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
        _slider = new wxSkinSlider(this, wxID_ANY, 0, 100, wxPoint(kContentWidth, 0), wxSize(kSliderWidth, 100),
                                   wxSL_VERTICAL, "scrollSlider");
        _slider->SetNormalImage(images->_vSlider[0]);
        _slider->SetPressedImage(images->_vSlider[1]);
        _slider->SetOverImage(images->_vSlider[2]);
    }
    SetSizer(_outerSizer);
}

ToolPanel::~ToolPanel()
{
    wxLogStatus("ToolPanel::~ToolPanel");
    prv_ReleaseMouse();
    wxLogStatus("ToolPanel::~ToolPanel End");
}

void ToolPanel::prv_BuildSharedBitmaps()
{
    // A valid background marks the work as done. After ReleaseSharedBitmaps it is invalid again,
    // and the next panel rebuilds the images.
    if (s_background.IsOk())
        return;
    SingletonRegistry::Register("ToolPanel bitmaps", &ReleaseSharedBitmaps, &ReleaseSharedBitmaps);
    wxImage fade;
    {
        // Silences the toolkit's error message for a file that cannot be loaded; the panel then
        // goes without that image.
        wxLogNull quiet;
        fade.LoadFile("bitmaps/Interface/BGFade.gif", wxBITMAP_TYPE_GIF);
    }
    if (fade.IsOk())
    {
        // One row of the fade on every row, as tall as the tallest display.
        int height = 1;
        for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
            height = std::max(height, wxDisplay(i).GetGeometry().height);
        wxImage tile(kWidth, height);
        const size_t rowBytes = static_cast<size_t>(kWidth) * 3;
        // Three bytes per pixel, so a full row is 155 * 3 = 465 bytes. A narrower image fills only
        // its own width, and the rest of the row stays black as wxImage created it.
        std::memcpy(tile.GetData(), fade.GetData(), static_cast<size_t>(std::min(kWidth, fade.GetWidth())) * 3);
        for (int y = 1; y < height; ++y)
            std::memcpy(tile.GetData() + y * rowBytes, tile.GetData(), rowBytes);
        s_background = wxBitmap(tile);
    }
    wxImage shadow;
    {
        wxLogNull quiet;
        shadow.LoadFile("bitmaps/Interface/BgDropshadow.gif", wxBITMAP_TYPE_GIF);
    }
    if (shadow.IsOk())
        s_dropShadow = wxBitmap(shadow);
}

void ToolPanel::ReleaseSharedBitmaps()
{
    s_background = wxBitmap();
    s_dropShadow = wxBitmap();
    s_headerFont = wxFont();
}

void ToolPanel::CreateSection(int section, const wxString& title)
{
    // A repeated call for the same section is ignored, so its first title and sizer stay.
    if (section < 0 || section >= kSections || _sectionSizers[section])
        return;
    if (!s_headerFont.IsOk())
    {
        s_headerFont = GetFont();
        s_headerFont.SetPixelSize(wxSize(0, 12));
    }
    // The section number as id is what the EVT_BUTTON entries 0 to 3 match. The header stays
    // hidden until LayoutSections places it.
    auto* header = new wxSkinButton(this, section, title, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                    "wxSkinButton");
    header->SetFont(s_headerFont);
    header->SetForegroundColour(*wxWHITE);
    header->SetShape(InterfaceBitmaps::GetInstance()->_headerM[0]);
    header->SetMinSize(wxSize(kContentWidth, 18));
    header->Hide();
    _sectionHeaders[section] = header;
    _sectionSizers[section] = new wxBoxSizer(wxVERTICAL);
    prv_SetHeaderLook(section, true);
}

void ToolPanel::prv_SetHeaderLook(int section, bool expanded)
{
    wxSkinButton* header = _sectionHeaders[section];
    const auto& images = expanded ? InterfaceBitmaps::GetInstance()->_headerM : InterfaceBitmaps::GetInstance()->_headerP;
    header->SetNormalImage(images[0]);
    header->SetPressedImage(images[1]);
    header->SetOverImage(images[2]);
}

// Call once, after the sections are created: a sizer or window may be added to a sizer only once.
// The main sizer owns the section sizers from here on.
void ToolPanel::LayoutSections()
{
    for (int i = 0; i < kSections; ++i)
        if (_sectionSizers[i])
        {
            _sectionHeaders[i]->Show();
            _mainSizer->Add(_sectionHeaders[i], 0, 0, 0);
            _mainSizer->Add(_sectionSizers[i], 0, wxEXPAND);
        }
    // Layout gives the sizers the virtual size, so this height lets the sections run past the
    // visible panel instead of being squeezed into it.
    SetVirtualSize(150, 5000);
    Layout();
}

namespace
{
void EnableWindows(wxSizer* sizer, bool enable)
{
    // Spacers are neither window nor sizer and are passed over.
    for (wxSizerItem* item : sizer->GetChildren())
    {
        if (item->IsWindow())
            item->GetWindow()->Enable(enable);
        else if (item->IsSizer())
            EnableWindows(item->GetSizer(), enable);
    }
}
} // namespace

// The header sits in the main sizer, not in the section's, so a disabled section can still be
// collapsed and expanded.
void ToolPanel::EnableSection(int section, bool enable)
{
    if (section >= 0 && section < kSections && _sectionSizers[section])
        EnableWindows(_sectionSizers[section], enable);
}

void ToolPanel::CollapseSection(int section, bool hideHeader)
{
    if (section < 0 || section >= kSections || !_sectionSizers[section])
        return;
    _mainSizer->Show(_sectionSizers[section], false, true);
    if (hideHeader)
    {
        _sectionHeaders[section]->Hide();
        _hidden[section] = true;
    }
    else
        prv_SetHeaderLook(section, false);
    // The sizer's own Layout keeps its position, whereas ToolPanel::Layout would go back to the
    // top.
    _mainSizer->Layout();
    Refresh(false);
    Update();
}

void ToolPanel::ExpandSection(int section)
{
    if (section < 0 || section >= kSections || !_sectionSizers[section])
        return;
    _sectionHeaders[section]->Show();
    // The recursive Show reveals the whole content, including controls a subclass had hidden one
    // by one; those must be hidden again afterwards.
    _mainSizer->Show(_sectionSizers[section], true, true);
    prv_SetHeaderLook(section, true);
    _hidden[section] = false;
    _mainSizer->Layout();
    Refresh(false);
    Update();
}

// The event table lets only ids 0 to 3 through, so the index needs no range check. Clicks of other
// child buttons bubble up too, so a subclass should not reuse these ids.
void ToolPanel::prv_ToggleSection(int section)
{
    if (!_sectionSizers[section])
        return;
    Freeze();
    if (_mainSizer->IsShown(_sectionSizers[section]))
    {
        _mainSizer->Show(_sectionSizers[section], false, true);
        prv_SetHeaderLook(section, false);
        // Section 1 keeps the reader's place; the others return to the top.
        if (section != 1)
            _scrollOffset = 0;
    }
    else
    {
        _mainSizer->Show(_sectionSizers[section], true, true);
        prv_SetHeaderLook(section, true);
    }
    // The offset is zeroed and applied again so that ScrollPanel works it out against the new
    // content height. At -200, toggling section 1 asks for 0 - 200 again, while collapsing section
    // 2 asks for 0 and returns to the top.
    const int restore = _scrollOffset;
    _scrollOffset = 0;
    _mainSizer->Layout();
    ScrollPanel(restore);
    Thaw();
    Refresh(false);
    Update();
}

// Hidden items do not count towards a sizer's minimum size, so collapsing a section shortens the
// scroll range.
int ToolPanel::GetContentHeight() const
{
    return _mainSizer ? _mainSizer->GetMinSize().y : 0;
}

void ToolPanel::LayoutKeepingScroll()
{
    const int offset = GetScrollOffset();
    // With an offset of -120 this scrolls by +120 to the top, and the last call scrolls by -120
    // against the new content height.
    ScrollPanel(-offset);
    GetMainSizer()->Layout();
    ScrollPanel(offset);
}

void ToolPanel::ScrollPanel(int dy)
{
    const int clientHeight = GetClientSize().y;
    const int contentHeight = GetContentHeight();
    _scrollOffset = PanelScrolling::Scrolled(_scrollOffset, dy, contentHeight, clientHeight);
    prv_PlaceContent();
    if (_slider)
        _slider->SetValue(PanelScrolling::SliderValue(_scrollOffset, contentHeight, clientHeight));
    Update();
}

// The sizers lay the content out again at the offset: they place only the
// windows shown. The toolkit's own scrolling would move every child, and
// moving a hidden one (a collapsed section, a prompt not yet needed) is
// refused with a critical for each.
void ToolPanel::prv_PlaceContent()
{
    // Without a change of position there is nothing to lay out or repaint, as when scrolling on at
    // an end.
    if (_outerSizer->GetPosition().y == _scrollOffset)
        return;
    _outerSizer->SetDimension(wxPoint(0, _scrollOffset), _outerSizer->GetSize());
    Refresh(false);
}

// SetSizer turns on automatic layout, so a resize also comes through here. The base call puts the
// sizer back at 0, and the offset and slider must follow.
bool ToolPanel::Layout()
{
    const bool done = wxPanel::Layout();
    _scrollOffset = 0;
    if (_slider)
    {
        _slider->SetValue(0);
        _slider->SetSize(kContentWidth, 0, kSliderWidth, std::max(1, GetClientSize().y));
    }
    return done;
}

void ToolPanel::SetFocus()
{
    wxLogStatus("ToolPanel::SetFocus SetFocus()");
    wxPanel::SetFocus();
}

void ToolPanel::PaintBackground(wxDC& dc)
{
    if (!s_background.IsOk())
        return;
    const int height = GetClientSize().y;
    for (int y = 0; y < height; y += s_background.GetHeight())
        dc.DrawBitmap(s_background, 0, y, false);
}

void ToolPanel::PaintBackdrop(wxDC& dc, const wxRect& area)
{
    if (!s_background.IsOk())
        return;
    // Every row of the tile is alike, so only the column matters.
    const int step = s_background.GetHeight();
    // Starts at or above the area's top, in step with the panel's own tiling. With a tile height
    // of 1080 and area.y 30, -(30 + 1080) % 1080 gives -30; adding step first keeps the start from
    // being positive when area.y is negative.
    for (int y = -(area.y % step + step) % step; y < area.height; y += step)
        dc.DrawBitmap(s_background, -area.x, y, false);
}

void ToolPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintBackground(dc);
    // Fits the slider to the current client height, and to at least one pixel.
    if (_slider)
        _slider->SetSize(kContentWidth, _slider->GetPosition().y, kSliderWidth, std::max(1, GetClientSize().y));
    DrawBackground(dc);
}

void ToolPanel::DrawBackground(wxDC& dc)
{
    if (!s_dropShadow.IsOk())
        return;
    bool drawn = false;
    for (int i = 0; i < kSections; ++i)
        if (_sectionHeaders[i] && _sectionHeaders[i]->IsShown() && !_hidden[i])
        {
            // 18 is the header's minimum height from CreateSection, so the shadow starts right
            // below it; change both together.
            dc.DrawBitmap(s_dropShadow, 0, _sectionHeaders[i]->GetPosition().y + 18, false);
            drawn = true;
        }
    if (!drawn)
        dc.DrawBitmap(s_dropShadow, 0, 0, false);
}

void ToolPanel::prv_ReleaseMouse()
{
    // A panel built without a window has no handle, and releasing a mouse that is not captured
    // trips a toolkit assertion.
    if (GetHandle() && HasCapture())
        ReleaseMouse();
}

// Does not veto, so Close reports success and Tool::ClosePanel drops its pointer. A subclass that
// may refuse has to handle the close event itself.
void ToolPanel::OnClose(wxCloseEvent&)
{
    prv_ReleaseMouse();
    // Deleted once the event has returned; hidden at once.
    Hide();
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(this);
    else
        delete this;
}

void ToolPanel::OnEraseBackground(wxEraseEvent& event)
{
    if (event.GetDC())
        PaintBackground(*event.GetDC());
}

void ToolPanel::OnButtonSection(wxCommandEvent& event)
{
    prv_ToggleSection(event.GetId());
}

// Serves the left button as well as the right. The flag is set before SetFocus because the focus
// event may arrive during that call.
void ToolPanel::OnMouseRightDown(wxMouseEvent& event)
{
    wxLogStatus("ToolPanel::OnMouseRightDown SetFocus()");
    _focusFromPress = true;
    SetFocus();
    // A second button pressed during a drag finds the mouse already captured.
    if (!HasCapture())
        CaptureMouse();
    _lastMouseY = event.GetY();
    _dragScrolling = true;
}

// Releasing either button ends the drag, even while the other is held.
void ToolPanel::OnMouseUp(wxMouseEvent&)
{
    _focusFromPress = false;
    prv_ReleaseMouse();
    _dragScrolling = false;
}

void ToolPanel::OnMouseMotion(wxMouseEvent& event)
{
    if ((event.LeftIsDown() || event.RightIsDown()) && _dragScrolling)
    {
        // Scrolls by the distance since the last event: from y 100 to 130 moves the content down
        // by 30.
        ScrollPanel(event.GetY() - _lastMouseY);
        _lastMouseY = event.GetY();
    }
}

void ToolPanel::OnMouseWheel(wxMouseEvent& event)
{
    ScrollPanel(PanelScrolling::WheelScroll(event.GetWheelRotation()));
}

// The toolkit expects a window that captures the mouse to handle this event.
void ToolPanel::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    prv_ReleaseMouse();
}

void ToolPanel::OnKillFocus(wxFocusEvent& event)
{
    DebugString() << "ToolPanel::OnKillFocus\n";
    // The flag excuses one focus gain, the one caused by the press. Any other gain or loss of
    // focus ends the drag.
    if (event.GetEventType() == wxEVT_SET_FOCUS && _focusFromPress)
    {
        _focusFromPress = false;
        return;
    }
    _focusFromPress = false;
    prv_ReleaseMouse();
    _dragScrolling = false;
}

// Bound to any id, so a slider inside a section must have its events handled before they bubble
// up, or it scrolls the panel. The value becomes a distance from the current offset, and
// ScrollPanel then sets the slider from the offset reached.
void ToolPanel::OnSlider(wxCommandEvent& event)
{
    const int value = event.GetInt();
    ScrollPanel(PanelScrolling::ScrollForSlider(value, _scrollOffset, GetContentHeight(), GetClientSize().y));
    _lastSliderValue = value;
}

void ToolPanel::OnScroll(wxScrollWinEvent&)
{
    DebugString() << "ToolPanel::OnScroll\n";
}

void ToolPanel::OnActivate(wxActivateEvent&) {}

void ToolPanel::OnHibernate(wxActivateEvent&) {}

// Without Skip the event ends here and does not climb to the parent window.
void ToolPanel::OnChildFocus(wxChildFocusEvent&) {}
