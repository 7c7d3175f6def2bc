#pragma once
// The show: its name, ensemble and notes, the path of its show file, and its
// productions (segments) in show order with the current one. The show file is
// the archive of this object; the JSON drill package carries it flattened
// with the current segment.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"

#include <rapidjson/document.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

class ProductionSegment;

class ProductionInfo
{
public:
    ProductionInfo();
    ~ProductionInfo();
    ProductionInfo(const ProductionInfo&) = delete;
    // Copies name, ensemble, notes, copies of the segments and the save date;
    // not the path nor the current segment.
    ProductionInfo& operator=(const ProductionInfo& other);

    // Exchanges everything, the path and the current segment included.
    void Swap(ProductionInfo& other);

    // Deletes every segment and empties the texts; the current index is 0.
    void Clear();
    void ClearSegments();

    // The segment at loc, -1 meaning the current one; null outside the list.
    ProductionSegment* GetSegment(int loc = -1) const;
    // The segment at loc; null outside the list.
    ProductionSegment* GetSegmentAt(int loc) const;
    int GetNumSegments() const { return static_cast<int>(_segmentList.size()); }
    int GetCurrentSegment() const { return _currentSegment; }
    void SetCurrentSegment(int loc);
    // The index of the last segment titled exactly name; -1 when none.
    int FindSegment(const wxString& name) const;
    bool HasSegment(const wxString& name) const { return FindSegment(name) >= 0; }
    bool SegmentFileExists(int loc) const;
    // A default segment before loc, for loc inside the list.
    void InsertSegment(int loc);
    void DeleteSegment(int loc);
    int SetNumSegments(int n);
    // Makes the segment with that title current, or appends a copy of it.
    void AddSegment(const ProductionSegment& segment);
    bool RenameSegment(const wxString& name, int loc = -1);
    bool MoveSegmentDown(int loc);
    bool MoveSegmentUp(int loc);

    const wxString& GetName() const { return _name; }
    void SetName(const wxString& name) { _name = name; }
    const wxString& GetEnsemble() const { return _ensemble; }
    void SetEnsemble(const wxString& ensemble) { _ensemble = ensemble; }
    const wxString& GetNotes() const { return _notes; }
    void SetNotes(const wxString& notes) { _notes = notes; }
    const wxString& GetPath() const { return _path; }
    // The show file's path, also of every segment.
    void SetPath(const wxString& path);
    void SetCurrentSegmentMusicPath(const wxString& path);
    void SetWriterForAll(const wxString& writer);
    const wxDateTime& GetSaveDate() const { return _saveDate; }
    // When the production was last written to a drill file or package.
    void SetSaveDate(const wxDateTime& date) { _saveDate = date; }

    void EmitJsonRapid(rapidjson::Value& json, const wxString& baseFile, rapidjson::MemoryPoolAllocator<>& allocator,
                       int setOffset) const;
    void ImportJsonRapid(const rapidjson::Value& json, const wxString& baseFile);

private:
    int _currentSegment = 0;
    wxString _name;
    wxString _ensemble;
    wxString _notes;
    wxString _path;
    std::vector<ProductionSegment*> _segmentList;
    wxDateTime _saveDate;

    void prv_SwapSegments(int a, int b);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(ProductionInfo, 0)
