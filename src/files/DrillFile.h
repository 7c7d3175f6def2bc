#pragma once
// The drill file: one archive object that holds the whole production (the
// current production segment, the ensemble, the field, the sets and the
// timeline). It stands at the top of the archive where the main frame stood
// in files of earlier versions; the bytes are the same, since the top-level
// object carries no class name.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"

#include <wx/string.h>

#include <iosfwd>
#include <memory>
#include <string>

class ProductionInfo;
class ProductionSegment;
class TimelineModel;

class DrillFile
{
public:
    // The file version this program writes; a file of a higher one is refused.
    static constexpr int kFileVersion = 32;

    // showInfo receives the segment read from the file; drillPath is the
    // file's own path, against which its relative paths are resolved.
    DrillFile(ProductionInfo& showInfo, const wxString& drillPath);
    ~DrillFile();
    DrillFile(const DrillFile&) = delete;
    DrillFile& operator=(const DrillFile&) = delete;

    // Writes the whole production as the archive of a drill file.
    static void Write(std::ostream& out, ProductionInfo& showInfo, const wxString& drillPath);
    // Reads the whole production from the bytes of a drill file and answers
    // the file's version; throws on any damage, a file cut short included.
    static int Read(const std::string& bytes, ProductionInfo& showInfo, const wxString& drillPath);

    // The file version read by the last load; 0 for files without one.
    int GetLoadedFileVersion() const { return _loadedFileVersion; }
    bool IsNewerVersion() const { return _loadedFileVersion > kFileVersion; }

    // A path stored in a drill file: backslashes are separators; a relative
    // path is taken against the drill's folder (also one that climbs out of
    // it) when the file it names exists there, else it stays as stored.
    static wxString ResolveStoredPath(const wxString& stored, const wxString& drillPath);

private:
    ProductionInfo& _showInfo;
    wxString _drillPath;
    int _loadedFileVersion = 0;
    // The set list's timeline, or one of the file's own when none is set.
    TimelineModel* _timeline = nullptr;
    std::unique_ptr<TimelineModel> _ownTimeline;

    template <class Archive>
    void prv_LoadLegacyForms(Archive& ar);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(DrillFile, 5)
