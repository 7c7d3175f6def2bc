#pragma once
// The "Record Set Locations" dialog: the user plays the music and presses
// the space bar at the start of every set, then drags the flags on the
// strip at the bottom. What it does lives in MusicSync; the dialog shows the
// strip, the buttons and the two check boxes and routes keys and the mouse.

#include "timeline/MusicSync.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

class MusicClock;
class MyButton;
class TimelineModel;
class mySkinCheckBox;

class DialogSyncMusic : public wxDialog
{
public:
    // The strip's height at the bottom of the dialog.
    static constexpr int kStripHeight = 72;
    // The height of the area below the controls that the strip repaints.
    static constexpr int kRepaintHeight = 140;

    enum Id
    {
        kClose = 0,
        kMove = 1,
        kDeSync = 2,
        kUndo = 3,
        kRedo = 4,
        kDeleteFlag = 5,
        kPlay = 104,
        kStop = 106,
    };

    DialogSyncMusic(wxWindow* parent, TimelineModel& timeline, MusicClock& music, wxWindowID id,
                    const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& name = "dialogBox");
    ~DialogSyncMusic() override;

    MusicSync& GetSync() { return _sync; }
    // The first row of the strip in client coordinates.
    int GetStripTop() const;
    // The area that mouse and idle updates repaint: the bottom 140 pixels.
    const wxRect& GetStripRect() const { return _stripRect; }
    wxWindow* GetButton(int id) const { return FindWindow(id); }
    void UpdateButtons();

private:
    void prv_CreateControls();
    void prv_BuildStripImages(int width);
    static wxRect prv_BottomOf(const wxSize& size);
    void prv_RepaintStrip();
    void prv_DrawStrip(wxDC& dc, int width);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPlay(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnDeSync(wxCommandEvent& event);
    void OnMove(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnDeleteFlag(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnLockSets(wxCommandEvent& event);
    void OnAlignFollowing(wxCommandEvent& event);
    void LeftMouseDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void RightMouseDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnReleaseMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    MusicSync _sync;
    wxBitmap _stripBackground;
    wxRect _stripRect;
    wxBitmap _musicBar;
    mySkinCheckBox* _lockSets = nullptr;
    mySkinCheckBox* _alignFollowing = nullptr;

    wxDECLARE_EVENT_TABLE();
};
