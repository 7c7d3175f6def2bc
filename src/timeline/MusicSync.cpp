/*
 * Edits the timeline's set times while music plays and keeps a strip of flags drawn from them.
 * Flag positions run parallel to the set times: index i is set i + 1, and hit tests, selection and
 * drags rely on that, so CalculateFlagPositions has to follow a change of times, zoom or scroll.
 * While music plays, Idle compares the current times with the base times taken by Play or the last
 * recording and eases due flags ahead of the playhead. Such a crunch period stays open over many
 * passes and must be closed by EndCrunch before other edits or undo steps.
 */
#include "timeline/MusicSync.h"

#include "timeline/MusicClock.h"
#include "timeline/TimelineModel.h"
#include "undo/UAAddSetTime.h"
#include "undo/UACrunchTime.h"
#include "undo/UADeSyncMusic.h"
#include "undo/UAMoveSetFlag.h"
#include "undo/UARemoveSetTime.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// A press re-records the next flag when it lies less than this ahead.
constexpr int kReRecordWindowMs = 1500;
// Crunch: flags due within this are pushed ahead of the playhead ...
constexpr int kCrunchZoneMs = 2000;
// ... keeping this much ahead of it, and this far apart.
constexpr int kCrunchLeadMs = 200;
constexpr int kCrunchSpacingMs = 500;
// Flags moved or dragged keep this far from their neighbours.
constexpr int kFlagSpacingMs = 500;
// Move packs the early set times this far apart.
constexpr int kMoveSpacingMs = 3000;
} // namespace

MusicSync::MusicSync(TimelineModel& timeline, MusicClock& clock) : _timeline(timeline), _clock(clock)
{
}

void MusicSync::Open()
{
    if (_timeline.GetNumberOfSetTimes() == 0)
    {
        // With music tempo off, flag positions collapse onto the left offset, so prv_ShowFirstFlag
        // has to switch it on before they are calculated.
        RecordSetTime(0);
        prv_ShowFirstFlag();
        CalculateFlagPositions();
    }
    _timeline.ApplySetTimes();
    _zoom = 0.5;
    _leftOffset = kMaxLeftOffset;
    _lastMousePoint = wxPoint(0, 0);
    _playheadRect = wxRect(kMaxLeftOffset + 15, 0, 10, 8);
    CalculateFlagPositions();
}

void MusicSync::prv_ShowFirstFlag()
{
    _leftOffset = kMaxLeftOffset;
    _timeline.SetLeftOffset(kMaxLeftOffset);
    _timeline.SetUseMusicTempo(true);
}

// ---------------------------------------------------------------- recording

void MusicSync::RecordSetTime(int milliseconds)
{
    // An open crunch period must store its shifted times before this press changes them, or its
    // redo would include the new time.
    EndCrunch();
    const std::vector<int> before = _timeline.GetSetTimes();
    std::vector<int> after = before;
    // With times 0, 4000 and 8000, a press at 3000 turns 4000 into 3000, while a press at 2000 is
    // added as a fourth time. The first later time is the one replaced, so the list stays sorted
    // without another sort.
    auto next = std::find_if(after.begin(), after.end(), [milliseconds](int t) {
        return t - milliseconds > 0 && t - milliseconds < kReRecordWindowMs;
    });
    if (next != after.end())
        *next = milliseconds;
    else
    {
        after.push_back(milliseconds);
        std::sort(after.begin(), after.end());
    }
    _timeline.SetSetTimes(after);
    _recordBaseTimes = after;
    _resumeTime = milliseconds + 1;
    _undo.AddUndo(std::make_unique<UAAddSetTime>(&_timeline, before, after));
}

bool MusicSync::RecordAtMusicPosition()
{
    if (_lockSets || !_timeline.IsRecordingSetTimes())
        return false;
    RecordSetTime(static_cast<int>(_clock.Tell()));
    if (_timeline.GetNumberOfSetTimes() == 1)
        prv_ShowFirstFlag();
    CalculateFlagPositions();
    return true;
}

