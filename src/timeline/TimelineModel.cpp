/*
 * Converts between times, counts and pixels of the timeline strip and keeps the set times,
 * playhead and ranges that go with them. CalculateSetAndCount derives the flag, count and subset
 * positions from set times, tempi, zoom and left offset, then places the playhead and range
 * markers. After a change to these sources the positions are stale until that call, which some
 * methods make themselves and others leave to the caller. With music tempo the recorded times set
 * the tempi; without it, times are read back from the positions. The view may be null, so each use
 * checks it first.
 */
#include "timeline/TimelineModel.h"

#include "core/SeamSlot.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetListEnsemble.h"
#include "sets/Subset.h"
#include "timeline/PerformanceEventTally.h"
#include "timeline/TimelineView.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <algorithm>
#include <utility>

namespace
{
// The playhead marker before the first placing: 15 right of time 0.
wxRect InitialPlayheadRect(int leftOffset)
{
    return wxRect(leftOffset + 15, 0, 10, 8);
}

// Milliseconds a count lasts at the tempo, 1 for a tempo of 0.
float MsPerCount(float tempo)
{
    return tempo == 0.0f ? 1.0f : 60.0f / tempo * 1000.0f;
}
} // namespace

TimelineModel::TimelineModel() : _playheadRect(InitialPlayheadRect(kDefaultLeftOffset))
{
    // One playback range exists from the start, and PopPlaybackRange leaves the last one in place.
    _playbackRanges.emplace_back();
}

TimelineModel::~TimelineModel()
{
    ClearPerformanceEvents();
}

// ---------------------------------------------------------------- conversions

int TimelineModel::MillisecondsToPixel(long long milliseconds) const
{
    // At zoom 1 a pixel is 25 ms, so 1000 ms at zoom 0.5 lies 20 pixels right of the left offset.
    return static_cast<int>(static_cast<float>(static_cast<float>(milliseconds) / 25.0f * _zoom.first) +
                            static_cast<float>(_leftOffset.x));
}

int TimelineModel::PixelToMilliseconds(int x) const
{
    // A zoom of 0 has no inverse; the answer is then time 0 instead of a division by zero.
    if (_zoom.first == 0.0)
        return 0;
    return static_cast<int>((x - _leftOffset.x) / _zoom.first * 25.0);
}

int TimelineModel::PixelWidthToMilliseconds(int width) const
{
    if (_zoom.first == 0.0)
        return 0;
    return static_cast<int>(width / _zoom.first * 25.0);
}

int TimelineModel::PixelToUnzoomed(int x) const
{
    if (_zoom.first == 0.0)
        return 0;
    // The result is the distance from time 0 in pixels at zoom 1. It stays the same through a
    // zoom, which lets AnchorUnzoomedAt put the same moment back under the pointer.
    return static_cast<int>((x - _leftOffset.x) / _zoom.first);
}

int TimelineModel::GetTimeForSetAndCount(int set, int count) const
{
    DrillSetListSingleton& setList = GetDrillSetList();
    if (!IsUsingMusicTempo())
    {
        // Times come from the strip: the positions hold every count.
        if (_zoom.first == 0.0 || _countPositions.empty())
            return 0;
        int index = static_cast<int>(_countPositions.size()) - 1;
        // The position list starts with count 0 of set 1, so the counts of the earlier sets plus
        // the count give the index. The last set, or one beyond it, takes the last position.
        if (set < setList.GetNumberOfSets())
            index = std::clamp(count + (set > 1 ? setList.GetCountsBeforeSet(set) : 0), 0, index);
        return static_cast<int>((_countPositions[static_cast<std::size_t>(index)] - _leftOffset.x) / _zoom.first *
                                25.0);
    }
    const int n = GetNumberOfSetTimes();
    if (set < 1)
        return _setTimes.back();
    // A set's recorded time is that of its count 1, not of its count 0.
    if (count == 1)
        return prv_SetTime(set);
    // Count 0 of the first set has no set before it, so it lies one count of set 1 earlier: with
    // times 0 and 4000 and 8 counts it is at -500.
    if (set == 1 && count == 0)
    {
        const int counts = setList.GetCountsForSet(1);
        const int oneCount = n > 1 && counts > 0 ? static_cast<int>((_setTimes[1] - _setTimes[0]) / double(counts)) : 0;
        return _setTimes[0] - oneCount;
    }
    // Count 0 of a later set is the last count of the set before. With set times 0 and 4000 and 8
    // counts in set 1, set 2 count 0 becomes set 1 count 8, at 4000 * 7 / 8 = 3500.
    if (count == 0)
    {
        --set;
        count = setList.GetCountsForSet(set);
    }
    const int counts = setList.GetCountsForSet(set);
    const int start = prv_SetTime(set);
    if (counts <= 0)
        return start;
    return start + static_cast<int>(float(prv_SetTime(set + 1) - start) * float(count - 1) / float(counts));
}

