#include "timeline/TimelineModel.h"

#include "core/Archives.h"
#include "core/StoredPath.h"
#include "core/wxStringBoostSerialization.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"

#include <wx/log.h>

#include <algorithm>
#include <utility>

int TimelineModel::GetTimeForSetAndCount(int set, int count) const
{
    DrillSetListSingleton& setList = GetDrillSetList();
    if (!IsUsingMusicTempo())
    {
        // Without recorded times the sets follow one another at their tempi.
        double ms = 0.0;
        for (int s = 1; s < set && s < setList.GetNumberOfSets(); ++s)
        {
            const float tempo = setList.GetTempo(s);
            ms += tempo > 0.0f ? setList.GetCountsForSet(s) * 60000.0 / tempo : 0.0;
        }
        const float tempo = setList.GetTempo(set);
        if (set < setList.GetNumberOfSets() && tempo > 0.0f)
            ms += count * 60000.0 / tempo;
        return static_cast<int>(ms);
    }
    const int n = GetNumberOfSetTimes();
    if (set < 1 || set > n)
        return _setTimes.empty() ? 0 : _setTimes.back();
    if (count == 1)
        return _setTimes[set - 1];
    if (set == 1 && count == 0)
    {
        const int counts = setList.GetCountsForSet(1);
        const int oneCount = n > 1 && counts > 0 ? static_cast<int>((_setTimes[1] - _setTimes[0]) / double(counts)) : 0;
        return _setTimes[0] - oneCount;
    }
    if (count == 0)
    {
        --set;
        count = setList.GetCountsForSet(set);
    }
    const int counts = setList.GetCountsForSet(set);
    // A set without a following time has nothing to interpolate towards.
    if (counts <= 0 || set >= n)
        return _setTimes[set - 1];
    return _setTimes[set - 1] + static_cast<int>(float(_setTimes[set] - _setTimes[set - 1]) * float(count - 1) / float(counts));
}

void TimelineModel::SetPlayhead(int set, int count)
{
    _playheadTime = GetTimeForSetAndCount(set, count);
    UpdatePlaybackRange();
}

void TimelineModel::UpdatePlaybackRange()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const int set = setList.GetCurrentSet();
    _playbackRange.SetStart(DrillTime(set, 0, 0));
    _playbackRange.SetEnd(DrillTime(set + 1 <= setList.GetNumberOfSets() ? set + 1 : set, 0, 0));
}

void TimelineModel::CalculateTempoForSet(int set)
{
    if (set < 1)
    {
        wxLogError("PanelTimeline::CalculateTempoForSet(set=%i) set is too low.", set);
        return;
    }
    const int n = GetNumberOfSetTimes();
    if (set > n || n <= 1)
    {
        wxLogWarning("PanelTimeline::CalculateTempoForSet(set=%i) set is out of bounds", set);
        return;
    }
    DrillSetListSingleton& setList = GetDrillSetList();
    const int interval = set == n ? _setTimes[set - 1] - _setTimes[set - 2] : _setTimes[set] - _setTimes[set - 1];
    const int counts = setList.GetCountsForSet(set == n ? set - 1 : set);
    float tempo = 160.0f;
    if (interval != 0 && counts > 0)
    {
        const int msPerCount = static_cast<int>(float(interval) / float(counts));
        tempo = msPerCount == 0 ? 300.0f : 60.0f / float(msPerCount) * 1000.0f;
    }
    setList.SetTempo(tempo, set);
}

void TimelineModel::CalculateTempoForAllSets()
{
    if (!IsUsingMusicTempo())
        return;
    for (int set = 1; set <= GetDrillSetList().GetNumberOfSets(); ++set)
        CalculateTempoForSet(set);
}

void TimelineModel::SetSetTime(int set, int milliseconds)
{
    if (set >= 1 && set <= GetNumberOfSetTimes())
        _setTimes[set - 1] = milliseconds;
    else if (set == GetNumberOfSetTimes() + 1)
        _setTimes.push_back(milliseconds);
}

int TimelineModel::GetSetTime(int set) const
{
    return set >= 1 && set <= GetNumberOfSetTimes() ? _setTimes[set - 1] : 0;
}

void TimelineModel::InsertSetTimeAtCount(int set, int count)
{
    if (!IsUsingMusicTempo())
        return;
    const int time = GetTimeForSetAndCount(set, count);
    if (set >= GetNumberOfSetTimes())
        _setTimes.push_back(time);
    else
        _setTimes.insert(_setTimes.begin() + std::max(set, 0), time);
}

void TimelineModel::RemoveSetTime(int set)
{
    if (set < 1 || set > GetNumberOfSetTimes())
        return;
    _setTimes.erase(_setTimes.begin() + (set - 1));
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
    const int previous = index - 1 < GetNumberOfSetTimes() ? _setTimes[index - 1] : _setTimes.back();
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
    _useMusicTempo = !_setTimes.empty();
    if (_useMusicTempo)
        _musicStart = 0;
    CalculateTempoForAllSets();
}

void TimelineModel::PopPlaybackRange()
{
    if (_rangeStack.empty())
        return;
    _playbackRange = _rangeStack.back();
    _rangeStack.pop_back();
}
void TimelineModel::Reset()
{
    _setTimes.clear();
    _useMusicTempo = false;
    _recordingSetTimes = false;
    _zoom = {0.5, 1.0};
    _setFlagPositions.clear();
    _playheadTime = 0;
    _musicPath.clear();
    _musicStart = 0;
}

