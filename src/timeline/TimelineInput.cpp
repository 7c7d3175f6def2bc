/*
 * Turns mouse points on the timeline strip into changes of the current count, the range markers,
 * the set flags and the selected event markers. A press stores what it hit as the mouse mode,
 * LeftDrag acts on that mode, and LeftUp finishes the step and sets the mode back to none. A band
 * selection runs beside the mode and takes the drags first while it lasts. Pixels become counts
 * through the model's positions, so panning and zooming end with a recalculation of them. Presses,
 * drags and releases do nothing while the ensemble is playing.
 */
#include "timeline/TimelineInput.h"

#include "core/SeamSlot.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetListEnsemble.h"
#include "timeline/PerformanceEventTally.h"
#include "timeline/TimelineModel.h"

#include <algorithm>
#include <cstdlib>

TimelineInput::TimelineInput(TimelineModel& timeline, DrillSetListSingleton& setList)
    : _timeline(timeline), _setList(setList), _flagDrag(timeline, setList)
{
}

namespace
{
// The x of the flag of the subset with the running index: a set's own flag
// while the timeline is unlocked, else where its first count begins.
int FlagX(const TimelineModel& timeline, int set, int subset, int index, bool unlocked)
{
    const std::vector<int>& flags = timeline.GetSetFlagPositions();
    // Sets count from 1 and the flag positions from 0, so set 3 reads flags[2]. The running index
    // counts subsets across all sets and fits the subset positions instead.
    if (unlocked && subset == 0 && set >= 1 && set <= static_cast<int>(flags.size()))
        return flags[static_cast<std::size_t>(set - 1)];
    return timeline.GetSubsetPositions()[static_cast<std::size_t>(index)];
}
} // namespace

int TimelineInput::prv_FlagAt(const wxPoint& point, bool unlocked) const
{
    const int subsets = static_cast<int>(_timeline.GetSubsetPositions().size());
    // The first hit wins, so where flags overlap the one with the lower running index is taken.
    for (int i = 0; i < subsets; ++i)
    {
        int set = 1, subset = 0;
        _setList.GetSetAndSubsetFromIndex(i, &set, &subset);
        if (TimelineModel::GetFlagRect(FlagX(_timeline, set, subset, i, unlocked), subset == 0, 0).Contains(point))
            return i;
    }
    return -1;
}

void TimelineInput::prv_MovePlayheadTo(int x)
{
    // With this mode set, the drags that follow a press keep moving the playhead.
    _mouseMode = kPlayhead;
    // FindClosestCountPos leaves these untouched when there are no positions yet, so they start at
    // the first set's count 0.
    int set = 1, subset = 0, count = 0;
    _timeline.FindClosestCountPos(x, set, subset, count);
    _setList.SetCurrentSetSubsetAndCount(set, subset, count);
}

void TimelineInput::LeftDownTop(const wxPoint& point)
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return;
    _lastMousePoint = point;
    // Cleared first, so that the test at the end can tell a press that hit nothing from one that
    // hit a marker or flag.
    _mouseMode = kNone;
    if (!_timeline.IsTimelineUnlocked())
    {
        DrillTimeRange& playback = _timeline.GetPlaybackRange();
        if (playback.GetStart().markerRect.Contains(point))
        {
            // SetCurrent picks the end that prv_DragRangeEnd moves later.
            playback.SetCurrent(0);
            _mouseMode = kPlaybackStart;
            // The end is locked because UpdatePlaybackRange, which runs on release, sets an
            // unlocked end back to the current subset and would undo the drag.
            _timeline.LockPlaybackRange(0, true);
        }
        else if (playback.GetEnd().markerRect.Contains(point))
        {
            playback.SetCurrent(1);
            _mouseMode = kPlaybackEnd;
            _timeline.LockPlaybackRange(1, true);
        }
        // A tool range marker lies above a playback range marker.
        DrillTimeRange& tool = _timeline.GetToolRange();
        if (!tool.IsStartLocked() && tool.GetStart().markerRect.Contains(point))
        {
            tool.SetCurrent(0);
            _mouseMode = kToolStart;
        }
        else if (!tool.IsEndLocked() && tool.GetEnd().markerRect.Contains(point))
        {
            tool.SetCurrent(1);
            _mouseMode = kToolEnd;
        }
    }
    else if (const int index = prv_FlagAt(point, true); index >= 0)
    {
        int set = 1, subset = 0;
        _setList.GetSetAndSubsetFromIndex(index, &set, &subset);
        const int flagLeft = FlagX(_timeline, set, subset, index, true);
        if (subset > 0)
        {
            _flagDrag.BeginSubset(set, subset, point, flagLeft);
            _mouseMode = kSubsetFlag;
        }
        else
        {
            _flagDrag.BeginSetFlag(set, point, flagLeft);
            _mouseMode = kSetFlag;
        }
    }
    if (_mouseMode == kNone)
        prv_MovePlayheadTo(point.x);
}

