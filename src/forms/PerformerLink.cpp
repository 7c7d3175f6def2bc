/*
 * Turns a performer's name into the performer for the length of one call and forwards the request.
 * Each call looks the name up afresh through Find, so no performer is held between calls. A name
 * that finds nobody yields false or an empty name, or the call does nothing.
 */
#include "forms/PerformerLink.h"


#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

namespace
{
boost::shared_ptr<Performer> Find(const wxString& name)
{
    // An empty name, as a dot without a performer would have, gives a null pointer without asking
    // the list.
    return name.empty() ? boost::shared_ptr<Performer>() : PerformerListSingleton::GetInstance()->GetPerformerByName(name);
}
} // namespace

bool PerformerLink::Exists(const wxString& name) const
{
    return static_cast<bool>(Find(name));
}

bool PerformerLink::IsSelected(const wxString& name) const
{
    const auto performer = Find(name);
    return performer && performer->IsSelected();
}

bool PerformerLink::SetForm(const wxString& name, const wxString& formName)
{
    const auto performer = Find(name);
    // False covers both an unknown performer and a form name the performer refuses.
    return performer && performer->SetFormW(formName);
}

void PerformerLink::RemoveFormWithName(const wxString& name, const wxString& formName)
{
    if (const auto performer = Find(name))
        performer->RemoveFormWithName(formName);
}

bool PerformerLink::HasForm(const wxString& name, const wxString& formName) const
{
    const auto performer = Find(name);
    return performer && performer->IsInFormNamed(formName);
}

wxString PerformerLink::GetFormName(const wxString& name, int set, int subset) const
{
    const auto performer = Find(name);
    return performer ? performer->GetFormName(set, subset) : wxString();
}

void PerformerLink::MoveToDot(const wxString& name, const VECTOR3& position, int set, int subset)
{
    const auto performer = Find(name);
    if (!performer)
        return;
    // The position is stored before the refresh below, which would otherwise show the old one.
    performer->SetPositionFromVector(position, set, subset);
    // A performer showing that subset shows the new position at once.
    if (performer->GetCurrentSet() == set && performer->GetCurrentSubset() == subset)
        performer->SetCurrentSetAndCount(set, GetDrillSetList().GetCountInSet(set, subset, 0), false);
}

void PerformerLink::SetLabel(const wxString& name, const VECTOR2& direction, float length, int set, int subset)
{
    if (const auto performer = Find(name))
        performer->SetLabelDirectionAndLength(direction, length, set, subset);
}

int PerformerLink::GroupCount(const PerformerGroup& group) const
{
    return group.GetCount();
}

wxString PerformerLink::GroupMember(const PerformerGroup& group, int i) const
{
    // An index outside the group gives the empty name, the same answer as for a member that is
    // gone.
    if (i < 0 || i >= group.GetCount())
        return wxString();
    const boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
    // The name is decoded as UTF-8 explicitly, so accented letters do not depend on the current
    // locale.
    return performer ? wxString::FromUTF8(performer->GetName()) : wxString();
}

