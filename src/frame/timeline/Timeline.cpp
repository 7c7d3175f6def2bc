/*
 * Draws the timeline strip and passes its mouse, key and menu events on. Positions and drill times
 * are read from the panel's TimelineModel on each paint, and edits go through the panel's
 * TimelineInput followed by a refresh, so the strip holds no timeline state of its own. A resize
 * renders the row background in advance; a paint copies it and lays flags, ruler, ticks, playhead
 * and event markers over it. While the ensemble plays, the left button is ignored and the event
 * markers are not drawn, but right-button panning and the wheel still reach the input object.
 */
#include "frame/timeline/Timeline.h"

#include "core/SeamSlot.h"
#include "core/ToolIds.h"
#include "core/ViewRefresh.h"
#include "platform/ButtonImages.h"
#include "frame/DrillFrame.h"
#include "platform/InterfaceBitmaps.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetListEnsemble.h"
#include "sets/Subset.h"
#include "timeline/DrillMediaCtrl.h"
#include "frame/timeline/PanelTimeline.h"
#include "timeline/PerformanceEventTally.h"
#include "timeline/TimelineInput.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineRuler.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
#include <wx/utils.h>

#include <cstring>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
constexpr int kPopupMs = 500;
// The time row (y 0 to 17) and the flag row (18 to 35) end here: a press at y 35 still goes to
// LeftDownTop, one at y 36 falls in the focus rows.
constexpr int kTimeRowsBottom = 36;

} // namespace

// The timer id 0 has to match the id given to _popupTimer in the constructor. Right and middle
// releases share one handler that only gives up the mouse capture.
wxBEGIN_EVENT_TABLE(Timeline, wxPanel)
    EVT_PAINT(Timeline::OnPaint)
    EVT_SIZE(Timeline::OnSize)
    EVT_LEFT_DOWN(Timeline::LeftMouseDown)
    EVT_LEFT_DCLICK(Timeline::LeftDoubleClick)
    EVT_LEFT_UP(Timeline::LeftMouseUp)
    EVT_RIGHT_DOWN(Timeline::RightMouseDown)
    EVT_RIGHT_UP(Timeline::OnButtonUp)
    EVT_MIDDLE_DOWN(Timeline::MiddleMouseDown)
    EVT_MIDDLE_UP(Timeline::OnButtonUp)
    EVT_MOTION(Timeline::MouseMotion)
    EVT_MOUSEWHEEL(Timeline::MouseWheel)
    EVT_MOUSE_CAPTURE_LOST(Timeline::OnCaptureLost)
    EVT_KILL_FOCUS(Timeline::OnKillFocus)
    EVT_KEY_DOWN(Timeline::OnKeyDown)
    EVT_MENU(kSelectPerformers, Timeline::OnSelectPerformers)
    EVT_MENU(kDeleteEvents, Timeline::OnDeleteEvents)
    EVT_TIMER(0, Timeline::OnPopupTimer)
wxEND_EVENT_TABLE()

Timeline::Timeline(PanelTimeline* panel)
    : wxPanel(panel, wxID_ANY, wxPoint(0, 0), wxDefaultSize,
              wxBORDER_SUNKEN | wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxWANTS_CHARS, "PanelTimeline"),
      _panel(panel), _popupTimer(this, 0)
{
    // The paint covers the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The three rows stay wxImage because the background is composed in raw pixel data and turned
    // into a bitmap only once per size.
    _lightRow = ButtonImages::LoadGifImage("bitmaps/Timeline/LightRow.gif");
    _darkRow = ButtonImages::LoadGifImage("bitmaps/Timeline/DarkRow.gif");
    _timeRow = ButtonImages::LoadGifImage("bitmaps/Timeline/TimeRow.gif");
    _mediaStrip = TiledStrip(ButtonImages::LoadGifImage("bitmaps/Timeline/MediaFade.gif"));
    _contextMenu = std::make_unique<wxMenu>();
    _contextMenu->Append(kSelectPerformers, _("Select Performers\tCtrl-z"),
                         _("Select the Performers Affected by this event"));
    _contextMenu->Append(kOpenTool, _("Open Tool\tCtrl-y"), _("Open this Tool at this Count"));
    _contextMenu->Append(kDeleteEvents, _("Delete Events\tCtrl-d"), _("Delete selected events."));
    SetInitialSize(wxSize(400, kCollapsedHeight));
    SetMinSize(wxSize(400, kCollapsedHeight));
}

