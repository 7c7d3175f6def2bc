// The operations of MotionControl that change the structure of the path list:
// holds at the start or end of a subset (subholds), subsets inserted, deleted
// and moved, the points where subsets meet, replaced motion, and copies
// between controls. Those that recalculate keep the set's length: they end
// with CalculatePercents of the total counts taken before the change.

#include "motion/MotionControl.h"

#include "motion/CountControl.h"
#include "motion/MotionObject.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <algorithm>

// A subhold is a curve whose two ends lie on the same point, so the performer stands still for its
// counts. The hold has no percent of the set yet: AddSubholdAtStart and AddSubholdAtEnd create it
// with 0 counts, let ShareCounts fill it, insert it and then run CalculatePercents.
boost::shared_ptr<MotionObject> MotionControl::prv_MakeSubhold(const VECTOR3& point, int subset, int counts,
                                                               float stepMultiplier)
{
    boost::shared_ptr<MotionObject> hold = MotionObject::Create(MotionObject::kTypeBezier);
    hold->SetFirstPoint(point);
    hold->SetLastPoint(point);
    hold->SetCounts(counts);
    hold->SetSubset(subset);
    hold->SetSubhold(true);
    hold->SetStepMultiplier(stepMultiplier);
    return hold;
}

namespace
{
// Count events are keyed by 16-bit counts.
short ToEventCount(int count)
{
    // A bare cast would wrap, turning 40000 into -25536 and moving the event to before the set.
    // Clamping gives 32767 instead.
    return static_cast<short>(std::clamp(count, -32768, 32767));
}

// Splits the counts of two neighbours so that the hold gets holdCounts and
// the other the rest, keeping at least one count for the other and never
// giving the hold fewer than 0.
void ShareCounts(MotionObject& hold, MotionObject& other, int holdCounts, int sum)
{
    holdCounts = std::max(holdCounts, 0);
    int rest = sum - holdCounts;
    // Of 16 counts with a hold of 4, the other gets 12. Of 8 counts with a hold of 10 the rest
    // would be -2, so the other gets 1 and the hold 7. A sum of 0 yields 0 and 1, so the parts can
    // exceed the sum.
    if (rest <= 0)
    {
        rest = 1;
        holdCounts = std::max(sum - 1, 0);
    }
    hold.SetCounts(holdCounts);
    other.SetCounts(rest);
}
} // namespace

// --------------------------------------------------------------- subholds

bool MotionControl::AddSubholdAtStart(int subset, int holdCounts)
{
    int index = 0;
    if (!FindSubset(subset, index))
        return false;
    boost::shared_ptr<MotionObject> motion = _pathList[index];
    // A subset that already starts with a hold counts as success, and holdCounts is ignored.
    // SetSubholdCountsAtStart is the way to change an existing hold.
    if (motion->IsSubhold())
        return true;
    const int total = GetTotalCounts();
    boost::shared_ptr<MotionObject> hold =
        prv_MakeSubhold(motion->GetPointAt(0.0f), subset, 0, motion->GetStepMultiplier());
    // The hold is paid for by the motion it stands in front of, so with at least one count to
    // share the subsets after it keep their starting counts.
    ShareCounts(*hold, *motion, holdCounts, motion->GetCounts());
    _pathList.insert(_pathList.begin() + index, hold);
    CalculatePercents(total);
    return true;
}

// Puts a hold behind the last motion object of the subset. The walk starts at the subset's first
// object and goes on while the next one's number is not higher. The hold stands at the end point
// of the object it reaches and takes its counts from it.
bool MotionControl::AddSubholdAtEnd(int subset, int holdCounts)
{
    int index = 0;
    if (!FindSubset(subset, index))
        return false;
    while (index + 1 < static_cast<int>(_pathList.size()) && _pathList[index + 1]->GetSubset() <= subset)
        ++index;
    boost::shared_ptr<MotionObject> motion = _pathList[index];
    const int total = GetTotalCounts();
    boost::shared_ptr<MotionObject> hold =
        prv_MakeSubhold(motion->GetPointAt(1.0f), subset, 0, motion->GetStepMultiplier());
    ShareCounts(*hold, *motion, holdCounts, motion->GetCounts());
    _pathList.insert(_pathList.begin() + index + 1, hold);
    CalculatePercents(total);
    return true;
}