void MusicSync::Play()
{
    _timeline.SetRecordingSetTimes(true);
    // The position is read before the start and sought again after it, so playback goes on from
    // here wherever Play itself begins.
    _resumeTime = _lastIdleTime = static_cast<int>(_clock.Tell());
    _recordBaseTimes = _timeline.GetSetTimes();
    _clock.Play();
    _clock.Seek(_resumeTime);
}

void MusicSync::Stop()
{
    // The clock's Stop rewinds, so the position has to be read first and restored afterwards.
    _resumeTime = static_cast<int>(_clock.Tell());
    _clock.Stop();
    _clock.Seek(_resumeTime);
    if (_timeline.IsRecordingSetTimes())
    {
        _timeline.ApplySetTimes();
        CalculateFlagPositions();
    }
}

void MusicSync::DeSync()
{
    EndCrunch();
    _undo.AddUndo(std::make_unique<UADeSyncMusic>(&_timeline));
    _clock.Stop();
    // The tempi come from the recorded times, so this must run before the times are cleared.
    _timeline.ApplySetTimes();
    _timeline.SetSetTimes({});
    _timeline.SetUseMusicTempo(false);
    CalculateFlagPositions();
}

bool MusicSync::CanDeSync() const
{
    return _timeline.IsUsingMusicTempo();
}

void MusicSync::MoveToStart()
{
    std::vector<int> times = _timeline.GetSetTimes();
    if (times.empty())
        times.push_back(0);
    else
    {
        times[0] = 0;
        // Each early time moves later to the next multiple of three seconds, until one already
        // lies beyond its slot. For example 1200, 2000, 5000, 20000 becomes 0, 3000, 6000, 20000.
        // The order is kept, because the first untouched time is later than the slot it was
        // compared with.
        int packed = kMoveSpacingMs;
        for (std::size_t i = 1; i < times.size() && times[i] <= packed; ++i, packed += kMoveSpacingMs)
            times[i] = packed;
    }
    _timeline.SetSetTimes(times);
    CalculateFlagPositions();
}

bool MusicSync::DeleteSelectedFlags()
{
    const std::vector<int> before = _timeline.GetSetTimes();
    if (_selectedFlags.empty() || _selectedFlags.size() == before.size())
        return false;
    EndCrunch();
    std::vector<int> after = before;
    // Erasing from the highest index down keeps the remaining indices valid. The range check skips
    // indices left over from a longer list, for instance after an undo.
    for (auto index = _selectedFlags.rbegin(); index != _selectedFlags.rend(); ++index)
        if (*index >= 0 && *index < static_cast<int>(after.size()))
            after.erase(after.begin() + *index);
    _timeline.SetSetTimes(after);
    _timeline.ApplySetTimes();
    CalculateFlagPositions();
    _timeline.CalculateSetAndCount();
    _timeline.UpdatePlaybackRange();
    _undo.AddUndo(std::make_unique<UARemoveSetTime>(&_timeline, before, after));
    // The indices would now point at different flags.
    _selectedFlags.clear();
    return true;
}

void MusicSync::Undo()
{
    EndCrunch();
    _undo.Undo();
    CalculateFlagPositions();
}

void MusicSync::Redo()
{
    EndCrunch();
    _undo.Redo();
    CalculateFlagPositions();
}

// ---------------------------------------------------------------- crunch

bool MusicSync::Idle()
{
    if (!_clock.IsPlaying())
    {
        EndCrunch();
        return false;
    }
    _lastIdleTime = static_cast<int>(_clock.Tell());
    // CrunchTime comes first in the condition so that it runs on every pass; only the first change
    // of a period adds an undo action.
    if (CrunchTime() && !_crunchPending)
    {
        _crunchPending = true;
        auto crunch = std::make_unique<UACrunchTime>(&_timeline, _recordBaseTimes);
        _crunchAction = crunch.get();
        _undo.AddUndo(std::move(crunch));
    }
    CalculateFlagPositions();
    return true;
}