Timeline::~Timeline()
{
    // The timer's events come to this window, so it is stopped before the members that its handler
    // uses are torn down.
    _popupTimer.Stop();
}

TimelineModel& Timeline::prv_Model() const
{
    return _panel->GetModel();
}

void Timeline::TileRow(wxDC& dc, const wxBitmap& image, int y, int width)
{
    if (!image.IsOk())
        return;
    // The step is at least 1, so the loop ends whatever the image's width. The last tile may run
    // past the width: a 150-pixel image over 400 pixels is drawn at 0, 150 and 300.
    for (int x = 0; x < width; x += std::max(image.GetWidth(), 1))
        dc.DrawBitmap(image, x, y);
}

// The order of the steps matters: grey replaces the base colour, and highlighting then inverts
// whatever resulted. A rehearsal mark's (0, 122, 0) becomes (255, 133, 255) and a highlighted grey
// flag is (158, 158, 158). A subset flag is blue whatever rehearsalMark says.
wxColour Timeline::FlagColour(bool setFlag, bool rehearsalMark, bool grey, bool highlighted)
{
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
    // The background is rebuilt before the refresh, so that the paint it causes finds a bitmap of
    // the new size. Skip leaves the event to the default size handling as well.
    prv_BuildBackground(GetClientSize());
    Refresh(false);
    event.Skip();
}

// The rows are rendered once per size: the time row, then dark and light
// rows of 18 pixels from y 18, on white, each ending in a two-pixel
// separator, a line of (100, 100, 100) over one of (128, 128, 128).
void Timeline::prv_BuildBackground(const wxSize& size)
{
    // A repeated size costs nothing, and an empty one keeps the previous bitmap, since an image
    // needs positive dimensions.
    if (size.x <= 0 || size.y <= 0 || (_background.IsOk() && _background.GetSize() == size))
        return;
    // The image is created uncleared because the next line sets every byte; 255 in all three
    // channels is white.
    wxImage background(size.x, size.y, false);
    std::memset(background.GetData(), 255, static_cast<size_t>(size.x) * size.y * 3);
    TiledStrip::FillRows(background, _timeRow, 0);
    for (int y = 18, row = 0; y < size.y; y += 18, ++row)
        TiledStrip::FillRows(background, row % 2 == 0 ? _darkRow : _lightRow, y);
    // This runs after the row images are in, or they would cover the separators. It starts at y 0,
    // so the time row gets its lines at 16 and 17 too. A cut-off last row may have none: at height
    // 76 the row from 72 would need 88 and 89, which prv_FillLine drops.
    for (int y = 0; y < size.y; y += 18)
    {
        prv_FillLine(background, y + 16, 100);
        prv_FillLine(background, y + 17, 128);
    }
    _background = wxBitmap(background);
}

void Timeline::prv_FillLine(wxImage& image, int y, unsigned char grey)
{
    if (y >= image.GetHeight())
        return;
    // Pixels are three consecutive bytes without row padding, so one memset of width times 3 gives
    // red, green and blue the same value across the line.
    unsigned char* row = image.GetData() + static_cast<size_t>(y) * image.GetWidth() * 3;
    std::memset(row, grey, static_cast<size_t>(image.GetWidth()) * 3);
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
    static const wxFont font(wxFontInfo(wxSize(0, 10)).Family(wxFONTFAMILY_SWISS).Bold());
    // Font, text colour and black pen are set once for the drawing helpers below. A helper that
    // changes the text colour has to restore it, as DrawFlag does, or later labels take the wrong
    // colour. Later calls paint over earlier ones.
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    const TimelineModel& model = prv_Model();
    if (model.IsUsingMusicTempo())
        prv_DrawMusicExtent(dc);
    prv_DrawFlags(dc);
    if (!model.IsTimelineUnlocked())
        prv_DrawRangeMarkers(dc);
    prv_DrawTimeRuler(dc);
    prv_DrawCountTicks(dc);
    prv_DrawPlayhead(dc);
    // Event markers come last because their drawing leaves a grey pen and a transparent brush
    // behind. Skipping them in playback also skips the recalculation of their positions on every
    // frame.
    if (!SeamSlot<SetListEnsemble>::Get().IsPlaying())
    {
        prv_DrawPerformanceEvents(dc);
        const TimelineInput& input = _panel->GetInput();
        if (input.IsBandSelecting())
        {
            wxPen band(wxColour(255, 165, 0), 2, wxPENSTYLE_SHORT_DASH);
            band.SetCap(wxCAP_BUTT);
            dc.SetPen(band);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(input.GetBandRect());
        }
    }
}

