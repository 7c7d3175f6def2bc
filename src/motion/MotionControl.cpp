/*
 * Answers where a performer is, which way they face and how large their steps are at a fraction or
 * count of a set, by choosing one motion object from an ordered list and handing it a local
 * fraction. The list is filled by the default constructor, by assignment, from JSON or from an
 * archive. CalculatePercents then turns counts into the percentOfSet values that the fraction
 * queries depend on, so it has to run again after counts or list entries change. The subset
 * lookups rely on the list being sorted by ascending subset, because several stop at the first
 * larger one. Drawing names objects by their list index, and the handle methods use that index to
 * route a pick back.
 */
#include "motion/MotionControl.h"

#include "motion/CountControl.h"
#include "motion/MotionObject.h"
#include "sets/DrillSetListSingleton.h"

#include "core/Archives.h"
#include "core/ImportNotes.h"
#include "core/JsonMembers.h"
#include "core/JsonNumber.h"
#include <rapidjson/document.h>
#include <wx/intl.h>
#include <wx/debug.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace
{
// The caller must already know that the value is an object, because FindMember may not be used on
// other kinds of JSON value.
bool HasIntegerMember(const rapidjson::Value& object, const char* key, int& value)
{
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && srd::json::WholeNumberIn(it->value, INT_MIN, INT_MAX, value);
}

// The counts of a move from its "counts" member (may be null) when usable.
bool UsableCounts(const rapidjson::Value* member, int& counts)
{
    // The null test comes first because the member is dereferenced next. A count of 0 is usable; a
    // value outside 0 to kMaxCounts is not.
    return member && srd::json::WholeNumberIn(*member, 0, MotionObject::kMaxCounts, counts);
}

// The counts of a move when it carries a usable "counts" member.
bool MoveCounts(const rapidjson::Value& move, int& counts)
{
    return move.IsObject() && UsableCounts(JsonMembers<1>(move, {"counts"})[0], counts);
}

// The kind of motion a move's "path" member (may be null) stands for.
int TypeOfPath(const rapidjson::Value* path)
{
    // A missing path, or one that is not an object, becomes a Bezier rather than an error.
    if (!path || !path->IsObject())
        return MotionObject::kTypeBezier;
    // Only the exact string "rotate" selects a wheel; a missing, non-string or unknown type falls
    // back to Bezier.
    auto type = path->FindMember("type");
    return type != path->MemberEnd() && type->value.IsString() && std::strcmp(type->value.GetString(), "rotate") == 0
               ? MotionObject::kTypeRotate
               : MotionObject::kTypeBezier;
}

// A value as the file wrote it, for a message.
float Fraction(int part, int whole)
{
    // Gives a cumulative count as a share of the set: 24 of 32 is 0.75, and 40 of 32 is 1.25, with
    // no upper limit here. A set of 0 counts would divide by zero, so the motion is taken to end
    // at the end of the set.
    return whole == 0 ? 1.0f : static_cast<float>(part) / static_cast<float>(whole);
}
} // namespace

// A new control starts with one Bezier, so that lookups and evaluation have an object to work on.
MotionControl::MotionControl()
{
    _pathList.push_back(MotionObject::Create(MotionObject::kTypeBezier));
}

MotionControl::MotionControl(Empty) : _countControl(CountControl::Empty()) {}

MotionControl::MotionControl(NoMoves) {}

MotionControl::~MotionControl()
{
    // Members are destroyed in reverse order of declaration, which would take _countControl first.
    // Clearing here releases the motion objects before it.
    _pathList.clear();
}

MotionControl& MotionControl::operator=(const MotionControl& other)
{
    // Assigning a control to itself would otherwise clear the very list that is about to be
    // copied.
    if (this == &other)
        return *this;
    _countControl = other._countControl;
    _pathList.clear();
    // Copying the shared pointers would leave both controls holding the same motion objects, so
    // the list is filled from Clone instead.
    for (const auto& motion : other._pathList)
        _pathList.push_back(motion->Clone());
    return *this;
}

// ---------------------------------------------------------------- lookups

