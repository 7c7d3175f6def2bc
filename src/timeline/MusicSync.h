#pragma once
// What the "Record Set Locations" dialog does, without its window: recording
// set times against the music with the space bar, pushing flags that the
// playhead runs into ahead of it (crunch), moving, deleting and de-syncing
// set times, and its strip's own zoom, scroll, conversions and flag drags.
// Every change is written into the timeline's set times at once and
// recorded on the dialog's private undo stacks.
//
// Strip time 0 is the start of the music; x = ms × zoom / 25 + leftOffset.

#include "undo/UndoSingleton.h"

#include <wx/gdicmn.h>

#include <set>
#include <vector>

class MusicClock;
class TimelineModel;
class UACrunchTime;

class MusicSync
{
public:
    // The strip's scroll never passes this after a pan, a zoom or a scroll.
    static constexpr int kMaxLeftOffset = 25;
    static constexpr double kMinZoom = 0.03;
    static constexpr double kMaxZoom = 10.0;

    MusicSync(TimelineModel& timeline, MusicClock& clock);

    // The dialog opens: a drill without set times gets one at the start of
    // the music; the recorded times take effect.
    void Open();

    // ------------------------------------------------------------ recording
    // A time within 1.5 s before the next recorded one replaces it (the
    // press re-records it); otherwise the time is added in order.
    void RecordSetTime(int milliseconds);
    // The space bar: records at the music's position while recording and
    // not locked; false when the key is not used.
    bool RecordAtMusicPosition();
    void Play();
    // Stops keeping the position; a recording takes effect.
    void Stop();
    // The recorded times give the sets their tempi, then the drill leaves
    // the music.
    void DeSync();
    // Moves the first set time to the music's start and packs the early
    // ones after it, three seconds apart.
    void MoveToStart();
    // Deletes the selected flags' times, never all of them; false when
    // nothing was deleted.
    bool DeleteSelectedFlags();
    void Undo();
    void Redo();
    // One idle pass while the music plays: pushes flags ahead of the
    // playhead; a crunch period costs one undo step. Without music playing
    // the crunch period ends and false is returned.
    bool Idle();
    // Pushes recorded flags that are due within two seconds ahead of the
    // playhead; true when a time changed.
    bool CrunchTime();
    void EndCrunch();

    // ------------------------------------------------------------ the strip
    int PixelToMilliseconds(int x) const;
    int PixelToUnzoomed(int x) const;
    // Scrolls so that the unzoomed x lies at the strip x.
    void AnchorUnzoomedAt(int unzoomed, int x);
    void CalculateFlagPositions();
    void UpdatePlayheadPosition();
    // Zooms by `steps` wheel notches about x; Ctrl alone doubles the step.
    void Zoom(float steps, bool ctrlOnly, int x);
    // A left press at the point; stripTop is the strip's first row. A flag
    // is grabbed and selected (Ctrl toggles it); elsewhere the music seeks.
    void LeftDown(const wxPoint& point, bool ctrl, int stripTop);
    // A left drag: the playhead or the grabbed flag follows.
    void LeftDrag(const wxPoint& point);
    void LeftUp() { _mode = Mode::kNone; }
    void RightDown(const wxPoint& point) { _lastMousePoint = point; }
    // A right drag pans the strip.
    void Pan(const wxPoint& point);
    // Keeps the playhead between 20 % and 80 % of the width while playing.
    void ScrollToPlayhead(int width, bool panning);

    // ------------------------------------------------------------ state
    bool CanUndo() const { return _undo.HasUndo(); }
    bool CanRedo() const { return _undo.HasRedo(); }
    bool CanDeSync() const;
    bool CanDeleteFlag() const { return !_selectedFlags.empty(); }
    void SetLockSets(bool lock) { _lockSets = lock; }
    bool IsLockSets() const { return _lockSets; }
    void SetAlignFollowing(bool align) { _alignFollowing = align; }
    double GetZoom() const { return _zoom; }
    int GetLeftOffset() const { return _leftOffset; }
    void SetLeftOffset(int x) { _leftOffset = x; }
    const std::vector<int>& GetFlagPositions() const { return _flagPositions; }
    const std::set<int>& GetSelectedFlags() const { return _selectedFlags; }
    const wxRect& GetPlayheadRect() const { return _playheadRect; }
    int GetResumeTime() const { return _resumeTime; }
    MusicClock& GetClock() { return _clock; }

private:
    enum class Mode
    {
        kNone,
        kPlayhead,
        kFlag,
    };

    void prv_SelectFlag(int index, bool ctrl);
    void prv_DragSetFlag(const wxPoint& point);
    void prv_DragFirstFlag(int x, int delta);
    // The first recorded time sits at the strip's start.
    void prv_ShowFirstFlag();

    TimelineModel& _timeline;
    MusicClock& _clock;
    UndoSingleton _undo;
    double _zoom = 0.5;
    int _leftOffset = kMaxLeftOffset;
    wxPoint _lastMousePoint;
    int _dragStartLeftOffset = 0;
    int _flagGrabOffset = 0;
    wxRect _playheadRect{kMaxLeftOffset + 15, 0, 10, 8};
    bool _crunchPending = false;
    UACrunchTime* _crunchAction = nullptr;
    std::vector<int> _recordBaseTimes;
    int _flagDragTime = 0;
    int _resumeTime = 0;
    int _lastIdleTime = 0;
    std::vector<int> _flagPositions;
    int _draggedSet = 0;
    std::set<int> _selectedFlags;
    bool _lockSets = false;
    bool _alignFollowing = false;
    Mode _mode = Mode::kNone;
};