TimelineInput::DoubleClick TimelineInput::LeftDoubleClickTop(const wxPoint& point)
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return DoubleClick::kNothing;
    _lastMousePoint = point;
    DrillTimeRange& playback = _timeline.GetPlaybackRange();
    for (int end : {0, 1})
    {
        const DrillTime& marker = end == 0 ? playback.GetStart() : playback.GetEnd();
        if (!marker.markerRect.Contains(point))
            continue;
        playback.SetCurrent(end);
        _mouseMode = end == 0 ? kPlaybackStart : kPlaybackEnd;
        _timeline.LockPlaybackRange(end, !_timeline.GetPlaybackRangeLock(end));
        return DoubleClick::kRangeLock;
    }
    if (const int index = prv_FlagAt(point, _timeline.IsTimelineUnlocked()); index >= 0)
    {
        int set = 1, subset = 0;
        _setList.GetSetAndSubsetFromIndex(index, &set, &subset);
        _setList.SetCurrentSetSubsetAndCount(set, subset, 0);
        return DoubleClick::kFlag;
    }
    // The playhead moves first, so the set and subset read below are the ones under the pointer.
    prv_MovePlayheadTo(point.x);
    int subset = 0;
    const int set = _setList.GetCurrentSet(&subset);
    DrillTime& start = playback.GetStart();
    start.set = set;
    start.count = 0;
    start.subset = subset;
    // An end that now lies before the start goes to the beginning of the next set: a double-click
    // in set 5 with the end at set 3 puts the end at set 6.
    if (playback.GetEnd() < start)
    {
        playback.GetEnd().set = set + 1;
        playback.GetEnd().count = 0;
        playback.GetEnd().subset = 0;
    }
    _timeline.UpdatePlaybackRangeCounts();
    return DoubleClick::kPlayhead;
}

void TimelineInput::LeftDrag(const wxPoint& point, bool following)
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return;
    if (_bandSelecting)
    {
        prv_DragBand(point);
        return;
    }
    const std::vector<int>& flags = _timeline.GetSetFlagPositions();
    const int current = _setList.GetCurrentSet();
    // A drag does nothing while the pointer is exactly on the x of the current set's flag,
    // whatever the mode.
    if (current >= 1 && current <= static_cast<int>(flags.size()) && point.x == flags[static_cast<std::size_t>(current - 1)])
        return;
    switch (_mouseMode)
    {
    case kPlayhead:
        _lastMousePoint = point;
        prv_MovePlayheadTo(point.x);
        break;
    case kSetFlag:
        _flagDrag.MoveSetFlag(point, following);
        break;
    case kSubsetFlag:
        _flagDrag.MoveSubsetBoundary(point);
        break;
    case kPlaybackStart:
    case kPlaybackEnd:
        prv_DragRangeEnd(_timeline.GetPlaybackRange(), point.x);
        break;
    case kToolStart:
    case kToolEnd:
        prv_DragRangeEnd(_timeline.GetToolRange(), point.x);
        break;
    case kEvents:
        _lastMousePoint = point;
        _timeline.MoveDraggedEvents(point.x);
        break;
    default:
        break;
    }
}

void TimelineInput::prv_DragRangeEnd(DrillTimeRange& range, int x)
{
    int set = 1, subset = 0, count = 0;
    _timeline.FindClosestCountPos(x, set, subset, count);
    // The count found is relative to its subset, while a range end counts from the beginning of
    // its set, so it is converted before it is stored.
    range.SetCurrentTime(set, _setList.GetCountInSet(set, subset, count), subset);
    _timeline.PositionRangeMarkers(range);
}

void TimelineInput::LeftUp()
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return;
    switch (_mouseMode)
    {
    case kPlaybackStart:
    case kPlaybackEnd:
        // During the drag the end may rest on any count; on release it snaps to the beginning of
        // its subset.
        _timeline.UpdatePlaybackRangeCounts();
        break;
    case kToolStart:
    case kToolEnd:
        _timeline.UpdateRangeCounts();
        break;
    case kSetFlag:
    case kSubsetFlag:
        _flagDrag.End();
        break;
    case kEvents:
        _timeline.DropDraggedEvents();
        break;
    default:
        break;
    }
    _mouseMode = kNone;
    if (_bandSelecting)
    {
        _bandSelecting = false;
        for (PerformanceEventRect* marker : _bandEvents)
        {
            // The band set just the flag on the marker. It is taken back so that SelectEvent gets
            // an unselected marker, as it does from a click.
            marker->SetSelected(false);
            _timeline.SelectEvent(marker);
        }
        _bandEvents.clear();
    }
}

