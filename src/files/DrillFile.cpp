/*
 * Writes a drill to a stream and reads it back, as one archive object whose fields have a fixed
 * order. Write builds a DrillFile over the open document and sends it through save. Read builds
 * one over a ProductionSwap, so load fills the swap's canvas and lists, and the swap is committed
 * only when the file is not from a newer version. The performer list, set list and timeline are
 * reached through global accessors, so the swap has to be in place before a DrillFile is made for
 * reading.
 */
#include "files/DrillFile.h"

#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "files/ProductionSwap.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "view/CanvasArchive.h"
#include "view/CanvasFile.h"
#include "view/CanvasModel.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <memory>
#include <ostream>

namespace
{
// Stored in place of a canvas path when the canvas itself is embedded in the drill. It is compared
// as plain text, so it must not be treated as a relative path.
const char* const kNoFieldFile = "NONE";
// The ensemble is stored as the performer list's own archive object (its
// performers, groups and selection), read into the fresh list of the swap.
template <class Archive>
void LoadPerformerList(Archive& ar)
{
    ar >> *PerformerListSingleton::GetInstance();
}

} // namespace

// The form used for reading. _canvas is bound through _readCanvas, so _readCanvas has to be
// declared before it in the class.
DrillFile::DrillFile(ProductionSwap& swap, const wxString& drillPath)
    : _showInfo(swap.GetShowInfo()), _drillPath(drillPath), _readCanvas(&swap.GetCanvas()),
      _readBullPen(&swap.GetBullPen()), _canvas(*_readCanvas)
{
    prv_FindTimeline();
}

// The form used for writing: it takes the canvas as const and sets no canvas to read into, which
// prv_LoadField would need.
DrillFile::DrillFile(ProductionInfo& showInfo, const wxString& drillPath, const CanvasModel& canvas,
                     const BullPen* bullPen)
    : _showInfo(showInfo), _drillPath(drillPath), _canvas(canvas), _bullPen(bullPen)
{
    prv_FindTimeline();
}

void DrillFile::prv_FindTimeline()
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

void DrillFile::Write(std::ostream& out, ProductionInfo& showInfo, const wxString& drillPath, const CanvasModel& canvas,
                      const BullPen* bullPen)
{
    srd::archive::OutputArchive archive(out);
    const DrillFile file(showInfo, drillPath, canvas, bullPen);
    archive << file;
}

// If reading throws, Commit is not reached. For a newer file nothing is committed either, yet the
// call returns normally, so the caller has to compare the returned version.
int DrillFile::Read(const std::string& bytes, ProductionInfo& showInfo, const wxString& drillPath)
{
    ProductionSwap swap(showInfo);
    DrillFile file(swap, drillPath);
    int version = 0;
    srd::archive::ReadFromBytes(bytes, file.Reader(version));
    if (!file.IsNewerVersion())
        swap.Commit();
    return version;
}

// The returned function holds this object and loadedVersion by reference, so both must outlive it.
// The version is handed over after the whole read; if that throws, the caller's variable is
// unchanged.
srd::archive::ArchiveReader DrillFile::Reader(int& loadedVersion)
{
    return [this, &loadedVersion](srd::archive::InputArchive& archive) {
        archive >> *this;
        loadedVersion = _loadedFileVersion;
    };
}

// Turns a relative path into a full one, based on the drill's directory. For a drill in
// /shows/spring, "..\media\song.mp3" becomes "../media/song.mp3" and then "/shows/media/song.mp3".
// That is returned if the file exists; otherwise the stored text comes back unchanged, backslashes
// included.
wxString DrillFile::ResolveStoredPath(const wxString& stored, const wxString& drillPath)
{
    if (stored.empty() || stored == kNoFieldFile)
        return stored;
    wxString path = stored;
    path.Replace("\\", "/");
    wxFileName name(path);
    // The colon test catches Windows drive paths such as "C:/x", which wxFileName does not take as
    // absolute on other platforms.
    if (name.IsAbsolute() || path.StartsWith("/") || (path.length() > 1 && path[1] == ':'))
        return stored;
    name.MakeAbsolute(wxFileName(drillPath).GetPath());
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.FileExists() ? name.GetFullPath() : stored;
}

// The order of the writes is the file format: load reads the fields back in the same order, so a
// change here needs a matching, versioned change there.
template <class Archive>
void DrillFile::save(Archive& ar, const unsigned int) const
{
    wxLogStatus("DrillFrame::save");
    const int fileVersion = kFileVersion;
    ar << fileVersion;
    DrillSetListSingleton& setList = GetDrillSetList();
    const float drillVersion = srd::archive::Finite(setList.drillVersion, "DrillFile drill version");
    ar << drillVersion;
    const ProductionSegment* current = _showInfo.GetSegmentAt(_showInfo.GetCurrentSegment());
    // An empty segment is written when there is no current one, because load expects a segment at
    // this place.
    const ProductionSegment segment = current ? *current : ProductionSegment();
    ar << segment;
    ar << *PerformerListSingleton::GetInstance();
    const wxString fieldPath = _canvas.GetCanvasPath();
    ar << fieldPath;
    // Must follow the path, as the path tells load whether an embedded canvas comes next.
    if (fieldPath == kNoFieldFile)
    {
        const CanvasArchive field(_canvas, _bullPen);
        ar << field;
    }
    ar << setList;
    ar << *_timeline;
}