int TimelineModel::prv_SetTime(int set) const
{
    const int n = GetNumberOfSetTimes();
    if (set <= n)
        return _setTimes[static_cast<std::size_t>(set - 1)];
    // A set without a recorded time follows the set before at that set's
    // tempo, as its flag does (also the set after the last, where the last
    // set's counts run towards).
    DrillSetListSingleton& setList = GetDrillSetList();
    int time = _setTimes.back();
    // Each step adds the length of one set: 8 counts at tempo 120 last 500 ms each and add 4000
    // ms.
    for (int s = n; s < set; ++s)
        time += static_cast<int>(static_cast<float>(setList.GetCountsForSet(s)) * MsPerCount(setList.GetTempo(s)));
    return time;
}

int TimelineModel::FindClosestCountPos(int x, int& set, int& subset, int& count) const
{
    // Without positions the three outputs keep the caller's values, so callers give them a start
    // value.
    if (_countPositions.empty() || _subsetPositions.empty())
    {
        wxLogError("PanelTimeline::FindClosestCountPos countPositions or subsetPositions are empty");
        return 0;
    }
    set = 1;
    subset = 0;
    count = 0;
    // A point at or before the first position belongs to set 1, subset 0, count 0, as set just
    // above.
    if (_subsetPositions[0] >= x)
        return _countPositions[0];
    DrillSetListSingleton& setList = GetDrillSetList();
    const int lastSet = setList.GetNumberOfSets();
    const std::size_t positions = _countPositions.size();
    std::size_t index = 0;
    for (int step = setList.GetTotalSubsets(); step > 0; --step)
    {
        // The last set has no counts of its own on the strip, so the walk ends there and the
        // values after the loop apply.
        const int counts = set == lastSet ? 0 : setList.GetCountsForSubset(set, subset);
        for (int j = 0; j < counts && index + 1 < positions; ++j)
        {
            // The border between two counts lies halfway: with positions 100 and 120, x = 109
            // takes the first and x = 110 the second.
            const int half = (_countPositions[index + 1] - _countPositions[index]) / 2;
            if (x < _countPositions[index] + half)
            {
                // The count is relative to the subset, not to the set.
                count = j;
                return _countPositions[index];
            }
            ++index;
        }
        int nextSet = set;
        int nextSubset = subset;
        setList.GetNextSubset(set, subset, &nextSet, &nextSubset);
        set = nextSet;
        subset = nextSubset;
    }
    set = lastSet;
    subset = 0;
    count = 0;
    return _subsetPositions.back();
}

int TimelineModel::FindClosestCountIndex(int x) const
{
    if (_countPositions.empty() || _subsetPositions.empty() || x < _subsetPositions[0])
        return 0;
    for (std::size_t i = 0; i + 1 < _countPositions.size(); ++i)
        if (x < _countPositions[i] + (_countPositions[i + 1] - _countPositions[i]) / 2)
            return static_cast<int>(i);
    return static_cast<int>(_countPositions.size()) - 1;
}

int TimelineModel::GetMaxLeftOffset() const
{
    // With music, count 0 of the first set can lie left of time 0. The limit grows by that gap so
    // it can be scrolled into view: offset 25 and first position 5 give 45, which puts that
    // position at 25.
    if (IsUsingMusicTempo() && !_subsetPositions.empty() && _subsetPositions[0] < _leftOffset.x)
        return _leftOffset.x - _subsetPositions[0] + 25;
    return 25;
}

