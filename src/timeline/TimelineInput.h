#pragma once
// What the timeline strip's mouse does to the drill and to the strip,
// without a window: presses and drags in the time and flag rows (playhead,
// range markers, set flags and subset boundaries), double-clicks, panning,
// wheel zoom and the focus rows. The strip window calls these with its
// mouse points and does the window's part (capture, focus, popups, repaints,
// the tool switch) from what they answer.

#include "core/DrillTimeRange.h"
#include "timeline/FlagDrag.h"

#include <wx/gdicmn.h>

#include <vector>

class DrillSetListSingleton;
class PerformanceEventRect;
class TimelineModel;
class DrillTimeRange;

class TimelineInput
{
public:
    // What a left drag moves.
    enum MouseMode
    {
        kNone = 0,
        kPlayhead = 1200,
        kSetFlag = 1203,
        kSubsetFlag = 1204,
        kEvents = 1207,
        kPlaybackStart = 1215,
        kPlaybackEnd = 1216,
        kToolStart = 1217,
        kToolEnd = 1218,
    };
    // What a double-click in the time and flag rows did.
    enum class DoubleClick
    {
        kNothing,
        kRangeLock,
        kFlag,
        kPlayhead,
    };

    // Rows of the strip: time and flags above, focus rows, event rows below.
    static constexpr int kFocusRowsTop = 36;
    static constexpr int kSecondaryFocusTop = 54;
    static constexpr int kEventRowsTop = 72;
    static constexpr double kMinZoom = 0.03;
    static constexpr double kMaxZoom = 10.0;

    TimelineInput(TimelineModel& timeline, DrillSetListSingleton& setList);

    // A left press in the time and flag rows.
    void LeftDownTop(const wxPoint& point);
    DoubleClick LeftDoubleClickTop(const wxPoint& point);
    // A left drag in the current mode; `following` is "Adjust all Following
    // Sets".
    void LeftDrag(const wxPoint& point, bool following);
    // A left press in the event rows: a marker is selected (Ctrl toggles it)
    // and the selection starts to drag; elsewhere a band selection begins,
    // adding to the selection with Ctrl.
    void LeftDownEvents(const wxPoint& point, bool ctrl);
    void LeftUp();
    void SetMouseMode(MouseMode mode) { _mouseMode = mode; }
    MouseMode GetMouseMode() const { return _mouseMode; }

    void RightDown(const wxPoint& point) { _lastMousePoint = point; }
    // A right drag pans, never past the start of the drill.
    void Pan(const wxPoint& point);
    // Zooms by wheel notches about the anchor x; Ctrl alone doubles the step.
    void ZoomBy(float steps, bool ctrlOnly, int anchorX);
    // The running index of the subset whose focus span holds x, or -1.
    int FocusSubsetAt(int x) const;

    // The band selection in progress: its rectangle and the markers it
    // picks, which are apart from the model's selected markers.
    bool IsBandSelecting() const { return _bandSelecting; }
    const wxRect& GetBandRect() const { return _bandRect; }
    const std::vector<PerformanceEventRect*>& GetBandEvents() const { return _bandEvents; }
    void ClearBandSelection();
    // Delete or Backspace: the selected markers' events go, as one undo step.
    void DeleteSelectedEvents();
    // The marker under the point when it is selected (its context menu).
    PerformanceEventRect* SelectedEventAt(const wxPoint& point) const;

private:
    // The running index of the first flag whose rectangle holds the point,
    // or -1; set flags sit at their own positions while the timeline is
    // unlocked.
    int prv_FlagAt(const wxPoint& point, bool unlocked) const;
    void prv_MovePlayheadTo(int x);
    // Moves the end being edited of the range to the count nearest x.
    void prv_DragRangeEnd(DrillTimeRange& range, int x);
    // The band reaches from the press to the point; it picks every
    // unselected marker whose top-left corner lies inside.
    void prv_DragBand(const wxPoint& point);

    TimelineModel& _timeline;
    DrillSetListSingleton& _setList;
    FlagDrag _flagDrag;
    MouseMode _mouseMode = kNone;
    wxPoint _lastMousePoint;
    bool _bandSelecting = false;
    wxRect _bandRect;
    std::vector<PerformanceEventRect*> _bandEvents;
};
