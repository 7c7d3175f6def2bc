/*
 * Keeps what one performer does in one set: its start state and position, a list of subset records
 * (label and form name) and the motion control that holds its path. Records are found by subset
 * number in a list kept in rising order, and a subset without its own record takes the label of
 * the one before it. Several edits touch only the records, so DeleteOrphanedSubsets brings records
 * and path back in line with the set list. The JSON and archive code stores this data, and loading
 * also serves older archive layouts.
 */
#include "performers/PerformerSetData.h"

#include "core/JsonMembers.h"

#include "core/Archives.h"
#include "core/CollectionWriter.h"
#include "core/FixedBlockPool.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/EventState.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/ValueVectorReader.h"
#include "sets/SetListQuery.h"

#include <boost/serialization/vector.hpp>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cmath>
#include <stdexcept>

// The set data being loaded, through which old motion objects reach the list they add their
// records to. The load function sets it.
PerformerSetData* PerformerSetData::s_loading = nullptr;

namespace
{
FixedBlockPool& SetDataPool()
{
    // Never destroyed: set data freed as the program ends gives its block
    // back after every static is gone.
    static FixedBlockPool* const pool = new FixedBlockPool(sizeof(PerformerSetData));
    return *pool;
}
} // namespace

// Blocks of exactly this class's size come from the shared pool; a derived class of another size
// goes to the global heap, because the pool's blocks are cut for this size alone.
void* PerformerSetData::operator new(std::size_t size)
{
    return size == sizeof(PerformerSetData) ? SetDataPool().Allocate() : ::operator new(size);
}

// The size picks the same source as in operator new. The two tests must stay alike, or a block
// would go back to an allocator it didn't come from.
void PerformerSetData::operator delete(void* block, std::size_t size) noexcept
{
    if (size == sizeof(PerformerSetData))
        SetDataPool().Release(block);
    else
        ::operator delete(block);
}

// Starts with one default record, so label lookups have something to fall back on.
PerformerSetData::PerformerSetData(SetListQuery* setListQuery)
    : _subsetDataList(1), _setListQuery(setListQuery)
{
}

// The record list starts empty here. Until something fills it, GetSubsetData logs an error and
// adds a record itself.
PerformerSetData::PerformerSetData(SetListQuery* setListQuery, MotionControl::Empty empty)
    : _setListQuery(setListQuery), _motionControl(empty)
{
}

PerformerSetData::PerformerSetData(SetListQuery* setListQuery, MotionControl::NoMoves noMoves)
    : _setListQuery(setListQuery), _motionControl(noMoves)
{
}

PerformerSetData::~PerformerSetData()
{
    // A reader that outlives this object must not reach it through the pointer.
    if (s_loading == this)
        s_loading = nullptr;
}

// Copies the start state and the records only: the path, the start position and the set list
// pointer stay this object's own.
PerformerSetData& PerformerSetData::operator=(const PerformerSetData& other)
{
    CopyStartStateAndSubsets(other);
    return *this;
}

void PerformerSetData::CopyStartStateAndSubsets(const PerformerSetData& other)
{
    if (&other == this)
        return;
    _startState = other._startState;
    _subsetDataList = other._subsetDataList;
}

// The start state and the records come along only when the copy begins at subset 0, and then they
// replace this object's whole list, whatever endSubset is.
void PerformerSetData::CopyFrom(int set, int subset, int startCount, const PerformerSetData& source, int endSubset,
                                int endCount, bool copyPath)
{
    wxLogStatus("PerformerSetData::CopyFrom Set=%d, subset=%d, endSubset=%d", set, subset, endSubset);
    _motionControl.CopyFrom(set, subset, startCount, source._motionControl, endSubset, endCount, copyPath);
    if (subset == 0)
        CopyStartStateAndSubsets(source);
}

// ---------------------------------------------------------------- records

