#include "timeline/FlagDrag.h"

#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "undo/UAMoveSetFlag.h"
#include "undo/UAMoveSubset.h"
#include "undo/UndoSingleton.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

FlagDrag::FlagDrag(TimelineModel& timeline, DrillSetListSingleton& setList) : _timeline(timeline), _setList(setList)
{
}

// The steps compare the flag's left edge with the last one, so the press
// counts from the flag's edge too: the grab offset is no movement.
void FlagDrag::BeginSetFlag(int set, const wxPoint& press, int flagLeft)
{
    _lastMousePoint = wxPoint(flagLeft, press.y);
    _dragStartLeftOffset = _timeline.GetLeftOffset();
    _flagGrabOffset = press.x - flagLeft;
    _movingSet = set;
    GetUndoSingleton()->AddUndo(std::make_unique<UAMoveSetFlag>(&_timeline, set - 1));
    if (_timeline.IsUsingMusicTempo())
    {
        // Sets added after the music was recorded have no time of their own
        // yet. The drag reads the times around the flag and derives the
        // tempi of the set before it, its own and (for the first flag) the
        // next one from them, so those times are recorded where the flags
        // stand; the undo step above takes them back.
        _timeline.RecordSetTimesThrough(set + 2);
        _flagDragTime = _timeline.GetSetTime(set);
    }
}

void FlagDrag::BeginSubset(int set, int subset, const wxPoint& press, int flagLeft)
{
    _lastMousePoint = wxPoint(flagLeft, press.y);
    _flagGrabOffset = press.x - flagLeft;
    _setList.SetCurrentSetSubsetAndCount(set, subset, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<UAMoveSubset>(set, subset, _setList.GetCountInSet(set, subset, 0)));
}

void FlagDrag::End()
{
    _timeline.CalculateSetAndCount();
}

void FlagDrag::MoveSetFlag(const wxPoint& point, bool following)
{
    const int x = point.x - _flagGrabOffset;
    const int delta = x - _lastMousePoint.x;
    _lastMousePoint = wxPoint(x, point.y);
    const bool snap = _timeline.IsSnapToCount();
    if (_movingSet <= 1)
        prv_MoveFirstFlag(x, delta, following);
    else if (_timeline.IsUsingMusicTempo())
    {
        if (snap)
            prv_SnapToCountLength(x, following);
        else
            prv_MoveSetTime(x, following);
    }
    else if (snap)
        prv_SnapToCount(x);
    else
        prv_ChangeTempo(x, delta, following);
}

int FlagDrag::prv_NextSetTime(int t) const
{
    if (_timeline.GetNumberOfSetTimes() <= _movingSet)
        return t + kMinimumSetMs + 1;
    return _timeline.GetSetTime(_movingSet + 1);
}

// The first flag moves the drill against the music: the time is read where
// the strip stood at the press, and the strip scrolls against the pointer.
void FlagDrag::prv_MoveFirstFlag(int x, int delta, bool following)
{
    if (!_timeline.IsUsingMusicTempo())
    {
        wxLogStatus("Timeline::prv_MoveSetFlag attempting to move first set flag when no music is loaded");
        return;
    }
    if (_timeline.IsSnapToCount())
        return;
    const int leftOffset = _timeline.GetLeftOffset();
    _timeline.SetLeftOffset(_dragStartLeftOffset);
    int t = _timeline.PixelToMilliseconds(x);
    _timeline.SetLeftOffset(leftOffset - delta);
    if (!following)
        t = std::min(t, prv_NextSetTime(t) - kMinimumSetMs);
    const int s = _movingSet;
    _timeline.SetSetTime(s, t);
    _timeline.ShiftSetTimes(s, _flagDragTime - t, following);
    _timeline.CalculateTempoForSet(s);
    if (!following)
        _timeline.CalculateTempoForSet(s + 1);
    _flagDragTime = t;
}

// Whole counts of the set before the flag, each as long as it is now.
void FlagDrag::prv_SnapToCountLength(int x, bool following)
{
    const int s = _movingSet;
    if (!following || _timeline.GetNumberOfSetTimes() < s)
        return;
    const int t0 = _timeline.GetSetTime(s - 1);
    const int t1 = _timeline.GetSetTime(s);
    const int counts = _setList.GetCountsForSet(s - 1);
    const double countMs = counts > 0 ? static_cast<double>(t1 - t0) / counts : 0.0;
    int n = countMs == 0.0 ? 1 : static_cast<int>((_timeline.PixelToMilliseconds(x) - t0) / countMs);
    n = std::max(n, 1);
    if (n == counts)
        return;
    const double newT = n * countMs + t0;
    _timeline.SetSetTime(s, static_cast<int>(newT));
    _timeline.ShiftSetTimes(s, static_cast<int>(_flagDragTime - newT), following);
    _setList.SetCountsForSet(s - 1, n);
    _timeline.CalculateTempoForSet(s - 1);
    _flagDragTime = static_cast<int>(newT);
}

