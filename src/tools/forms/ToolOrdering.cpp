/*
 * Carries out the order edits on the performer selection. The selection is fetched anew from the
 * performer list for each call, so no pointer to it is kept between edits. Most edits work on that
 * group in place, while sorting by form builds a second group and selects it instead. The returned
 * bool tells the panel whether to refresh, and the last slider position is the only state kept
 * here.
 */
#include "tools/forms/ToolOrdering.h"

#include "forms/Form.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/forms/ToolOPanel.h"
#include "tools/framework/ToolFactory.h"

#include <memory>

namespace
{
ToolRegistration orderingRegistration(ToolOrdering::kId,
                                      [](const ToolCreation&) { return std::make_unique<ToolOrdering>(); });

// Turns away a missing selection and the -1 a list box reports when no row is picked. With three
// performers, rows 0 to 2 pass.
bool IsSelectionRow(const PerformerGroup* selection, int row)
{
    return selection && row >= 0 && row < selection->GetCount();
}
} // namespace

ToolOrdering::ToolOrdering() : Tool(false) {}

// The parent window owns the panel; the tool only keeps a pointer for later refreshes.
ToolPanel* ToolOrdering::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolOPanel(parent, this);
    _panel = panel;
    return panel;
}

void ToolOrdering::UpdateToolDisplay()
{
    if (_panel)
        _panel->UpdateToolDisplay();
}

PerformerGroup* ToolOrdering::Selection()
{
    return PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
}

// True means the row was valid, not that the order changed: row 0 is handed to the group as well.
bool ToolOrdering::MoveUp(int row)
{
    PerformerGroup* selection = Selection();
    if (!IsSelectionRow(selection, row))
        return false;
    selection->MoveUp(row);
    return true;
}

bool ToolOrdering::MoveDown(int row)
{
    PerformerGroup* selection = Selection();
    if (!IsSelectionRow(selection, row))
        return false;
    selection->MoveDown(row);
    return true;
}

// Unlike the two moves, success here also depends on the group's own answer.
bool ToolOrdering::Remove(int row)
{
    PerformerGroup* selection = Selection();
    return IsSelectionRow(selection, row) && selection->RemoveAt(row);
}

// Moves performers from the selection into a new group in form order, then appends whoever is
// left. With A, B, C, D selected and forms holding C, A and then A, D, the result is C, A, D, B.
bool ToolOrdering::SortByForm()
{
    PerformerGroup* selection = Selection();
    if (!selection)
        return false;
    PerformerGroup sorted("NEW_SELECTION", false, true);
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.GetNumberOfSets() > 0)
        for (const FormPtr& form : sets.GetDrillSetAt(-1)->GetSubset()->GetForms())
        {
            if (!form)
                continue;
            const std::unique_ptr<PerformerGroup> onForm(form->MakePerformerGroup());
            for (int i = 0; i < onForm->GetCount(); ++i)
                if (const auto performer = onForm->GetPerformerAt(i))
                    if (selection->ContainsName(performer->GetName()))
                    {
                        sorted.Add(performer);
                        // Taking the performer out keeps one who stands on two forms from being
                        // added twice, and leaves only the unplaced ones for AddAll.
                        selection->RemoveByName(performer->GetName());
                    }
        }
    sorted.AddAll(*selection);
    PerformerListSingleton::GetInstance()->SelectGroup(sorted, true);
    return true;
}

bool ToolOrdering::SortHorizontal()
{
    PerformerGroup* selection = Selection();
    if (selection)
        selection->SortHorizontal();
    return selection != nullptr;
}

bool ToolOrdering::SortVertical()
{
    PerformerGroup* selection = Selection();
    if (selection)
        selection->SortVertical();
    return selection != nullptr;
}

bool ToolOrdering::Reverse()
{
    PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true);
    if (selection)
        selection->Reverse();
    return selection != nullptr;
}

bool ToolOrdering::OrderABStraight()
{
    PerformerGroup* selection = Selection();
    if (selection)
        selection->OrderABStraight();
    return selection != nullptr;
}

bool ToolOrdering::OrderABLoop()
{
    PerformerGroup* selection = Selection();
    if (selection)
        selection->OrderABLoop();
    return selection != nullptr;
}

// The slider reports a position but Rotate takes a step, so the difference is applied: going from
// 2 to 5 rotates by 3, and then to 4 by -1. Without a selection the last position stays as it was.
bool ToolOrdering::Slide(int position)
{
    PerformerGroup* selection = Selection();
    if (!selection || position == _lastSlide)
        return false;
    selection->Rotate(position - _lastSlide);
    _lastSlide = position;
    return true;
}