// Changes the length of an existing hold by trading counts with the object right after it. With a
// hold of 4, a next object of 12 and holdCounts 6, the result is 6 and 10. Nothing happens if the
// subset is missing or does not begin with a hold.
void MotionControl::SetSubholdCountsAtStart(int subset, int holdCounts)
{
    int index = 0;
    if (!FindSubset(subset, index) || !_pathList[index]->IsSubhold())
        return;
    const int total = GetTotalCounts();
    MotionObject& hold = *_pathList[index];
    if (index + 1 < static_cast<int>(_pathList.size()))
    {
        MotionObject& next = *_pathList[index + 1];
        ShareCounts(hold, next, holdCounts, hold.GetCounts() + next.GetCounts());
    }
    else
    {
        // No object follows to trade counts with, so the request is taken as it is, except that a
        // negative one becomes 0.
        hold.SetCounts(std::max(holdCounts, 0));
    }
    CalculatePercents(total);
}

// Mirror of SetSubholdCountsAtStart: the hold is the subset's last object and trades counts with
// the one before it. A missing subset shows up as a negative index.
void MotionControl::SetSubholdCountsAtEnd(int subset, int holdCounts)
{
    const int index = GetLastIndexOfSubset(subset);
    if (index < 0 || !_pathList[index]->IsSubhold())
        return;
    const int total = GetTotalCounts();
    MotionObject& hold = *_pathList[index];
    if (index > 0)
    {
        MotionObject& previous = *_pathList[index - 1];
        ShareCounts(hold, previous, holdCounts, hold.GetCounts() + previous.GetCounts());
    }
    else
    {
        hold.SetCounts(std::max(holdCounts, 0));
    }
    CalculatePercents(total);
}

// Gives the hold's counts back to the motion after it. The hold stays when the next object belongs
// to another subset, because erasing it would take the whole subset out of the list.
void MotionControl::RemoveSubholdAtStart(int subset)
{
    int index = 0;
    if (!FindSubset(subset, index) || !_pathList[index]->IsSubhold())
        return;
    if (index + 1 >= static_cast<int>(_pathList.size()) || _pathList[index + 1]->GetSubset() != subset)
        return;
    const int total = GetTotalCounts();
    MotionObject& next = *_pathList[index + 1];
    // The counts must move before the erase, since afterwards this index names the following
    // object. The reference to next outlives the erase because the list holds pointers, not the
    // objects themselves.
    next.SetCounts(next.GetCounts() + _pathList[index]->GetCounts());
    _pathList.erase(_pathList.begin() + index);
    CalculatePercents(total);
}

// Mirror of RemoveSubholdAtStart, with the counts going to the previous object. Index 0 is refused
// along with a missing subset, as nothing stands before it to take the counts.
void MotionControl::RemoveSubholdAtEnd(int subset)
{
    const int index = GetLastIndexOfSubset(subset);
    if (index <= 0 || !_pathList[index]->IsSubhold() || _pathList[index - 1]->GetSubset() != subset)
        return;
    const int total = GetTotalCounts();
    MotionObject& previous = *_pathList[index - 1];
    previous.SetCounts(previous.GetCounts() + _pathList[index]->GetCounts());
    _pathList.erase(_pathList.begin() + index);
    CalculatePercents(total);
}