int TimelineModel::prv_StripWidth() const
{
    return _view ? _view->GetStripWidth() : 0;
}

int TimelineModel::GetHalfWidth() const
{
    return prv_StripWidth() / 2;
}

bool TimelineModel::IsVisibleX(int x) const
{
    // The margin of 30 on the left keeps a flag in play while its left edge is outside but part of
    // its width still shows.
    return x >= -30 && x <= prv_StripWidth();
}

wxRect TimelineModel::GetFlagRect(int x, bool isSetFlag, int extra)
{
    // The corners (0, 0) and (23, -10), moved down to the flag row.
    const int top = 24 + (isSetFlag ? 0 : 2) + extra - 10;
    // The constructor from two corners includes both, so the rectangle is 24 wide and 11 high. A
    // set flag has its top at 14, a subset flag at 16.
    return wxRect(wxPoint(x, top), wxPoint(x + 23, top + 10));
}

bool TimelineModel::GetDisplayFlag(int index) const
{
    switch (index)
    {
    case 0:
    case 1:
        return _showFocus[index];
    case 2:
        return _metronomeEnabled.load();
    case 3:
        return _metronomeAccents;
    case 4:
        return _loopPlayback;
    case 5:
        return _spareFlag;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- positions

int TimelineModel::prv_ExtrapolatedFlag(int i, int previousCounts, float previousStep) const
{
    // The step is in pixels per count at zoom 1. At tempo 120 it is 500 / 25 = 20, so 8 counts at
    // zoom 0.5 put the flag 80 pixels after the previous one.
    const float span = static_cast<float>(previousCounts) * previousStep;
    return static_cast<int>(_setFlagPositions[static_cast<std::size_t>(i - 1)] + static_cast<double>(span) * _zoom.first);
}

void TimelineModel::CalculateSetAndCount()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const int sets = setList.GetNumberOfSets();
    // The three lists are rebuilt together, flags first, because the counts are spaced between the
    // flags and the subsets are picked from the counts.
    _setFlagPositions.clear();
    _subsetPositions.clear();
    _countPositions.clear();
    const bool music = IsUsingMusicTempo();
    // This is the width of the one count before the first flag. Left at 0, it is worked out from
    // the first two flags instead.
    const int oneCount = music ? static_cast<int>(_defaultCountLength * _zoom.first / 25.0) : 0;

    int previousCounts = 0;
    float previousStep = 0.0f;
    for (int i = 0; i < sets; ++i)
    {
        int x = _leftOffset.x;
        if (music && i < GetNumberOfSetTimes())
            x = static_cast<int>(_setTimes[static_cast<std::size_t>(i)] * _zoom.first / 25.0 + _leftOffset.x);
        else if (i > 0)
        {
            // A set without a recorded time follows from the set before. Its
            // time is not stored: a recalculation never changes the drill.
            // Stored here, it would change the saved drill outside any undo
            // step; undoing an added set would leave its time behind, for a
            // set added later to take even when it lies before the previous
            // set's (a tempo at its limit); and the set-time undo steps,
            // meeting times they never recorded, would redo nothing.
            x = prv_ExtrapolatedFlag(i, previousCounts, previousStep);
        }
        _setFlagPositions.push_back(x);
        previousStep = MsPerCount(setList.GetTempo(i + 1)) / 25.0f;
        previousCounts = setList.GetCountsForSet(i + 1);
    }
    if (sets < 2)
    {
        if (!_setFlagPositions.empty())
        {
            _subsetPositions.push_back(_setFlagPositions[0]);
            _countPositions.push_back(_setFlagPositions[0]);
        }
    }
    else
        prv_CalculateCountPositions(oneCount);
    // The list gets one entry per subset, padded with 0, so a lookup by running index stays inside
    // it.
    _subsetPositions.resize(static_cast<std::size_t>(std::max(setList.GetTotalSubsets(), 0)), 0);

    int subset = 0;
    const int set = setList.GetCurrentSet(&subset);
    // This comes after the lists are complete, since the playhead's place, and without music its
    // time too, is read from the count positions.
    SetPlayhead(set, setList.GetCurrentCount());
    MoveSectionHighlighters();
    PositionRangeMarkers(GetPlaybackRange());
    PositionRangeMarkers(_toolRange);
}

void TimelineModel::prv_CalculateCountPositions(int oneCount)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const int sets = setList.GetNumberOfSets();
    const int firstCounts = setList.GetCountsForSet(1);
    if (oneCount == 0 && firstCounts > 0)
        oneCount = static_cast<int>(static_cast<float>(_setFlagPositions[1] - _setFlagPositions[0]) /
                                    static_cast<float>(firstCounts));
    // Index 0 is count 0 of set 1, one count left of its flag. The flag itself is count 1 and has
    // index 1.
    _countPositions.push_back(_setFlagPositions[0] - oneCount);
    for (int s = 1; s < sets; ++s)
    {
        const int counts = setList.GetCountsForSet(s);
        const int flag = _setFlagPositions[static_cast<std::size_t>(s - 1)];
        const float step =
            counts == 0 ? 0.0f
                        : static_cast<float>(_setFlagPositions[static_cast<std::size_t>(s)] - flag) / static_cast<float>(counts);
        // The counts are spread evenly up to the next flag, whose own position is added as the
        // first count of the next set.
        for (int k = 0; k < counts; ++k)
            _countPositions.push_back(flag + static_cast<int>(step * static_cast<float>(k)));

        // The subsets of the set begin at its count 0 and after each other.
        long h = static_cast<long>(_countPositions.size()) - counts - 1;
        const int subsets = setList.GetDrillSetAt(s) ? setList.GetDrillSetAt(s)->GetNumberOfSubsets() : 1;
        for (int l = 0; l < subsets; ++l)
        {
            if (l > 0)
                h += setList.GetCountsForSubset(s, l - 1);
            if (h < 0 || h >= static_cast<long>(_countPositions.size()))
            {
                wxLogError("PanelTimeline::CalculateSetAndCount: %d: countLoc < 0", l == 0 ? 1 : 2);
                continue;
            }
            _subsetPositions.push_back(_countPositions[static_cast<std::size_t>(h)]);
        }
    }
    // The last set begins at the last count position, which is its count 0.
    _subsetPositions.push_back(_countPositions.back());
}

