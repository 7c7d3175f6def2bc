/*
 * Holds what the selection shapes share: the active flag, the pointer position and the candidates,
 * which Begin sets up for the derived classes to search. Derived shapes report their changes
 * through prv_SelectionChanged.
 */
#include "view/StrideraSelection.h"

#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/intl.h>

#include <memory>

StrideraSelection::StrideraSelection() = default;

PerformerListSingleton& StrideraSelection::prv_Performers()
{
    return *PerformerListSingleton::GetInstance();
}

StrideraSelection::~StrideraSelection() = default;

void StrideraSelection::Begin(const VECTOR2& point)
{
    _active = true;
    _point = point;
    // The returned group is owned here and freed on return; the candidates are a copy.
    std::unique_ptr<PerformerGroup> all(prv_Performers().GetPerformersWithSubset(1, 0));
    // Without performers the candidates of the last gesture stay.
    if (!all || all->IsEmpty())
        return;
    all->SetName("allPerformers");
    // Performers selected before the gesture never become candidates, so a shape that releases
    // only what it took cannot deselect them.
    if (const PerformerGroup* selection = prv_Performers().GetSelectionGroup(false))
        for (const PerformerGroupMember& member : *selection)
            all->RemoveByName(member.GetName());
    _candidateGroup = *all;
}

void StrideraSelection::Update(const VECTOR2& point)
{
    _point = point;
}

void StrideraSelection::prv_SelectionChanged()
{
    prv_Performers().UpdateSelectionWidgets(true, true);
    GetDrillSetList().SetSelectedText(_("# Selected: ") +
                                                         wxString::Format("%d", prv_Performers().GetSelectionCount()));
}
