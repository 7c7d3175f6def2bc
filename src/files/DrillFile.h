#pragma once
// The drill file: one archive object that holds the whole production (the
// current production segment, the ensemble, the field, the sets and the
// timeline). It stands at the top of the archive where the main frame stood
// in files of earlier versions; the bytes are the same, since the top-level
// object carries no class name.

#include "core/ArchiveFile.h"
#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"

#include <wx/string.h>

#include <iosfwd>
#include <memory>
#include <string>

class BullPen;
class CanvasModel;
class ProductionInfo;
class ProductionSegment;
class ProductionSwap;
class TimelineModel;

class DrillFile
{
public:
    // The file version this program writes; a file of a higher one is refused.
    static constexpr int kFileVersion = 32;

    // For reading into the swap's fresh production: its show information
    // receives the segment read, its canvas and bull pen the drill's field.
    // drillPath is the file's own path, against which its relative paths
    // are resolved.
    DrillFile(ProductionSwap& swap, const wxString& drillPath);
    // For writing: the canvas is kept in the drill, with the bull pen (none
    // when null), when it names no canvas file.
    DrillFile(ProductionInfo& showInfo, const wxString& drillPath, const CanvasModel& canvas, const BullPen* bullPen);
    ~DrillFile();
    DrillFile(const DrillFile&) = delete;
    DrillFile& operator=(const DrillFile&) = delete;

    // Writes the whole production as the archive of a drill file.
    static void Write(std::ostream& out, ProductionInfo& showInfo, const wxString& drillPath, const CanvasModel& canvas,
                      const BullPen* bullPen);
    // Reads the whole production from the bytes of a drill file into the
    // place of the open one, whose show information is showInfo, and answers
    // the file's version; throws on any damage, a file cut short included.
    // The open production stays when the file is damaged or newer.
    static int Read(const std::string& bytes, ProductionInfo& showInfo, const wxString& drillPath);
    // Reads this file's production from an archive, for the shared archive
    // file reader; loadedVersion receives the file's version. The production
    // is read into the installed set list, performer list and timeline, and
    // the swap's canvas: the swap is to be alive.
    srd::archive::ArchiveReader Reader(int& loadedVersion);

    // The file version read by the last load; 0 for files without one.
    int GetLoadedFileVersion() const { return _loadedFileVersion; }
    // The last load found a drill that a newer program wrote (of a newer
    // class or file version): nothing of it was read.
    bool IsNewerVersion() const { return _newerClass || _loadedFileVersion > kFileVersion; }

    // A path stored in a drill file: backslashes are separators; a relative
    // path is taken against the drill's folder (also one that climbs out of
    // it) when the file it names exists there, else it stays as stored.
    static wxString ResolveStoredPath(const wxString& stored, const wxString& drillPath);

private:
    ProductionInfo& _showInfo;
    wxString _drillPath;
    // The canvas written, or read into, with its bull pen.
    CanvasModel* _readCanvas = nullptr;
    std::unique_ptr<BullPen>* _readBullPen = nullptr;
    const CanvasModel& _canvas;
    const BullPen* _bullPen = nullptr;
    int _loadedFileVersion = 0;
    bool _newerClass = false;
    // The set list's timeline, or one of the file's own when none is set.
    TimelineModel* _timeline = nullptr;
    std::unique_ptr<TimelineModel> _ownTimeline;

    void prv_FindTimeline();
    template <class Archive>
    void prv_LoadLegacyForms(Archive& ar);
    // The field: the canvas file it names (read now, and kept in the drill
    // from then on), else from class version 4 the canvas kept in the drill.
    template <class Archive>
    void prv_LoadField(Archive& ar, unsigned int version);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(DrillFile, 5)