// The class version decides which fields the stream holds. Reading is sequential, so a wrongly
// skipped or added field would shift everything after it.
template <class Archive>
void DrillFile::load(Archive& ar, const unsigned int version)
{
    // A drill of a newer class version is read no further, as one of a
    // newer file version: a newer program wrote it (IsNewerVersion).
    if (version > boost::serialization::version<DrillFile>::value)
    {
        _newerClass = true;
        return;
    }
    int fileVersion = 0;
    // Drills below class version 5 hold no file version and are reported as 0.
    if (version >= 5)
        ar >> fileVersion;
    _loadedFileVersion = fileVersion;
    wxLogStatus("DrillFrame::load loadFileVersion: %i", fileVersion);
    if (fileVersion > kFileVersion)
        return;

    DrillSetListSingleton& setList = GetDrillSetList();
    wxLogStatus("DrillFrame::load drillVersion");
    float drillVersion = 0.0f;
    ar >> drillVersion;
    setList.drillVersion = srd::archive::Finite(drillVersion, "DrillFile drill version");

    if (version >= 1)
    {
        wxLogStatus("DrillFrame::load productionSegment");
        ProductionSegment segment;
        ar >> segment;
        wxLogStatus("DrillFrame::load pS .Sdr path='%s'", segment.GetProductionPath());
        _showInfo.AddSegment(segment);
        const ProductionSegment* current = _showInfo.GetSegment(-1);
        wxLogStatus("DrillFrame::load current .Sdr path='%s'", current ? current->GetProductionPath() : wxString());
    }

    wxLogStatus("DrillFrame::load PLS");
    LoadPerformerList(ar);

    wxLogStatus("DrillFrame::load field");
    if (version >= 1)
        prv_LoadField(ar, version);

    TimelineModel& timeline = *_timeline;
    timeline.Reset();
    wxLogStatus("DrillFrame::load DLS");
    ar >> setList;
    // Old drills keep the forms between the set list and the timeline, so they are read at exactly
    // this point.
    if (version < 2)
        prv_LoadLegacyForms(ar);
    wxLogStatus("DrillFrame::load panelTimeline");
    ar >> timeline;
    // Before class version 3 the music followed the timeline as separate data. The path is
    // resolved after this, so that it covers both layouts.
    if (version < 3)
        timeline.LoadMusic(ar, 0);
    if (timeline.HasMusic())
        timeline.SetMusic(ResolveStoredPath(timeline.GetMusicPath(), _drillPath), timeline.GetMusicStart());

    const auto& performers = PerformerListSingleton::GetInstance()->GetPerformers();
    // Runs once performers and sets are both loaded, since performers come first in the file and
    // their sets cannot be matched against the set list before then.
    for (std::size_t i = 0; i < performers.size(); ++i)
    {
        wxLogStatus("Checking Orphaned Sets for performer: %i, %s", static_cast<int>(i), performers[i]->GetTag());
        performers[i]->DeleteOrphanedSetsAndSubsets();
        // The file keeps no start animation of a set.
        performers[i]->RebuildStartAnimations();
    }
    setList.AdjustDrillFormNamesFrom(1);
}

template <class Archive>
void DrillFile::prv_LoadField(Archive& ar, const unsigned int version)
{
    CanvasModel& canvas = *_readCanvas;
    wxString fieldPath;
    ar >> fieldPath;
    wxLogStatus("DrillFrame::load fieldPath: %s", fieldPath);
    // Resolved before it is stored and compared; the "NONE" marker passes through unchanged.
    fieldPath = ResolveStoredPath(fieldPath, _drillPath);
    canvas.SetCanvasPath(fieldPath);
    if (fieldPath != kNoFieldFile)
    {
        // The field lives in its canvas file. The user is told when it
        // cannot be read, and the drill reads on without it.
        const CanvasFile::Outcome read = CanvasFile::Read(fieldPath, canvas, *_readBullPen);
        // A refused file keeps its path in the canvas, while any other outcome clears it.
        if (read != CanvasFile::Outcome::kRefused)
            canvas.ClearCanvasPath();
    }
    else if (version >= 4)
    {
        CanvasArchive field(canvas, *_readBullPen);
        ar >> field;
    }
}

// Drills of drill version 0.9 and later keep their forms with the sets;
// earlier ones kept them after the set list, one list per set.
template <class Archive>
void DrillFile::prv_LoadLegacyForms(Archive& ar)
{
    GetDrillSetList().LoadLegacyForms(ar);
}

// The template bodies live in this source file, so the archive types used elsewhere must be
// instantiated here; another archive type would need its own lines to link.
template void DrillFile::save(srd::archive::OutputArchive&, const unsigned int) const;
template void DrillFile::load(srd::archive::InputArchive&, const unsigned int);
template void DrillFile::prv_LoadField(srd::archive::InputArchive&, const unsigned int);