boost::shared_ptr<MotionObject> MotionControl::GetMO(int index) const
{
    if (!IsValidIndex(index))
        return boost::shared_ptr<MotionObject>();
    return _pathList[index];
}

bool MotionControl::IsValidIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(_pathList.size());
}

bool MotionControl::FindSubset(int subset, int& index) const
{
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        const int s = _pathList[i]->GetSubset();
        if (s == subset)
        {
            index = static_cast<int>(i);
            return true;
        }
        // With the list in ascending order, a larger subset means the wanted one is absent.
        if (s > subset)
            break;
    }
    index = 0;
    return false;
}

// Searches from the back, so a hold at the end of the subset is what it finds when there is one.
int MotionControl::GetLastIndexOfSubset(int subset) const
{
    for (int i = static_cast<int>(_pathList.size()) - 1; i >= 0; --i)
        if (_pathList[i]->GetSubset() == subset)
            return i;
    return -1;
}

// Prefers the first moving object of the subset, then falls back to an earlier subset. With
// subsets 0, 2, 2, 5 and no holds, asking for 4 gives index 1, the first object of subset 2.
int MotionControl::prv_IndexForSubset(int subset) const
{
    if (_pathList.empty())
        return -1;
    int best = 0;
    int bestSubset = 0;
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        const MotionObject& motion = *_pathList[i];
        if (motion.IsSubhold())
            continue;
        const int s = motion.GetSubset();
        if (s == subset)
            return static_cast<int>(i);
        if (s > subset)
            break;
        // The strict comparison keeps the first object of a subset; a later one with the same
        // number does not replace it.
        if (s > bestSubset)
        {
            best = static_cast<int>(i);
            bestSubset = s;
        }
    }
    return best;
}

// The object returned may belong to an earlier subset than the one asked for. A caller that needs
// an exact match has to compare GetSubset itself or use FindSubset.
boost::shared_ptr<MotionObject> MotionControl::GetMOForSubset(int subset, int* index) const
{
    const int found = prv_IndexForSubset(subset);
    if (index)
        *index = found;
    return found < 0 ? boost::shared_ptr<MotionObject>() : _pathList[found];
}

// Subset numbers may have gaps, so this looks for the next larger number in the list rather than
// adding one. The index is that of the first object of that subset, and both results are -1 when
// there is none.
int MotionControl::GetNextSubset(int subset, int* index) const
{
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        if (_pathList[i]->GetSubset() > subset)
        {
            if (index)
                *index = static_cast<int>(i);
            return _pathList[i]->GetSubset();
        }
    }
    if (index)
        *index = -1;
    return -1;
}

// Because the search runs backwards, the index is that of the last object of the previous subset,
// unlike GetNextSubset, which gives the first.
int MotionControl::GetPreviousSubset(int subset, int* index) const
{
    for (int i = static_cast<int>(_pathList.size()) - 1; i >= 0; --i)
    {
        if (_pathList[i]->GetSubset() < subset)
        {
            if (index)
                *index = i;
            return _pathList[i]->GetSubset();
        }
    }
    if (index)
        *index = -1;
    return -1;
}

// Depends on the ascending order: the last object carries the highest subset number. An empty list
// gives -1 for both results.
int MotionControl::GetLastSubset(int* index) const
{
    const int last = static_cast<int>(_pathList.size()) - 1;
    if (index)
        *index = last;
    return last < 0 ? -1 : _pathList[last]->GetSubset();
}

int MotionControl::GetSubsetAtIndex(int index) const
{
    return IsValidIndex(index) ? _pathList[index]->GetSubset() : -1;
}

// Counts the rises in subset number, which equals the number of distinct subsets while the list is
// sorted. Starting from -1 lets subset 0 count: 0, 0, 1, 3 gives 3.
int MotionControl::GetNumberOfSubsets() const
{
    int count = 0;
    int current = -1;
    for (const auto& motion : _pathList)
    {
        if (motion->GetSubset() > current)
        {
            ++count;
            current = motion->GetSubset();
        }
    }
    return count;
}