// Reduces a subset with holds to one ordinary motion object that keeps all the subset's counts. A
// hold of 4, a move of 8 and a hold of 4 become one move of 16, and the result is 2. A subset
// without holds is left as it is, even if it has several motions, and gives 0.
int MotionControl::RemoveSubholds(int subset)
{
    // Summed before anything is erased, because the erased objects take their counts with them.
    const int countsOfSubset = GetCountsOfSubset(subset);
    int first = 0;
    if (!FindSubset(subset, first))
        return 0;
    const int total = GetTotalCounts();
    auto inSubset = [&](int i) {
        return i < static_cast<int>(_pathList.size()) && _pathList[i]->GetSubset() == subset;
    };

    bool hasOrdinary = false;
    for (int i = first; inSubset(i); ++i)
        hasOrdinary = hasOrdinary || !_pathList[i]->IsSubhold();
    int removed = 0;
    if (!hasOrdinary)
    {
        // A subset of holds only keeps its first one as its motion.
        _pathList[first]->SetSubhold(false);
        // The converted hold is counted as removed although its object stays. Otherwise a lone
        // hold would report 0, and callers such as InsertSubset would not learn that the subset
        // changed.
        ++removed;
    }
    // The index advances only past objects that are kept, since an erase moves the next object
    // into place i.
    for (int i = first; inSubset(i);)
    {
        if (_pathList[i]->IsSubhold())
        {
            _pathList.erase(_pathList.begin() + i);
            ++removed;
        }
        else
        {
            ++i;
        }
    }
    if (removed == 0)
        return 0;

    MotionObject& motion = *_pathList[first];
    VECTOR3 end = motion.GetPointAt(1.0f);
    // Any further motions of the subset are folded into the first one: their end point replaces
    // its end, and the last one wins. The first object is not erased here, so the reference to it
    // stays valid.
    while (inSubset(first + 1))
    {
        end = _pathList[first + 1]->GetPointAt(1.0f);
        _pathList.erase(_pathList.begin() + first + 1);
    }
    motion.SetLastPoint(end);
    motion.SetCounts(countsOfSubset);
    CalculatePercents(total);
    return removed;
}

// Subset 0 is handled on its own because the walk begins with the subset after it. Each call
// leaves at least one object of its subset in the list, so the walk can go on from that number.
int MotionControl::RemoveAllSubholds()
{
    int removed = RemoveSubholds(0);
    for (int subset = GetNextSubset(0); subset != -1; subset = GetNextSubset(subset))
        removed += RemoveSubholds(subset);
    return removed;
}

// ---------------------------------------------------------------- subsets

void MotionControl::InsertSubset(int newSubset, int count)
{
    // Cuts the motion at the given count in two. The part before the cut keeps the old subset
    // number and the part after it gets newSubset. Nothing happens if the list is empty or the
    // number is already in use, so a caller has to free the number first, for example with
    // ShiftSubsets.
    int existing = 0;
    if (_pathList.empty() || FindSubset(newSubset, existing))
        return;

    int cumulative = 0;
    int k = GetMOIndexAtCount(count, cumulative);
    const int subset = _pathList[k]->GetSubset();
    // Removing holds erases objects and merges counts, so both the index and the cumulative count
    // have to be looked up again.
    if (RemoveSubholds(subset) > 0)
        k = GetMOIndexAtCount(count, cumulative);
    boost::shared_ptr<MotionObject> motion = _pathList[k];

    const int counts = motion->GetCounts();
    // A count outside the motion object splits it at its nearer end, so
    // neither part gets fewer than 0 counts.
    const int local = std::clamp(count - (cumulative - counts), 0, std::max(counts, 0));
    // The cumulative count includes the object itself, so subtracting its counts gives its start.
    // For an object from 16 to 32 and a count of 20, local is 4 and the fraction 0.25; the parts
    // get 4 and 12 counts. An object with 0 counts is cut in the middle, which avoids dividing by
    // 0.
    const float fraction = counts != 0 ? static_cast<float>(local) / static_cast<float>(counts) : 0.5f;

    boost::shared_ptr<MotionObject> first = motion->SplitAt(fraction);
    if (!first)
        return;
    first->SetCounts(local);
    first->SetStepMultiplier(motion->GetStepMultiplier());
    motion->SetCounts(counts - local);
    motion->SetSubset(newSubset);
    first->SetSubset(subset);
    _pathList.insert(_pathList.begin() + k, first);
}

