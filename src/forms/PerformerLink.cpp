#include "forms/PerformerLink.h"

#include "core/SeamSlot.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"

// The performer list's side of the link. Until the ensemble classes are part
// of the program no performer exists, so every dot reads as empty.

bool PerformerLink::Exists(const wxString&) const
{
    return false;
}

bool PerformerLink::IsSelected(const wxString&) const
{
    return false;
}

bool PerformerLink::SetForm(const wxString&, const wxString&)
{
    return false;
}

void PerformerLink::RemoveFormWithName(const wxString&, const wxString&) {}

bool PerformerLink::HasForm(const wxString&, const wxString&) const
{
    return false;
}

wxString PerformerLink::GetFormName(const wxString&, int, int) const
{
    return wxString();
}

void PerformerLink::MoveToDot(const wxString&, const VECTOR3&, int, int) {}

void PerformerLink::SetLabel(const wxString&, const VECTOR2&, float, int, int) {}

int PerformerLink::GroupCount(const PerformerGroup& group) const
{
    return group.GetCount();
}

wxString PerformerLink::GroupMember(const PerformerGroup& group, int i) const
{
    if (i < 0 || i >= group.GetCount())
        return wxString();
    const boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
    return performer ? wxString::FromUTF8(performer->GetName()) : wxString();
}


PerformerLink& PerformerLink::Get()
{
    static PerformerLink performerList;
    return SeamSlot<PerformerLink>() ? *SeamSlot<PerformerLink>() : performerList;
}

void PerformerLink::Install(std::unique_ptr<PerformerLink> link)
{
    SeamSlot<PerformerLink>() = std::move(link);
}
