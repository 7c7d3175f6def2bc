/*
 * Draws the timeline strip and turns mouse events into calls on the panel's TimelineInput, which
 * shares the model the drawing reads. A resize renders the striped rows into a bitmap; each paint
 * copies that bitmap and draws ruler, flags, ticks, range markers and playhead over it. Mouse
 * handlers pass on the point and then refresh, so a change shows up through the next paint. A
 * small popup gives the set and count while the playhead is moved.
 */
#include "timeline/Timeline.h"

#include "frame/ButtonImages.h"
#include "frame/InterfaceBitmaps.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/PanelTimeline.h"
#include "timeline/TimelineInput.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineRuler.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
constexpr int kPopupMs = 500;
// Clicks above this y go to the flag and playhead handling; it is also the lower edge of the
// second 18 pixel row.
constexpr int kTimeRowsBottom = 36;

// Draws the image across the width of the dc at y.
void TileStripRow(wxDC& dc, const wxBitmap& image, int y, int width)
{
    if (!image.IsOk())
        return;
    // The last copy may run past the edge and is clipped: an image 100 wide on a strip of 250 is
    // drawn at 0, 100 and 200. The minimum step of 1 keeps the loop finite.
    for (int x = 0; x < width; x += std::max(image.GetWidth(), 1))
        dc.DrawBitmap(image, x, y);
}
} // namespace

// The timer id 0 has to match the one given to _popupTimer in the constructor.
wxBEGIN_EVENT_TABLE(Timeline, wxPanel)
    EVT_PAINT(Timeline::OnPaint)
    EVT_SIZE(Timeline::OnSize)
    EVT_LEFT_DOWN(Timeline::LeftMouseDown)
    EVT_LEFT_DCLICK(Timeline::LeftDoubleClick)
    EVT_LEFT_UP(Timeline::LeftMouseUp)
    EVT_RIGHT_DOWN(Timeline::RightMouseDown)
    EVT_MOTION(Timeline::MouseMotion)
    EVT_MOUSEWHEEL(Timeline::MouseWheel)
    EVT_MOUSE_CAPTURE_LOST(Timeline::OnCaptureLost)
    EVT_TIMER(0, Timeline::OnPopupTimer)
wxEND_EVENT_TABLE()

Timeline::Timeline(PanelTimeline* panel)
    : wxPanel(panel, wxID_ANY, wxPoint(0, 0), wxDefaultSize,
              wxBORDER_SUNKEN | wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxWANTS_CHARS, "PanelTimeline"),
      _panel(panel), _popupTimer(this, 0)
{
    // The paint covers the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    _lightRow = ButtonImages::LoadGif("bitmaps/Timeline/LightRow.gif");
    _darkRow = ButtonImages::LoadGif("bitmaps/Timeline/DarkRow.gif");
    _timeRow = ButtonImages::LoadGif("bitmaps/Timeline/TimeRow.gif");
    SetInitialSize(wxSize(400, kCollapsedHeight));
    SetMinSize(wxSize(400, kCollapsedHeight));
}

Timeline::~Timeline()
{
    // No timer event may reach the window once it is being destroyed.
    _popupTimer.Stop();
}

TimelineModel& Timeline::prv_Model() const
{
    return _panel->GetModel();
}

wxColour Timeline::FlagColour(bool setFlag, bool rehearsalMark, bool grey, bool highlighted)
{
    // The later steps override the earlier ones: kind first, then grey, then inversion. A
    // highlighted set flag goes from (179, 0, 0) to (76, 255, 255), and a highlighted grey one to
    // (158, 158, 158). A rehearsal mark has no effect on a subset flag, which stays blue.
    wxColour colour = !setFlag ? wxColour(46, 46, 255) : rehearsalMark ? wxColour(0, 122, 0) : wxColour(179, 0, 0);
    if (grey)
        colour = wxColour(97, 97, 97);
    if (highlighted)
        colour = wxColour(255 - colour.Red(), 255 - colour.Green(), 255 - colour.Blue());
    return colour;
}

wxString Timeline::PositionText()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    return wxString::Format("Set: %d, Count: %d", setList.GetCurrentSet(), setList.GetCurrentCount());
}

// ---------------------------------------------------------------- drawing