int MotionControl::GetTotalCounts() const
{
    int total = 0;
    for (const auto& motion : _pathList)
        total += motion->GetCounts();
    return total;
}

// Holds are included, so this is the full duration of the subset and not just its moving part.
int MotionControl::GetCountsOfSubset(int subset) const
{
    int total = 0;
    for (const auto& motion : _pathList)
    {
        if (motion->GetSubset() > subset)
            break;
        if (motion->GetSubset() == subset)
            total += motion->GetCounts();
    }
    return total;
}

// Looks at the first object of the subset, while GetSubholdCountsAtEnd looks at the last. For a
// subset made of a single hold, both report that same object.
int MotionControl::GetSubholdCountsAtStart(int subset) const
{
    int index = 0;
    if (!FindSubset(subset, index) || !_pathList[index]->IsSubhold())
        return 0;
    return _pathList[index]->GetCounts();
}

int MotionControl::GetSubholdCountsAtEnd(int subset) const
{
    const int index = GetLastIndexOfSubset(subset);
    if (index < 0 || !_pathList[index]->IsSubhold())
        return 0;
    return _pathList[index]->GetCounts();
}

bool MotionControl::HasSubholdAtStart(int subset) const
{
    int index = 0;
    return FindSubset(subset, index) && _pathList[index]->IsSubhold();
}

bool MotionControl::HasSubholdAtEnd(int subset) const
{
    const int index = GetLastIndexOfSubset(subset);
    return index >= 0 && _pathList[index]->IsSubhold();
}

bool MotionControl::HasSubhold(int subset) const
{
    for (const auto& motion : _pathList)
        if (motion->GetSubset() == subset && motion->IsSubhold())
            return true;
    return false;
}

// Reads the multiplier from the object GetMOForSubset picks, which may come from an earlier
// subset. An empty list gives the neutral 1.0.
float MotionControl::GetStepMultiplierOfSubset(int subset) const
{
    boost::shared_ptr<MotionObject> motion = GetMOForSubset(subset);
    return motion ? motion->GetStepMultiplier() : 1.0f;
}

// Touches exact matches only, with no fallback to an earlier subset, and sets holds as well as
// moving objects.
void MotionControl::SetStepMultiplierOfSubset(int subset, float value)
{
    for (auto& motion : _pathList)
        if (motion->GetSubset() == subset)
            motion->SetStepMultiplier(value);
}

float MotionControl::GetTotalLength() const
{
    float length = 0.0f;
    for (const auto& motion : _pathList)
        length += motion->GetLength();
    return length;
}

// When the subset is absent, the walk starts at the fallback object, so the result is the length
// of that earlier subset. An empty list leaves the index at -1, which is raised to 0, and the loop
// does not run.
float MotionControl::GetLengthOfSubset(int subset) const
{
    int index = -1;
    GetMOForSubset(subset, &index);
    float length = 0.0f;
    for (int i = std::max(index, 0); i < static_cast<int>(_pathList.size()); ++i)
    {
        const MotionObject& motion = *_pathList[i];
        if (motion.GetSubset() > subset)
            break;
        if (!motion.IsSubhold())
            length += motion.GetLength();
    }
    return length;
}

// Succeeds only when an object starts exactly at the count. With counts 8, 8, 16, count 8 gives
// index 1 and count 16 gives index 2, while 12 and 32 both fail and set the index to 0.
bool MotionControl::FindMOStartingAtCount(int count, std::int16_t& index) const
{
    int before = 0;
    const int total = GetTotalCounts();
    for (std::size_t i = 0; i < _pathList.size() && before < total; ++i)
    {
        if (before == count)
        {
            index = static_cast<std::int16_t>(i);
            return true;
        }
        before += _pathList[i]->GetCounts();
    }
    index = 0;
    return false;
}

// ------------------------------------------------------------- evaluation

int MotionControl::GetMOIndexAtPercent(float fraction) const
{
    if (_pathList.empty())
        return 0;
    // A fraction equal to an object's end belongs to that object, not to the next one. The count
    // lookups below differ: there a boundary count belongs to the object that starts on it.
    for (std::size_t i = 0; i < _pathList.size(); ++i)
        if (_pathList[i]->GetPercentOfSet() >= fraction)
            return static_cast<int>(i);
    // Fractions beyond the last end still resolve to the last object.
    return static_cast<int>(_pathList.size()) - 1;
}

