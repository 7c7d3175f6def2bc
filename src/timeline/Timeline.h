#pragma once
// The drawn strip of the timeline pane: the seconds scale, the set and
// subset flags with their counts, the count ticks, the range markers and
// the playhead, over the row images. Its mouse goes to the panel's
// TimelineInput; the strip does the window's part (capture, focus, the
// position popup, repaints and the set properties tool).

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/timer.h>

class PanelTimeline;
class TimelineModel;
class wxDC;
class wxPopupWindow;
class wxStaticText;

class Timeline : public wxPanel
{
public:
    static constexpr int kCollapsedHeight = 76;
    // The tool that shows the current set's properties.
    static constexpr int kSetPropertiesTool = 804;

    explicit Timeline(PanelTimeline* panel);
    ~Timeline() override;

    // The colour of a set flag (subset 0) or a subset flag.
    static wxColour FlagColour(bool setFlag, bool rehearsalMark, bool grey, bool highlighted);
    // "Set: n, Count: c" of the current position.
    static wxString PositionText();

    // Shows the current set and count above the playhead for half a second.
    void ShowPositionPopup();
    wxPopupWindow* GetPositionPopup() const { return _positionPopup; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void LeftMouseDown(wxMouseEvent& event);
    void LeftDoubleClick(wxMouseEvent& event);
    void LeftMouseUp(wxMouseEvent& event);
    void RightMouseDown(wxMouseEvent& event);
    void MouseMotion(wxMouseEvent& event);
    void MouseWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPopupTimer(wxTimerEvent& event);

    void prv_Capture();
    void prv_Release();
    void prv_BuildBackground(const wxSize& size);
    void prv_DrawTimeRuler(wxDC& dc) const;
    void prv_DrawFlags(wxDC& dc) const;
    void prv_DrawFlag(wxDC& dc, int set, int subset, int x) const;
    void prv_DrawCountTicks(wxDC& dc) const;
    void prv_DrawRangeMarkers(wxDC& dc) const;
    void prv_DrawPlayhead(wxDC& dc) const;
    TimelineModel& prv_Model() const;

    PanelTimeline* _panel;
    wxBitmap _lightRow;
    wxBitmap _darkRow;
    wxBitmap _timeRow;
    wxBitmap _background;
    wxPopupWindow* _positionPopup = nullptr;
    wxStaticText* _positionText = nullptr;
    wxTimer _popupTimer;

    wxDECLARE_EVENT_TABLE();
};
