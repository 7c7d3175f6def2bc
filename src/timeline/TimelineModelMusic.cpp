/*
 * Ties the drill to its music file and stores the music settings and set times in archives and
 * JSON. SetMusic, the archive and the JSON import just fill in the members; TakeUpMusic later
 * makes the media player match them, through LoadMusicFile and AttachMusic. The player is shared,
 * so TakeUpMusic also empties it for a drill without music. Archive reading must follow the order
 * of writing exactly, with extra fields for older class versions, whereas JSON members are looked
 * up by name and may be absent.
 */
#include "core/SeamSlot.h"
#include "timeline/TimelineModel.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/Archives.h"
#include "core/StoredPath.h"
#include "core/wxStringBoostSerialization.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineView.h"

#include <wx/app.h>
#include <wx/window.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

// ---------------------------------------------------------------- music file

namespace
{
// The main window's media window, when it has one, hides once music is
// loaded and leaves the keyboard to the main window.
void HideMediaWindow()
{
    constexpr int kMediaWindowId = 207;
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxWindow* media = top ? top->FindWindow(kMediaWindowId) : nullptr;
    if (!media)
        return;
    // Focus is refused before the window hides and then handed to the main window, so key presses
    // don't go to a hidden window.
    media->SetCanFocus(false);
    media->Hide();
    top->SetFocus();
}
} // namespace

// Nothing is loaded here; the player follows when TakeUpMusic runs.
void TimelineModel::SetMusic(const wxString& path, std::int64_t startMilliseconds)
{
    _musicPath = path;
    _musicStart = startMilliseconds;
}