PerformerSubsetData* PerformerSetData::GetSubsetData(int subset, bool fallback)
{
    // An empty list gets a record here even when no fallback is asked for. The returned pointer
    // points into the list and holds only until records are added or removed.
    if (_subsetDataList.empty())
    {
        wxLogError("PerformerSetData::GetSubsetData(set=%i) set data is empty", subset);
        return InsertSubset(0);
    }
    // Walks from the highest subset down and relies on the rising order. With records 0, 2 and 5,
    // subset 3 passes 5 and stops at 2: with fallback that record is the answer, without it null.
    for (auto it = _subsetDataList.rbegin(); it != _subsetDataList.rend(); ++it)
    {
        if (it->GetSubset() == subset)
            return &*it;
        if (it->GetSubset() < subset)
            return fallback ? &*it : nullptr;
    }
    if (!fallback)
        return nullptr;
    wxLogError("PerformerSetData::GetSubsetData(set=%i) should never get here", subset);
    return &_subsetDataList.front();
}

// Returns the subset's record, making it if needed and keeping the list in rising order. A new
// record takes the label in force before it: with records 0, 2 and 5, subset 3 copies the label of
// 2 and goes in before 5. An existing record comes back unchanged.
PerformerSubsetData* PerformerSetData::InsertSubset(int subset)
{
    // The first record keeps its default subset number, whatever was asked for; a caller that
    // needs another one sets it afterwards, as prv_ImportSubsetData does.
    if (_subsetDataList.empty())
    {
        _subsetDataList.emplace_back();
        return &_subsetDataList.back();
    }

    PerformerSubsetData record;
    record.SetSubset(subset);
    const PerformerSubsetData* inForce = GetSubsetData(subset, true);
    record.SetLabel(inForce->GetLabelDirection(), inForce->GetLabelLength());

    if (_subsetDataList.back().GetSubset() < subset)
    {
        _subsetDataList.push_back(record);
        return &_subsetDataList.back();
    }
    for (auto it = _subsetDataList.begin(); it != _subsetDataList.end(); ++it)
    {
        if (it->GetSubset() == subset)
            return &*it;
        if (it->GetSubset() > subset)
            return &*_subsetDataList.insert(it, record);
    }
    // Unreachable: the last record is not below the subset.
    return &_subsetDataList.back();
}

// Unlike the label, the form name isn't taken from an earlier subset.
std::string PerformerSetData::GetFormName(int subset)
{
    const PerformerSubsetData* record = GetSubsetData(subset, false);
    return record ? record->GetFormName() : std::string();
}

// With fallback the lookup never returns null, so the label getters use the result unchecked.
VECTOR2 PerformerSetData::GetLabelDirection(int subset)
{
    return GetSubsetData(subset, true)->GetLabelDirection();
}

float PerformerSetData::GetLabelLength(int subset)
{
    return GetSubsetData(subset, true)->GetLabelLength();
}

VECTOR2 PerformerSetData::GetLabelOffset(int subset)
{
    const PerformerSubsetData* record = GetSubsetData(subset, true);
    return record->GetLabelDirection() * record->GetLabelLength();
}

// The setters write only to the subset's own record. Writing through the fallback would change the
// earlier subset whose label is borrowed.
void PerformerSetData::SetFormName(const std::string& name, int subset)
{
    if (PerformerSubsetData* record = GetSubsetData(subset, false))
        record->SetFormName(name);
}

void PerformerSetData::SetLabelDirection(const VECTOR2& direction, int subset)
{
    if (PerformerSubsetData* record = GetSubsetData(subset, false))
        record->SetLabelDirection(direction);
}

void PerformerSetData::SetLabelLength(float length, int subset)
{
    if (PerformerSubsetData* record = GetSubsetData(subset, false))
        record->SetLabelLength(length);
}

void PerformerSetData::SetLabelDirectionAndLength(const VECTOR2& direction, float length, int subset)
{
    if (PerformerSubsetData* record = GetSubsetData(subset, false))
        record->SetLabel(direction, length);
}

