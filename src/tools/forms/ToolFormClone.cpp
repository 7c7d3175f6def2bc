/*
 * Collects the points of a pattern by clicks and carries out the panel's edits on the clone form
 * that repeats it. StartNewForm begins an empty form, OnMouseDown appends snapped points and
 * FinishForm closes the round, also when AddNewDots has reopened a finished form. _drawingNewForm
 * tells these two kinds of drawing apart.
 */
#include "tools/forms/ToolFormClone.h"

#include "core/Bezier.h"
#include "forms/FormClone.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/forms/ToolFClPanel.h"
#include "tools/framework/ToolFactory.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

namespace
{
ToolRegistration cloneRegistration(ToolFormClone::kId,
                                   [](const ToolCreation&) { return std::make_unique<ToolFormClone>(); });

// Fewest points the pattern keeps when one is deleted.
constexpr int kCloneFewestAfterDelete = 2;
} // namespace

boost::shared_ptr<FormClone> ToolFormClone::GetClone() const
{
    return CurrentAs<FormClone>();
}

ToolFormClone::ToolFormClone() : ToolForm(false) {}

ToolPanel* ToolFormClone::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolFClPanel(parent, this);
    // Started after _panel is set, because StartNewForm ends by updating the tool display.
    StartNewForm();
    return _panel;
}

int ToolFormClone::GetNumPoints() const
{
    return _currentForm ? GetClone()->GetBezier()->GetNumNodes() : 0;
}

void ToolFormClone::StartNewForm()
{
    if (IsDrawing())
        EndDrawing();
    const auto clone = boost::make_shared<FormClone>();
    _currentForm = clone;
    // Selected while it waits, so that a refresh before the first click
    // keeps it.
    clone->Select(false);
    BeginDrawing();
    _drawingNewForm = true;
    UpdateToolDisplay();
}

bool ToolFormClone::OnMouseDown(const VECTOR3& fieldPosition)
{
    if (!IsDrawing() || !_currentForm)
        return true;
    GetClone()->AddNode(GetGui()->SnapToGrid(fieldPosition));
    // Only the first point of a new form brings the count to 1. A form reopened by AddNewDots
    // already has points, so it is not added again.
    if (GetNumPoints() == 1)
        AddToDocument(true);
    return true;
}

void ToolFormClone::FinishForm()
{
    EndDrawing();
    if (!_currentForm)
        return;
    // A form without points never joined the document, so letting go of the pointer is enough.
    if (GetNumPoints() == 0)
    {
        _currentForm.reset();
        return;
    }
    GetClone()->FinishSettingPoints();
    FinishPlacing();
    UpdateToolDisplay();
    GetDrillSetList().UpdateSelectionWidgets(true);
    EndEdit();
}

void ToolFormClone::FinishOrStart()
{
    if (IsDrawing())
        FinishForm();
    else
        StartNewForm();
}

bool ToolFormClone::AddNewDots()
{
    if (!IsFormValid())
        return false;
    BeginDrawing();
    _drawingNewForm = false;
    return true;
}

bool ToolFormClone::SetNumClones(int clones)
{
    if (!BeginEdit())
        return false;
    GetClone()->SetNumClones(clones);
    EndEdit();
    return true;
}

bool ToolFormClone::SetOffset(int axis, int steps)
{
    if (!BeginEdit())
        return false;
    GetClone()->SetOffset(axis, steps);
    EndEdit();
    return true;
}

bool ToolFormClone::SetRotationalOffset(float degrees)
{
    if (!BeginEdit())
        return false;
    GetClone()->SetRotationalOffset(degrees);
    EndEdit();
    return true;
}

// All checks come before the undo step, so a refusal records nothing. With 3 points the indices 0
// to 2 are accepted and 2 points remain; with 2 points every index is refused.
bool ToolFormClone::DeletePoint(int index)
{
    if (!IsFormValid() || index < 0 || index >= GetNumPoints() || GetNumPoints() <= kCloneFewestAfterDelete)
        return false;
    CreateChangeFormUndo();
    GetClone()->GetBezier()->RemoveNode(index);
    // The node was removed from the path directly, so the form has to be told to rebuild its
    // copies from the shorter pattern.
    GetClone()->Rebuild();
    EndEdit();
    return true;
}
