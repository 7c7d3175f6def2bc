#pragma once
// One performer's movement through one drill set: the ordered list of motion
// objects (the path list) and the performer's count events of the set.
//
// The fraction model: each motion object covers its counts; its percentOfSet
// is the cumulative counts through it divided by the set's total counts, and
// the last one ends at 1.0, absorbing the counts the set has left. A motion
// object at index k > 0 spans the fractions from the previous object's
// percentOfSet to its own; the first spans from 0.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"
#include "motion/CountControl.h"

#include <boost/container/small_vector.hpp>
#include <boost/shared_ptr.hpp>
#include <rapidjson/fwd.h>

#include <cstdint>
#include <vector>

class LineBatch;
class MotionObject;

class MotionControl
{
public:
    // Nearly every set holds one motion object: its list needs no block of
    // its own.
    using PathList = boost::container::small_vector<boost::shared_ptr<MotionObject>, 1>;

    // Largest number of motion objects one set may hold in a file.
    static constexpr long long kMaxMotionObjects = 10000;

    MotionControl();
    // A control without motion objects or count objects, for a reader that
    // fills it at once (its load gives it a motion object when the file holds
    // none).
    struct Empty
    {
    };
    explicit MotionControl(Empty);
    // A control without motion objects, for a reader of JSON that replaces
    // them at once (its count objects start as in a new control).
    struct NoMoves
    {
    };
    explicit MotionControl(NoMoves);
    MotionControl(const MotionControl&) = delete;
    ~MotionControl();
    MotionControl& operator=(const MotionControl& other);

    CountControl* GetCountControl() const { return &_countControl; }

    // Lookups
    PathList& GetPathList() { return _pathList; }
    const PathList& GetPathList() const { return _pathList; }
    boost::shared_ptr<MotionObject> GetMO(int index) const;
    bool IsValidIndex(int index) const;
    bool FindSubset(int subset, int& index) const;
    int GetLastIndexOfSubset(int subset) const;
    boost::shared_ptr<MotionObject> GetMOForSubset(int subset, int* index = nullptr) const;
    int GetNextSubset(int subset, int* index = nullptr) const;
    int GetPreviousSubset(int subset, int* index = nullptr) const;
    int GetLastSubset(int* index = nullptr) const;
    int GetSubsetAtIndex(int index) const;
    int GetNumberOfSubsets() const;
    int GetTotalCounts() const;
    int GetCountsOfSubset(int subset) const;
    int GetSubholdCountsAtStart(int subset) const;
    int GetSubholdCountsAtEnd(int subset) const;
    bool HasSubholdAtStart(int subset) const;
    bool HasSubholdAtEnd(int subset) const;
    bool HasSubhold(int subset) const;
    float GetStepMultiplierOfSubset(int subset) const;
    void SetStepMultiplierOfSubset(int subset, float value);
    float GetTotalLength() const;
    float GetLengthOfSubset(int subset) const;
    bool FindMOStartingAtCount(int count, std::int16_t& index) const;

    // Evaluation
    int GetMOIndexAtPercent(float fraction) const;
    VECTOR3 GetPointAt(float fraction) const;
    float GetAngleAt(float fraction) const;
    int GetMOIndexAtCount(int count, int& cumulative) const;
    int GetMOIndexAtCountFraction(int count, float& fraction) const;
    float GetAngleAtCount(int count) const;
    float GetStepSizeAtCount(int count) const;
    float GetMaxStepSizeOfSubset(int subset) const;
    VECTOR3 GetPointAtSubset(int subset) const;

    // Maintenance
    void CalculatePercents(int totalCounts);
    void CalculateAll();
    void SetColour(const VECTOR4& colour);
    void LogSubsets() const;

    // Drawing and handles. The names below the control's own are the path-list
    // index of the motion object, then the motion object's names.
    void Draw(unsigned int renderMode, bool showHandles);
    void DrawSubset(int subset, unsigned int renderMode, bool showHandles);
    // The lines of the subset's motions (all motions for subset -1) as Draw
    // draws them without handles.
    void AddLines(int subset, LineBatch& lines) const;
    void MoveHandle(int nameCount, std::vector<int>& names, const VECTOR3& point, bool recalculate);
    void ClickHandle(int nameCount, unsigned int names[], const VECTOR3& point);

    // JSON: reads the "moves" (and "countEvents") of a performer's set data.
    void ImportJsonRapid(const rapidjson::Value& object);
    void EmitCountEventsJson(rapidjson::Value& array, rapidjson::MemoryPoolAllocator<>& allocator) const;

    // Editing: subholds
    bool AddSubholdAtStart(int subset, int holdCounts);
    bool AddSubholdAtEnd(int subset, int holdCounts);
    void SetSubholdCountsAtStart(int subset, int holdCounts);
    void SetSubholdCountsAtEnd(int subset, int holdCounts);
    void RemoveSubholdAtStart(int subset);
    void RemoveSubholdAtEnd(int subset);
    int RemoveSubholds(int subset);
    int RemoveAllSubholds();

    // Editing: subsets
    void InsertSubset(int newSubset, int count);
    bool DeleteSubset(int subset);
    bool MoveSubsetStart(int subset, int count);
    void ShiftSubsets(int fromSubset, int delta);

    // Editing: points
    void SetFirstPoint(const VECTOR3& point);
    void SetLastPoint(const VECTOR3& point);
    void SetPointAtSubset(int subset, const VECTOR3& point);

    // Editing: replacing motion
    void SetMOForSubset(const boost::shared_ptr<MotionObject>& motion, int subset);
    void ResetToStraightPath(int index);
    void ResetSubsetToStraightPath(int subset);
    void DeleteDuplicates();

    // Copying between controls
    void CopyFrom(int set, int subsetBegin, int countFrom, const MotionControl& source, int subsetEnd,
                  int countTo, bool copyPaths);
    void AppendFrom(const MotionControl& source, int lastSubset);
    void SharePathsFrom(const MotionControl& source);

    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    void prv_DeletePathList(int subsetBegin, int subsetEnd);
    // The counts of the set the moves belong to.
    static int prv_CountsOfSet(int set, const rapidjson::Value& moves);
    // Gives the moves without usable "counts" theirs from where each starts.
    void prv_CountsFromStarts(const rapidjson::Value& moves, int totalCounts);
    // Local fraction of the motion object at index k for a fraction of the set.
    float prv_LocalFraction(int k, float fraction) const;
    // Length per step of a motion object: length / (counts x multiplier,
    // truncated, at least 1); 0 without counts or length.
    static float prv_StepSize(const MotionObject& motion);
    // The index of the subset's first motion object, else the first of the
    // nearest subset before it (else the first object); -1 for none.
    int prv_IndexForSubset(int subset) const;
    // Makes a hold standing at the point for the subset.
    static boost::shared_ptr<MotionObject> prv_MakeSubhold(const VECTOR3& point, int subset, int counts,
                                                           float stepMultiplier);

    PathList _pathList;
    // In place (one for every performer and set); handed out for editing
    // from a const motion control, as when it was held through a pointer.
    mutable CountControl _countControl;
};

STRIDERA_ARCHIVE_CLASS(MotionControl, 0)