void TimelineInput::LeftDownEvents(const wxPoint& point, bool ctrl)
{
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
        return;
    _lastMousePoint = point;
    _bandRect = wxRect(point, wxSize(0, 0));
    PerformanceEventRect* marker = _timeline.HitTestEvent(point);
    if (!marker)
    {
        if (!ctrl)
            _timeline.ClearSelectedEvents();
        // No rebuild may delete the markers the band holds.
        _bandSelecting = true;
        _timeline.SetEventsDirty(false);
    }
    else if (!ctrl)
    {
        // A press on a marker that is already selected keeps the selection, so the whole group can
        // be dragged.
        if (!marker->selected)
        {
            _timeline.ClearSelectedEvents();
            _timeline.SelectEvent(marker);
        }
        _timeline.BeginEventDrag(point.x);
        _mouseMode = kEvents;
    }
    else if (marker->selected)
        _timeline.DeselectEvent(marker);
    else
        _timeline.SelectEvent(marker);
}

void TimelineInput::prv_DragBand(const wxPoint& point)
{
    // Minimum and absolute value keep the size positive in every drag direction: a press at (50,
    // 40) dragged to (20, 60) gives corner (20, 40), width 30 and height 20.
    _bandRect = wxRect(std::min(_lastMousePoint.x, point.x), std::min(_lastMousePoint.y, point.y),
                       std::abs(point.x - _lastMousePoint.x), std::abs(point.y - _lastMousePoint.y));
    // The band is picked afresh on each move. Without this, markers it no longer covers would stay
    // picked.
    ClearBandSelection();
    for (const auto& tally : _timeline.GetEventTallies())
        for (const auto& marker : tally->GetMarkers())
            if (!marker->selected && _bandRect.Contains(marker->rect.GetTopLeft()))
            {
                marker->SetSelected(true);
                _bandEvents.push_back(marker.get());
            }
}

void TimelineInput::ClearBandSelection()
{
    for (PerformanceEventRect* marker : _bandEvents)
        marker->SetSelected(false);
    _bandEvents.clear();
}

void TimelineInput::DeleteSelectedEvents()
{
    // The band holds plain pointers to markers, so it lets go of them before the model deletes.
    ClearBandSelection();
    _timeline.DeleteSelectedEvents();
}

PerformanceEventRect* TimelineInput::SelectedEventAt(const wxPoint& point) const
{
    PerformanceEventRect* marker = _timeline.HitTestEvent(point);
    return marker && marker->selected ? marker : nullptr;
}

void TimelineInput::Pan(const wxPoint& point)
{
    const int dx = point.x - _lastMousePoint.x;
    _timeline.SetLeftOffset(std::min(_timeline.GetLeftOffset() + dx, _timeline.GetMaxLeftOffset()));
    _lastMousePoint = point;
    // The stored positions include the left offset and are stale once it changes.
    _timeline.CalculateSetAndCount();
}

void TimelineInput::ZoomBy(float steps, bool ctrlOnly, int anchorX)
{
    // One notch gives a factor of 1.05, or 1.1 with Ctrl alone, so a zoom of 0.5 becomes 0.525 or
    // 0.55.
    const float factor = 1.0f + steps * 0.05f * (ctrlOnly ? 2.0f : 1.0f);
    // The anchor and the offset limit must be read before SetZoom, since both depend on the old
    // zoom.
    const int unzoomed = _timeline.PixelToUnzoomed(anchorX);
    const int maxLeft = _timeline.GetMaxLeftOffset();
    std::pair<double, double> zoom = _timeline.GetZoom();
    zoom.first = std::clamp(zoom.first * factor, kMinZoom, kMaxZoom);
    _timeline.SetZoom(zoom);
    if (_timeline.GetLeftOffset() < maxLeft)
        _timeline.AnchorUnzoomedAt(unzoomed, anchorX);
    else if (_timeline.IsUsingMusicTempo())
    {
        // The start of the drill stays pinned to the strip's start.
        _timeline.CalculateSetAndCount();
        // The limit comes from the first subset position, which has the new zoom only after the
        // recalculation above. The new offset then needs the one below.
        _timeline.SetLeftOffset(_timeline.GetMaxLeftOffset());
    }
    _timeline.CalculateSetAndCount();
}

int TimelineInput::FocusSubsetAt(int x) const
{
    const std::vector<int>& subsets = _timeline.GetSubsetPositions();
    // Both ends of a span are excluded and the last subset has none: with positions 10, 50 and 90,
    // x = 30 gives 0 and x = 50 gives -1.
    for (std::size_t i = 0; i + 1 < subsets.size(); ++i)
        if (_timeline.IsVisibleX(subsets[i]) && subsets[i] < x && x < subsets[i + 1])
            return static_cast<int>(i);
    return -1;
}
