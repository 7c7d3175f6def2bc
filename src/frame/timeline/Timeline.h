#pragma once
// The drawn strip of the timeline pane: the seconds scale, the set and
// subset flags with their counts, the count ticks, the range markers and
// the playhead, over the row images. Its mouse goes to the panel's
// TimelineInput; the strip does the window's part (capture, focus, the
// position popup, repaints and the set properties tool).

#include "platform/TiledStrip.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <memory>

class PanelTimeline;
class TimelineModel;
class wxDC;
class wxMenu;
class wxPopupWindow;
class wxStaticText;

class Timeline : public wxPanel
{
public:
    static constexpr int kCollapsedHeight = 76;

    explicit Timeline(PanelTimeline* panel);
    ~Timeline() override;

    // The colour of a set flag (subset 0) or a subset flag.
    static wxColour FlagColour(bool setFlag, bool rehearsalMark, bool grey, bool highlighted);
    // The fill of a marker that `having` of the `selected` performers have.
    static wxColour MarkerColour(int having, int selected);
    // One set flag (subset 0) or subset flag with its label at x; the
    // set-time recorder draws its flags grey while locked, inverted while
    // selected.
    static void DrawFlag(wxDC& dc, int set, int subset, int x, bool grey, bool highlighted);
    // Tiles the image across the width of the dc at y.
    static void TileRow(wxDC& dc, const wxBitmap& image, int y, int width);
    // "Set: n, Count: c" of the current position.
    static wxString PositionText();

    // Context menu commands of the event markers.
    enum MenuId
    {
        kSelectPerformers = 1071,
        kOpenTool = 1074,
        kDeleteEvents = 1075,
    };

    // Shows the current set and count above the playhead for half a second.
    void ShowPositionPopup();
    wxPopupWindow* GetPositionPopup() const { return _positionPopup; }
    wxMenu* GetContextMenu() const { return _contextMenu.get(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void LeftMouseDown(wxMouseEvent& event);
    void LeftDoubleClick(wxMouseEvent& event);
    void LeftMouseUp(wxMouseEvent& event);
    void RightMouseDown(wxMouseEvent& event);
    void MiddleMouseDown(wxMouseEvent& event);
    void OnButtonUp(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSelectPerformers(wxCommandEvent& event);
    void OnDeleteEvents(wxCommandEvent& event);
    void MouseMotion(wxMouseEvent& event);
    void MouseWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnPopupTimer(wxTimerEvent& event);

    void prv_Capture();
    void prv_Release();
    // A press in a focus row asks the panel to open the chooser for the
    // subset under it.
    void prv_PressFocusRow(const wxPoint& point);
    void prv_DeleteSelectedEvents();
    void prv_BuildBackground(const wxSize& size);
    static void prv_FillLine(wxImage& image, int y, unsigned char grey);
    void prv_DrawMusicExtent(wxDC& dc) const;
    void prv_DrawFocusRows(wxDC& dc, int set, int subset, int x, int nextX) const;
    void prv_DrawPerformanceEvents(wxDC& dc) const;
    void prv_DrawTimeRuler(wxDC& dc) const;
    void prv_DrawFlags(wxDC& dc) const;
    void prv_DrawCountTicks(wxDC& dc) const;
    void prv_DrawRangeMarkers(wxDC& dc) const;
    void prv_DrawPlayhead(wxDC& dc) const;
    TimelineModel& prv_Model() const;

    PanelTimeline* _panel;
    wxImage _lightRow;
    wxImage _darkRow;
    wxImage _timeRow;
    // The music band, made when first drawn at a width.
    mutable TiledStrip _mediaStrip;
    wxBitmap _background;
    std::unique_ptr<wxMenu> _contextMenu;
    wxPopupWindow* _positionPopup = nullptr;
    wxStaticText* _positionText = nullptr;
    wxTimer _popupTimer;

    wxDECLARE_EVENT_TABLE();
};