// Rescales a fraction of the set to the span of object k, which must be a valid index. With ends
// at 0.25 and 1.0, a set fraction of 0.625 is (0.625 - 0.25) / 0.75 = 0.5 of the second object. An
// empty span gives 0 rather than a division by zero.
float MotionControl::prv_LocalFraction(int k, float fraction) const
{
    const float end = _pathList[k]->GetPercentOfSet();
    float local = 0.0f;
    if (k == 0)
    {
        local = end != 0.0f ? fraction / end : 0.0f;
    }
    else
    {
        const float begin = _pathList[k - 1]->GetPercentOfSet();
        const float span = end - begin;
        local = span != 0.0f ? (fraction - begin) / span : 0.0f;
    }
    // One past the last object's span the performer stands at its end.
    return std::min(local, 1.0f);
}

VECTOR3 MotionControl::GetPointAt(float fraction) const
{
    if (_pathList.empty())
        return VECTOR3();
    // A NaN fails the comparisons in GetMOIndexAtPercent and would carry on into the point, so
    // non-finite input is read as the start of the set.
    if (!std::isfinite(fraction))
        fraction = 0.0f;
    const int k = GetMOIndexAtPercent(fraction);
    return _pathList[k]->GetPointAt(prv_LocalFraction(k, fraction));
}

float MotionControl::GetAngleAt(float fraction) const
{
    // Without length there is no direction of travel, so the angle is 0.
    if (_pathList.empty() || GetTotalLength() == 0.0f)
        return 0.0f;
    if (!std::isfinite(fraction))
        fraction = 0.0f;
    const int k = GetMOIndexAtPercent(fraction);
    return _pathList[k]->GetAngleAt(prv_LocalFraction(k, fraction));
}

// Finds the object being performed at a count and reports the counts through the end of that
// object, not those before it. With counts 8 and 8, count 8 gives index 1 and a cumulative value
// of 16.
int MotionControl::GetMOIndexAtCount(int count, int& cumulative) const
{
    if (_pathList.empty())
        return 0;
    cumulative = 0;
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        cumulative += _pathList[i]->GetCounts();
        if (count < cumulative)
            return static_cast<int>(i);
    }
    return static_cast<int>(_pathList.size()) - 1;
}

// Also gives how far into the object the count lies: with counts 8 and 16, count 12 is index 1 at
// 4 / 16 = 0.25.
int MotionControl::GetMOIndexAtCountFraction(int count, float& fraction) const
{
    int sum = 0;
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        const int c = _pathList[i]->GetCounts();
        if (count < sum + c)
        {
            fraction = c > 0 ? static_cast<float>(count - sum) / static_cast<float>(c) : 0.0f;
            return static_cast<int>(i);
        }
        sum += c;
    }
    return static_cast<int>(_pathList.size()) - 1;
}

float MotionControl::GetAngleAtCount(int count) const
{
    if (_pathList.empty() || GetTotalLength() == 0.0f)
        return 0.0f;
    float fraction = 0.0f;
    const int k = GetMOIndexAtCountFraction(count, fraction);
    // A negative count produces a negative fraction, which the clamp turns into the start of the
    // object.
    return _pathList[k]->GetAngleAt(std::clamp(fraction, 0.0f, 1.0f));
}

float MotionControl::prv_StepSize(const MotionObject& motion)
{
    const int counts = motion.GetCounts();
    const float length = motion.GetLength();
    if (counts == 0 || length == 0.0f)
        return 0.0f;
    // Fewer than one step (a multiplier of 0 or a tiny one) is taken as one
    // step, so the size stays finite. The count of steps stays a float: a
    // multiplier from a file can make it larger than any int.
    const float scaled = static_cast<float>(counts) * motion.GetStepMultiplier();
    // Partial steps are dropped: 5 counts at a multiplier of 0.5 make 2.5, taken as 2 steps, so a
    // length of 10 gives a step size of 5. A NaN or infinite product also ends up as one step.
    const float steps = std::isfinite(scaled) && scaled >= 1.0f ? std::floor(scaled) : 1.0f;
    return length / steps;
}