// The band covers the music from its start at the drill's music start.
void Timeline::prv_DrawMusicExtent(wxDC& dc) const
{
    if (!_mediaStrip.IsOk())
        return;
    const wxBitmap& strip = _mediaStrip.Get(GetClientSize().x);
    const TimelineModel& model = prv_Model();
    const int x0 = model.MillisecondsToPixel(model.GetMusicStart());
    const int x1 = model.MillisecondsToPixel(model.GetMusicStart() + DrillMediaCtrl::GetInstance()->Length());
    // The strip is drawn from the window's left edge and only the clip follows the music, so its
    // pattern stays put while the band moves. With a start of 2000 ms and a length of 60000 ms the
    // clip runs from the pixel of 2000 to that of 62000.
    wxDCClipper clip(dc, wxRect(x0, 7, x1 - x0, 8));
    dc.DrawBitmap(strip, 0, 7);
}

void Timeline::prv_DrawTimeRuler(wxDC& dc) const
{
    const TimelineModel& model = prv_Model();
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
    // Set and subset advance in step with the index i, so the position list must be in the order
    // GetNextSubset walks. The advance at the loop's end has to run for flags out of view too, or
    // every later flag would get the wrong label.
    int set = 1, subset = 0;
    for (std::size_t i = 0; i < subsets.size(); ++i)
    {
        int x = subsets[i];
        // While the timeline is unlocked, set flags take their own positions. Sets count from 1
        // and the list from 0, so set 3 reads flags[2]; a set beyond the list keeps its subset
        // position.
        if (model.IsTimelineUnlocked() && subset == 0 && set - 1 < static_cast<int>(flags.size()))
            x = flags[static_cast<std::size_t>(set - 1)];
        if (model.IsVisibleX(x))
        {
            dc.DrawLine(x, 16, x, height);
            DrawFlag(dc, set, subset, x, false, false);
            // The last flag has no following one to end its span, so it gets neither a count nor
            // focus rows.
            if (i + 1 < subsets.size())
            {
                // The count is centred by eye: between x 100 and 160 the middle is 130, and the
                // text starts at 127 from zoom 0.2 on, at 128 below it.
                const int middle = (x + subsets[i + 1]) / 2 - (model.GetZoom().first >= 0.2 ? 3 : 2);
                dc.DrawText(wxString::Format("%d", setList.GetCountsForSubset(set, subset)), middle, 24);
                prv_DrawFocusRows(dc, set, subset, x, subsets[i + 1]);
            }
        }
        setList.GetNextSubset(set, subset, &set, &subset);
    }
}

// The subset's focus names over its span, each ending in the selector image.
void Timeline::prv_DrawFocusRows(wxDC& dc, int set, int subset, int, int) const
{
    const Subset* owner = GetDrillSetList().GetSubset(set, subset);
    if (!owner)
        return;
    const PerformerFocus& focus = owner->GetPerformerFocus();
    const wxBitmap& selector = InterfaceBitmaps::GetInstance()->_flowSelector[0];
    // The span comes from the edges held in the PerformerFocus, which must be up to date before
    // the paint.
    const int left = focus.GetLeft();
    const int right = focus.GetRight();
    for (int k = 0; k < 2; ++k)
    {
        // Gives y 38 for the primary and 56 for the secondary focus, two pixels below the tops of
        // the rows at 36 and 54.
        const int y = 38 + 18 * k;
        {
            // The clip keeps a long name from running into the next subset; its width is held at
            // zero if right lies before left. The inner scope must end before the selector is
            // drawn, because the image starts at right, just outside this clip.
            wxDCClipper clip(dc, wxRect(left, y, std::max(right - left, 0), 14));
            dc.DrawText(k == 0 ? focus.GetFocus1() : focus.GetFocus2(), left, y);
        }
        if (selector.IsOk())
        {
            wxDCClipper clip(dc, wxRect(left, y, 600, 140));
            dc.DrawBitmap(selector, right, y, true);
        }
    }
}