void TimelineModel::MoveSectionHighlighters()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const int total = setList.GetTotalSubsets();
    if (static_cast<int>(_subsetPositions.size()) < total)
    {
        wxLogError("PanelTimeline::MoveSectionHighlighters subsetPositions are not the same size as total subsets.");
        _subsetPositions.resize(static_cast<std::size_t>(total), 0);
    }
    // Each span runs from a subset's position to the next one's, so the last subset gets no
    // bounds.
    for (int i = 0; i + 1 < total; ++i)
    {
        int set = 0;
        int subset = 0;
        setList.GetSetAndSubsetFromIndex(i, &set, &subset);
        if (Subset* section = setList.GetSubset(set, subset))
            section->GetPerformerFocus().SetSelectorBounds(_subsetPositions[static_cast<std::size_t>(i)],
                                                           _subsetPositions[static_cast<std::size_t>(i + 1)]);
    }
}

void TimelineModel::SetPlayhead(int set, int count)
{
    int x = 25;
    if (!_countPositions.empty())
    {
        const int index = GetDrillSetList().GetCountsBeforeSet(set) + count;
        // The index is clamped, so a set or count beyond the strip puts the marker at the first or
        // last position.
        x = _countPositions[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_countPositions.size()) - 1))];
    }
    // The marker is 10 wide and centred on the count, so its x is 5 less than the count position.
    _playheadRect = wxRect(x - 5, 25, 10, 8);
    _playheadTime = GetTimeForSetAndCount(set, count);
    UpdatePlaybackRange();
}

void TimelineModel::ScrollToPlayhead()
{
    if (_view && _view->IsPanning())
        return;
    // A width of 0, as without a view, would divide by zero below.
    const int width = prv_StripWidth();
    if (width == 0)
        return;
    const float share = static_cast<float>(_playheadRect.x) / static_cast<float>(width);
    // Past 80 percent of the width the strip scrolls until the marker is back at that line: at
    // width 1000 and x = 900 the offset drops by 100. A marker off the left edge is brought to 25.
    if (share > 0.8f)
        _leftOffset.x -= static_cast<int>(_playheadRect.x - static_cast<int>(0.8 * width));
    else if (share < 0.0f)
        _leftOffset.x += static_cast<int>(25 - _playheadRect.x);
    else
        return;
    CalculateSetAndCount();
    prv_Repaint(true, true);
}

