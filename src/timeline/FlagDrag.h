#pragma once
// Dragging a set flag or a subset boundary on the timeline strip, without a
// window: the press records the undo action and what the steps need, each
// left-button motion runs one step, and the release recalculates the strip.
//
// A set flag retimes the drill in one of four ways, chosen by whether the
// recorded set times drive the drill (music tempo) and by "Snap to Count":
// music tempo moves set times (snap: whole counts of the set's current
// length), otherwise the set's counts (snap) or its tempo change. The first
// flag moves only under music tempo without snap. A subset boundary moves
// between the counts of its own set and never onto its neighbours' starts.

#include <wx/gdicmn.h>

class DrillSetListSingleton;
class TimelineModel;

class FlagDrag
{
public:
    // Set times never come closer than this after the previous flag, nor,
    // when later flags stay put, before the next one.
    static constexpr int kMinimumSetMs = 500;

    FlagDrag(TimelineModel& timeline, DrillSetListSingleton& setList);

    // A press on the flag of `set` whose rectangle starts at flagLeft.
    // Records the undo action that restores the drill as it was.
    void BeginSetFlag(int set, const wxPoint& press, int flagLeft);
    // A press on the flag of a subset after the first of its set: the
    // subset becomes current at its count 0.
    void BeginSubset(int set, int subset, const wxPoint& press, int flagLeft);

    // One step of a set flag drag; `following` is "Adjust all Following Sets".
    void MoveSetFlag(const wxPoint& point, bool following);
    // One step of a subset boundary drag.
    void MoveSubsetBoundary(const wxPoint& point);
    // The release: every position is recalculated.
    void End();

    int GetMovingSet() const { return _movingSet; }
    const wxPoint& GetLastMousePoint() const { return _lastMousePoint; }

private:
    void prv_MoveFirstFlag(int x, int delta, bool following);
    void prv_SnapToCountLength(int x, bool following);
    void prv_MoveSetTime(int x, bool following);
    void prv_SnapToCount(int x);
    void prv_ChangeTempo(int x, int delta, bool following);
    // The time after the flag of `_movingSet`: the next set's time, or a
    // time far enough not to limit a last flag.
    int prv_NextSetTime(int t) const;

    TimelineModel& _timeline;
    DrillSetListSingleton& _setList;
    int _movingSet = 1;
    int _dragStartLeftOffset = 0;
    int _flagGrabOffset = 0;
    int _flagDragTime = 0;
    wxPoint _lastMousePoint;
};