// Drops records from the end, so the one kept when all is false is the lowest subset's.
void PerformerSetData::RemoveSubsetData(bool all)
{
    const std::size_t keep = all ? 0 : 1;
    while (_subsetDataList.size() > keep)
        _subsetDataList.pop_back();
}

// Only the record goes; the subset's path stays in the motion control.
bool PerformerSetData::DeleteSubsetData(int subset)
{
    for (auto it = _subsetDataList.begin(); it != _subsetDataList.end(); ++it)
        if (it->GetSubset() == subset)
        {
            _subsetDataList.erase(it);
            return true;
        }
    return false;
}

// With records 0, 1 and 2, fromSubset 1 and delta 1, the numbers become 0, 2 and 3, which leaves 1
// free for a new record. The motion control isn't renumbered here.
void PerformerSetData::ShiftSubsets(int fromSubset, int delta)
{
    for (PerformerSubsetData& record : _subsetDataList)
        if (record.GetSubset() >= fromSubset)
            record.AddToSubset(delta);
}

// Splits the records at fromSubset and numbers the moved ones from 0. With records 0 to 3 and
// fromSubset 2, this object keeps 0 and 1, and the target gets the other two as its 0 and 1. The
// target's earlier records are dropped, and the paths aren't split here.
void PerformerSetData::MoveSubsetsTo(int, int fromSubset, PerformerSetData& target)
{
    target._subsetDataList.clear();
    SubsetDataList kept;
    for (PerformerSubsetData& record : _subsetDataList)
    {
        if (record.GetSubset() >= fromSubset)
        {
            record.AddToSubset(-fromSubset);
            target._subsetDataList.push_back(record);
        }
        else
            kept.push_back(record);
    }
    _subsetDataList.swap(kept);
    wxLogStatus("PerformerSetData::MoveSubsetsTo subsetlist size1=%u, size2=%u",
                static_cast<unsigned>(_subsetDataList.size()), static_cast<unsigned>(target._subsetDataList.size()));
}

// Joins the source after this set's last subset. With lastSubset 2, the source's subsets 0 and 1
// become 3 and 4, which keeps the rising order as long as no record here is above lastSubset. The
// source's own records are renumbered in place too.
void PerformerSetData::AppendSetAsSubsets(PerformerSetData& source, int lastSubset)
{
    _motionControl.AppendFrom(source._motionControl, lastSubset);
    for (PerformerSubsetData& record : source._subsetDataList)
    {
        record.AddToSubset(lastSubset + 1);
        _subsetDataList.push_back(record);
    }
}

void PerformerSetData::LogSubsets() const
{
    wxString text = wxString::Format("Size=%u", static_cast<unsigned>(_subsetDataList.size()));
    for (const PerformerSubsetData& record : _subsetDataList)
        text += wxString::Format(", subset%d, formName=%s, labelDirection=(%f, %f), labelLength=%f",
                                 record.GetSubset(), wxString::FromUTF8(record.GetFormName().c_str()),
                                 record.GetLabelDirection().x, record.GetLabelDirection().y, record.GetLabelLength());
    wxLogDebug("PerformerSetData::LogSubsets: %s", text);
}

// ---------------------------------------------------------------- holds and events

int PerformerSetData::GetSubholdCountsAtEnd(int subset) const
{
    return _motionControl.GetSubholdCountsAtEnd(subset);
}

int PerformerSetData::GetSubholdCountsAtStart(int subset) const
{
    return _motionControl.GetSubholdCountsAtStart(subset);
}

bool PerformerSetData::HasSubhold(int subset) const
{
    return _motionControl.HasSubhold(subset);
}

bool PerformerSetData::HasSubsetPath(int subset) const
{
    int index = 0;
    return _motionControl.FindSubset(subset, index);
}

