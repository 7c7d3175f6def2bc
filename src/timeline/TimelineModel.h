#pragma once
// The drill's time model, without a window: the recorded set times with the
// tempo derived from them, the strip positions of every set flag, count and
// subset, the playhead, the zoom and scroll of the strip, the playback and
// tool ranges, the playback switches and the music settings. The timeline
// panel owns one and draws it; the set list, the performer list, the undo
// actions and the drill reader hold it. The notifications the set list sends
// when the position or the structure of the drill changes are virtual so
// that a test can watch them.
//
// Times are integer milliseconds; one strip pixel is 25 ms at zoom 1:
// x = ms × zoom / 25 + leftOffset. Every conversion keeps the precision and
// truncation order stated with it. All of it runs on the GUI thread, except
// the metronome switch, which the metronome thread reads.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/DrillTimeRange.h"

#include <rapidjson/document.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

class PerformanceEventRect;
class PerformanceEventTally;
class TimelineView;

class TimelineModel
{
public:
    // The strip x of time 0 after a reset.
    static constexpr int kDefaultLeftOffset = 25;

    // The strip's mode while markers of events are dragged.
    static constexpr int kEventDragMode = 1207;

    TimelineModel();
    virtual ~TimelineModel();
    TimelineModel(const TimelineModel&) = delete;
    TimelineModel& operator=(const TimelineModel&) = delete;

    // The strip that draws the model; null for none.
    void SetView(TimelineView* view) { _view = view; }

    // ------------------------------------------------------------ conversions
    int MillisecondsToPixel(long long milliseconds) const;
    int PixelToMilliseconds(int x) const;
    int PixelWidthToMilliseconds(int width) const;
    int PixelToUnzoomed(int x) const;
    // The time in milliseconds of a count of a set: under music tempo from
    // the recorded set times (sets after the last follow at their tempi),
    // else from the count positions on the strip.
    virtual int GetTimeForSetAndCount(int set, int count) const;
    virtual std::int64_t GetPlayheadTime() const { return _playheadTime; }
    // The x of the count position nearest to x, with its set, subset and
    // count within the subset.
    int FindClosestCountPos(int x, int& set, int& subset, int& count) const;
    // The running count index nearest to x.
    int FindClosestCountIndex(int x) const;
    int GetMaxLeftOffset() const;
    int GetHalfWidth() const;
    bool IsVisibleX(int x) const;
    // The rectangle of a set flag or a subset flag at x, to draw and to hit.
    static wxRect GetFlagRect(int x, bool isSetFlag, int extra);
    // Flags by index: 0 primary focus, 1 secondary focus, 2 metronome,
    // 3 accents, 4 loop, 5 spare; other indices are off.
    bool GetDisplayFlag(int index) const;

    // ------------------------------------------------------------ positions
    // Recomputes every strip position from the sets, tempi and set times,
    // then the playhead, the subsets' focus bars and the range markers.
    virtual void CalculateSetAndCount();
    // Gives each subset the span of its section for its focus bars.
    void MoveSectionHighlighters();
    virtual void SetPlayhead(int set, int count);
    // Scrolls the strip so that the playhead stays within its width.
    virtual void ScrollToPlayhead();
    // Scrolls so that the unzoomed x lies at the strip x (zooming about it).
    void AnchorUnzoomedAt(int unzoomed, int x);
    const std::vector<int>& GetSetFlagPositions() const { return _setFlagPositions; }
    void SetSetFlagPositions(const std::vector<int>& positions) { _setFlagPositions = positions; }
    const std::vector<int>& GetSubsetPositions() const { return _subsetPositions; }
    // Moves one subset's flag ahead of the next recalculation; an index
    // outside the subsets is ignored.
    void SetSubsetPosition(int index, int x)
    {
        if (index >= 0 && index < static_cast<int>(_subsetPositions.size()))
            _subsetPositions[static_cast<std::size_t>(index)] = x;
    }
    const std::vector<int>& GetCountPositions() const { return _countPositions; }
    const wxRect& GetPlayheadRect() const { return _playheadRect; }
    int GetLeftOffset() const { return _leftOffset.x; }
    void SetLeftOffset(int x) { _leftOffset.x = x; }
    // The horizontal scale of the timeline (the vertical one is kept only).
    const std::pair<double, double>& GetZoom() const { return _zoom; }
    void SetZoom(const std::pair<double, double>& zoom) { _zoom = zoom; }