// Removes all objects of the subset and lets the object before them take over their counts and
// their end point. The first subset in the list is refused, so index - 1 is valid below.
bool MotionControl::DeleteSubset(int subset)
{
    int index = 0;
    if (!FindSubset(subset, index))
        return false;
    if (index == 0)
    {
        // Nothing before the subset could take over its counts.
        wxLogError("MotionControl::DeleteSubset: subset=%d is the first in the list", subset);
        return false;
    }
    int sum = 0;
    while (index < static_cast<int>(_pathList.size()) && _pathList[index]->GetSubset() == subset)
    {
        sum += _pathList[index]->GetCounts();
        const VECTOR3 end = _pathList[index]->GetPointAt(1.0f);
        MotionObject& before = *_pathList[index - 1];
        before.SetLastPoint(end);
        // A hold has to keep both ends on one point, so its start moves too, and the motion before
        // the hold must then end there as well. Without this the path would jump at the hold.
        if (before.IsSubhold())
        {
            before.SetFirstPoint(end);
            if (index >= 2)
                _pathList[index - 2]->SetLastPoint(end);
        }
        _pathList.erase(_pathList.begin() + index);
    }
    MotionObject& previous = *_pathList[index - 1];
    previous.SetCounts(previous.GetCounts() + sum);
    return true;
}

// Moves the count at which a subset begins by trading counts with the object before it. Holds of
// both subsets are removed first, so the trade is between ordinary motions. The points stay where
// they are.
bool MotionControl::MoveSubsetStart(int subset, int count)
{
    int index = 0;
    if (!FindSubset(subset, index))
        return false;
    if (index == 0)
    {
        wxLogError("MotionControl::MoveSubsetStart: subset=%d is the first in the list", subset);
        return false;
    }
    RemoveSubholds(subset);
    FindSubset(subset, index);
    if (index > 0)
        RemoveSubholds(_pathList[index - 1]->GetSubset());
    // Removing holds from the previous subset can shorten the list in front of this one, so the
    // earlier index may be stale.
    FindSubset(subset, index);
    if (index == 0)
        return false;

    int before = 0;
    for (int i = 0; i < index; ++i)
        before += _pathList[i]->GetCounts();
    MotionObject& motion = *_pathList[index];
    MotionObject& previous = *_pathList[index - 1];
    // The boundary stays between the two neighbours' outer ends.
    const int delta = std::clamp(count - before, -previous.GetCounts(), motion.GetCounts());
    // With 8 counts on each side the boundary is at 8. A request for 10 gives a delta of 2 and
    // counts of 10 and 6; a request for 20 is held to a delta of 8, giving 16 and 0.
    motion.SetCounts(motion.GetCounts() - delta);
    previous.SetCounts(previous.GetCounts() + delta);
    CalculatePercents(GetTotalCounts());
    return true;
}

// Renumbers without reordering the list. From subset 2 with delta 1, the numbers 0, 1, 2, 3 become
// 0, 1, 3, 4 and leave 2 free. A negative delta needs the lower numbers to be free already, or two
// subsets end up sharing one.
void MotionControl::ShiftSubsets(int fromSubset, int delta)
{
    for (auto& motion : _pathList)
        if (motion->GetSubset() >= fromSubset)
            motion->SetSubset(motion->GetSubset() + delta);
}

// ----------------------------------------------------------------- points

void MotionControl::SetFirstPoint(const VECTOR3& point)
{
    if (_pathList.empty())
        return;
    MotionObject& first = *_pathList.front();
    first.SetFirstPoint(point);
    // A hold at the front moves as a whole, and the motion after it has to start from the new
    // place to keep the path joined.
    if (!first.IsSubhold())
        return;
    if (_pathList.size() > 1)
    {
        first.SetLastPoint(point);
        _pathList[1]->SetFirstPoint(point);
    }
    else
    {
        wxLogDebug("MotionControl::SetFirstPoint: lone subhold at index 0, size=%zu", _pathList.size());
    }
}

void MotionControl::SetLastPoint(const VECTOR3& point)
{
    if (_pathList.empty())
        return;
    MotionObject& last = *_pathList.back();
    last.SetLastPoint(point);
    // Mirror of SetFirstPoint: a hold at the back moves with both ends, and the motion before it
    // ends at the new point.
    if (!last.IsSubhold())
        return;
    if (_pathList.size() > 1)
    {
        last.SetFirstPoint(point);
        _pathList[_pathList.size() - 2]->SetLastPoint(point);
    }
    else
    {
        wxLogDebug("MotionControl::SetLastPoint: lone subhold at last index, size=%zu", _pathList.size());
    }
}