void Timeline::DrawFlag(wxDC& dc, int set, int subset, int x, bool grey, bool highlighted)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const bool setFlag = subset == 0;
    const wxColour colour = FlagColour(setFlag, setFlag && setList.HasRehearsalMark(set, 0), grey, highlighted);
    dc.SetBrush(wxBrush(colour));
    const wxRect rect = TimelineModel::GetFlagRect(x, setFlag, 0);
    dc.DrawRectangle(rect);
    // The caller's text colour is kept and put back, since prv_DrawFlags writes the count straight
    // after the flag and relies on black.
    const wxColour text = dc.GetTextForeground();
    dc.SetTextForeground(highlighted ? *wxBLACK : *wxWHITE);
    // The text starts 11 pixels above the flag's lower edge. GetBottom is the last row inside the
    // rectangle, hence the + 1: a flag from y 18 with height 14 has its bottom at 31 and its text
    // at 21.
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
        // The first tick stands on y 87, just above the separator lines at 88 and 89 of the row
        // that begins at 72, and the step of 18 keeps that place in each row below. A strip 76
        // pixels high draws none of these.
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
    // Each range is paired with its two images, index 0 for the start and 1 for the end. The tool
    // range comes second and therefore covers the playback range where their markers meet.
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
    // The points are relative to the offset passed below. With the playhead rectangle at x 100 the
    // base runs from 100 to 110 at y 33 and the tip points up at (105, 25).
    const wxPoint triangle[] = {wxPoint(-5, 0), wxPoint(0, -8), wxPoint(5, 0)};
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawPolygon(3, triangle, playhead.x + 5, 33, wxODDEVEN_RULE);
}

namespace
{
// A pennant ten pixels high whose lower edge is cut back to x 3.
void DrawMarker(wxDC& dc, const wxRect& rect)
{
    // Only the position and width of the rectangle are used; the height is fixed. At width 8 the
    // outline runs (0, 10), (0, 0), (8, 0), (8, 7), (3, 7), and the polygon closes itself with the
    // slant back to (0, 10).
    const wxPoint shape[] = {wxPoint(0, 10), wxPoint(0, 0), wxPoint(rect.width, 0), wxPoint(rect.width, 7),
                             wxPoint(3, 7)};
    dc.DrawPolygon(5, shape, rect.x, rect.y, wxODDEVEN_RULE);
}
} // namespace

wxColour Timeline::MarkerColour(int having, int selected)
{
    // A full match is tested first and gets its own stronger red. Otherwise green and blue fall as
    // the share rises: 1 of 4 gives 0.75 * 255, cut to 191, so (255, 191, 191). The test for zero
    // selected avoids a division by zero and yields white.
    if (having == selected)
        return wxColour(238, 67, 17);
    const double share = selected == 0 ? 0.0 : static_cast<double>(having) / selected;
    const auto c = static_cast<unsigned char>(static_cast<int>((1.0 - share) * 255.0) & 0xff);
    return wxColour(255, c, c);
}

// Red where every selected performer has the event, lighter where fewer do,
// white without a selection; selected markers are blue. A dragged copy is
// drawn hollow where it would land (memory DCs here have no AND function).
void Timeline::prv_DrawPerformanceEvents(wxDC& dc) const
{
    TimelineModel& model = prv_Model();
    // Positions are brought up to date before any marker is read, so the paint itself changes the
    // model, although this method is const.
    model.CalculatePerformanceEventPositions();
    const int selection = PerformerListSingleton::GetInstance()->GetSelectionCount();
    dc.SetPen(*wxBLACK_PEN);
    for (const auto& tally : model.GetEventTallies())
    {
        if (tally->GetMarkers().empty())
            continue;
        // Every marker of a tally takes its x and width from the first one, so they line up in one
        // column and differ only in y. The check above makes front() valid.
        const wxRect& first = tally->GetMarkers().front()->rect;
        for (const auto& marker : tally->GetMarkers())
        {
            const int having = tally->GetGroups()->GetGroupSize(marker->key);
            // An event group that no performer belongs to gets no marker.
            if (having <= 0)
                continue;
            dc.SetBrush(wxBrush(MarkerColour(having, selection)));
            DrawMarker(dc, wxRect(first.x, marker->rect.y, first.width, marker->rect.height));
        }
    }
    // Selected markers and those inside the selection band are painted again over their share
    // colour, so blue wins; the dragged outlines follow and stay visible on top of both.
    dc.SetBrush(wxBrush(wxColour(0, 0, 255)));
    for (const PerformanceEventRect* marker : model.GetSelectedEvents())
        DrawMarker(dc, marker->rect);
    for (const PerformanceEventRect* marker : _panel->GetInput().GetBandEvents())
        DrawMarker(dc, marker->rect);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(64, 64, 64), 1, wxPENSTYLE_SOLID));
    for (const auto& copy : model.GetDraggedEvents())
        DrawMarker(dc, copy->rect);
}