    // ------------------------------------------------------------ ranges
    // The current playback range (the back one); callers write through it.
    DrillTimeRange& GetPlaybackRange() { return _playbackRanges.back(); }
    const DrillTimeRange& GetPlaybackRange() const { return _playbackRanges.back(); }
    void SetPlaybackRange(const DrillTimeRange& range) { _playbackRanges.back() = range; }
    // Pushes a copy of the current range, which the caller pops again.
    void PushPlaybackRange() { _playbackRanges.push_back(_playbackRanges.back()); }
    // Removes the current range while another is left.
    void PopPlaybackRange();
    // 0 the start, 1 the end; other numbers are an error.
    bool GetPlaybackRangeLock(int loc) const;
    void LockPlaybackRange(int loc, bool locked);
    // The current range follows the current position unless locked.
    virtual void UpdatePlaybackRange();
    // The ends of the tool range, then of the playback range, move to the
    // counts at which their subsets begin.
    void UpdateRangeCounts();
    void UpdatePlaybackRangeCounts();
    void PositionRangeMarkers(DrillTimeRange& range);
    DrillTimeRange& GetToolRange() { return _toolRange; }
    const DrillTimeRange& GetToolRange() const { return _toolRange; }
    // The strip's request to rebuild the event tallies before it draws.
    bool AreEventsDirty() const { return _eventsDirty; }
    void SetEventsDirty(bool dirty) { _eventsDirty = dirty; }

    // ------------------------------------------------------------ events
    // Tallies the events of the performers of interest at every count of
    // the set; removeFirst drops the set's tallies before.
    void BuildTalliesForSet(int set, bool removeFirst);
    // Rebuilds every tally when the strip asked for it.
    void RefreshEventTalliesIfDirty();
    void RemoveTalliesOfSet(int set);
    void ClearPerformanceEvents();
    void ClearSelectedEvents();
    void ClearDraggedEvents();
    // Places every marker in its row at its count.
    void CalculatePerformanceEventPositions();
    // Dragging the selected markers: x is the strip x of the mouse.
    void BeginEventDrag(int x);
    void MoveDraggedEvents(int x);
    // Moves the events to where their markers were dropped.
    void DropDraggedEvents();
    void SelectEvent(PerformanceEventRect* marker);
    void DeselectEvent(PerformanceEventRect* marker);
    // The first marker, tally by tally, whose rectangle holds the point.
    PerformanceEventRect* HitTestEvent(const wxPoint& point) const;
    // Deletes the events of the selected markers as one undo step (none
    // when nothing is selected) and asks for the markers to be rebuilt.
    void DeleteSelectedEvents();
    const std::vector<std::unique_ptr<PerformanceEventTally>>& GetEventTallies() const { return _eventTallies; }
    const std::vector<PerformanceEventRect*>& GetSelectedEvents() const { return _selectedEvents; }
    const std::vector<std::unique_ptr<PerformanceEventRect>>& GetDraggedEvents() const { return _draggedEvents; }
    int GetMouseMode() const { return _mouseMode; }

    // ------------------------------------------------------------ playback
    // The performer list's playback started or stopped; the view follows.
    virtual void OnPlaybackStarted();
    virtual void OnPlaybackStopped();
    bool IsLooping() const { return _loopPlayback; }
    void SetLoopPlayback(bool loop) { _loopPlayback = loop; }
    // The metronome thread reads the switch at every click.
    bool IsMetronomeOn() const { return _metronomeEnabled.load(); }
    void SetMetronomeOn(bool on) { _metronomeEnabled.store(on); }
    bool UseAccents() const { return _metronomeAccents; }
    void SetUseAccents(bool use) { _metronomeAccents = use; }
    // The focus toggles: 0 the primary focus, 1 the secondary; a focus
    // marker is drawn only while its toggle is on. Other indices are off.
    bool IsFocusShown(int index) const { return index >= 0 && index < 2 && _showFocus[index]; }
    void SetFocusShown(int index, bool shown)
    {
        if (index >= 0 && index < 2)
            _showFocus[index] = shown;
    }
    bool IsSnapToCount() const { return _snapToCount; }
    void SetSnapToCount(bool snap) { _snapToCount = snap; }
    bool IsTimelineUnlocked() const { return _timelineUnlocked; }
    // Locking the timeline keeps the set flags from being dragged.
    void SetTimelineLock(bool locked);

