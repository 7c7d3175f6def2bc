/*
 * Refreshes the selected-performer count only when the names in the selection differ from those of
 * the last refresh. The first call writes the text even for an empty selection.
 */
#include "frame/SelectionReadout.h"

#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/translation.h>

void SelectionReadout::Update()
{
    const PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
    if (_shown && prv_IsSeen(selection))
        return;
    _seen.clear();
    if (selection)
        for (const PerformerGroupMember& member : *selection)
            _seen.push_back(member.GetName());
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetSelectedText(_("# Selected: ") + wxString::Format("%d", static_cast<int>(_seen.size())));
    // The rotate and expand text is put back only on later changes, not on the first showing.
    if (_shown)
        sets.ShowRestingRotateAndExpandText();
    _shown = true;
}

bool SelectionReadout::prv_IsSeen(const PerformerGroup* selection) const
{
    if (!selection)
        return _seen.empty();
    // Walks both lists in step, so order counts: after A, B, a selection of B, A or A, B, C is
    // new, and A alone leaves B over.
    auto seen = _seen.begin();
    for (const PerformerGroupMember& member : *selection)
        if (seen == _seen.end() || *seen++ != member.GetName())
            return false;
    return seen == _seen.end();
}