float MotionControl::GetStepSizeAtCount(int count) const
{
    if (_pathList.empty())
        return 0.0f;
    // GetMOIndexAtCount needs somewhere to write its running total; the value is not used here.
    int cumulative = 0;
    return prv_StepSize(*_pathList[GetMOIndexAtCount(count, cumulative)]);
}

float MotionControl::GetMaxStepSizeOfSubset(int subset) const
{
    // Drawing asks this of every performer in every still frame: by index,
    // without a copy of the shared pointer (its count is another block).
    const int index = prv_IndexForSubset(subset);
    if (index < 0 || !_pathList[index])
        return 0.0f;
    // The subset number is taken from the object found, not from the argument. When the lookup has
    // fallen back to an earlier subset, the loop then measures that whole subset instead of
    // stopping at once.
    const int s = _pathList[index]->GetSubset();
    float largest = 0.0f;
    for (int i = index; i < static_cast<int>(_pathList.size()) && _pathList[i]->GetSubset() == s; ++i)
    {
        const MotionObject& motion = *_pathList[i];
        if (!motion.IsSubhold() && motion.GetCounts() > 0)
            largest = std::max(largest, prv_StepSize(motion));
    }
    return largest;
}

// Uses the first object of the subset even if it is a hold. If the subset is absent, FindSubset
// has set the index to 0, and the start of the first object is returned.
VECTOR3 MotionControl::GetPointAtSubset(int subset) const
{
    if (_pathList.empty())
        return VECTOR3();
    int index = 0;
    FindSubset(subset, index);
    return _pathList[index]->GetPointAt(0.0f);
}

// ------------------------------------------------------------ maintenance

void MotionControl::CalculatePercents(int totalCounts)
{
    // A negative total cannot serve as a divisor, so it is replaced by the sum of the list's own
    // counts, with negative counts taken as 0.
    if (totalCounts < 0)
    {
        wxLogError("MotionControl::CalculatePercents: total counts %d below 0, using the counts of the list",
                   totalCounts);
        totalCounts = 0;
        for (const auto& motion : _pathList)
            totalCounts += std::max(motion->GetCounts(), 0);
    }
    // Two running values are kept: sum places the end of each object within the set, and remaining
    // is what the last object will receive.
    int remaining = totalCounts;
    int sum = 0;
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        MotionObject& motion = *_pathList[i];
        const int c = motion.GetCounts();
        sum += c;
        // The last object ends at 1.0 and has its counts overwritten with what is left. For a
        // total of 32 and counts 8, 8, 8, the ends are 0.25, 0.5 and 1.0, and the last object's
        // counts become 16.
        if (c == -1 || i + 1 == _pathList.size())
        {
            motion.SetPercentOfSet(1.0f);
            // Counts beyond the set's total leave nothing for the last object.
            motion.SetCounts(std::max(remaining, 0));
        }
        else
        {
            // Counts beyond the set's total end past its end (above 1): the
            // object is walked at the pace of its own counts and the set ends
            // part of the way along it.
            motion.SetPercentOfSet(Fraction(sum, totalCounts));
            remaining -= c;
        }
    }
}

// Has each object rebuild its own geometry, a wheel resampling its vertices for example. The
// percentages are left alone; they are CalculatePercents' work.
void MotionControl::CalculateAll()
{
    for (auto& motion : _pathList)
        motion->Calculate();
}

void MotionControl::SetColour(const VECTOR4& colour)
{
    for (auto& motion : _pathList)
        motion->SetColour(colour);
}

