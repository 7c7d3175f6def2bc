#include "forms/PerformerLink.h"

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

int PerformerLink::GroupCount(const PerformerGroup&) const
{
    return 0;
}

wxString PerformerLink::GroupMember(const PerformerGroup&, int) const
{
    return wxString();
}

namespace
{
std::unique_ptr<PerformerLink>& Installed()
{
    static std::unique_ptr<PerformerLink> link;
    return link;
}
} // namespace

PerformerLink& PerformerLink::Get()
{
    static PerformerLink performerList;
    return Installed() ? *Installed() : performerList;
}

void PerformerLink::Install(std::unique_ptr<PerformerLink> link)
{
    Installed() = std::move(link);
}