void TimelineModel::SwapContents(TimelineModel& other)
{
    _setTimes.swap(other._setTimes);
    std::swap(_useMusicTempo, other._useMusicTempo);
    std::swap(_recordingSetTimes, other._recordingSetTimes);
    std::swap(_zoom, other._zoom);
    _setFlagPositions.swap(other._setFlagPositions);
    std::swap(_playheadTime, other._playheadTime);
    _musicPath.swap(other._musicPath);
    std::swap(_musicStart, other._musicStart);
}

void TimelineModel::SetMusic(const wxString& path, int startMilliseconds)
{
    _musicPath = path;
    _musicStart = startMilliseconds;
}

// ---------------------------------------------------------------- archive

namespace
{
// Set times are one per set; a drill holds at most a few hundred sets.
constexpr std::size_t kMaxSetTimes = 100000;

template <class Archive>
std::vector<int> LoadIntVector(Archive& ar, const char* what)
{
    const std::size_t count = srd::archive::LoadCollectionHeader(ar, what, kMaxSetTimes);
    std::vector<int> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        int value = 0;
        ar >> value;
        values.push_back(value);
    }
    return values;
}
} // namespace

template <class Archive>
void TimelineModel::SaveMusic(Archive& ar) const
{
    const bool hasMusic = HasMusic();
    ar << hasMusic;
    if (hasMusic)
        ar << _musicPath;
    ar << _musicStart;
}

template <class Archive>
void TimelineModel::LoadMusic(Archive& ar, unsigned int)
{
    bool hasMusic = false;
    ar >> hasMusic;
    wxString path;
    if (hasMusic)
        ar >> path;
    int start = 0;
    ar >> start;
    _musicPath = path;
    _musicStart = start;
}

template <class Archive>
void TimelineModel::save(Archive& ar, const unsigned int) const
{
    ar << _useMusicTempo;
    ar << boost::serialization::collection_size_type(_setTimes.size());
    ar << boost::serialization::item_version_type(0);
    for (int time : _setTimes)
        ar << time;
    SaveMusic(ar);
}

template <class Archive>
void TimelineModel::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<TimelineModel>(version, "PanelTimeline");
    bool useMusicTempo = false;
    ar >> useMusicTempo;
    if (version < 2)
        LoadIntVector(ar, "PanelTimeline discarded list");
    std::vector<int> setTimes = LoadIntVector(ar, "PanelTimeline set times");
    if (version >= 1)
        LoadMusic(ar, version);
    _useMusicTempo = useMusicTempo;
    _setTimes.swap(setTimes);
}

template void TimelineModel::SaveMusic(srd::archive::OutputArchive&) const;
template void TimelineModel::LoadMusic(srd::archive::InputArchive&, unsigned int);
template void TimelineModel::save(srd::archive::OutputArchive&, const unsigned int) const;
template void TimelineModel::load(srd::archive::InputArchive&, const unsigned int);

// ---------------------------------------------------------------- JSON

void TimelineModel::EmitMusicJsonRapid(rapidjson::Value& parent, rapidjson::MemoryPoolAllocator<>& allocator,
                                       int firstSet, int lastSet, const wxString& baseFile) const
{
    if (!parent.IsObject())
        parent.SetObject();
    rapidjson::Value music(rapidjson::kObjectType);
    music.AddMember("useMusicTempo", _useMusicTempo, allocator);
    music.AddMember("musicStart", _musicStart, allocator);
    if (!_musicPath.empty())
    {
        const wxString path = baseFile.empty() ? _musicPath : MakeRelativePath(_musicPath, baseFile);
        const std::string text = path.utf8_string();
        music.AddMember("musicPath", rapidjson::Value(text.c_str(), allocator), allocator);
    }
    if (!_setTimes.empty())
    {
        rapidjson::Value times(rapidjson::kArrayType);
        const int last = std::min(lastSet, GetNumberOfSetTimes());
        for (int set = std::max(firstSet, 1); set <= last; ++set)
            times.PushBack(_setTimes[set - 1], allocator);
        music.AddMember("setTimes", times, allocator);
    }
    parent.AddMember("music", music, allocator);
}

void TimelineModel::ImportMusicJsonRapid(const rapidjson::Value& parent, const wxString& baseFile)
{
    if (!parent.IsObject())
        return;
    const auto found = parent.FindMember("music");
    if (found == parent.MemberEnd() || !found->value.IsObject())
        return;
    const rapidjson::Value& music = found->value;
    auto member = music.FindMember("useMusicTempo");
    if (member != music.MemberEnd() && member->value.IsBool())
        _useMusicTempo = member->value.GetBool();
    member = music.FindMember("musicStart");
    if (member != music.MemberEnd())
        _musicStart = member->value.IsInt() ? member->value.GetInt() : 0;
    member = music.FindMember("musicPath");
    if (member != music.MemberEnd() && member->value.IsString())
    {
        const wxString stored = wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
        wxString resolved;
        if (!baseFile.empty() && ProductionSegment::ResolveConfinedPath(stored, baseFile, true, resolved))
            _musicPath = resolved;
        else
        {
            wxLogWarning("PanelTimeline::ImportMusicJsonRapid music '%s' is not beside the package; not loaded", stored);
            _musicPath.clear();
        }
    }
    _setTimes.clear();
    member = music.FindMember("setTimes");
    if (member != music.MemberEnd() && member->value.IsArray())
    {
        // One time per set; a set list is bounded, and so is this.
        constexpr rapidjson::SizeType kMaxSetTimes = 100000;
        const rapidjson::SizeType count = std::min(member->value.Size(), kMaxSetTimes);
        _setTimes.reserve(count);
        for (rapidjson::SizeType i = 0; i < count; ++i)
            _setTimes.push_back(member->value[i].IsInt() ? member->value[i].GetInt() : 0);
    }
}
