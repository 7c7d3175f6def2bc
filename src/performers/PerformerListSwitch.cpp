// Switching performers: over a span of time each member of a group takes the
// positions and paths of the member a fixed number of places further on.
#include "performers/PerformerList.h"

#include "core/DrillTime.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSet.h"
#include "forms/Form.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// One NaN coordinate is enough for the whole point to count as NaN.
bool SwitchPointIsNaN(const VECTOR3& p)
{
    return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
}
} // namespace

// The span runs between the current place and the given one, whichever comes first. The parts
// before its end are switched with their paths, the end itself without. From set 3 subset 1 to set
// 5 subset 2 that means set 3 from subset 1 on, set 4 whole, set 5 subsets 0 to 1, and last set 5
// subset 2 without paths.
void PerformerListSingleton::SwitchPerformers(PerformerGroup* group, int shift, int otherSet, int otherSubset)
{
    if (!group || group->IsEmpty())
        return;
    // Any shift, also a negative one or the undo's n - 0, is a place in the
    // rotation.
    const int n = group->GetCount();
    // With five members a shift of -2 becomes 3 and a shift of 5 becomes 0. The inner + n is
    // needed because % keeps the sign of a negative shift.
    shift = ((shift % n) + n) % n;
    int s1 = 0;
    int u1 = 0;
    s1 = GetDrillSetList().GetCurrentSet(&u1);
    int s2 = otherSet;
    int u2 = otherSubset;
    // From here on s1 and u1 are the earlier end; the loops and the choice of the last subset
    // below rely on that order.
    if (s2 < s1 || (s2 == s1 && u2 < u1))
    {
        std::swap(s1, s2);
        std::swap(u1, u2);
    }
    DrillSetListSingleton& sets = GetDrillSetList();
    InsertSubset(s1, u1, sets.GetCountInSet(s1, u1, 0), group);
    InsertSubset(s2, u2, sets.GetCountInSet(s2, u2, 0), group);

    // These two name the last stretch switched with its paths. The starting values stand when both
    // ends are the same place: then only that subset is switched, without paths, and the loop over
    // whole sets does not run.
    int lastSet = s2;
    int lastSubset = u2;
    bool copyPath = true;
    if (s1 == s2 && u1 == u2)
        copyPath = false;
    else if (u2 > 0)
    {
        // With both ends in one set this puts lastSet before s1, so the loop over whole sets does
        // nothing and lastSubset alone limits the switch.
        lastSet = s2 - 1;
        lastSubset = u2 - 1;
    }
    else
    {
        lastSet = s2 - 1;
        lastSubset = 0;
        // Members can differ in their last subset here, so the highest one in the group is taken.
        // A member without data for the set is logged and does not count.
        for (int m = 0; m < group->GetCount(); ++m)
        {
            auto member = group->GetPerformerAt(m);
            const PerformerSetData* data =
                member && lastSet >= 1 && lastSet <= member->GetNumberOfSets() ? member->GetSetData(lastSet) : nullptr;
            if (!data)
            {
                wxLogError("PLS::SwitchPerformers: PSD for performer %d for set %d doesn't exist", m, lastSet);
                continue;
            }
            lastSubset = std::max(lastSubset, data->GetMotionControl()->GetLastSubset());
        }
    }
    // The subset before a later end inside a set belongs to that set.
    const int splitSet = u2 > 0 ? s2 : lastSet;
    if (lastSubset > 0 && sets.IsValidSubset(splitSet, lastSubset))
        InsertSubset(splitSet, lastSubset, sets.GetCountInSet(splitSet, lastSubset, 0), group);

    // Within one set the switch stops at lastSubset; otherwise -1 asks for the whole rest of the
    // first set.
    prv_SwitchPerformers(group, shift, s1, u1, s1 == s2 ? lastSubset : -1, copyPath);
    for (int set = s1 + 1; set <= lastSet; ++set)
        prv_SwitchPerformers(group, shift, set, 0, -1, true);
    if (u2 > 0 && s1 < s2)
    {
        prv_SwitchPerformers(group, shift, s2, 0, lastSubset, true);
        if (u1 < u2)
            prv_SwitchPerformers(group, shift, s2, u2, u2, false);
    }
    else if (u2 > 0 && s1 == s2)
    {
        if (lastSubset < u2)
            prv_SwitchPerformers(group, shift, s2, u2, u2, false);
    }
    else if (u2 == 0 && s1 != s2)
        prv_SwitchPerformers(group, shift, s2, 0, 0, false);

    // Every subset of the span starts where its paths now begin.
    const DrillTime later(s2, sets.GetCountInSet(s2, u2, 0), u2);
    for (int m = 0; m < group->GetCount(); ++m)
    {
        auto member = group->GetPerformerAt(m);
        if (!member)
            continue;
        int set = s1;
        int subset = u1;
        for (;;)
        {
            member->SetPositionFromVector(member->GetPositionAtCount(set, sets.GetCountInSet(set, subset, 0)), set,
                                          subset);
            int nextSet = set;
            int nextSubset = subset;
            if (!member->GetNextSubset(set, subset, nextSet, nextSubset))
                break;
            set = nextSet;
            subset = nextSubset;
            // The first subset at or after the end still gets its start before the walk stops. A
            // member that runs out of subsets earlier has already left the loop above.
            if (!(DrillTime(set, sets.GetCountInSet(set, subset, 0), subset) < later))
            {
                member->SetPositionFromVector(
                    member->GetPositionAtCount(set, sets.GetCountInSet(set, subset, 0)), set, subset);
                break;
            }
        }
        member->SetPositionToCount(s1, sets.GetCountInSet(s1, u1, 0));
        // The rebuild itself starts one set before the first.
        member->RebuildSetStartStates(s1, s2);
        member->ReapplyEventsInRange(1, 0, s2, sets.GetCountInSet(s2, u2, 0));
    }
}