    // ------------------------------------------------------------ set times
    // Music tempo is on and at least one set time is recorded.
    bool IsUsingMusicTempo() const { return _useMusicTempo && !_setTimes.empty(); }
    void SetUseMusicTempo(bool use) { _useMusicTempo = use; }
    // The raw music-tempo switch, also while no set time is recorded.
    bool GetUseMusicTempo() const { return _useMusicTempo; }
    // The set's tempo from the recorded times of it and the next set.
    virtual void CalculateTempoForSet(int set);
    virtual void CalculateTempoForAllSets();
    // The recorded time of set n (from 1), or appended when n is one past
    // the recorded times; false for other numbers.
    bool SetSetTime(int set, int milliseconds);
    int GetSetTime(int set) const;
    int GetNumberOfSetTimes() const { return static_cast<int>(_setTimes.size()); }
    // Under music tempo, records the times of the sets after the last
    // recorded one, through the set (at most the last set), where their
    // flags stand: each after the one before at that set's tempo.
    void RecordSetTimesThrough(int set);
    // Under music tempo, InsertSetTime at the index with the time of that
    // set and count; false otherwise.
    virtual bool InsertSetTimeAtCount(int index, int count);
    virtual void RemoveSetTime(int set);
    // Only under music tempo: inserts the time at the index (from 0), at
    // least 100 ms after the entry before it; false, with a logged error,
    // otherwise.
    bool InsertSetTime(int index, int milliseconds);
    // A time before the first: 0 for none, -3000 before a single one, else
    // twice the first minus the second.
    void PrependSetTime();
    const std::vector<int>& GetSetTimes() const { return _setTimes; }
    void SetSetTimes(const std::vector<int>& times) { _setTimes = times; }
    // The recorded times take effect: recording ends, music tempo follows
    // whether times exist, the music starts at 0 and the tempi are derived.
    void ApplySetTimes();
    // Moves the set times from the index on earlier by delta when apply is
    // true, and recalculates in any case.
    void ShiftSetTimes(int fromIndex, int deltaMs, bool apply);
    bool IsRecordingSetTimes() const { return _recordingSetTimes; }
    // What a run of the set-time recorder may change: the set times, the
    // music tempo switch, the music start, the length of the count before
    // set 1 and the tempo of every set (derived from the times).
    struct MusicTimes
    {
        std::vector<int> setTimes;
        bool useMusicTempo = false;
        std::int64_t musicStart = 0;
        int defaultCountLength = 0;
        std::vector<float> tempi;
        bool operator==(const MusicTimes& other) const;
        bool operator!=(const MusicTimes& other) const { return !(*this == other); }
    };
    MusicTimes GetMusicTimes() const;
    // Puts all of them back and recalculates the strip.
    void SetMusicTimes(const MusicTimes& times);
    void SetRecordingSetTimes(bool recording) { _recordingSetTimes = recording; }
    int GetDefaultCountLength() const { return _defaultCountLength; }

    // Puts every setting back to a new drill's, music tempo off, and forgets
    // the set times, positions and the music path. The range locks stay.
    // The music player is left alone: a file is read into a fresh timeline
    // while the open drill's music plays on, and the player takes up the
    // drill's music once the drill is in place (TakeUpMusic).
    virtual void Reset();
    // Exchanges with the other timeline all that Reset forgets: a file is
    // read into the timeline while its own times wait aside in another.
    void SwapContents(TimelineModel& other);

