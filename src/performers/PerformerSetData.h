#pragma once
// One performer's data for one set: where it stands when the set begins, its
// count-event state at that moment, the motion control holding its paths and
// count events of the set, and its records per subset.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/FieldPosition.h"
#include "motion/EventState.h"
#include "motion/MotionControl.h"
#include "performers/PerformerSubsetData.h"

#include <boost/container/small_vector.hpp>
#include <rapidjson/document.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CountEvent;
class SetListQuery;

class PerformerSetData
{
public:
    // Called with (position from 1, total, text) while a set is written;
    // false abandons the set.
    using Progress = std::function<bool(int, int, const wxString&)>;

    // A set's subset records, ascending by subset. Most sets have one
    // subset: its record needs no block of its own.
    using SubsetDataList = boost::container::small_vector<PerformerSubsetData, 1>;

    // Largest number of subset records one set may hold in a file.
    static constexpr long long kMaxSubsetRecords = 10000;

    // The set data whose archive is being read. Motion objects of old class
    // versions add their subset records (with the label placement they kept)
    // to it.
    static PerformerSetData* s_loading;

    explicit PerformerSetData(SetListQuery* setListQuery = nullptr);
    // Set data whose motion control and subset records are empty, for a
    // reader that fills them.
    PerformerSetData(SetListQuery* setListQuery, MotionControl::Empty);
    // Set data without subset records and whose motion control has no
    // motion object, for the JSON reader, which reads both (it refuses a set
    // without moves).
    PerformerSetData(SetListQuery* setListQuery, MotionControl::NoMoves);
    PerformerSetData(const PerformerSetData&) = delete;
    ~PerformerSetData();
    // From a pool of their own: a production holds one for every performer
    // and set, made as it is read and freed together when the next opens.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // Copies the start state and the subset records; not the start position
    // or the motion.
    PerformerSetData& operator=(const PerformerSetData& other);
    void CopyStartStateAndSubsets(const PerformerSetData& other);
    // Copies motion and count events from the source's set (see
    // MotionControl::CopyFrom); from subset 0 also the start state and records.
    void CopyFrom(int set, int subset, int startCount, const PerformerSetData& source, int endSubset, int endCount,
                  bool copyPath);

    MotionControl* GetMotionControl() const { return &_motionControl; }
    EventState& GetStartState() { return _startState; }
    const EventState& GetStartState() const { return _startState; }
    const FieldPosition& GetStartPosition() const { return _startPosition; }
    void SetStartPosition(const VECTOR3& point) { _startPosition.SetPosition(point); }
    SetListQuery* GetSetListQuery() const { return _setListQuery; }

    // Subset records
    // The subset's own record, or with fallback the record in force (the
    // nearest lower one); null when absent and fallback is false.
    PerformerSubsetData* GetSubsetData(int subset, bool fallback);
    // The record for the subset, created in ascending order when missing. The
    // pointer stays valid until the next record is added or removed.
    PerformerSubsetData* InsertSubset(int subset);
    int GetNumberOfSubsetData() const { return static_cast<int>(_subsetDataList.size()); }
    const SubsetDataList& GetSubsetDataList() const { return _subsetDataList; }
    std::string GetFormName(int subset);
    VECTOR2 GetLabelDirection(int subset);
    float GetLabelLength(int subset);
    VECTOR2 GetLabelOffset(int subset);
    void SetFormName(const std::string& name, int subset);
    void SetLabelDirection(const VECTOR2& direction, int subset);
    void SetLabelLength(float length, int subset);
    void SetLabelDirectionAndLength(const VECTOR2& direction, float length, int subset);
    void ClearSubsetData() { _subsetDataList.clear(); }
    void SetSubsetDataList(SubsetDataList records) { _subsetDataList = std::move(records); }
    // Erases the records from the last; with all false the first stays.
    void RemoveSubsetData(bool all);
    bool DeleteSubsetData(int subset);
    void ShiftSubsets(int fromSubset, int delta);
    // Moves the records from fromSubset on into target (emptied first),
    // renumbered so that fromSubset becomes 0.
    void MoveSubsetsTo(int set, int fromSubset, PerformerSetData& target);
    // Appends the source set's motion, count events and records as subsets
    // after lastSubset.
    void AppendSetAsSubsets(PerformerSetData& source, int lastSubset);
    void LogSubsets() const;

    // Holds and events
    int GetSubholdCountsAtEnd(int subset) const;
    int GetSubholdCountsAtStart(int subset) const;
    bool HasSubhold(int subset) const;
    bool HasSubsetPath(int subset) const;
    void SetSubholdAtEnd(int subset, int counts);
    void SetSubholdAtStart(int subset, int counts);
    void RemoveSubholds(int subset);
    // The start state's event of the event's type becomes a copy of it.
    void SetStartEvent(const CountEvent& event);
    // Drops records and paths of subsets the drill no longer has and gives
    // every remaining record a path and every path a record.
    void DeleteOrphanedSubsets(int set);

    // JSON: one element of a performer's "sets" array.
    void EmitJsonRapid(rapidjson::Value& setsArray, int setIndex, rapidjson::MemoryPoolAllocator<>& allocator,
                       const Progress& progress, int firstSet, int lastSet) const;
    // Throws std::runtime_error when "moves" is missing or not an array.
    void ImportJsonRapid(const rapidjson::Value& json);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    void prv_ImportSubsetData(const rapidjson::Value& moves);
    // The record written with a subset's first motion object.
    const PerformerSubsetData* prv_RecordForJson(int subset) const;

    FieldPosition _startPosition;
    SubsetDataList _subsetDataList;
    SetListQuery* _setListQuery;
    // In place: a drill holds one of each for every performer and set. They
    // stay editable through a const set record, as when they were held
    // through pointers (the motion control is handed out, and saving reads
    // the start state through its editing accessors).
    mutable MotionControl _motionControl;
    mutable EventState _startState;
};

STRIDERA_ARCHIVE_CLASS(PerformerSetData, 3)