void TimelineModel::AnchorUnzoomedAt(int unzoomed, int x)
{
    _leftOffset.x = static_cast<int>(x - static_cast<int>(unzoomed * _zoom.first));
    // The limit still reads the positions as last calculated. The caller recalculates afterwards,
    // since the offset has changed.
    _leftOffset.x = std::min(_leftOffset.x, GetMaxLeftOffset());
}

void TimelineModel::prv_Repaint(bool erase, bool now) const
{
    if (_view)
        _view->Repaint(erase, now);
}

// ---------------------------------------------------------------- ranges

void TimelineModel::PopPlaybackRange()
{
    if (_playbackRanges.size() > 1)
        _playbackRanges.pop_back();
}

bool TimelineModel::GetPlaybackRangeLock(int loc) const
{
    if (loc == 0)
        return GetPlaybackRange().IsStartLocked();
    if (loc == 1)
        return GetPlaybackRange().IsEndLocked();
    // No caller asks for another end; one that does is wrong.
    wxFAIL_MSG("false");
    wxLogError("PanelTimeline::GetPlaybackRangeLock loc=%i not in range", loc);
    return false;
}

void TimelineModel::LockPlaybackRange(int loc, bool locked)
{
    if (loc == 0)
        GetPlaybackRange().SetStartLocked(locked);
    else if (loc == 1)
        GetPlaybackRange().SetEndLocked(locked);
    else
    {
        wxFAIL_MSG("false");
        wxLogError("PanelTimeline::LockPlaybackRange loc=%i not in range", loc);
    }
}

void TimelineModel::UpdatePlaybackRange()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    if (SeamSlot<SetListEnsemble>::Get().IsPlaying())
    {
        // Only the playhead's band moves while playing.
        if (_view)
            _view->RepaintBand(wxRect(0, 18, _view->GetStripWidth(), 18));
        return;
    }
    // Outside playback the event markers are flagged for a rebuild, as the strip may have moved or
    // changed.
    _eventsDirty = true;
    DrillTimeRange& range = GetPlaybackRange();
    int subset = 0;
    int set = setList.GetCurrentSet(&subset);
    int nextSet = set;
    int nextSubset = subset;
    // An unlocked range runs from the beginning of the current subset to the beginning of the
    // next; the cases below adjust it around a locked end.
    setList.GetNextSubset(set, subset, &nextSet, &nextSubset);
    // A locked end before the current subset's end pulls the start back. With single-subset sets,
    // an end locked at set 3 and set 5 current, the range becomes sets 2 to 3.
    if (range.IsEndLocked() && !range.IsStartLocked() && range.GetEnd() < DrillTime(nextSet, 0, nextSubset))
    {
        nextSet = range.GetEnd().set;
        nextSubset = range.GetEnd().subset;
        setList.GetPreviousSubset(nextSet, nextSubset, &set, &subset);
    }
    if (range.IsStartLocked())
    {
        // A locked start after the current subset pushes the end on: with single-subset sets and a
        // start locked at set 4 while set 2 is current, the end becomes set 5.
        if (!range.IsEndLocked() && range.GetStart() > DrillTime(set, 0, subset))
        {
            set = range.GetStart().set;
            subset = range.GetStart().subset;
            setList.GetNextSubset(set, subset, &nextSet, &nextSubset);
        }
    }
    else
        range.SetStart(DrillTime(set, 0, subset));
    if (!range.IsEndLocked())
        range.SetEnd(DrillTime(nextSet, 0, nextSubset));
    PositionRangeMarkers(range);
    prv_Repaint(false, true);
}

int TimelineModel::prv_CountIndex(const DrillTime& time) const
{
    const int index = GetDrillSetList().GetCountsBeforeSet(time.set) + time.count;
    // A stale end (sets deleted since) sits at the last count position.
    return std::clamp(index, 0, static_cast<int>(_countPositions.size()) - 1);
}