    // ------------------------------------------------------------ music
    // The music of the drill: a file path and where in it the drill starts.
    bool HasMusic() const { return !_musicPath.empty(); }
    const wxString& GetMusicPath() const { return _musicPath; }
    std::int64_t GetMusicStart() const { return _musicStart; }
    void SetMusic(const wxString& path, std::int64_t startMilliseconds);
    // Finds the music file (beside the path, then by name in the user's
    // music folder, then by asking) and loads it into the music player,
    // where it becomes the drill's music; a file that cannot be opened is
    // reported and leaves the settings as they are.
    void LoadMusicFile(const wxString& path);
    // Loads the file into the music player and makes it the drill's music
    // (the start stays); false, with no music loaded, when the player cannot
    // read it. Without a sound output the user is told once that the music
    // plays silently.
    bool AttachMusic(const wxString& path);
    // The music player takes up the drill's music: loads it (as
    // LoadMusicFile) unless it is loaded already, or, for a drill without
    // music, lets the player's music go. Run once a drill is in place.
    void TakeUpMusic();
    // Music tempo off and the music player's file released.
    void UnloadMusic();

    // The music part of the drill file: has-music flag, the path when there
    // is music, the start in milliseconds; class versions before 2 keep one
    // more value ahead of the start. Old drill files keep it outside the
    // timeline's own body, so it is read on its own there, as version 0.
    template <class Archive>
    void SaveMusic(Archive& ar) const;
    template <class Archive>
    void LoadMusic(Archive& ar, unsigned int version);

    // Adds the object "music" to the parent (made an object first): the
    // music tempo flag, the music start, the music path (relative to the
    // folder of baseFile when one is given) and the set times of the sets
    // firstSet..lastSet.
    void EmitMusicJsonRapid(rapidjson::Value& parent, rapidjson::MemoryPoolAllocator<>& allocator, int firstSet,
                            int lastSet, const wxString& baseFile) const;
    // Reads the parent's "music" object; nothing changes without one. A
    // music path is taken only when it lies inside the folder of baseFile
    // or the user's content folder.
    void ImportMusicJsonRapid(const rapidjson::Value& parent, const wxString& baseFile);

private:
    // Under music tempo, the recorded time of a set, or for a set after the
    // last recorded one the time extrapolated from the tempi of the sets
    // between; never stored.
    int prv_SetTime(int set) const;
    // The running count index of a time, within the count positions.
    int prv_CountIndex(const DrillTime& time) const;
    void prv_Repaint(bool erase, bool now) const;
    int prv_StripWidth() const;
    // The x of the flag after set i (from 0) from the counts and tempo of
    // the set before: single-precision step, double-precision rest.
    int prv_ExtrapolatedFlag(int i, int previousCounts, float previousStep) const;
    void prv_CalculateCountPositions(int oneCount);
    void prv_ResetRanges();

    TimelineView* _view = nullptr;
    std::pair<double, double> _zoom{0.5, 1.0};
    wxPoint _leftOffset{kDefaultLeftOffset, 0};
    wxRect _playheadRect;
    wxRect _musicRect;
    std::int64_t _playheadTime = 0;
    std::int64_t _musicStart = 0;
    std::deque<DrillTimeRange> _playbackRanges;
    DrillTimeRange _toolRange;
    bool _useMusicTempo = false;
    bool _recordingSetTimes = false;
    bool _snapToCount = false;
    bool _timelineUnlocked = false;
    bool _showFocus[2] = {true, true};
    std::atomic<bool> _metronomeEnabled{false};
    bool _metronomeAccents = true;
    bool _loopPlayback = false;
    bool _spareFlag = false;
    int _defaultCountLength = 0;
    std::vector<int> _setFlagPositions;
    std::vector<int> _subsetPositions;
    std::vector<int> _countPositions;
    std::vector<int> _setTimes;
    bool _eventsDirty = false;
    wxString _musicPath;
    std::vector<std::unique_ptr<PerformanceEventTally>> _eventTallies;
    // Markers owned by their tallies.
    std::vector<PerformanceEventRect*> _selectedEvents;
    std::vector<std::unique_ptr<PerformanceEventRect>> _draggedEvents;
    int _eventDragStartIndex = 0;
    int _mouseMode = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(TimelineModel, 2)