// ---------------------------------------------------------------- input

void Timeline::prv_Capture()
{
    // A second button may go down while the first still holds the capture. wxWidgets does not
    // allow a window to capture the mouse twice, nor to release a capture it does not have, so
    // both helpers test first.
    if (!HasCapture())
        CaptureMouse();
}

void Timeline::prv_Release()
{
    if (HasCapture())
        ReleaseMouse();
}

// wxWidgets requires a window that captures the mouse to handle this event. The capture is already
// gone by then, so there is nothing to release.
void Timeline::OnCaptureLost(wxMouseCaptureLostEvent&)
{
}

void Timeline::OnButtonUp(wxMouseEvent&)
{
    prv_Release();
}

void Timeline::OnKillFocus(wxFocusEvent& event)
{
    // The capture and the popup must not outlast the focus, for instance when another window comes
    // up during a drag. Skip is needed because the native control handles focus events as well.
    prv_Release();
    if (_positionPopup)
        _positionPopup->Hide();
    event.Skip();
}

void Timeline::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
        prv_DeleteSelectedEvents();
    else
        event.Skip();
}

void Timeline::prv_DeleteSelectedEvents()
{
    wxBusyCursor busy;
    _panel->GetInput().DeleteSelectedEvents();
    Refresh(false);
}

void Timeline::OnDeleteEvents(wxCommandEvent&)
{
    prv_DeleteSelectedEvents();
}

void Timeline::OnSelectPerformers(wxCommandEvent&)
{
    PerformerListSingleton::GetInstance()->SelectPerformersWithEvents();
    Refresh(false);
    // The other views are told last, once the new selection is in place.
    SeamSlot<ViewRefresh>::Get().SelectionChanged();
}

void Timeline::prv_PressFocusRow(const wxPoint& point)
{
    const int index = _panel->GetInput().FocusSubsetAt(point.x);
    // A negative index means that no subset lies under the point. Otherwise the index is turned
    // into a set and subset, and the id tells the panel which of the two focus rows was pressed.
    if (index < 0)
        return;
    int set = 1, subset = 0;
    GetDrillSetList().GetSetAndSubsetFromIndex(index, &set, &subset);
    Subset* owner = GetDrillSetList().GetSubset(set, subset);
    if (!owner)
        return;
    const int id = point.y < TimelineInput::kSecondaryFocusTop ? PerformerFocus::kPrimarySelector
                                                                : PerformerFocus::kSecondarySelector;
    wxCommandEvent command(wxEVT_BUTTON, id);
    // The command carries a bare pointer into the subset. It is posted, not handled at once, so
    // the panel receives it after this mouse handler has returned; the subset has to stay alive
    // until then.
    command.SetClientData(&owner->GetPerformerFocus());
    command.SetEventObject(this);
    wxPostEvent(_panel, command);
}

void Timeline::LeftMouseDown(wxMouseEvent& event)
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return;
    wxLogStatus("Timeline::LeftMouseDown SetFocus()");
    SetFocus();
    // The capture is taken before the press is sorted by row, so that a drag leaving the strip
    // still reports its motion and release here.
    prv_Capture();
    const wxPoint point = event.GetPosition();
    TimelineInput& input = _panel->GetInput();
    if (point.y < kTimeRowsBottom)
    {
        input.LeftDownTop(point);
        if (input.GetMouseMode() == TimelineInput::kPlayhead)
            ShowPositionPopup();
    }
    else if (point.y < TimelineInput::kEventRowsTop)
    {
        // A focus row starts no drag, so the capture is given back before the chooser is asked
        // for. Nothing in the strip has changed, hence the return without a refresh.
        prv_Release();
        prv_PressFocusRow(point);
        return;
    }
    else
        input.LeftDownEvents(point, event.ControlDown());
    Refresh(false);
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}

