#include "files/DrillFile.h"

#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <boost/serialization/version.hpp>
#include <wx/filename.h>
#include <wx/log.h>

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

namespace
{
const char* const kNoFieldFile = "NONE";
// The ensemble is stored as the performer list's own archive object (its
// performers, groups and selection), read into a fresh list.
template <class Archive>
void LoadPerformerList(Archive& ar)
{
    PerformerListSingleton::RenewInstance();
    ar >> *PerformerListSingleton::GetInstance();
}

// The field scene's own archive object, kept in the drill when the field
// has no canvas file. Only a field scene with an archive body has one.
template <class Archive>
void SaveFieldScene(Archive& ar)
{
    if constexpr (boost::serialization::version<Gui>::value >= 11)
        ar << *GetGui();
}

template <class Archive>
void LoadFieldScene(Archive& ar)
{
    if constexpr (boost::serialization::version<Gui>::value >= 11)
        ar >> *GetGui();
}

// A read-only stream buffer over bytes already in memory. It tells its
// position, which the archive asks for to bound what it reads.
class MemoryBuffer : public std::streambuf
{
public:
    explicit MemoryBuffer(const std::string& bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        char* base = from == std::ios_base::beg ? eback() : from == std::ios_base::cur ? gptr() : egptr();
        if (offset < eback() - base || offset > egptr() - base)
            return pos_type(off_type(-1));
        setg(eback(), base + offset, egptr());
        return pos_type(gptr() - eback());
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};
} // namespace

DrillFile::DrillFile(ProductionInfo& showInfo, const wxString& drillPath) : _showInfo(showInfo), _drillPath(drillPath)
{
    _timeline = GetDrillSetList().GetTimelineModel();
    if (!_timeline)
    {
        // Without a timeline the times are written empty and read to nowhere.
        _ownTimeline = std::make_unique<TimelineModel>();
        _timeline = _ownTimeline.get();
    }
}

DrillFile::~DrillFile() = default;

void DrillFile::Write(std::ostream& out, ProductionInfo& showInfo, const wxString& drillPath)
{
    srd::archive::OutputArchive archive(out);
    const DrillFile file(showInfo, drillPath);
    archive << file;
}

int DrillFile::Read(const std::string& bytes, ProductionInfo& showInfo, const wxString& drillPath)
{
    // Read in place: a large drill is not copied once more into a stream.
    MemoryBuffer buffer(bytes);
    std::istream in(&buffer);
    srd::archive::InputArchive archive(in);
    DrillFile file(showInfo, drillPath);
    archive >> file;
    // The writer ends the file with a line break, so a complete file is read
    // without reaching its end; a token that ran into the end was cut short.
    if (in.bad() || in.eof())
        throw srd::archive::Error("archive: the file ends before the production does");
    return file.GetLoadedFileVersion();
}

wxString DrillFile::ResolveStoredPath(const wxString& stored, const wxString& drillPath)
{
    if (stored.empty() || stored == kNoFieldFile)
        return stored;
    wxString path = stored;
    path.Replace("\\", "/");
    wxFileName name(path);
    if (name.IsAbsolute() || path.StartsWith("/") || (path.length() > 1 && path[1] == ':'))
        return stored;
    name.MakeAbsolute(wxFileName(drillPath).GetPath());
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.FileExists() ? name.GetFullPath() : stored;
}

template <class Archive>
void DrillFile::save(Archive& ar, const unsigned int) const
{
    wxLogStatus("DrillFile::save");
    const int fileVersion = kFileVersion;
    ar << fileVersion;
    DrillSetListSingleton& setList = GetDrillSetList();
    const float drillVersion = srd::archive::Finite(setList.drillVersion, "DrillFile drill version");
    ar << drillVersion;
    const ProductionSegment* current = _showInfo.GetSegmentAt(_showInfo.GetCurrentSegment());
    const ProductionSegment segment = current ? *current : ProductionSegment();
    ar << segment;
    ar << *PerformerListSingleton::GetInstance();
    const wxString fieldPath = GetGui()->GetFieldPath();
    ar << fieldPath;
    if (fieldPath == kNoFieldFile)
        SaveFieldScene(ar);
    ar << setList;
    ar << *_timeline;
}

template <class Archive>
void DrillFile::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<DrillFile>(version, "DrillFile");
    int fileVersion = 0;
    if (version >= 5)
        ar >> fileVersion;
    _loadedFileVersion = fileVersion;
    wxLogStatus("DrillFile::load loadFileVersion: %i", fileVersion);
    if (fileVersion > kFileVersion)
        return;

    DrillSetListSingleton& setList = GetDrillSetList();
    float drillVersion = 0.0f;
    ar >> drillVersion;
    setList.drillVersion = srd::archive::Finite(drillVersion, "DrillFile drill version");

    if (version >= 1)
    {
        ProductionSegment segment;
        ar >> segment;
        wxLogStatus("DrillFile::load pS .Sdr path='%s'", segment.GetProductionPath());
        _showInfo.AddSegment(segment);
    }

    LoadPerformerList(ar);

    if (version >= 1)
    {
        wxString fieldPath;
        ar >> fieldPath;
        wxLogStatus("DrillFile::load fieldPath: %s", fieldPath);
        fieldPath = ResolveStoredPath(fieldPath, _drillPath);
        GetGui()->SetFieldPath(fieldPath);
        if (fieldPath == kNoFieldFile && version >= 4)
            LoadFieldScene(ar);
    }

    TimelineModel& timeline = *_timeline;
    timeline.Reset();
    setList.Clear();
    ar >> setList;
    if (version < 2)
        prv_LoadLegacyForms(ar);
    ar >> timeline;
    if (version < 3)
        timeline.LoadMusic(ar, 0);
    if (timeline.HasMusic())
        timeline.SetMusic(ResolveStoredPath(timeline.GetMusicPath(), _drillPath), timeline.GetMusicStart());

    const auto& performers = PerformerListSingleton::GetInstance()->GetPerformers();
    for (std::size_t i = 0; i < performers.size(); ++i)
    {
        wxLogStatus("Checking Orphaned Sets for performer: %i, %s", static_cast<int>(i), performers[i]->GetTag());
        performers[i]->DeleteOrphanedSetsAndSubsets();
    }
    setList.AdjustDrillFormNamesFrom(1);
}

// Drills of drill version 0.9 and later keep their forms with the sets;
// earlier ones kept them after the set list, one list per set.
template <class Archive>
void DrillFile::prv_LoadLegacyForms(Archive& ar)
{
    GetDrillSetList().LoadLegacyForms(ar);
}

template void DrillFile::save(srd::archive::OutputArchive&, const unsigned int) const;
template void DrillFile::load(srd::archive::InputArchive&, const unsigned int);