void TimelineModel::PositionRangeMarkers(DrillTimeRange& range)
{
    // This test must come first, because prv_CountIndex clamps to the last index and an empty list
    // has none.
    if (_countPositions.empty())
        return;
    // The start marker lies to the left of its count and the end marker begins at its count, so
    // the two do not cover each other when both are at the same one.
    range.GetStart().markerRect.x = _countPositions[static_cast<std::size_t>(prv_CountIndex(range.GetStart()))] - 16;
    range.GetEnd().markerRect.x = _countPositions[static_cast<std::size_t>(prv_CountIndex(range.GetEnd()))];
}

void TimelineModel::UpdateRangeCounts()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // Without snapping, the ends keep the counts the drag gave them.
    if (_toolRange.GetSnapToSubsets())
        for (DrillTime* end : {&_toolRange.GetStart(), &_toolRange.GetEnd()})
            end->count = setList.GetCountInSet(end->set, end->subset, 0);
    PositionRangeMarkers(_toolRange);
    UpdatePlaybackRange();
    if (_view)
        _view->ToolRangeChanged();
}

void TimelineModel::UpdatePlaybackRangeCounts()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    DrillTimeRange& range = GetPlaybackRange();
    for (DrillTime* end : {&range.GetStart(), &range.GetEnd()})
        end->count = setList.GetCountInSet(end->set, end->subset, 0);
    PositionRangeMarkers(range);
    // This runs last and sets any unlocked end to the current subset again, so the counts above
    // last only for locked ends.
    UpdatePlaybackRange();
}

void TimelineModel::prv_ResetRanges()
{
    _toolRange.SetStart(DrillTime(1, 0, 0));
    _toolRange.SetEnd(DrillTime(1, 0, 0));
    _toolRange.GetStart().markerRect.SetPosition(wxPoint(0, 0));
    _toolRange.GetEnd().markerRect.SetPosition(wxPoint(0, 0));
    _toolRange.SetUnordered(true);
    // The locks stay: a range the user locked outlives a new drill.
    DrillTimeRange& range = GetPlaybackRange();
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(1, 0, 0));
    range.GetStart().markerRect.x = 0;
    range.GetEnd().markerRect.x = 0;
}

void TimelineModel::SetTimelineLock(bool locked)
{
    // The recalculation below refreshes the positions and the repaint shows the flags for the new
    // state.
    _timelineUnlocked = !locked;
    CalculateSetAndCount();
    UpdatePlaybackRange();
}

// ---------------------------------------------------------------- set times

void TimelineModel::CalculateTempoForSet(int set)
{
    if (set < 1)
    {
        wxLogError("PanelTimeline::CalculateTempoForSet(set=%i) set is too low.", set);
        // No caller asks for a set before the first; one that does is wrong.
        wxFAIL_MSG("set >= 1");
        return;
    }
    const int n = GetNumberOfSetTimes();
    // A tempo needs an interval between two times. Sets without a recorded time keep the tempo
    // they have.
    if (set > n || n <= 1)
    {
        wxLogWarning("PanelTimeline::CalculateTempoForSet(set=%i) set is out of bounds", set);
        return;
    }
    DrillSetListSingleton& setList = GetDrillSetList();
    // No interval follows the last recorded set, so it takes the interval and the counts of the
    // set before and ends with the same tempo.
    const int interval = set == n ? _setTimes[set - 1] - _setTimes[set - 2] : _setTimes[set] - _setTimes[set - 1];
    const int counts = setList.GetCountsForSet(set == n ? set - 1 : set);
    float tempo = 160.0f;
    if (interval != 0 && counts > 0)
    {
        // The length of a count is cut to whole milliseconds: 4000 ms over 8 counts give 500 and
        // tempo 120. A count shorter than 1 ms gives 300 instead of a division by zero.
        const int msPerCount = static_cast<int>(float(interval) / float(counts));
        tempo = msPerCount == 0 ? 300.0f : 60.0f / float(msPerCount) * 1000.0f;
    }
    setList.SetTempo(tempo, set);
}