void Timeline::OnSize(wxSizeEvent& event)
{
    // Uses the client size and not the event's size, which includes the border. The refresh covers
    // the whole strip, because a resize alone may repaint only the newly exposed part.
    prv_BuildBackground(GetClientSize());
    Refresh(false);
    event.Skip();
}

// The rows are rendered once per size: the time row, then dark and light
// rows of 18 pixels from y 18.
void Timeline::prv_BuildBackground(const wxSize& size)
{
    // A bitmap needs a positive width and height, so the previous background is kept while the
    // strip has no area.
    if (size.x <= 0 || size.y <= 0)
        return;
    _background = wxBitmap(size);
    wxMemoryDC dc(_background);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    TileStripRow(dc, _timeRow, 0, size.x);
    for (int y = 18, row = 0; y < size.y; y += 18, ++row)
        TileStripRow(dc, row % 2 == 0 ? _darkRow : _lightRow, y, size.x);
}

// Paints through a buffer of the client's size, never erasing.
void Timeline::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    if (_background.IsOk())
        dc.DrawBitmap(_background, 0, 0);
    else
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    // Later layers lie over earlier ones, so the playhead stays visible on top of flags and
    // markers.
    prv_DrawTimeRuler(dc);
    prv_DrawFlags(dc);
    prv_DrawCountTicks(dc);
    prv_DrawRangeMarkers(dc);
    prv_DrawPlayhead(dc);
}

void Timeline::prv_DrawTimeRuler(wxDC& dc) const
{
    const TimelineModel& model = prv_Model();
    // The ruler gets the pixel-to-time conversion as a function, so it needs no knowledge of the
    // model.
    const auto msAt = [&model](int x) { return model.PixelToMilliseconds(x); };
    for (const TimelineRuler::Mark& mark :
         TimelineRuler::Marks(model.GetZoom().first, model.GetLeftOffset(), GetClientSize().x, msAt))
    {
        if (mark.label.empty())
            dc.DrawLine(mark.x, 0, mark.x, 5);
        else
        {
            dc.DrawLine(mark.x, 0, mark.x, 8);
            dc.DrawText(mark.label, mark.x + 2, 1);
        }
    }
}

void Timeline::prv_DrawFlags(wxDC& dc) const
{
    const TimelineModel& model = prv_Model();
    DrillSetListSingleton& setList = GetDrillSetList();
    const std::vector<int>& subsets = model.GetSubsetPositions();
    const std::vector<int>& flags = model.GetSetFlagPositions();
    const int height = GetClientSize().y;
    // The pair (set, subset) walks through the set list in step with i, starting at the flag of
    // set 1. The positions must therefore be in the set list's own order.
    int set = 1, subset = 0;
    for (std::size_t i = 0; i < subsets.size(); ++i)
    {
        int x = subsets[i];
        // While the timeline is unlocked, a set's own flag takes its x from the set flag
        // positions, where set 1 is at index 0. Subsets, and sets beyond the end of that list,
        // keep the position from the subset list.
        if (model.IsTimelineUnlocked() && subset == 0 && set - 1 < static_cast<int>(flags.size()))
            x = flags[static_cast<std::size_t>(set - 1)];
        if (model.IsVisibleX(x))
        {
            dc.DrawLine(x, 16, x, height);
            prv_DrawFlag(dc, set, subset, x);
            if (i + 1 < subsets.size())
            {
                // Places the number of counts midway to the next flag, moved left by a few pixels
                // to centre the digits. Flags at 100 and 160 give 127 at zoom 0.5 and 128 at zoom
                // 0.1. The last flag has no next one and gets no number.
                const int middle = (x + subsets[i + 1]) / 2 - (model.GetZoom().first >= 0.2 ? 3 : 2);
                dc.DrawText(wxString::Format("%d", setList.GetCountsForSubset(set, subset)), middle, 24);
            }
        }
        // Has to run for flags outside the view as well, or the names and counts would slip
        // against the positions.
        setList.GetNextSubset(set, subset, &set, &subset);
    }
}