// One call adds, changes or removes the hold: an existing one takes a positive count and is
// removed by zero or less, and a missing one is added only for a positive count.
void PerformerSetData::SetSubholdAtEnd(int subset, int counts)
{
    if (_motionControl.HasSubholdAtEnd(subset))
    {
        if (counts > 0)
            _motionControl.SetSubholdCountsAtEnd(subset, counts);
        else
            _motionControl.RemoveSubholdAtEnd(subset);
    }
    else if (counts > 0)
        _motionControl.AddSubholdAtEnd(subset, counts);
}

void PerformerSetData::SetSubholdAtStart(int subset, int counts)
{
    if (_motionControl.HasSubholdAtStart(subset))
    {
        if (counts > 0)
            _motionControl.SetSubholdCountsAtStart(subset, counts);
        else
            _motionControl.RemoveSubholdAtStart(subset);
    }
    else if (counts > 0)
        _motionControl.AddSubholdAtStart(subset, counts);
}

void PerformerSetData::RemoveSubholds(int subset)
{
    _motionControl.RemoveSubholds(subset);
}

void PerformerSetData::SetStartEvent(const CountEvent& event)
{
    _startState.ApplyEvent(event);
}

// The first pass drops records whose subset the set list doesn't have and adds missing paths for
// the others; the second drops paths without a valid subset or a record. The order matters, as
// paths are judged by the records that survived the first pass. Without a set list query no subset
// counts as valid.
void PerformerSetData::DeleteOrphanedSubsets(int set)
{
    // Most sets hold one record and one motion, both of subset 0: when the
    // set has that subset there is nothing to drop or add. Every drill
    // opened walks all its sets through here.
    const MotionControl::PathList& paths = _motionControl.GetPathList();
    if (_subsetDataList.size() == 1 && _subsetDataList.front().GetSubset() == 0 && paths.size() == 1 &&
        paths.front()->GetSubset() == 0 && _setListQuery && _setListQuery->IsValidSubset(set, 0))
        return;

    const int n = static_cast<int>(_subsetDataList.size());
    // Runs from the back, so erasing a record doesn't shift those still to be visited.
    for (int loc = n - 1; loc >= 0; --loc)
    {
        PerformerSubsetData& record = _subsetDataList[loc];
        // The list has to begin with subset 0, which later subsets fall back on. A first record
        // numbered 2 therefore becomes 0 before it is checked against the set list.
        if (loc == 0 && record.GetSubset() != 0)
        {
            wxLogStatus("PSD::DeleteOrphanedSubsets: Setting subset to 0 at location 0. (%i, %i) loc=%i of %i", set,
                        record.GetSubset(), loc, n);
            record.SetSubset(0);
        }
        const int subset = record.GetSubset();
        if (_setListQuery && _setListQuery->IsValidSubset(set, subset))
        {
            int index = 0;
            if (!_motionControl.FindSubset(subset, index))
            {
                wxLogStatus("PSD::DeleteOrphanedSubsets: Adding MO at (%i, %i)", set, subset);
                _motionControl.InsertSubset(subset, _setListQuery->GetSubsetStartCount(set, subset));
            }
        }
        else
        {
            wxLogStatus("PSD::DeleteOrphanedSubsets: (%i, %i) loc=%i of %i", set, subset, loc, n);
            _subsetDataList.erase(_subsetDataList.begin() + loc);
        }
    }
    _motionControl.DeleteDuplicates();

    int index = -1;
    // The search starts after subset 0. An index of 0 in the answer means that the path list
    // begins with a higher subset, which is then renumbered to 0, as for the records.
    int s = _motionControl.GetNextSubset(0, &index);
    // Each pass removes a subset or moves on to a higher one, so the walk ends.
    int guard = static_cast<int>(_motionControl.GetPathList().size()) + 2;
    while (s != -1 && guard-- > 0)
    {
        if (index == 0)
        {
            wxLogStatus("PSD::DeleteOrphanedSubsets: set & subset at loc=0 has value(%i,%i)", set, s);
            _motionControl.GetPathList().front()->SetSubset(0);
            s = 0;
        }
        else if (!(_setListQuery && _setListQuery->IsValidSubset(set, s)) || !GetSubsetData(s, false))
        {
            wxLogStatus("PSD::DeleteOrphanedSubsets: path: (%i, %i) loc=%i", set, s, index);
            _motionControl.DeleteSubset(s);
        }
        s = _motionControl.GetNextSubset(s, &index);
    }
}