// The set time itself, kept clear of the previous flag and, when the later
// flags stay, of the next one; the previous flag wins when both cannot hold.
void FlagDrag::prv_MoveSetTime(int x, bool following)
{
    const int s = _movingSet;
    if (_timeline.GetNumberOfSetTimes() < s - 1)
        return;
    int t = _timeline.PixelToMilliseconds(x);
    const int prev = _timeline.GetSetTime(s - 1);
    if (!following)
        t = std::min(t, prv_NextSetTime(t) - kMinimumSetMs);
    t = std::max(t, prev + kMinimumSetMs);
    _timeline.SetSetTime(s, t);
    _timeline.ShiftSetTimes(s, _flagDragTime - t, following);
    _timeline.CalculateTempoForSet(s - 1);
    if (!following)
        _timeline.CalculateTempoForSet(s);
    _flagDragTime = t;
}

// The set before the flag ends at the count nearest the pointer; past the
// last flag it grows by whole count steps.
void FlagDrag::prv_SnapToCount(int x)
{
    const int s = _movingSet;
    const std::vector<int>& flags = _timeline.GetSetFlagPositions();
    const std::vector<int>& counts = _timeline.GetCountPositions();
    int cs = 1, csub = 0, cc = 0;
    _timeline.FindClosestCountPos(x, cs, csub, cc);
    if (s == _setList.GetNumberOfSets() && !flags.empty() && x > flags.back())
    {
        if (counts.size() < 2)
            return;
        const int step = counts.back() - counts[counts.size() - 2];
        const int k = step == 0 ? 0 : (x - (counts.back() + step)) / step;
        if (k >= 1)
            _setList.SetCountsForSet(s - 1, _setList.GetCountsForSet(s - 1) + k);
        return;
    }
    if (cc < 1)
    {
        _setList.GetPreviousSubset(cs, csub, &cs, &csub);
        cc = _setList.GetCountsForSet(cs);
    }
    --cc;
    if ((cs != s && cs != s - 1) || cc < 1)
        return;
    int n = _setList.GetCountsForSet(s - 1) + cc;
    if (cs == s - 1)
    {
        const DrillSet* set = _setList.GetDrillSetAt(cs);
        const bool lastSubset = !set || csub >= set->GetNumberOfSubsets() - 1;
        n = lastSubset ? cc : 1;
    }
    _setList.SetCountsForSet(s - 1, n);
}

// The tempo of the set before the flag follows the flag's distance from the
// previous one; when the later flags stay, the set after the flag gets the
// tempo that keeps the next flag where it is.
void FlagDrag::prv_ChangeTempo(int x, int delta, bool following)
{
    const int s = _movingSet;
    const std::vector<int> flags = _timeline.GetSetFlagPositions();
    if (static_cast<int>(flags.size()) < s)
        return;
    const int prevX = flags[static_cast<std::size_t>(s - 2)];
    if (x <= prevX)
        return;
    const bool last = s >= _setList.GetNumberOfSets() || static_cast<int>(flags.size()) <= s;
    const int nextX = last ? 0 : flags[static_cast<std::size_t>(s)];
    if (!last && x >= nextX)
        return;
    const int counts = _setList.GetCountsForSet(s - 1);
    const double zoom = _timeline.GetZoom().first;
    double ms = zoom == 0.0 ? 0.0 : std::abs(prevX - x) / zoom * 25.0;
    ms = std::max(ms, static_cast<double>(kMinimumSetMs));
    const float msf = static_cast<float>(ms);
    const float bpm = counts == 0 || msf == 0.0f ? 1.0f : 1000.0f / (msf / static_cast<float>(counts)) * 60.0f;
    if (!last && !following)
    {
        const int d = nextX - flags[static_cast<std::size_t>(s - 1)];
        const float ratio = d == delta ? 0.0f : static_cast<float>(d) / static_cast<float>(d - delta);
        _setList.SetTempo(_setList.GetTempo(s) * ratio, s);
    }
    _setList.SetTempo(bpm, s - 1);
}

void FlagDrag::MoveSubsetBoundary(const wxPoint& point)
{
    const int x = point.x - _flagGrabOffset;
    int s = 1, sub = 0, c = 0;
    _timeline.FindClosestCountPos(x, s, sub, c);
    c = _setList.GetCountInSet(s, sub, c);
    int curSub = 0;
    const int cur = _setList.GetCurrentSet(&curSub);
    const int curCount = _setList.GetCurrentCount();
    if (s == cur && c == curCount)
        return;

    int nextSet = cur, nextSub = curSub, prevSet = cur, prevSub = curSub;
    _setList.GetNextSubset(cur, curSub, &nextSet, &nextSub);
    _setList.GetPreviousSubset(cur, curSub, &prevSet, &prevSub);
    const int low = prevSub > 0 ? _setList.GetCountInSet(cur, prevSub, 0) : 0;
    // The last subset of the drill is its own next one: its set's end bounds it.
    const bool lastOfSet = nextSet > cur || (nextSet == cur && nextSub == curSub);
    const int high = lastOfSet ? _setList.GetCountsForSet(cur) : _setList.GetCountInSet(cur, nextSub, 0);
    if (s < cur || (s == cur && c <= low))
        c = low + 1;
    else if (s > cur || c >= high)
        c = high - 1;
    if (c == curCount)
        return;
    if (!UAMoveSubset::MoveBoundary(cur, curSub, c))
        return;
    const std::vector<int>& counts = _timeline.GetCountPositions();
    const std::size_t index = static_cast<std::size_t>(_setList.GetCountsBeforeSet(cur) + c);
    if (index < counts.size())
        _timeline.SetSubsetPosition(_setList.GetSubsetIndex(cur, curSub), counts[index]);
}