void MusicSync::EndCrunch()
{
    if (!_crunchPending)
        return;
    // _crunchAction is a borrowed pointer into the undo stack, valid only while the period is
    // open, so it is dropped as soon as the final times are handed over.
    _crunchPending = false;
    // The action now knows what redo gives back; the stack keeps it.
    _crunchAction->SetShiftedTimes(_timeline.GetSetTimes());
    _crunchAction = nullptr;
}

// A recorded flag not yet re-recorded eases ahead of the playhead as it
// nears, faster the closer it gets; the flags after it keep their spacing.
bool MusicSync::CrunchTime()
{
    std::vector<int> times = _timeline.GetSetTimes();
    if (_lockSets || times.empty() || _recordBaseTimes.empty())
        return false;
    const long long now = _clock.Tell();
    const auto due = std::find_if(times.begin(), times.end(), [now](int t) {
        return t - now > 0 && t - now <= kCrunchZoneMs;
    });
    // Times and base times are paired by index, so a due flag without a base time cannot be eased.
    const std::size_t k = static_cast<std::size_t>(due - times.begin());
    if (due == times.end() || k >= _recordBaseTimes.size())
        return false;
    const std::size_t n = std::min(times.size(), _recordBaseTimes.size());
    bool changed = false;
    bool first = true;
    for (std::size_t j = k; j < n; ++j)
    {
        if (times[j] < now)
            continue;
        const long long orig = _recordBaseTimes[j];
        const long long d = orig - now;
        long long raw = times[j];
        if (d <= kCrunchZoneMs && d > -1000)
        {
            // p grows from 0, when the playhead is two seconds before the base time, to 2000 when
            // it reaches it. The push grows with its cube: one second before a base time of 11000,
            // p is 1000 and raw is 11019; at the base time it would be 11155. Starting from the
            // base time rather than the current one keeps repeated passes from adding up.
            const long long p = now - orig + kCrunchZoneMs;
            const double share = static_cast<double>(p) / 6000.0;
            raw = static_cast<long long>(orig + share * share * static_cast<double>(p) * 0.7);
            wxLogStatus("playbackTimeInZone: %ld, originalSetTime: %ld, rawSetTime: %ld", static_cast<long>(p),
                        static_cast<long>(orig), static_cast<long>(raw));
        }
        long long value = std::max(raw, now + kCrunchLeadMs);
        // Spacing is measured from the already updated neighbour, so a push ripples onwards. With
        // now at 10000 and base times 10100 and 10300, the first flag goes to 10233 and the second
        // to 10733. The first due flag is exempt, so it may lie closer to the flag before it.
        if (!first)
            value = std::max(value, static_cast<long long>(times[j - 1]) + kCrunchSpacingMs);
        first = false;
        if (value != times[j])
        {
            times[j] = static_cast<int>(value);
            changed = true;
        }
    }
    if (changed)
        _timeline.SetSetTimes(times);
    return changed;
}

// ---------------------------------------------------------------- the strip

int MusicSync::PixelToMilliseconds(int x) const
{
    // Points at or left of the music's start give 0, so no negative time comes out. Otherwise this
    // inverts the flag position formula: with zoom 0.5 and left offset 25, x = 125 gives 5000 ms.
    if (_zoom == 0.0 || x <= _leftOffset)
        return 0;
    const float unzoomed = (static_cast<float>(x) - static_cast<float>(_leftOffset)) * 25.0f;
    return static_cast<int>(unzoomed / _zoom);
}

int MusicSync::PixelToUnzoomed(int x) const
{
    if (_zoom == 0.0)
        return 0;
    // Unlike the conversion to milliseconds, this may be negative left of the strip's start, which
    // zooming about such a point needs.
    return static_cast<int>((x - _leftOffset) / _zoom);
}