void TimelineModel::CalculateTempoForAllSets()
{
    if (!IsUsingMusicTempo())
        return;
    // One tempo a set of the set list: the flag positions lag behind a
    // change of the sets until the next recalculation.
    for (int set = 1; set <= GetDrillSetList().GetNumberOfSets(); ++set)
        CalculateTempoForSet(set);
}

bool TimelineModel::SetSetTime(int set, int milliseconds)
{
    // An existing time is replaced and the next one after the last is appended. A set further on
    // is refused, as it would leave a gap in the list.
    if (set >= 1 && set <= GetNumberOfSetTimes())
        _setTimes[set - 1] = milliseconds;
    else if (set == GetNumberOfSetTimes() + 1)
        _setTimes.push_back(milliseconds);
    else
        return false;
    return true;
}

int TimelineModel::GetSetTime(int set) const
{
    // A set without a recorded time gives 0, which a recorded time can also be.
    return set >= 1 && set <= GetNumberOfSetTimes() ? _setTimes[set - 1] : 0;
}

void TimelineModel::RecordSetTimesThrough(int set)
{
    if (!IsUsingMusicTempo())
        return;
    const int last = std::min(set, GetDrillSetList().GetNumberOfSets());
    // Each appended time becomes the last recorded one, from which the next pass goes on.
    // Recording the times this way keeps the sets where their flags were already extrapolated.
    for (int s = GetNumberOfSetTimes() + 1; s <= last; ++s)
        _setTimes.push_back(prv_SetTime(s));
}

bool TimelineModel::InsertSetTimeAtCount(int index, int count)
{
    if (!IsUsingMusicTempo())
        return false;
    // The set number also serves as the insert position, so the new time lands directly after that
    // of the set being split.
    return InsertSetTime(index, GetTimeForSetAndCount(index, count));
}

void TimelineModel::RemoveSetTime(int set)
{
    if (set < 1 || set > GetNumberOfSetTimes())
        return;
    _setTimes.erase(_setTimes.begin() + (set - 1));
    // The sets after the removed one now have different intervals, so the tempi are worked out
    // again.
    CalculateTempoForAllSets();
}

bool TimelineModel::InsertSetTime(int index, int milliseconds)
{
    if (!IsUsingMusicTempo())
    {
        wxLogError("PanelTimeline::InsertSetTime Not using music tempo.");
        return false;
    }
    if (index < 1)
    {
        _setTimes.insert(_setTimes.begin(), milliseconds);
        return true;
    }
    // The index counts from 0, so this is the time just before the new one. Past the end of the
    // list it is the last time.
    const int previous = index - 1 < GetNumberOfSetTimes() ? _setTimes[index - 1] : _setTimes.back();
    // Times must keep rising from the previous one, so a time that is too early goes 100 ms after
    // it: inserting 0 behind 0 gives 100.
    if (milliseconds <= previous)
        milliseconds = previous + 100;
    if (index >= GetNumberOfSetTimes())
        _setTimes.push_back(milliseconds);
    else
        _setTimes.insert(_setTimes.begin() + index, milliseconds);
    return true;
}

void TimelineModel::PrependSetTime()
{
    if (_setTimes.empty())
        _setTimes.push_back(0);
    else if (_setTimes.size() == 1)
        _setTimes.insert(_setTimes.begin(), -3000);
    else
        _setTimes.insert(_setTimes.begin(), 2 * _setTimes[0] - _setTimes[1]);
}

void TimelineModel::ApplySetTimes()
{
    _recordingSetTimes = false;
    if (_setTimes.empty())
    {
        _useMusicTempo = false;
        return;
    }
    // The flag is set before the tempi are calculated, because CalculateTempoForAllSets returns at
    // once without music tempo.
    _useMusicTempo = true;
    // The length is whole milliseconds per count of set 1, 500 for times 0 and 4000 with 8 counts.
    // The maximum with 1 avoids a division by zero when the set has no counts.
    if (_setTimes.size() >= 2)
        _defaultCountLength = (_setTimes[1] - _setTimes[0]) / std::max(GetDrillSetList().GetCountsForSet(1), 1);
    _musicStart = 0;
    CalculateTempoForAllSets();
}