// ---------------------------------------------------------------- JSON

const PerformerSubsetData* PerformerSetData::prv_RecordForJson(int subset) const
{
    // The record is chosen by subset number: holds take places in the path
    // list, so a record at the motion object's position may belong elsewhere.
    auto* self = const_cast<PerformerSetData*>(this);
    // Tested first because GetSubsetData would add a record to an empty list, and writing JSON
    // must not change the object.
    if (_subsetDataList.empty())
        return nullptr;
    if (const PerformerSubsetData* own = self->GetSubsetData(subset, false))
        return own;
    return self->GetSubsetData(subset, true);
}

// Adds one set object to setsArray, with the path written twice, as dots and as moves. Holds give
// no entry, but their counts push later ones back: an 8-count move, a 4-count hold and another
// move give entries at counts 0 and 12. When progress answers false, the method returns before the
// object is added, so the array gets no half-written set.
void PerformerSetData::EmitJsonRapid(rapidjson::Value& setsArray, int setIndex,
                                     rapidjson::MemoryPoolAllocator<>& allocator, const Progress& progress,
                                     int firstSet, int) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    // Ids count from 1 at firstSet: with firstSet 3, set 5 gets id 3.
    object.AddMember("setId", setIndex - (firstSet - 1), allocator);
    _startState.EmitJsonRapid(object, allocator);
    rapidjson::Value countEvents(rapidjson::kArrayType);
    _motionControl.EmitCountEventsJson(countEvents, allocator);
    object.AddMember("countEvents", countEvents, allocator);

    rapidjson::Value dots(rapidjson::kArrayType);
    rapidjson::Value moves(rapidjson::kArrayType);
    const MotionControl::PathList& paths = _motionControl.GetPathList();
    const int total = static_cast<int>(paths.size());
    // Set records are most of a production: their lists get their room once
    // instead of growing.
    dots.Reserve(static_cast<rapidjson::SizeType>(total), allocator);
    moves.Reserve(static_cast<rapidjson::SizeType>(total), allocator);
    int runningCount = 0;
    int lastSubset = -1;
    wxLongLong lastReport = wxGetLocalTimeMillis();
    for (int i = 0; i < total; ++i)
    {
        const MotionObject& motion = *paths[i];
        if (motion.IsSubhold())
        {
            runningCount += motion.GetCounts();
            continue;
        }
        rapidjson::Value move(rapidjson::kObjectType);
        move.AddMember("count", runningCount, allocator);
        motion.EmitJsonRapid(move, allocator);
        // Several motion objects may share a subset; the first one carries the record's members,
        // and prv_ImportSubsetData likewise reads the first.
        if (motion.GetSubset() > lastSubset)
        {
            lastSubset = motion.GetSubset();
            // A set without records (a damaged package's) writes the entry
            // reading it back makes, so a second export writes the same.
            const PerformerSubsetData* record = prv_RecordForJson(motion.GetSubset());
            (record ? *record : PerformerSubsetData()).EmitJsonRapid(move, allocator);
        }
        rapidjson::Value dot;
        // A deep copy is needed because PushBack moves its argument and leaves it null, so one
        // value can't go into both arrays.
        dot.CopyFrom(move, allocator);
        dots.PushBack(dot, allocator);
        moves.PushBack(move, allocator);
        runningCount += motion.GetCounts();

        if (progress)
        {
            const int position = i + 1;
            const wxLongLong now = wxGetLocalTimeMillis();
            // For 100 objects the step is 5. Below 20 the division gives 0, and the max turns it
            // into 1, which keeps the remainder from dividing by zero.
            if (position % std::max(1, total / 20) == 0 || position == total || now - lastReport >= 50)
            {
                lastReport = now;
                if (!progress(position, total, wxString::Format(_("Motion object %d of %d"), position, total)))
                    return;
            }
        }
    }
    object.AddMember("dots", dots, allocator);
    object.AddMember("moves", moves, allocator);
    setsArray.PushBack(object, allocator);
}