void MusicSync::AnchorUnzoomedAt(int unzoomed, int x)
{
    const int zoomed = static_cast<int>(unzoomed * _zoom);
    // The cap wins over the anchor: near the music's start the point may end up left of x.
    _leftOffset = std::min(static_cast<int>(static_cast<float>(x) - static_cast<float>(zoomed)), kMaxLeftOffset);
}

void MusicSync::CalculateFlagPositions()
{
    const bool music = _timeline.IsUsingMusicTempo();
    _flagPositions.clear();
    for (int t : _timeline.GetSetTimes())
        _flagPositions.push_back(music ? static_cast<int>(t * _zoom / 25.0 + _leftOffset) : _leftOffset);
}

void MusicSync::UpdatePlayheadPosition()
{
    const double x = static_cast<float>(_clock.Tell()) * _zoom / 25.0 + _leftOffset;
    // Half the rectangle's width of 10, so that its middle marks the position.
    _playheadRect.x = static_cast<int>(x) - 5;
}

void MusicSync::Zoom(float steps, bool ctrlOnly, int x)
{
    // This must be read with the old zoom. With zoom 0.5 and left offset 25, x = 125 is unzoomed
    // 200; two steps make the zoom 0.55, and the left offset becomes 125 - 110 = 15, which keeps
    // the point in place.
    const int unzoomed = PixelToUnzoomed(x);
    const float factor = 1.0f + steps * 0.05f * (ctrlOnly ? 2.0f : 1.0f);
    // The clamp also catches a factor of zero or less, which 20 steps down would give.
    _zoom = std::clamp(_zoom * factor, kMinZoom, kMaxZoom);
    AnchorUnzoomedAt(unzoomed, x);
    CalculateFlagPositions();
}

void MusicSync::Pan(const wxPoint& point)
{
    _leftOffset = std::min(kMaxLeftOffset, point.x + _leftOffset - _lastMousePoint.x);
    // The point advances even when the scroll is capped, so dragging back takes effect at once.
    _lastMousePoint = point;
    CalculateFlagPositions();
}

void MusicSync::ScrollToPlayhead(int width, bool panning)
{
    if (panning || width == 0)
        return;
    // Scrolling starts only past 80 % or off the left edge. At width 1000, a playhead at 850
    // scrolls by 50 to land on 800, and one at -100 is brought to 200 unless the cap stops it. It
    // works from the stored rectangle, so the playhead position must be current, and positions
    // need recalculating afterwards.
    const float r = static_cast<float>(_playheadRect.x) / static_cast<float>(width);
    if (r > 0.8f)
        _leftOffset -= _playheadRect.x - static_cast<int>(0.8 * width);
    else if (r < 0.0f)
        _leftOffset = std::min(_leftOffset + static_cast<int>(0.2 * width) - _playheadRect.x, kMaxLeftOffset);
}

void MusicSync::LeftDown(const wxPoint& point, bool ctrl, int stripTop)
{
    _lastMousePoint = point;
    if (point.y < stripTop)
        return;
    for (std::size_t i = 0; i < _flagPositions.size(); ++i)
    {
        const int flagX = _flagPositions[i];
        // Where flags overlap, the earliest set is grabbed.
        if (!TimelineModel::GetFlagRect(flagX, true, stripTop).Contains(point))
            continue;
        // Drag steps compare the flag's left edge with the last one, so the
        // grab offset is no movement.
        _lastMousePoint.x = flagX;
        _dragStartLeftOffset = _leftOffset;
        _flagGrabOffset = point.x - flagX;
        _flagDragTime = _timeline.GetSetTime(static_cast<int>(i) + 1);
        _mode = Mode::kFlag;
        _draggedSet = static_cast<int>(i) + 1;
        prv_SelectFlag(static_cast<int>(i), ctrl);
        // Added once at the press, before any time changes, so the whole drag is a single undo
        // step.
        _undo.AddUndo(std::make_unique<UAMoveSetFlag>(&_timeline, static_cast<int>(i)));
        return;
    }
    _selectedFlags.clear();
    _mode = Mode::kPlayhead;
    _playheadRect.x = point.x;
    _resumeTime = PixelToMilliseconds(point.x);
    _clock.Seek(_resumeTime);
}