void Timeline::LeftDoubleClick(wxMouseEvent& event)
{
    // Only the time and flag rows react to a double click. The first click has already gone
    // through LeftMouseDown, so its effect on the input object comes before this one.
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying() || event.GetPosition().y >= kTimeRowsBottom)
        return;
    const TimelineInput::DoubleClick result = _panel->GetInput().LeftDoubleClickTop(event.GetPosition());
    if (result == TimelineInput::DoubleClick::kFlag)
        ToolSingleton::GetInstance()->SetTool(toolid::kSetProperties);
    else if (result == TimelineInput::DoubleClick::kPlayhead)
        ShowPositionPopup();
    Refresh(false);
}

void Timeline::LeftMouseUp(wxMouseEvent&)
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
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
    wxLogStatus("Timeline::RightMouseDown 2 SetFocus()");
    // PopupMenu returns only when the menu closes, so the input object gets the press before it
    // opens.
    if (_panel->GetInput().SelectedEventAt(event.GetPosition()))
        PopupMenu(_contextMenu.get());
}

void Timeline::MiddleMouseDown(wxMouseEvent& event)
{
    wxLogStatus("Timeline::MiddleMouseDown SetFocus()");
    SetFocus();
    prv_Capture();
    _panel->GetInput().RightDown(event.GetPosition());
    wxLogStatus("Timeline::MiddleMouseDown 2 SetFocus()");
}

void Timeline::MouseMotion(wxMouseEvent& event)
{
    TimelineInput& input = _panel->GetInput();
    // The right button is tested first, so panning wins when both buttons are down and also works
    // during playback.
    if (event.RightIsDown())
    {
        input.Pan(event.GetPosition());
        Refresh(false);
        // Update paints at once instead of waiting for the event queue, which keeps the strip
        // level with the mouse.
        Update();
        return;
    }
    if (!event.LeftIsDown() || SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return;
    // The toggle is read on each motion, so its current state applies to every step of the drag.
    input.LeftDrag(event.GetPosition(), _panel->IsAdjustFollowing());
    if (input.GetMouseMode() == TimelineInput::kPlayhead)
        ShowPositionPopup();
    Refresh(false);
    Update();
    // The field marks the performers of the events the band takes as it grows.
    if (input.IsBandSelecting())
        if (DrillFrame* frame = GetDrillFrame())
            frame->UpdateDisplay();
}

// Ctrl alone doubles the step; Ctrl with another modifier does not.
void Timeline::MouseWheel(wxMouseEvent& event)
{
    // One wheel notch is usually a rotation equal to the delta: 120 / 120 gives 1, a finer wheel's
    // 30 / 120 gives 0.25, and turning the other way gives a negative value.
    const float steps = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta());
    _panel->GetInput().ZoomBy(steps, event.GetModifiers() == wxMOD_CONTROL, event.GetX());
    Refresh(false);
    Update();
}

// ---------------------------------------------------------------- popup

// The label is laid out before the popup is measured, so one call places it.
void Timeline::ShowPositionPopup()
{
    // The popup is built on first use and afterwards only hidden and shown. As a child of this
    // window it is destroyed with it.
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
    _positionPopup->GetSizer()->Fit(_positionPopup);
    const wxSize size = _positionPopup->GetSize();
    const int playheadX = prv_Model().GetPlayheadRect().x;
    // The popup is placed in screen coordinates, hence the conversion. A playhead at x 100 and a
    // popup 80 wide give a left edge of 60, and the negative y sets its lower edge on the top of
    // the strip.
    _positionPopup->Move(ClientToScreen(wxPoint(playheadX - size.x / 2, -size.y)));
    _positionPopup->Show();
    // Starting a running timer begins its interval anew, so the popup stays up throughout a
    // playhead drag and goes 500 ms after the last motion.
    _popupTimer.StartOnce(kPopupMs);
}

void Timeline::OnPopupTimer(wxTimerEvent&)
{
    if (_positionPopup)
        _positionPopup->Hide();
}