// Moves the point where a subset begins, together with everything that touches it. In a list of
// move, hold, hold, move, where the second hold starts the subset, loc is 2 and all four objects
// are adjusted: both holds entirely, the first move at its end and the last at its start.
void MotionControl::SetPointAtSubset(int subset, const VECTOR3& point)
{
    int loc = 0;
    if (!FindSubset(subset, loc))
        return;
    const int size = static_cast<int>(_pathList.size());
    if (_pathList[loc]->IsSubhold())
    {
        if (loc + 1 < size)
        {
            _pathList[loc]->SetLastPoint(point);
            _pathList[loc + 1]->SetFirstPoint(point);
        }
        else
        {
            wxLogDebug("MotionControl::SetPointAtSubset: subhold at loc=%d has no next MO, size=%zu", loc,
                       _pathList.size());
        }
    }
    _pathList[loc]->SetFirstPoint(point);

    if (loc == 0)
        return;
    MotionObject& before = *_pathList[loc - 1];
    before.SetLastPoint(point);
    if (!before.IsSubhold())
        return;
    if (loc - 2 >= 0)
    {
        before.SetFirstPoint(point);
        _pathList[loc - 2]->SetLastPoint(point);
    }
    else
    {
        wxLogDebug("MotionControl::SetPointAtSubset: subhold at loc=%d has no previous MO, size=%zu", loc - 1,
                   _pathList.size());
    }
}

// -------------------------------------------------------- replacing motion

void MotionControl::SetMOForSubset(const boost::shared_ptr<MotionObject>& motion, int subset)
{
    if (!motion)
        return;
    // With its holds gone the subset is a single object, so replacing one entry replaces all of
    // its motion.
    RemoveSubholds(subset);
    int index = -1;
    boost::shared_ptr<MotionObject> old = GetMOForSubset(subset, &index);
    if (!old)
    {
        wxLogError("MotionControl::SetMOForSubset: Couldn't find any MO's for subset=%d", subset);
        return;
    }
    motion->SetPercentOfSet(old->GetPercentOfSet());
    motion->SetCounts(old->GetCounts());
    motion->SetSubset(old->GetSubset());
    motion->SetStepMultiplier(old->GetStepMultiplier());
    // The caller's object itself goes into the list, not a clone, so later changes through the
    // caller's pointer show here too.
    _pathList[index] = motion;
}

void MotionControl::ResetToStraightPath(int index)
{
    if (!IsValidIndex(index))
        return;
    // Copying the pointer keeps the old object alive while SetMOForSubset replaces it in the list.
    const boost::shared_ptr<MotionObject> old = _pathList[index];
    boost::shared_ptr<MotionObject> straight = MotionObject::Create(MotionObject::kTypeBezier);
    straight->SetFirstPoint(old->GetPointAt(0.0f));
    straight->SetLastPoint(old->GetPointAt(1.0f));
    SetMOForSubset(straight, old->GetSubset());
}

void MotionControl::ResetSubsetToStraightPath(int subset)
{
    int index = -1;
    boost::shared_ptr<MotionObject> motion = GetMOForSubset(subset, &index);
    // The subset is compared again so that an object belonging to another subset is not reset in
    // its place.
    if (motion && motion->GetSubset() == subset && !motion->IsSubhold())
        ResetToStraightPath(index);
}

// Removes objects with negative subset numbers, and neighbours that repeat both the subset and the
// subhold flag. A hold next to an ordinary motion of the same subset is no duplicate.
void MotionControl::DeleteDuplicates()
{
    std::size_t i = 0;
    while (i < _pathList.size())
    {
        MotionObject& motion = *_pathList[i];
        if (motion.GetSubset() < 0)
        {
            if (_pathList.size() == 1)
            {
                // The list never loses its last motion object.
                wxLogWarning("MotionControl::DeleteDuplicates: lone motion object with subset=%d set to 0",
                             motion.GetSubset());
                motion.SetSubset(0);
                continue;
            }
            _pathList.erase(_pathList.begin() + i);
            continue;
        }
        if (i + 1 < _pathList.size())
        {
            const MotionObject& next = *_pathList[i + 1];
            if ((next.GetSubset() == motion.GetSubset() && next.IsSubhold() == motion.IsSubhold()) ||
                next.GetSubset() < 0)
            {
                wxLogWarning("MotionControl::DeleteDuplicates: Deleting a duplicate with subset=%d",
                             next.GetSubset());
                _pathList.erase(_pathList.begin() + i + 1);
                // The index stays, so the kept object is compared with its new neighbour and a run
                // of three equal ones shrinks to one.
                continue;
            }
        }
        ++i;
    }
}