void MusicSync::prv_SelectFlag(int index, bool ctrl)
{
    if (ctrl)
    {
        // erase returns 0 when the flag was not selected, and then it is added.
        if (!_selectedFlags.erase(index))
            _selectedFlags.insert(index);
    }
    else if (_selectedFlags.size() == 1 && *_selectedFlags.begin() == index)
        _selectedFlags.clear();
    else
        _selectedFlags = {index};
}

void MusicSync::LeftDrag(const wxPoint& point)
{
    if (_mode == Mode::kPlayhead)
    {
        _lastMousePoint = point;
        _playheadRect.x = point.x;
        _resumeTime = PixelToMilliseconds(point.x);
        _clock.Seek(_resumeTime);
    }
    else if (_mode == Mode::kFlag)
        prv_DragSetFlag(point);
}

void MusicSync::prv_DragSetFlag(const wxPoint& point)
{
    const int x = point.x - _flagGrabOffset;
    const int delta = x - _lastMousePoint.x;
    _lastMousePoint = wxPoint(x, point.y);
    const int a = _draggedSet;
    const std::vector<int>& times = _timeline.GetSetTimes();
    if (a < 1 || a > static_cast<int>(times.size()))
        return;
    if (a == 1)
        prv_DragFirstFlag(x, delta);
    else
    {
        int time = PixelToMilliseconds(x);
        const int previous = times[static_cast<std::size_t>(a - 2)];
        // For the last flag this value lies just far enough ahead that the limit below has no
        // effect.
        const int next = a == static_cast<int>(times.size()) ? time + kFlagSpacingMs + 1 : times[static_cast<std::size_t>(a)];
        if (!_alignFollowing)
            time = std::min(time, next - kFlagSpacingMs);
        // Applied last, so the previous flag wins when the gap is too small for both limits:
        // between 4000 and 4800, a flag ends up at 4500. Between 4000 and 6000 it stays within
        // 4500 and 5500, or has no upper limit when the following flags move along.
        time = std::max(time, previous + kFlagSpacingMs);
        _timeline.SetSetTime(a, time);
        // The shift is old time minus new time for this step alone, which is why _flagDragTime is
        // updated after every step.
        _timeline.ShiftSetTimes(a, _flagDragTime - time, _alignFollowing);
        _timeline.CalculateTempoForSet(a - 1);
        if (!_alignFollowing)
            _timeline.CalculateTempoForSet(a);
        _flagDragTime = time;
    }
    CalculateFlagPositions();
}

// The first flag stays under the pointer while the music and the other
// flags slide the other way.
void MusicSync::prv_DragFirstFlag(int x, int delta)
{
    const int leftOffset = _leftOffset;
    // The pointer is converted with the scroll of the press, because the current one has already
    // moved with earlier steps. With zoom 0.5, left offset 25 and a flag of 1000 ms at x = 45,
    // dragging to 55 gives 1500 ms and left offset 15, so the flag is still drawn at 45 and the
    // others slide left by 10.
    _leftOffset = _dragStartLeftOffset;
    float time = static_cast<float>(PixelToMilliseconds(x));
    _leftOffset = leftOffset - delta;
    _timeline.SetLeftOffset(_timeline.GetLeftOffset() - delta);
    const std::vector<int>& times = _timeline.GetSetTimes();
    const float next = times.size() == 1 ? time + kFlagSpacingMs + 1 : static_cast<float>(times[1]);
    time = std::min(time, next - kFlagSpacingMs);
    _timeline.SetSetTime(1, static_cast<int>(time));
    _timeline.ShiftSetTimes(1, static_cast<int>(static_cast<float>(_flagDragTime) - time), _alignFollowing);
    _timeline.CalculateTempoForSet(1);
    if (!_alignFollowing)
        _timeline.CalculateTempoForSet(2);
    _flagDragTime = static_cast<int>(time);
}