// Removes the objects from the first of subsetBegin through the last of subsetEnd, both included;
// a subsetEnd of -1 means through the end of the list. If either subset is absent, nothing is
// removed. The list may end up empty, and the percentages of the remaining objects are not
// updated.
void MotionControl::prv_DeletePathList(int subsetBegin, int subsetEnd)
{
    int first = 0;
    if (!FindSubset(subsetBegin, first))
    {
        wxLogError("MotionControl::prv_DeletePathList: Deleting path list doesn't have subsetBegin=%d",
                   subsetBegin);
        return;
    }
    int last = static_cast<int>(_pathList.size()) - 1;
    if (subsetEnd != -1)
    {
        last = GetLastIndexOfSubset(subsetEnd);
        if (last < 0)
        {
            wxLogError("MotionControl::prv_DeletePathList: Deleting path list doesn't have subsetEnd=%d",
                       subsetEnd);
            return;
        }
    }
    // A reversed pair of subsets would form an invalid range for erase, so it is ignored. The
    // extra 1 is there because erase excludes its end position.
    if (last >= first)
        _pathList.erase(_pathList.begin() + first, _pathList.begin() + last + 1);
}

void MotionControl::LogSubsets() const
{
    std::ostringstream text;
    text << "Size=" << _pathList.size() << "\n";
    for (std::size_t k = 0; k < _pathList.size(); ++k)
    {
        const MotionObject& motion = *_pathList[k];
        text << "#" << k << ": Subset=" << motion.GetSubset() << ", counts=" << motion.GetCounts()
             << ", percentOfSet=" << motion.GetPercentOfSet() << ", type=" << motion.GetType() << "\n";
    }
    wxLogDebug("MotionControl::LogSubsets: %s", text.str());
}

// ---------------------------------------------------------------- drawing

void MotionControl::Draw(unsigned int renderMode, bool showHandles)
{
    // Each motion object is named by its index in the path list, the index the
    // handle routing below reads back.
    glPushName(0);
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        if (_pathList[i]->IsSubhold())
            continue;
        // Replaces the name pushed before the loop. Holds are skipped but still use up an index,
        // so the name matches the position in the full list.
        glLoadName(static_cast<GLuint>(i));
        _pathList[i]->Draw(renderMode, showHandles);
    }
    glPopName();
}

void MotionControl::DrawSubset(int subset, unsigned int renderMode, bool showHandles)
{
    // If the subset is absent, the fallback object's index is used and the earlier subset is
    // drawn.
    int index = -1;
    if (!GetMOForSubset(subset, &index))
        return;
    for (int i = index; i < static_cast<int>(_pathList.size()); ++i)
    {
        MotionObject& motion = *_pathList[i];
        if (motion.GetSubset() > subset)
            break;
        if (motion.IsSubhold())
            continue;
        // The name is again the index in the full list, at the same depth of the name stack as in
        // Draw, so picks from both are routed alike.
        glPushName(static_cast<GLuint>(i));
        motion.Draw(renderMode, showHandles);
        glPopName();
    }
}

void MotionControl::AddLines(int subset, LineBatch& lines) const
{
    // Any negative subset selects the whole list. An absent subset adds nothing here, whereas
    // DrawSubset falls back to an earlier one.
    for (const auto& motion : _pathList)
        if (!motion->IsSubhold() && (subset < 0 || motion->GetSubset() == subset))
            motion->AddLines(lines);
}

void MotionControl::MoveHandle(int nameCount, std::vector<int>& names, const VECTOR3& point,
                               bool recalculate)
{
    if (names.empty() || !IsValidIndex(names.front()))
    {
        wxLogDebug("MotionControl::MoveHandle: no motion object for the picked name");
        return;
    }
    const int index = names.front();
    // The front name belongs to this control and the rest to the motion object. It is removed from
    // the caller's vector, and the count passed on drops by one to match.
    names.erase(names.begin());
    _pathList[index]->MoveHandle(nameCount - 1, names, point, recalculate);
}

void MotionControl::ClickHandle(int nameCount, unsigned int names[], const VECTOR3& point)
{
    // A name too large for an int turns negative in the conversion and so fails the index check.
    if (nameCount < 1 || !names || !IsValidIndex(static_cast<int>(names[0])))
    {
        wxLogDebug("MotionControl::ClickHandle: no motion object for the picked name");
        return;
    }
    // The same routing as in MoveHandle, but done by advancing the pointer, so the caller's array
    // stays unchanged.
    _pathList[names[0]]->ClickHandle(nameCount - 1, names + 1, point);
}