void Timeline::prv_DrawFlag(wxDC& dc, int set, int subset, int x) const
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const bool setFlag = subset == 0;
    const wxColour colour = FlagColour(setFlag, setFlag && setList.HasRehearsalMark(set, 0), false, false);
    dc.SetBrush(wxBrush(colour));
    const wxRect rect = TimelineModel::GetFlagRect(x, setFlag, 0);
    dc.DrawRectangle(rect);
    // The colour is put back at the end because the caller draws the count numbers in it right
    // after the flag. The brush is not restored, so drawing code that follows must choose its own.
    const wxColour text = dc.GetTextForeground();
    dc.SetTextForeground(*wxWHITE);
    // GetBottom is the last row inside the rectangle, so adding 1 gives its lower edge and the
    // text starts 11 pixels above that.
    dc.DrawText(setFlag ? setList.GetSetLabel(set, 0) : setList.GetSubsetLabel(set, subset, false), x + 2,
                rect.GetBottom() + 1 - 11);
    dc.SetTextForeground(text);
}

// Count ticks show from zoom 0.2: in the flag row and in every event row.
void Timeline::prv_DrawCountTicks(wxDC& dc) const
{
    const TimelineModel& model = prv_Model();
    if (model.GetZoom().first < 0.2)
        return;
    dc.SetPen(*wxBLACK_PEN);
    const int height = GetClientSize().y;
    for (int x : model.GetCountPositions())
    {
        dc.DrawLine(x, 27, x, 32);
        // The first event tick starts at 87, three pixels above the row boundary at 90. Steps of
        // 18 match the row height and keep the tick at the same place in each further row.
        for (int y = 87; y <= height; y += 18)
            dc.DrawLine(x, y, x, y - 5);
    }
}

void Timeline::prv_DrawRangeMarkers(wxDC& dc) const
{
    TimelineModel& model = prv_Model();
    const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    const DrillTimeRange& playback = model.GetPlaybackRange();
    const DrillTimeRange& tool = model.GetToolRange();
    // Pairs each range with its start and end image. The tool range comes second, so its markers
    // cover those of the playback range where they meet.
    const std::pair<const DrillTimeRange*, const std::array<wxBitmap, 2>*> ranges[] = {
        {&playback, &images->_playbackRange}, {&tool, &images->_multiRange}};
    for (const auto& [range, bitmaps] : ranges)
    {
        if ((*bitmaps)[0].IsOk())
            dc.DrawBitmap((*bitmaps)[0], range->GetStart().markerRect.GetPosition(), true);
        if ((*bitmaps)[1].IsOk())
            dc.DrawBitmap((*bitmaps)[1], range->GetEnd().markerRect.GetPosition(), true);
    }
}

void Timeline::prv_DrawPlayhead(wxDC& dc) const
{
    const wxRect& playhead = prv_Model().GetPlayheadRect();
    const wxPoint triangle[] = {wxPoint(-5, 0), wxPoint(0, -8), wxPoint(5, 0)};
    dc.SetBrush(*wxBLACK_BRUSH);
    // The triangle is given relative to its tip's x and its base line. With the playhead rectangle
    // at x 100 the corners are (100, 33), (105, 25) and (110, 33), so the tip is 5 pixels right of
    // the rectangle's left edge.
    dc.DrawPolygon(3, triangle, playhead.x + 5, 33, wxODDEVEN_RULE);
}

// ---------------------------------------------------------------- input

void Timeline::prv_Capture()
{
    // Capturing twice or releasing without a capture is an error in wxWidgets, so prv_Capture and
    // prv_Release both check first.
    if (!HasCapture())
        CaptureMouse();
}

void Timeline::prv_Release()
{
    if (HasCapture())
        ReleaseMouse();
}

// Empty but required: wxWidgets raises an assertion when a window that captures the mouse doesn't
// handle this event.
void Timeline::OnCaptureLost(wxMouseCaptureLostEvent&)
{
}

void Timeline::LeftMouseDown(wxMouseEvent& event)
{
    // Left button editing is off while the drill plays. Panning with the right button and zooming
    // with the wheel have no such check and go on working.
    if (GetDrillSetList().GetEnsemble().IsPlaying())
        return;
    wxLogStatus("Timeline::LeftMouseDown SetFocus()");
    SetFocus();
    // With the capture, a drag that leaves the strip still sends its motion and button release
    // here.
    prv_Capture();
    const wxPoint point = event.GetPosition();
    TimelineInput& input = _panel->GetInput();
    if (point.y < kTimeRowsBottom)
    {
        input.LeftDownTop(point);
        // The mode is read after LeftDownTop, which has just been given the press, so the popup
        // appears as soon as the playhead is grabbed.
        if (input.GetMouseMode() == TimelineInput::kPlayhead)
            ShowPositionPopup();
    }
    else if (point.y < TimelineInput::kEventRowsTop)
        prv_Release();
    Refresh(false);
}

