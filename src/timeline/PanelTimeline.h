#pragma once
// The timeline panel, in the least form the set list needs: the recorded set
// times with the tempo derived from them, and the notifications the set list
// sends when the position or the structure of the drill changes. The panel's
// window, drawing and playback controls are built on top of this later; the
// notifications are virtual so that a test can watch them.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/DrillTimeRange.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <atomic>
#include <utility>
#include <vector>

class PanelTimeline
{
public:
    PanelTimeline() = default;
    virtual ~PanelTimeline() = default;
    PanelTimeline(const PanelTimeline&) = delete;
    PanelTimeline& operator=(const PanelTimeline&) = delete;

    // The time in milliseconds of a count of a set, from the recorded set
    // times when music tempo is used, else from the tempi of the sets.
    virtual int GetTimeForSetAndCount(int set, int count) const;
    virtual int GetPlayheadTime() const { return _playheadTime; }
    virtual void SetPlayhead(int set, int count);
    virtual void ScrollToPlayhead() {}
    virtual void CalculateSetAndCount() {}
    virtual void UpdatePlaybackRange();
    const DrillTimeRange& GetPlaybackRange() const { return _playbackRange; }
    void SetPlaybackRange(const DrillTimeRange& range) { _playbackRange = range; }
    // The span of sets the multi-set tools act on.
    DrillTimeRange& GetToolRange() { return _toolRange; }
    const DrillTimeRange& GetToolRange() const { return _toolRange; }
    // Keeps a copy of the playback range while the position is moved, and
    // restores it.
    void PushPlaybackRange() { _rangeStack.push_back(_playbackRange); }
    void PopPlaybackRange();
    virtual void OnPlaybackStarted() {}
    virtual void OnPlaybackStopped() {}
    // The playback buttons: loop, metronome clicks, accents on subset starts.
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    // The metronome thread reads the switch at every click.
    bool IsMetronomeOn() const { return _metronomeOn.load(); }
    void SetMetronomeOn(bool on) { _metronomeOn.store(on); }
    bool UseAccents() const { return _useAccents; }
    void SetUseAccents(bool use) { _useAccents = use; }
    // The focus toggles: 0 the primary focus, 1 the secondary; a focus
    // marker is drawn only while its toggle is on. Other indices are off.
    bool IsFocusShown(int index) const { return index >= 0 && index < 2 && _focusShown[index]; }
    void SetFocusShown(int index, bool shown)
    {
        if (index >= 0 && index < 2)
            _focusShown[index] = shown;
    }

    // Music tempo is on and at least one set time is recorded.
    bool IsUsingMusicTempo() const { return _useMusicTempo && !_setTimes.empty(); }
    void SetUseMusicTempo(bool use) { _useMusicTempo = use; }
    // The set's tempo from the recorded times of it and the next set.
    virtual void CalculateTempoForSet(int set);
    virtual void CalculateTempoForAllSets();

    // The recorded time of set n (from 1), or appended when n is one past
    // the recorded times; other numbers are ignored.
    void SetSetTime(int set, int milliseconds);
    int GetSetTime(int set) const;
    int GetNumberOfSetTimes() const { return static_cast<int>(_setTimes.size()); }
    // With music tempo, a recorded time at the set index for that set and
    // count (counts from 1 here).
    virtual void InsertSetTimeAtCount(int set, int count);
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

    // The raw music-tempo switch, also while no set time is recorded.
    bool GetUseMusicTempo() const { return _useMusicTempo; }
    bool IsRecordingSetTimes() const { return _recordingSetTimes; }
    void SetRecordingSetTimes(bool recording) { _recordingSetTimes = recording; }
    // The horizontal scale of the timeline.
    const std::pair<double, double>& GetZoom() const { return _zoom; }
    void SetZoom(const std::pair<double, double>& zoom) { _zoom = zoom; }
    // The pixel position of each set flag.
    const std::vector<int>& GetSetFlagPositions() const { return _setFlagPositions; }
    void SetSetFlagPositions(const std::vector<int>& positions) { _setFlagPositions = positions; }

    // Forgets the set times, the music tempo flag and the music.
    virtual void Reset();

    // The music of the drill: a file path and where in it the drill starts.
    bool HasMusic() const { return !_musicPath.empty(); }
    const wxString& GetMusicPath() const { return _musicPath; }
    int GetMusicStart() const { return _musicStart; }
    void SetMusic(const wxString& path, int startMilliseconds);

    // The music part of the drill file: has-music flag, the path when there
    // is music, the start in milliseconds. Old drill files keep it outside
    // the timeline's own body, so it is read on its own there.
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
    std::vector<int> _setTimes;
    bool _useMusicTempo = false;
    bool _recordingSetTimes = false;
    std::pair<double, double> _zoom{0.5, 1.0};
    std::vector<int> _setFlagPositions;
    int _playheadTime = 0;
    DrillTimeRange _playbackRange;
    DrillTimeRange _toolRange;
    std::vector<DrillTimeRange> _rangeStack;
    bool _looping = false;
    std::atomic<bool> _metronomeOn{false};
    bool _useAccents = false;
    bool _focusShown[2] = {true, true};
    wxString _musicPath;
    int _musicStart = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(PanelTimeline, 2)