// Works in two passes: the new data of the whole group is built in copies, then written back.
// Writing straight into the members would lose data: with three members and a shift of 1, member 0
// would already hold member 1's data when member 2 comes to take from it. A shift of 0 gives
// members their own data back.
void PerformerListSingleton::prv_SwitchPerformers(PerformerGroup* group, int shift, int set, int subset,
                                                  int finalSubset, bool copyPath)
{
    wxLogStatus("PerformerListSingleton::prv_SwitchPerformers: set=%d, subset=%d,finalSubset=%d, copyPath=%d", set,
                subset, finalSubset, copyPath ? 1 : 0);
    DrillSetListSingleton& sets = GetDrillSetList();
    const int n = group->GetCount();
    if (n == 0 || shift < 0)
        return;
    const int startCount = sets.GetCountInSet(set, subset, 0);
    int endCount = 0;
    // -1 stands for the rest of the set: in a set of 16 counts the end is count 15. Without a
    // drill set the last subset is taken as 0.
    if (finalSubset == -1)
    {
        endCount = sets.GetCountsForSet(set) - 1;
        const DrillSet* drillSet = sets.GetDrillSetAt(set);
        finalSubset = drillSet ? drillSet->GetNumberOfSubsets() - 1 : 0;
    }
    else if (finalSubset > 0)
        endCount = sets.GetCountInSet(set, finalSubset, 0) - 1;

    std::vector<std::unique_ptr<PerformerSetData>> copies(n);
    std::vector<VECTOR3> starts(n);
    for (int i = 0; i < n; ++i)
    {
        // Member i receives and member j gives: with five members and a shift of 2, member 4 takes
        // from member 1.
        const int j = (shift + i) % n;
        auto member = group->GetPerformerAt(j);
        copies[i] = std::make_unique<PerformerSetData>(sets.GetSetListQuery());
        MotionControl* motion = copies[i]->GetMotionControl();
        motion->GetPathList().front()->SetCounts(sets.GetCountsForSet(set));
        PerformerSetData* source = member && set <= member->GetNumberOfSets() ? member->GetSetData(set) : nullptr;
        if (!source)
            continue;
        if (finalSubset > 0)
        {
            // The subsets are inserted into the new data before CopyFrom runs. The walk follows
            // the giving member's own next subset, so it ends early if that member has none left
            // or moves on to another set.
            int s = set;
            int u = subset;
            while (s == set && u <= finalSubset)
            {
                if (u > 0)
                    motion->InsertSubset(u, sets.GetCountInSet(set, u, 0));
                int nextSet = s;
                int nextSubset = u;
                if (!member->GetNextSubset(s, u, nextSet, nextSubset))
                    break;
                s = nextSet;
                u = nextSubset;
            }
        }
        copies[i]->CopyFrom(set, subset, startCount, *source, finalSubset, endCount, copyPath);
        const auto object = source->GetMotionControl()->GetMOForSubset(subset);
        starts[i] = object ? object->GetPointAt(0.0f) : VECTOR3();
        // The start is set as a member's position in the second pass, so a NaN is replaced here
        // before it can spread.
        if (SwitchPointIsNaN(starts[i]))
        {
            wxLogWarning("SwitchPerformers: NaN detected in position - skipping set for performer");
            starts[i] = VECTOR3(0.0f, 0.0f, 0.0f);
        }
    }
    // The maximum keeps the range from being empty: if no drill set was found, finalSubset is 0
    // while subset may be 2, and subset 2 is still switched.
    prv_SwitchFormDots(group, shift % n, set, subset, std::max(subset, finalSubset));
    for (int m = 0; m < n; ++m)
    {
        auto member = group->GetPerformerAt(m);
        PerformerSetData* own = member && set <= member->GetNumberOfSets() ? member->GetSetData(set) : nullptr;
        if (!own)
            continue;
        own->CopyFrom(set, subset, startCount, *copies[m], finalSubset, endCount, copyPath);
        member->SetPositionFromVector(starts[m], set, subset);
    }
}