void Timeline::LeftDoubleClick(wxMouseEvent& event)
{
    if (GetDrillSetList().GetEnsemble().IsPlaying() || event.GetPosition().y >= kTimeRowsBottom)
        return;
    const TimelineInput::DoubleClick result = _panel->GetInput().LeftDoubleClickTop(event.GetPosition());
    // A flag opens the tool for set properties; the playhead only shows its position again.
    if (result == TimelineInput::DoubleClick::kFlag)
        ToolSingleton::GetInstance()->SetTool(kSetPropertiesTool);
    else if (result == TimelineInput::DoubleClick::kPlayhead)
        ShowPositionPopup();
    Refresh(false);
}

void Timeline::LeftMouseUp(wxMouseEvent&)
{
    if (GetDrillSetList().GetEnsemble().IsPlaying())
        return;
    prv_Release();
    _panel->GetInput().LeftUp();
    Refresh(false);
}

void Timeline::RightMouseDown(wxMouseEvent& event)
{
    wxLogStatus("Timeline::RightMouseDown SetFocus()");
    SetFocus();
    prv_Capture();
    _panel->GetInput().RightDown(event.GetPosition());
}

void Timeline::MouseMotion(wxMouseEvent& event)
{
    TimelineInput& input = _panel->GetInput();
    // Tested first, so panning wins when both buttons are down and isn't stopped by the playback
    // check below.
    if (event.RightIsDown())
    {
        input.Pan(event.GetPosition());
        Refresh(false);
        // Paints at once, so the strip follows the pointer instead of waiting behind further
        // motion events.
        Update();
        return;
    }
    if (!event.LeftIsDown() || GetDrillSetList().GetEnsemble().IsPlaying())
        return;
    // The adjust toggle is read on every motion, so the value at the moment of each step counts.
    input.LeftDrag(event.GetPosition(), _panel->IsAdjustFollowing());
    if (input.GetMouseMode() == TimelineInput::kPlayhead)
        ShowPositionPopup();
    Refresh(false);
    Update();
}

// Ctrl alone doubles the step; Ctrl with another modifier does not.
void Timeline::MouseWheel(wxMouseEvent& event)
{
    // Rotation divided by delta gives wheel notches: 120 over 120 is one step, and a fine wheel
    // sending 30 gives 0.25. Dividing as floats keeps such fractions.
    const float steps = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta());
    _panel->GetInput().ZoomBy(steps, event.GetModifiers() == wxMOD_CONTROL, event.GetX());
    Refresh(false);
    Update();
}

// ---------------------------------------------------------------- popup

// The label is laid out before the popup is measured, so one call places it.
void Timeline::ShowPositionPopup()
{
    // Created on first use and then kept. It is a child of the strip, which destroys it.
    if (!_positionPopup)
    {
        _positionPopup = new wxPopupWindow(this, wxBORDER_NONE);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        _positionText = new wxStaticText(_positionPopup, wxID_ANY, PositionText(), wxDefaultPosition,
                                         wxDefaultSize, 0, "staticText");
        wxFont font = _positionText->GetFont();
        font.SetPixelSize(wxSize(0, 16));
        _positionText->SetFont(font);
        sizer->Add(_positionText, 1, wxEXPAND | wxALL, 5);
        _positionPopup->SetSizer(sizer);
    }
    _positionText->SetLabel(PositionText());
    // Fitted on every call, since the text grows with its numbers, as from "Set: 9" to "Set: 10",
    // and the position below depends on the size.
    _positionPopup->GetSizer()->Fit(_positionPopup);
    const wxSize size = _positionPopup->GetSize();
    const int playheadX = prv_Model().GetPlayheadRect().x;
    // Puts the popup directly above the strip, half its width left of the playhead's x: with a
    // width of 80 and a playhead at 200 it starts at 160. The point is converted because a popup
    // is placed in screen coordinates.
    _positionPopup->Move(ClientToScreen(wxPoint(playheadX - size.x / 2, -size.y)));
    _positionPopup->Show();
    // Starting a running timer begins its interval anew, so during a drag the popup stays until
    // half a second after the last call.
    _popupTimer.StartOnce(kPopupMs);
}

void Timeline::OnPopupTimer(wxTimerEvent&)
{
    if (_positionPopup)
        _positionPopup->Hide();
}