// ------------------------------------------------- copying between controls

void MotionControl::CopyFrom(int, int subsetBegin, int countFrom, const MotionControl& source, int subsetEnd,
                             int countTo, bool copyPaths)
{
    int sourceBegin = 0;
    if (!source.FindSubset(subsetBegin, sourceBegin))
    {
        wxLogError("MotionControl::CopyFrom Doesn't have begin subset. subset=%d", subsetBegin);
        wxFAIL_MSG("MotionControl::CopyFrom: the source has no motion for the begin subset");
        return;
    }

    int sourceEnd = static_cast<int>(source._pathList.size()) - 1;
    if (subsetEnd == -1)
    {
        subsetEnd = source.GetLastSubset();
    }
    else
    {
        // Steps down to a subset the source really has. For an end not below subsetBegin this
        // stops at subsetBegin at the latest, which was found above.
        while (subsetEnd >= subsetBegin && source.GetLastIndexOfSubset(subsetEnd) < 0)
            --subsetEnd;
        sourceEnd = source.GetLastIndexOfSubset(subsetEnd);
    }

    if (&source != this)
        _countControl.CopyRange(ToEventCount(countFrom), ToEventCount(countTo), source._countControl);

    // Without paths, just the starting point of the first subset is taken over; the count events
    // have been copied by then.
    if (!copyPaths)
    {
        SetPointAtSubset(subsetBegin, source.GetPointAtSubset(subsetBegin));
        return;
    }
    if (&source == this)
        return;

    // The copies take the place of this list's own motion of the subset range.
    int ownEnd = subsetEnd;
    int unused = 0;
    while (ownEnd >= subsetBegin && !FindSubset(ownEnd, unused))
        --ownEnd;
    int position = 0;
    if (FindSubset(subsetBegin, position))
    {
        // Erasing the range leaves position at the gap where the copies go.
        prv_DeletePathList(subsetBegin, ownEnd);
    }
    else if (GetNextSubset(subsetBegin, &position) == -1)
    {
        // Without motion of its own for the range the copies go where the
        // subset belongs in the order of the list.
        position = static_cast<int>(_pathList.size());
    }
    for (int i = sourceBegin; i <= sourceEnd; ++i)
    {
        const int at = std::min(position + (i - sourceBegin), static_cast<int>(_pathList.size()));
        // Clones keep the two controls independent, so editing a copy does not alter the source.
        _pathList.insert(_pathList.begin() + at, source._pathList[i]->Clone());
    }
}

void MotionControl::AppendFrom(const MotionControl& source, int lastSubset)
{
    if (&source == this)
        return;
    // Read before the new motions are added, because the source's events have to begin where this
    // list ends now.
    const int offset = GetTotalCounts();
    _countControl.CopyEventsFrom(source._countControl, ToEventCount(offset));
    for (const auto& motion : source._pathList)
    {
        boost::shared_ptr<MotionObject> copy = motion->Clone();
        // Continues the numbering: with lastSubset 2, the source's subsets 0 and 1 become 3 and 4.
        copy->SetSubset(copy->GetSubset() + lastSubset + 1);
        _pathList.push_back(copy);
    }
    CalculatePercents(GetTotalCounts());
}

// Copies the pointers, so both controls then hold the same motion objects and a changed point
// shows in both. The lists themselves stay separate. An empty source changes nothing.
void MotionControl::SharePathsFrom(const MotionControl& source)
{
    if (source._pathList.empty() || &source == this)
        return;
    _pathList = source._pathList;
}