// ------------------------------------------------------------------- JSON

void MotionControl::ImportJsonRapid(const rapidjson::Value& object)
{
    // The checks on the object, the array and its size come before the list is cleared, so input
    // rejected by them leaves the existing motion objects in place.
    if (!object.IsObject())
        throw std::runtime_error("Missing required 'moves' field in motion control.");
    // The enumerators index the members found, so their order must match the order of the key
    // names on the next line.
    enum Key { kSetId, kCountEvents, kMoves };
    const JsonMembers<3> members(object, {"setId", "countEvents", "moves"});
    if (!members[kMoves] || !members[kMoves]->IsArray())
        throw std::runtime_error("Missing required 'moves' field in motion control.");
    const rapidjson::Value& moves = *members[kMoves];
    if (moves.Size() > kMaxMotionObjects)
        throw std::runtime_error("Too many 'moves' in motion control.");

    // An empty "moves" leaves the set without a move: the queries answer for
    // an empty list, and the set keeps its place among the performer's sets.
    _pathList.clear();
    _pathList.reserve(moves.Size());

    // A missing or non-integer id becomes set 0, which matches no set and makes prv_CountsOfSet
    // work from the moves. The largest int is excluded because adding 1 would overflow.
    const rapidjson::Value* setId = members[kSetId];
    // Sets are numbered from 1 in the list and from 0 in JSON.
    const int set = setId && setId->IsInt() && setId->GetInt() < std::numeric_limits<int>::max() ? setId->GetInt() + 1 : 0;
    // Needed before the loop, since the percentages of the moves are divided by it.
    const int totalCounts = prv_CountsOfSet(set, moves);

    int cumulative = 0;
    bool missingCounts = false;
    for (const auto& move : moves.GetArray())
    {
        enum MoveKey { kCounts, kPath };
        const JsonMembers<2> found(move, {"counts", "path"});
        // The kind has to be known before the object exists, because the object then reads the
        // move itself.
        boost::shared_ptr<MotionObject> motion = MotionObject::CreateToRead(TypeOfPath(found[kPath]));
        motion->ImportJsonRapid(move);
        int counts = 0;
        if (UsableCounts(found[kCounts], counts))
        {
            motion->SetCounts(counts);
            cumulative += counts;
            motion->SetPercentOfSet(Fraction(cumulative, totalCounts));
        }
        else
        {
            // The length of such a move depends on what follows it, so it is settled in a second
            // pass once the list is complete.
            missingCounts = true;
        }
        _pathList.push_back(motion);
    }
    if (missingCounts)
        prv_CountsFromStarts(moves, totalCounts);

    // Count events are optional; without an array of them the count control keeps what it had.
    const rapidjson::Value* events = members[kCountEvents];
    if (events && events->IsArray())
        _countControl.ImportJsonRapid(*events);
}

// The drill's own set list decides the length when it has the set. Otherwise the length is
// estimated from the moves and an import note tells the user so.
int MotionControl::prv_CountsOfSet(int set, const rapidjson::Value& moves)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (set >= 1 && set <= sets.GetNumberOfSets())
        return std::max(0, sets.GetCountsForSet(set));
    // No such set: take the length the moves themselves give.
    int totalCounts = 0;
    // Usable counts add to the total, while a start position can only raise it: 8 counts followed
    // by a move starting at 24 give 24. The total stays at or below kMaxCounts, which also keeps
    // the bounds of the clamp in order.
    int start = 0;
    for (const auto& move : moves.GetArray())
    {
        int counts = 0;
        // Each term is at most kMaxCounts and so is the total, so it cannot
        // overflow.
        if (MoveCounts(move, counts))
            totalCounts = std::min(totalCounts + counts, MotionObject::kMaxCounts);
        else if (move.IsObject() && HasIntegerMember(move, "count", start))
            totalCounts = std::clamp(start, totalCounts, MotionObject::kMaxCounts);
    }
    ImportNotes::Add(wxString::Format(_("the drill has no set %d; its moves take %d counts"), set, totalCounts));
    return totalCounts;
}

