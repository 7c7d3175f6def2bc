/*
 * Shows a dialog with a timeline strip on which set times are recorded and moved against the
 * music. The dialog owns the controls, the painting and the mouse capture, while _sync holds the
 * flags, their selection, the zoom, the undo steps and the playback. A typical handler forwards to
 * _sync, marks the strip for repainting and, where the change can affect them, refreshes the
 * enabled buttons. As long as _sync reports activity, idle events keep the strip following the
 * playhead.
 */
#include "frame/timeline/DialogSyncMusic.h"

#include "app/Toast.h"
#include "platform/ButtonImages.h"
#include "platform/InterfaceBitmaps.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/MusicClock.h"
#include "frame/timeline/MyButton.h"
#include "frame/timeline/Timeline.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineRuler.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <algorithm>

// The buttons are matched by id, so these entries and the ids given in prv_CreateControls belong
// together. Key events do not travel up to a parent window, so the check boxes need their own
// binding to the key handler.
wxBEGIN_EVENT_TABLE(DialogSyncMusic, wxDialog)
    EVT_CLOSE(DialogSyncMusic::OnClose)
    EVT_IDLE(DialogSyncMusic::OnIdle)
    EVT_KEY_DOWN(DialogSyncMusic::OnKeyDown)
    EVT_BUTTON(kPlay, DialogSyncMusic::OnPlay)
    EVT_BUTTON(kStop, DialogSyncMusic::OnStop)
    EVT_BUTTON(kDeSync, DialogSyncMusic::OnDeSync)
    EVT_BUTTON(kClose, DialogSyncMusic::OnCloseButton)
    EVT_BUTTON(kMove, DialogSyncMusic::OnMove)
    EVT_BUTTON(kUndo, DialogSyncMusic::OnUndo)
    EVT_BUTTON(kRedo, DialogSyncMusic::OnRedo)
    EVT_BUTTON(kDeleteFlag, DialogSyncMusic::OnDeleteFlag)
    EVT_PAINT(DialogSyncMusic::OnPaint)
    EVT_LEFT_DOWN(DialogSyncMusic::LeftMouseDown)
    EVT_LEFT_UP(DialogSyncMusic::OnLeftUp)
    EVT_RIGHT_DOWN(DialogSyncMusic::RightMouseDown)
    EVT_RIGHT_UP(DialogSyncMusic::OnReleaseMouse)
    EVT_MOUSEWHEEL(DialogSyncMusic::OnMouseWheel)
    EVT_MOTION(DialogSyncMusic::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(DialogSyncMusic::OnCaptureLost)
    EVT_KILL_FOCUS(DialogSyncMusic::OnKillFocus)
    EVT_SIZE(DialogSyncMusic::OnSize)
wxEND_EVENT_TABLE()

DialogSyncMusic::DialogSyncMusic(wxWindow* parent, TimelineModel& timeline, MusicClock& music, wxWindowID id,
                                 const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
    : wxDialog(parent, id, title, pos, size, style | wxRESIZE_BORDER, name), _sync(timeline, music)
{
    // The dialog paints all of its client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Minimum and maximum height are both 250, so only the width can be changed, from 600 to 1500.
    SetMinSize(wxSize(600, 250));
    SetMaxSize(wxSize(1500, 250));
    // The controls must exist before UpdateButtons and the Bind calls below, which use them.
    prv_CreateControls();
    _sync.Open();
    // The width is kept at 1 or more because a bitmap cannot be created with no width. The images
    // are built here once, not again on resizing.
    prv_BuildStripImages(std::max(GetClientSize().x, 1));
    _stripRect = prv_BottomOf(GetClientSize());
    UpdateButtons();
    // The check boxes have no fixed ids, so they are bound through their pointers instead of the
    // event table.
    _lockSets->Bind(wxEVT_CHECKBOX, &DialogSyncMusic::OnLockSets, this);
    _alignFollowing->Bind(wxEVT_CHECKBOX, &DialogSyncMusic::OnAlignFollowing, this);
    // The keys work while a check box has the focus.
    _lockSets->Bind(wxEVT_KEY_DOWN, &DialogSyncMusic::OnKeyDown, this);
    _alignFollowing->Bind(wxEVT_KEY_DOWN, &DialogSyncMusic::OnKeyDown, this);
}

DialogSyncMusic::~DialogSyncMusic()
{
    // The check boxes are still alive here: child windows are destroyed by the base class, after
    // this body has run.
    _lockSets->Unbind(wxEVT_CHECKBOX, &DialogSyncMusic::OnLockSets, this);
    _alignFollowing->Unbind(wxEVT_CHECKBOX, &DialogSyncMusic::OnAlignFollowing, this);
    _lockSets->Unbind(wxEVT_KEY_DOWN, &DialogSyncMusic::OnKeyDown, this);
    _alignFollowing->Unbind(wxEVT_KEY_DOWN, &DialogSyncMusic::OnKeyDown, this);
}

void DialogSyncMusic::prv_CreateControls()
{
    auto* explanation = new wxBoxSizer(wxVERTICAL);
    // Each piece is a control of its own and is translated separately, with its English text as
    // the key, so changing a piece also changes the key.
    for (const char* line : {"Move the first set to the beginning of", "the music. (Useful if you have",
                             "sets before the beginning", "of the music)"})
        explanation->Add(new myStaticText(this, wxID_ANY, wxGetTranslation(line)));
    explanation->Add(new MyButton(this, kMove, _("Move")), 0, wxALL, 5);

    auto* transport = new wxBoxSizer(wxHORIZONTAL);
    transport->Add(new MyButton(this, kPlay, _("Play")), 0, wxALL, 5);
    transport->Add(new MyButton(this, kStop, _("Stop")), 0, wxALL, 5);
    transport->Add(new MyButton(this, kDeSync, _("De-sync")), 0, wxALL, 5);
    transport->Add(new MyButton(this, kClose, _("Close")), 0, wxALL, 5);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(transport, 0, wxALIGN_CENTER | wxALL, 5);
    for (const char* line : {"Press play to begin recording", "When recording, press space bar to add a set",
                             "Click anywhere in the timeline to start playback from there",
                             "Move the Timeline like you would the real Timeline, Zooming and Dragging"})
        middle->Add(new myStaticText(this, wxID_ANY, wxGetTranslation(line)), 0, wxALIGN_CENTER);
    auto* checks = new wxBoxSizer(wxHORIZONTAL);
    _lockSets = new mySkinCheckBox(this, wxID_ANY, _("Lock Sets"));
    _alignFollowing = new mySkinCheckBox(this, wxID_ANY, _("Align Following"));
    checks->Add(_lockSets, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    checks->Add(_alignFollowing, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    middle->Add(checks, 0, wxALIGN_CENTER | wxALL, 5);
    middle->Add(new MyButton(this, kDeleteFlag, _("Delete Flag")), 0, wxALIGN_CENTER | wxALL, 5);

    auto* undo = new wxBoxSizer(wxHORIZONTAL);
    undo->Add(new MyButton(this, kUndo, _("Undo")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    undo->Add(new MyButton(this, kRedo, _("Redo")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* grid = new wxFlexGridSizer(3, 0, 0);
    // Only the middle column takes up extra width, which keeps the explanation at the left edge
    // and the undo buttons at the right.
    grid->AddGrowableCol(1);
    grid->Add(explanation, 0, wxALL, 5);
    grid->Add(middle, 0, wxEXPAND);
    grid->Add(undo, 0, wxALIGN_RIGHT | wxALL, 5);
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(grid, 1, wxEXPAND);
    // The window takes ownership of the sizer and, through it, of the nested ones, so none is
    // deleted here.
    SetSizer(main);
}

int DialogSyncMusic::GetStripTop() const
{
    // The strip hangs from the bottom edge, so its top moves with the client height. A press with
    // a smaller y lies above the strip.
    return GetClientSize().y - kStripHeight;
}

void DialogSyncMusic::UpdateButtons()
{
    // All four buttons must have been created, since they are looked up by id and used without a
    // test. Call this after any change to the flags, their selection or the undo steps.
    FindWindow(kUndo)->Enable(_sync.CanUndo());
    FindWindow(kRedo)->Enable(_sync.CanRedo());
    FindWindow(kDeSync)->Enable(_sync.CanDeSync());
    FindWindow(kDeleteFlag)->Enable(_sync.CanDeleteFlag());
}

// ---------------------------------------------------------------- drawing

// The images are the timeline strip's: a time row, then dark and light
// rows, and the music band's fade at every other column.
void DialogSyncMusic::prv_BuildStripImages(int width)
{
    _stripBackground = wxBitmap(width, kStripHeight);
    {
        // The braces end this context before the bitmap is used elsewhere, as a bitmap stays
        // selected until its memory context is destroyed or given another.
        wxMemoryDC dc(_stripBackground);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        Timeline::TileRow(dc, ButtonImages::LoadGif("bitmaps/Timeline/TimeRow.gif"), 0, width);
        const wxBitmap dark = ButtonImages::LoadGif("bitmaps/Timeline/DarkRow.gif");
        const wxBitmap light = ButtonImages::LoadGif("bitmaps/Timeline/LightRow.gif");
        // Rows are 18 pixels high and laid in pairs below the time row: dark at 18, light at 36,
        // dark at 54, and so on.
        for (int y = 18; y < kStripHeight; y += 36)
        {
            Timeline::TileRow(dc, dark, y, width);
            Timeline::TileRow(dc, light, y + 18, width);
        }
        // Each pair of lines fills the last two pixels of a row: 16 and 17 end the time row, 34
        // and 35 the first dark row.
        for (int y : {16, 34, 52, 70})
        {
            dc.SetPen(wxPen(wxColour(100, 100, 100)));
            dc.DrawLine(0, y, width, y);
            dc.SetPen(wxPen(wxColour(128, 128, 128)));
            dc.DrawLine(0, y + 1, width, y + 1);
        }
    }
    _musicBar = wxBitmap(width, 8);
    wxMemoryDC dc(_musicBar);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxBitmap fade = ButtonImages::LoadGif("bitmaps/Timeline/MediaFade.gif");
    // Without the fade image the bar stays plain white.
    if (fade.IsOk())
        for (int x = 0; x < width; x += 2)
            dc.DrawBitmap(fade, x, 0);
}

wxRect DialogSyncMusic::prv_BottomOf(const wxSize& size)
{
    return wxRect(0, size.y - kRepaintHeight, size.x, kRepaintHeight);
}

void DialogSyncMusic::prv_RepaintStrip()
{
    // This only marks the area as needing paint, without erasing it. The drawing follows with the
    // next paint event, or at once where the caller adds Update().
    RefreshRect(_stripRect, false);
}

void DialogSyncMusic::OnPaint(wxPaintEvent&)
{
    // Everything is composed off screen and copied in one go, so the cleared background never
    // flickers through.
    wxBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    Timeline::TileRow(dc, images->GetWizardBackground(), 0, size.x);
    if (size.x <= 0)
        return;
    // The strip is drawn in its own coordinates, with y 0 at its top, and then copied to the
    // bottom of the dialog. The guard above keeps the bitmap from being created without a width.
    wxBitmap strip(size.x, kStripHeight);
    {
        wxMemoryDC memory(strip);
        prv_DrawStrip(memory, size.x);
    }
    dc.DrawBitmap(strip, 0, size.y - kStripHeight);
}

// The music's extent, the seconds, one flag per set time with the counts
// of its set, and the playhead.
void DialogSyncMusic::prv_DrawStrip(wxDC& dc, int width)
{
    // Made at the first paint and kept; a font at file scope would be built before the toolkit is
    // started.
    static const wxFont font(wxFontInfo(wxSize(0, 10)).Family(wxFONTFAMILY_SWISS).Bold());
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    Timeline::TileRow(dc, _stripBackground, 0, width);

    MusicSync& sync = _sync;
    const double zoom = sync.GetZoom();
    const int left = sync.GetLeftOffset();
    // The music's right end in pixels: a length of 100000 at zoom 0.5 with an offset of 10 gives
    // 2000 + 10 = 2010.
    const int end = static_cast<int>(static_cast<double>(sync.GetClock().Length()) * zoom / 25.0 + left);
    {
        // The bar is tiled over the full width and cut to the music's extent by the clip. The
        // braces lift the clip again before the ruler is drawn.
        wxDCClipper clip(dc, wxRect(left, 7, end - left, 8));
        Timeline::TileRow(dc, _musicBar, 7, width);
    }

    // Hands the ruler the pixel-to-time conversion, so the marks follow the same zoom and offset
    // as the flags.
    const auto msAt = [&sync](int x) { return sync.PixelToMilliseconds(x); };
    for (const TimelineRuler::Mark& mark : TimelineRuler::Marks(zoom, left, width, msAt))
    {
        // A mark with a label gets a line of 8 pixels, one without a line of 5.
        dc.DrawLine(mark.x, 0, mark.x, mark.label.empty() ? 5 : 8);
        if (!mark.label.empty())
            dc.DrawText(mark.label, mark.x + 2, 1);
    }

    DrillSetListSingleton& setList = GetDrillSetList();
    const std::vector<int>& flags = sync.GetFlagPositions();
    for (std::size_t i = 0; i < flags.size(); ++i)
    {
        const int x = flags[i];
        // A flag slightly left of the strip is still drawn, as its counts stand to the right of
        // its line: x = -20 is drawn, x = -31 is skipped.
        if (x < -30 || x > width)
            continue;
        dc.DrawLine(x, 16, x, kStripHeight);
        Timeline::DrawFlag(dc, static_cast<int>(i) + 1, 0, x, sync.IsLockSets(),
                           sync.GetSelectedFlags().count(static_cast<int>(i)) > 0);
        // The counts stand midway to the next flag, so the last flag gets none. Flags at 100 and
        // 160 put the text at 130 - 3 = 127 when the zoom is 0.2 or more.
        if (static_cast<int>(i) < setList.GetNumberOfSets() && i + 1 < flags.size())
            dc.DrawText(wxString::Format("%d", setList.GetCountsForSet(static_cast<int>(i) + 1)),
                        (x + flags[i + 1]) / 2 - (zoom >= 0.2 ? 3 : 2), 36);
    }

    // The position is brought up to date before the rectangle is read, so the triangle marks the
    // current time.
    sync.UpdatePlayheadPosition();
    const wxPoint triangle[] = {wxPoint(-5, 0), wxPoint(0, -8), wxPoint(5, 0)};
    dc.SetBrush(*wxBLACK_BRUSH);
    // With the offset of 33 the triangle's base lies at y 33 and its tip at y 25.
    dc.DrawPolygon(3, triangle, sync.GetPlayheadRect().x + 5, 33, wxODDEVEN_RULE);
}

void DialogSyncMusic::OnSize(wxSizeEvent& event)
{
    _stripRect = prv_BottomOf(event.GetSize());
    // The whole dialog at once, so the strip never shows its old width.
    Refresh(true);
    Update();
    // Lets the base class handle the event too, which lays out the sizer.
    event.Skip();
}

// ---------------------------------------------------------------- keys and buttons

void DialogSyncMusic::OnIdle(wxIdleEvent& event)
{
    if (!_sync.Idle())
        return;
    UpdateButtons();
    // Without this request idle events would pause until the next input, and the playhead with
    // them. When Idle() returns false the early return lets the loop rest.
    event.RequestMore();
    const bool panning = HasCapture() && wxGetMouseState().RightIsDown();
    _sync.ScrollToPlayhead(GetClientSize().x, panning);
    // Scrolling can shift the strip, so the flags are placed anew before the repaint.
    _sync.CalculateFlagPositions();
    prv_RepaintStrip();
}

void DialogSyncMusic::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Escape works in two stages: while music plays it only stops it, and with the music stopped
    // it closes the dialog.
    if (key == WXK_ESCAPE)
    {
        if (_sync.GetClock().IsPlaying())
        {
            wxCommandEvent stop;
            OnStop(stop);
        }
        else
            Close();
    }
    else if (key == WXK_SPACE && _sync.RecordAtMusicPosition())
    {
        // The space bar is used up only when a set was recorded; otherwise it falls through to
        // Skip and can act on the focused control.
        prv_RepaintStrip();
        UpdateButtons();
    }
    else if ((key == 'Z' || key == 'Y') && event.ControlDown())
    {
        // Z or Y pressed without Ctrl enters neither this branch nor the last one, so it is
        // swallowed.
        key == 'Z' ? _sync.Undo() : _sync.Redo();
        prv_RepaintStrip();
        UpdateButtons();
    }
    else if (key != 'Z' && key != 'Y')
        event.Skip();
}

void DialogSyncMusic::OnPlay(wxCommandEvent&)
{
    // No repaint or button update is made here; OnIdle does both when _sync.Idle() returns true.
    _sync.Play();
}

void DialogSyncMusic::OnStop(wxCommandEvent&)
{
    _sync.Stop();
    prv_RepaintStrip();
}

void DialogSyncMusic::OnDeSync(wxCommandEvent&)
{
    _sync.DeSync();
    prv_RepaintStrip();
    // The buttons are refreshed before the message appears, since it tells the user to press Undo.
    UpdateButtons();
    new Toast(this, _("Music has been de-synced from the drill.\nPress the Undo button to restore the original state."));
}

void DialogSyncMusic::OnMove(wxCommandEvent&)
{
    _sync.MoveToStart();
    prv_RepaintStrip();
    // Paints at once instead of waiting for the event loop.
    Update();
}

void DialogSyncMusic::OnCloseButton(wxCommandEvent&)
{
    // Sends a close event, so this button takes the same path through OnClose as Escape does.
    Close();
}

void DialogSyncMusic::OnDeleteFlag(wxCommandEvent&)
{
    // When nothing was deleted, the strip and the buttons are still right.
    if (!_sync.DeleteSelectedFlags())
        return;
    UpdateButtons();
    prv_RepaintStrip();
}

void DialogSyncMusic::OnUndo(wxCommandEvent&)
{
    _sync.Undo();
    UpdateButtons();
    prv_RepaintStrip();
}

void DialogSyncMusic::OnRedo(wxCommandEvent&)
{
    _sync.Redo();
    UpdateButtons();
    prv_RepaintStrip();
}

void DialogSyncMusic::OnLockSets(wxCommandEvent&)
{
    _sync.SetLockSets(_lockSets->GetValue());
    // The lock state is passed to each flag as it is drawn, so the strip has to be redrawn.
    prv_RepaintStrip();
}

void DialogSyncMusic::OnAlignFollowing(wxCommandEvent&)
{
    _sync.SetAlignFollowing(_alignFollowing->GetValue());
    prv_RepaintStrip();
}

// Closing stops the music where it is; a recording takes effect.
void DialogSyncMusic::OnClose(wxCloseEvent& event)
{
    // The empty event only satisfies the handler's signature; OnStop does not read it.
    wxCommandEvent stop;
    OnStop(stop);
    wxLogStatus("MyDlgRecordSets::OnClose closing.");
    // A modal dialog has to leave its loop through EndModal, while a modeless one is passed on to
    // the default close handling. The result is wxID_CANCEL even after a recording took effect.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

// ---------------------------------------------------------------- mouse

void DialogSyncMusic::LeftMouseDown(wxMouseEvent& event)
{
    wxLogStatus("MyDlgRecordSets::LeftMouseDown SetFocus()");
    SetFocus();
    // Capture keeps moves and the release coming when the pointer leaves the dialog during a drag.
    // The test avoids capturing twice when the other button already did so.
    if (!HasCapture())
        CaptureMouse();
    // Every press is where the pointer was last, also one above the strip,
    // which grabs and seeks nothing.
    _sync.LeftDown(event.GetPosition(), event.ControlDown(), GetStripTop());
    if (event.GetY() < GetStripTop())
        return;
    UpdateButtons();
    prv_RepaintStrip();
}

void DialogSyncMusic::OnLeftUp(wxMouseEvent&)
{
    // The capture may already be gone, for example through OnKillFocus, and releasing without
    // holding it is an error in the toolkit. LeftUp is called either way, so the drag ends.
    if (HasCapture())
        ReleaseMouse();
    _sync.LeftUp();
    prv_RepaintStrip();
}

void DialogSyncMusic::RightMouseDown(wxMouseEvent& event)
{
    wxLogStatus("MyDlgRecordSets::RightMouseDown SetFocus()");
    SetFocus();
    if (!HasCapture())
        CaptureMouse();
    // Only the starting point is noted here; the strip moves in OnMouseMove.
    _sync.RightDown(event.GetPosition());
}

void DialogSyncMusic::OnMouseMove(wxMouseEvent& event)
{
    // With both buttons held, panning takes precedence over dragging.
    if (event.RightIsDown())
        _sync.Pan(event.GetPosition());
    else if (event.LeftIsDown())
        _sync.LeftDrag(event.GetPosition());
    else
        return;
    prv_RepaintStrip();
    // Paints within the move event, so the strip keeps up with the pointer during a quick drag.
    Update();
}

void DialogSyncMusic::OnMouseWheel(wxMouseEvent& event)
{
    // One wheel notch is one step: a rotation of 120 with a delta of 120 gives 1, and -240 gives
    // -2. Dividing as floats keeps the fractions that fine wheels send.
    const float steps = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta());
    // The comparison is exact, so Ctrl together with Shift does not count as Ctrl.
    _sync.Zoom(steps, event.GetModifiers() == wxMOD_CONTROL, event.GetX());
    prv_RepaintStrip();
    Update();
}

void DialogSyncMusic::OnReleaseMouse(wxMouseEvent&)
{
    // Ends a pan; _sync needs no call, because the strip was already moved during the drag.
    if (HasCapture())
        ReleaseMouse();
}

// Has to exist although it is empty: the toolkit expects a window that captures the mouse to
// handle this event. The capture is already lost, so there is nothing to release.
void DialogSyncMusic::OnCaptureLost(wxMouseCaptureLostEvent&)
{
}

void DialogSyncMusic::OnKillFocus(wxFocusEvent& event)
{
    // Gives the mouse back when another window takes the focus during a drag; the HasCapture tests
    // in the button-up handlers allow for this.
    if (HasCapture())
        ReleaseMouse();
    // Focus events must be passed on, because the toolkit does its own focus handling with them.
    event.Skip();
}