// Throws when the data is no object or has no moves array. A missing eventState is accepted and
// leaves the start state as it is.
void PerformerSetData::ImportJsonRapid(const rapidjson::Value& json)
{
    if (!json.IsObject())
        throw std::runtime_error("Missing required 'moves' field in performer set data.");
    // The enum values index the key list below, so both must keep the same order.
    enum Key { kEventState, kMoves };
    const JsonMembers<2> members(json, {"eventState", "moves"});
    const rapidjson::Value* state = members[kEventState];
    if (state && state->IsObject())
        _startState.ImportJsonRapid(*state);
    const rapidjson::Value* moves = members[kMoves];
    if (!moves || !moves->IsArray())
        throw std::runtime_error("Missing required 'moves' field in performer set data.");
    _motionControl.ImportJsonRapid(json);
    prv_ImportSubsetData(*moves);
    // The start position is the path's point at its beginning, so the motion control has to be
    // read first.
    _startPosition.SetPosition(_motionControl.GetPointAt(0.0f));
}

// Rebuilds the records from the moves that carry a subset number. Only a number above the last one
// counts, which takes the first move of each subset and keeps the rising order: 0, 0, 1, 1 give
// two records. Starting at -1 lets 0 in and keeps negative numbers out.
void PerformerSetData::prv_ImportSubsetData(const rapidjson::Value& moves)
{
    RemoveSubsetData(true);
    int last = -1;
    for (const auto& element : moves.GetArray())
    {
        if (!element.IsObject())
            continue;
        auto it = element.FindMember("subset");
        if (it == element.MemberEnd())
            continue;
        int number = 0;
        // A larger unsigned number is cut to the highest int, so 3000000000 becomes 2147483647; a
        // value that is neither kind of integer counts as 0.
        if (it->value.IsInt())
            number = it->value.GetInt();
        else if (it->value.IsUint())
            number = static_cast<int>(std::min<unsigned>(it->value.GetUint(), 0x7fffffff));
        if (number <= last)
            continue;
        PerformerSubsetData* record = InsertSubset(number);
        record->ImportJsonRapid(element);
        record->SetSubset(number);
        last = number;
    }
}

// ---------------------------------------------------------------- archive

namespace
{
// One NaN coordinate is enough; infinite values pass.
bool HasNaN(const VECTOR3& p)
{
    return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
}
} // namespace

// Writes the layout that load reads for version 3 and later. Fields are read back in the order
// they are written, so a change here needs a matching one in load.
template <class Archive>
void PerformerSetData::save(Archive& ar, unsigned int) const
{
    EventState& state = _startState;
    const int facing = state.GetUpperBody().GetFacingType();
    const float upper = srd::archive::Finite(state.GetUpperBody().GetAngle(), "PerformerSetData upper-body angle");
    const float lower = srd::archive::Finite(state.GetLowerBody().GetAngle(), "PerformerSetData lower-body angle");
    const int equipment = state.GetEquipmentChange().equipment;
    ar << boost::serialization::make_nvp("facingType", facing);
    ar << boost::serialization::make_nvp("upperBodyAngle", upper);
    ar << boost::serialization::make_nvp("lowerBodyAngle", lower);
    ar << boost::serialization::make_nvp("equipment", equipment);
    ar << boost::serialization::make_nvp("instrumentPose", state.GetInstrumentPose());
    ar << boost::serialization::make_nvp("marchingTechnique", state.GetMarchingTechnique());
    ar << boost::serialization::make_nvp("uniformChange", state.GetUniformChange());
    // Works on a copy, so a NaN is replaced only in what is written and the object keeps its own
    // value.
    FieldPosition start = _startPosition;
    if (HasNaN(start.GetPosition()))
    {
        wxLogWarning("PerformerSetData::Save: NaN detected in performer position, sanitizing to (0,0,0)");
        start.SetPosition(VECTOR3());
    }
    ar << boost::serialization::make_nvp("startPosition", start);
    const CollectionWriter<SubsetDataList> records(_subsetDataList);
    ar << boost::serialization::make_nvp("subsetDataList", records);
    ar << boost::serialization::make_nvp("equipmentTexture", state.GetEquipmentTexture());
    ar << boost::serialization::make_nvp("motionControl", _motionControl);
}