void PerformerListSingleton::prv_SwitchFormDots(PerformerGroup* group, int shift, int set, int firstSubset,
                                               int lastSubset)
{
    const int n = group->GetCount();
    if (shift == 0 || n < 2)
        return;
    // In every subset member m takes the dot that member (m + shift) mod n
    // had: exchanges of two members at a time, holder[i] being the member
    // whose dot member i holds now.
    for (int subset = firstSubset; subset <= lastSubset; ++subset)
    {
        std::vector<int> holder(n);
        for (int i = 0; i < n; ++i)
            holder[i] = i;
        // With three members and a shift of 1, holder goes from 0 1 2 to 1 0 2 and then to 1 2 0,
        // so two exchanges complete the rotation.
        for (int m = 0; m < n; ++m)
        {
            const int wanted = (m + shift) % n;
            // Exchanges only reorder holder, so the search always succeeds. The places before m
            // already have their final dots, so j is never smaller than m.
            const int j = static_cast<int>(std::find(holder.begin(), holder.end(), wanted) - holder.begin());
            if (j == m)
                continue;
            auto a = group->GetPerformerAt(m);
            auto b = group->GetPerformerAt(j);
            if (a && b)
                SwitchPerformersForms(*a, *b, set, subset);
            // This is recorded even when a missing member prevented the exchange, so the later
            // searches still follow the planned rotation.
            std::swap(holder[m], holder[j]);
        }
    }
}

void PerformerListSingleton::SwitchPerformersForms(const Performer& a, const Performer& b, int set, int subset)
{
    const wxString nameA = wxString::FromUTF8(a.GetName().c_str());
    const wxString nameB = wxString::FromUTF8(b.GetName().c_str());
    // Both form names are read before either form changes, so the second step still looks up the
    // form b had at the start.
    const wxString formNameA = a.GetFormName(set, subset);
    const wxString formNameB = b.GetFormName(set, subset);
    const Subset* forms = GetDrillSetList().GetSubset(set, subset);
    if (!forms)
        return;
    if (const FormPtr formA = formNameA.empty() ? FormPtr() : forms->GetFormByName(formNameA))
        if (formA->SwapPerformerOnDot(nameA, nameB))
            return;
    // b stands where a stood (a form's dot, or nowhere); a takes b's place.
    if (const FormPtr formB = formNameB.empty() ? FormPtr() : forms->GetFormByName(formNameB))
        if (formB->SwapPerformerOnDot(nameB, nameA))
            wxLogError("PerformerListSingleton::SwitchPerformersForms: Performers on the same form and they "
                       "shouldn't be: %s",
                       formNameB);
}