bool TimelineModel::MusicTimes::operator==(const MusicTimes& other) const
{
    return setTimes == other.setTimes && useMusicTempo == other.useMusicTempo && musicStart == other.musicStart &&
           defaultCountLength == other.defaultCountLength && tempi == other.tempi;
}

TimelineModel::MusicTimes TimelineModel::GetMusicTimes() const
{
    // The tempi are copied along with the times, so SetMusicTimes can restore them exactly instead
    // of deriving them from rounded intervals.
    MusicTimes times{_setTimes, _useMusicTempo, _musicStart, _defaultCountLength, {}};
    DrillSetListSingleton& setList = GetDrillSetList();
    for (int set = 1; set <= setList.GetNumberOfSets(); ++set)
        times.tempi.push_back(setList.GetTempo(set));
    return times;
}

void TimelineModel::SetMusicTimes(const MusicTimes& times)
{
    _setTimes = times.setTimes;
    _useMusicTempo = times.useMusicTempo;
    _musicStart = times.musicStart;
    _defaultCountLength = times.defaultCountLength;
    DrillSetListSingleton& setList = GetDrillSetList();
    // The number of sets may differ from when the times were taken, so only sets present in both
    // get their tempo back.
    const int sets = std::min(setList.GetNumberOfSets(), static_cast<int>(times.tempi.size()));
    for (int set = 1; set <= sets; ++set)
        setList.SetTempo(times.tempi[static_cast<std::size_t>(set - 1)], set);
    CalculateSetAndCount();
}

void TimelineModel::ShiftSetTimes(int fromIndex, int deltaMs, bool apply)
{
    // The delta is subtracted, so a positive one moves sets earlier: 0, 4000, 8000 from index 1 by
    // 500 become 0, 3500, 7500. Without apply the strip is just recalculated and repainted.
    if (apply)
        for (int i = std::max(fromIndex, 0); i < GetNumberOfSetTimes(); ++i)
            _setTimes[static_cast<std::size_t>(i)] -= deltaMs;
    CalculateSetAndCount();
    prv_Repaint(false, false);
}

void TimelineModel::Reset()
{
    _zoom = {0.5, 1.0};
    // The offset comes before the playhead rectangle below, which is placed from it.
    _leftOffset = wxPoint(kDefaultLeftOffset, 0);
    _musicStart = 0;
    _playheadTime = 0;
    _defaultCountLength = 0;
    _playheadRect = InitialPlayheadRect(_leftOffset.x);
    _musicRect = wxRect();
    _useMusicTempo = false;
    _recordingSetTimes = false;
    _snapToCount = false;
    _timelineUnlocked = false;
    _showFocus[0] = _showFocus[1] = true;
    _metronomeEnabled.store(false);
    _metronomeAccents = true;
    _loopPlayback = false;
    _spareFlag = false;
    prv_ResetRanges();
    ClearPerformanceEvents();
    _musicPath.clear();
    // The position lists stay empty until the next CalculateSetAndCount; the methods that read
    // them check for that.
    _setFlagPositions.clear();
    _subsetPositions.clear();
    _countPositions.clear();
    _setTimes.clear();
}

void TimelineModel::SwapContents(TimelineModel& other)
{
    // What a drill file or package fills, and the positions placed from it;
    // the view's zoom, offsets, ranges and the loaded music stay with each.
    _setTimes.swap(other._setTimes);
    std::swap(_useMusicTempo, other._useMusicTempo);
    std::swap(_recordingSetTimes, other._recordingSetTimes);
    // These were placed with the other model's zoom and offset, which are not swapped, so they fit
    // this strip again after a recalculation.
    _setFlagPositions.swap(other._setFlagPositions);
    _subsetPositions.swap(other._subsetPositions);
    _countPositions.swap(other._countPositions);
    std::swap(_playheadTime, other._playheadTime);
    _musicPath.swap(other._musicPath);
    std::swap(_musicStart, other._musicStart);
}

void TimelineModel::OnPlaybackStarted()
{
    if (_view)
        _view->PlaybackStarted();
}

void TimelineModel::OnPlaybackStopped()
{
    if (_view)
        _view->PlaybackStopped();
}