void MotionControl::prv_CountsFromStarts(const rapidjson::Value& moves, int totalCounts)
{
    // "count" is the count of the set at which a move starts; a move without
    // "counts" lasts until the next move starts.
    int next = totalCounts;
    // Walks backwards because a move's end is the start found for a later one. With a total of 32
    // and starts 0, 8, 24, the counts come out as 8, 16, 8 and the ends as 0.25, 0.75, 1.0.
    for (int i = static_cast<int>(_pathList.size()) - 1; i >= 0; --i)
    {
        // The same index works for both lists because the import added one motion object per move.
        const rapidjson::Value& move = moves[static_cast<rapidjson::SizeType>(i)];
        int counts = 0;
        if (MoveCounts(move, counts))
            continue;
        // A move that gives no start is taken to start at count 0.
        int start = 0;
        if (move.IsObject())
            HasIntegerMember(move, "count", start);
        // Keeping the start between 0 and next ensures that the subtraction below cannot give
        // negative counts.
        if (start < 0 || start > next)
        {
            ImportNotes::Add(wxString::Format(_("move %d starts at count %d, outside 0 to %d; it starts at %d"), i + 1,
                                              start, next, std::clamp(start, 0, next)));
            start = std::clamp(start, 0, next);
        }
        _pathList[i]->SetCounts(next - start);
        _pathList[i]->SetPercentOfSet(Fraction(next, totalCounts));
        // Without "counts" a move lasts until the next one starts; counts
        // written otherwise are replaced, and the user told so.
        const auto written = move.IsObject() ? move.FindMember("counts") : move.MemberEnd();
        // Noted only when "counts" was present but unusable; leaving it out is normal and passes
        // without a message.
        if (move.IsObject() && written != move.MemberEnd())
            ImportNotes::Add(wxString::Format(_("move %d: counts %s is not a whole number of counts from 0 to %d; "
                                                "it takes %d, up to where the next move starts"),
                                              i + 1, srd::json::Written(written->value), MotionObject::kMaxCounts, next - start));
        next = start;
    }
}

void MotionControl::EmitCountEventsJson(rapidjson::Value& array,
                                        rapidjson::MemoryPoolAllocator<>& allocator) const
{
    _countControl.EmitJsonRapid(array, allocator);
}

// ---------------------------------------------------------------- archive

template <class Archive>
void MotionControl::save(Archive& ar, const unsigned int) const
{
    // The order here, count control, number of objects, then the objects, is the file format; load
    // must read in the same order.
    ar << _countControl;
    // Stored as an int because load reads an int; the two types have to change together.
    const int count = static_cast<int>(_pathList.size());
    ar << count;
    for (const auto& motion : _pathList)
        motion->SaveWithType(ar);
}

template <class Archive>
void MotionControl::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<MotionControl>(version, "MotionControl");
    _pathList.clear();
    _countControl.Clear();
    ar >> _countControl;
    int count = 0;
    ar >> count;
    // The number comes from the file, so it is checked against kMaxMotionObjects before it decides
    // how much to reserve.
    const std::size_t n = srd::archive::CheckCount(count, "MotionControl motion objects", kMaxMotionObjects);
    // Objects are gathered in a local list and swapped in at the end. If reading one throws, the
    // control is left with an empty list instead of a partial one.
    PathList loaded;
    loaded.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        loaded.push_back(LoadThisMO(ar, version));
    // An archive without objects yields one Bezier, unlike the JSON import, which accepts an empty
    // list.
    if (loaded.empty())
    {
        wxLogError("MotionControl::load: No MOs found to be loaded");
        loaded.push_back(MotionObject::Create(MotionObject::kTypeBezier));
    }
    _pathList.swap(loaded);
}

// The bodies of save and load are in this source file, so other sources can link only against the
// archive types instantiated here. Supporting another archive type means adding a pair of lines.
template void MotionControl::save(srd::archive::OutputArchive&, const unsigned int) const;
template void MotionControl::load(srd::archive::InputArchive&, const unsigned int);