// The path is tried as given, then by file name in the music folder, and last through
// LocateMissingFile. When none gives a file the method returns without a message and leaves
// _musicPath alone; a file that is found but can't be loaded is logged and reported to the user.
void TimelineModel::LoadMusicFile(const wxString& path)
{
    if (path.empty())
        return;
    wxString file = path;
    srd::misc::NormalizePathSeparators(file);
    if (!wxFileName::FileExists(file))
    {
        // Moved with the user's content: the same name in the music folder.
        const wxString inMusicFolder = srd::misc::GetSrdMusicDir(true) + wxFileName(file).GetFullName();
        file = inMusicFolder;
        if (!wxFileName::FileExists(file) && !srd::misc::LocateMissingFile(file))
            return;
    }
    if (AttachMusic(file))
    {
        HideMediaWindow();
        return;
    }
    // The reason is asked from the player right after the failed load, before another load could
    // replace it.
    const wxString text = DrillMediaCtrl::GetInstance()->DescribeLoadFailure();
    wxLogError("PanelTimeline::LoadMusicFile: %s", text);
    SeamSlot<UserPrompts>::Get().Tell(text, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Stridera"));
}

bool TimelineModel::AttachMusic(const wxString& path)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    if (!player->Load(path))
        return false;
    // The player's form of the path is kept, not the caller's, so TakeUpMusic can compare it
    // through Holds. A failed load returns earlier and keeps the old path.
    _musicPath = player->GetPath();
    // A missing sound output is told to the user but doesn't count as a failure.
    if (player->TakeOutputMissingNotice())
        SeamSlot<UserPrompts>::Get().Tell(
            _("No sound output could be opened: the music is loaded and plays silently, in time with the drill."),
            wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Stridera"));
    return true;
}

void TimelineModel::TakeUpMusic()
{
    // Without this a player filled by another drill would go on holding that music.
    if (!HasMusic())
    {
        DrillMediaCtrl::UnloadMusic();
        return;
    }
    // Music the player already holds isn't loaded again, which would read the file once more for
    // nothing.
    if (!DrillMediaCtrl::GetInstance()->Holds(_musicPath))
        LoadMusicFile(_musicPath);
}

void TimelineModel::UnloadMusic()
{
    // The music's tempo can't lead once the music is gone.
    _useMusicTempo = false;
    DrillMediaCtrl::UnloadMusic();
}

// ---------------------------------------------------------------- archive

namespace
{
// Set times are one per set; a drill holds at most a few hundred sets.
constexpr std::size_t kMaxSetTimes = 100000;

template <class Archive>
std::vector<int> LoadIntVector(Archive& ar, const char* what)
{
    // The count comes from the file, so the limit goes along with the reading of the header, ahead
    // of the reserve that would ask for that much memory.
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
    // The path is written just when the flag is true; LoadMusic relies on the flag to know whether
    // a path follows.
    if (hasMusic)
        ar << _musicPath;
    // The file keeps the start as a 32-bit number.
    const int start = static_cast<int>(_musicStart);
    ar << start;
}

template <class Archive>
void TimelineModel::LoadMusic(Archive& ar, unsigned int version)
{
    bool hasMusic = false;
    ar >> hasMusic;
    wxString path;
    if (hasMusic)
        ar >> path;
    // Class versions before 2 keep a value of their own ahead of the start.
    if (version < 2)
    {
        int unused = 0;
        ar >> unused;
    }
    int start = 0;
    ar >> start;
    // Members are set after the last read, so a read that throws leaves the old music settings as
    // they were. An archive without music clears the path.
    _musicPath = path;
    _musicStart = start;
}

template <class Archive>
void TimelineModel::save(Archive& ar, const unsigned int) const
{
    ar << _useMusicTempo;
    // Count and item version come ahead of the values, the layout LoadIntVector expects on
    // reading.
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
    // The list is of no use now but must still be read, or the next read would start in the middle
    // of it. A version 0 file holds this list and the set times; version 1 adds the music with its
    // extra number; from version 2 both the list and that number are gone.
    if (version < 2)
        LoadIntVector(ar, "PanelTimeline discarded list");
    std::vector<int> setTimes = LoadIntVector(ar, "PanelTimeline set times");
    if (version >= 1)
        LoadMusic(ar, version);
    // Up to here the set times and the tempo flag sit in locals, so a failed read doesn't leave
    // them half changed.
    _useMusicTempo = useMusicTempo;
    _setTimes.swap(setTimes);
    // The music is loaded by whoever opens the drill, once the whole file
    // is read: a damaged file loads nothing.
    _leftOffset.x = kDefaultLeftOffset;
    // The range ends at the drill's last set, so the set list has to be in place before this
    // object is read. An empty list counts as one set.
    const int lastSet = std::max(GetDrillSetList().GetNumberOfSets(), 1);
    GetPlaybackRange().SetEnd(DrillTime(lastSet, 0, 0));
    LockPlaybackRange(1, true);
    CalculateSetAndCount();
    prv_Repaint(false, false);
}

// The template bodies live in this source file, so other sources can link just the archive types
// instantiated here.
template void TimelineModel::SaveMusic(srd::archive::OutputArchive&) const;
template void TimelineModel::LoadMusic(srd::archive::InputArchive&, unsigned int);
template void TimelineModel::save(srd::archive::OutputArchive&, const unsigned int) const;
template void TimelineModel::load(srd::archive::InputArchive&, const unsigned int);

// ---------------------------------------------------------------- JSON

void TimelineModel::EmitMusicJsonRapid(rapidjson::Value& parent, rapidjson::MemoryPoolAllocator<>& allocator,
                                       int firstSet, int lastSet, const wxString& baseFile) const
{
    // A parent of another kind loses its value here, because AddMember works on objects alone.
    if (!parent.IsObject())
        parent.SetObject();
    rapidjson::Value music(rapidjson::kObjectType);
    music.AddMember("useMusicTempo", _useMusicTempo, allocator);
    music.AddMember("musicStart", static_cast<int>(_musicStart), allocator);
    if (!_musicPath.empty())
    {
        // With a base file the path is stored relative to it, so both can move together;
        // ImportMusicJsonRapid reverses this with the same kind of base.
        const wxString path = baseFile.empty() ? _musicPath : MakeRelativePath(_musicPath, baseFile);
        const std::string text = path.utf8_string();
        // The allocator makes the value copy the characters; without it the JSON would point into
        // text, which ends with this block.
        music.AddMember("musicPath", rapidjson::Value(text.c_str(), allocator), allocator);
    }
    if (!_setTimes.empty())
    {
        rapidjson::Value times(rapidjson::kArrayType);
        const int last = std::min(lastSet, GetNumberOfSetTimes());
        // Sets count from 1 and the vector from 0. With three times, a request for sets 2 to 4
        // writes _setTimes[1] and _setTimes[2].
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
    // An absent start keeps the current value, while one that isn't a 32-bit integer becomes 0.
    if (member != music.MemberEnd())
        _musicStart = member->value.IsInt() ? member->value.GetInt() : 0;
    member = music.FindMember("musicPath");
    if (member != music.MemberEnd() && member->value.IsString())
    {
        // Kept as written unless it names a file beside the package: the
        // music is looked for (and asked for) once the production is in
        // place, and used only when it reads as music.
        const wxString stored = wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
        _musicPath = baseFile.empty() ? stored : MakeAbsolutePath(stored, baseFile);
    }
    // Unlike the other members, old set times don't survive an import that has none.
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