// Reads the fields in their stored order, some of them by version: version 0 has one label for the
// whole set, the record list comes with version 2 and the equipment texture with version 3. Before
// version 2 the records come from the motion objects.
template <class Archive>
void PerformerSetData::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<PerformerSetData>(version, "PerformerSetData");
    // The start state's events and the subset records are read where they
    // stay: a record is read into a new object, whose slots hold the defaults
    // a copy read aside would have, and is dropped whole when the file fails.
    EventState& state = _startState;
    int facing = 0;
    float upper = 0.0f;
    float lower = 0.0f;
    int equipment = 0;
    FieldPosition start;
    ar >> boost::serialization::make_nvp("facingType", facing);
    ar >> boost::serialization::make_nvp("upperBodyAngle", upper);
    ar >> boost::serialization::make_nvp("lowerBodyAngle", lower);
    ar >> boost::serialization::make_nvp("equipment", equipment);
    ar >> boost::serialization::make_nvp("instrumentPose", state.GetInstrumentPose());
    ar >> boost::serialization::make_nvp("marchingTechnique", state.GetMarchingTechnique());
    ar >> boost::serialization::make_nvp("uniformChange", state.GetUniformChange());
    ar >> boost::serialization::make_nvp("startPosition", start);

    VECTOR2 oldDirection;
    float oldLength = 0.0f;
    if (version == 0)
    {
        ar >> boost::serialization::make_nvp("labelDirection", oldDirection);
        ar >> boost::serialization::make_nvp("labelLength", oldLength);
    }
    if (version >= 2)
    {
        ValueVectorReader<PerformerSubsetData, SubsetDataList> reader(_subsetDataList, "PerformerSetData subsets",
                                                                      kMaxSubsetRecords);
        ar >> boost::serialization::make_nvp("subsetDataList", reader);
    }
    if (version >= 3)
        ar >> boost::serialization::make_nvp("equipmentTexture", state.GetEquipmentTexture());

    // Old motion objects add their subset records to this object while the
    // motion control is read.
    if (version < 2 && _subsetDataList.empty())
        _subsetDataList.resize(1); // the record old motion objects add theirs after
    s_loading = this;
    // Read in place: this object is dropped whole when the file fails.
    ar >> boost::serialization::make_nvp("motionControl", _motionControl);

    // Facing type, angles and equipment are stored as plain numbers, so their events are built
    // again here.
    state.GetUpperBody() = CEAngleUpperBody(upper, facing);
    state.GetLowerBody() = CEAngleLowerBody(lower);
    state.GetEquipmentChange() = CEEquipmentChange(equipment);
    // The whole position falls back to zero even when only one coordinate is NaN.
    if (HasNaN(start.GetPosition()))
    {
        wxLogWarning("PerformerSetData::Load: NaN detected in loaded performer position, using (0,0,0)");
        start.SetPosition(VECTOR3());
    }
    _startPosition = start;
    // Done after the motion control is read, so that records added by old motion objects get the
    // set's label as well.
    if (version == 0)
        for (PerformerSubsetData& record : _subsetDataList)
            record.SetLabel(oldDirection, oldLength);
}

// The template bodies are in this source file, so an archive type used elsewhere needs its
// instantiation here to link.
template void PerformerSetData::save(srd::archive::OutputArchive&, unsigned int) const;
template void PerformerSetData::load(srd::archive::InputArchive&, unsigned int);
