/*
 * Draws a rectangular block by dragging and carries out the panel's edits on it. StartNewForm
 * prepares an empty block, the press gives it five nodes at one point, motion pulls them apart and
 * the release places the dots and finishes the outline. IsDrawing and IsPlacing from ToolForm tell
 * these stages apart. Later edits end in prv_Replace when the performers must follow the dots at
 * once, or in prv_PlaceDots when only the dots are placed again.
 */
#include "tools/forms/ToolFormBlock.h"

#include "core/Bezier.h"
#include "forms/FormBlock.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/forms/ToolFBPanel.h"
#include "tools/framework/ToolFactory.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

namespace
{
ToolRegistration blockRegistration(ToolFormBlock::kId,
                                   [](const ToolCreation&) { return std::make_unique<ToolFormBlock>(); });

// Same value as ToolFormBezier::kLineSegment; the sides of the outline are straight. It is applied
// on the press and again on the release.
constexpr int kBlockLineSegment = 2;
} // namespace

boost::shared_ptr<FormBlock> ToolFormBlock::GetBlock() const
{
    return CurrentAs<FormBlock>();
}

ToolFormBlock::ToolFormBlock() : ToolForm(false) {}

ToolPanel* ToolFormBlock::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolFBPanel(parent, this);
    return _panel;
}

void ToolFormBlock::StartNewForm()
{
    // A block still being placed is already in the document, so replacing the pointer alone would
    // leave it there.
    if (IsPlacing())
        AbandonPlacing(_currentForm);
    const auto block = boost::make_shared<FormBlock>(kNewInterval);
    _currentForm = block;
    block->Select(false);
    BeginDrawing();
    // The panel turns off until the block is drawn.
    UpdateToolDisplay();
}

bool ToolFormBlock::OnMouseDown(const VECTOR3& fieldPosition)
{
    // A block that already has nodes takes no more, so a second press cannot add another five.
    if (!IsDrawing() || !_currentForm || GetBlock()->GetBezier()->GetNumNodes() > 0)
        return true;
    const VECTOR3 corner = GetGui()->SnapToGrid(fieldPosition);
    for (int i = 0; i < kRectangleNodes; ++i)
        GetBlock()->AddOutlineNode(corner);
    AddToDocument(true);
    GetBlock()->GetBezier()->SetAllSegmentTypes(kBlockLineSegment);
    return true;
}

// Node 0 stays at the pressed corner and node 2 follows the pointer; nodes 1 and 3 each take one
// coordinate from both. With the start at (0, 0) and the pointer at (8, 4), nodes 1, 2 and 3 go to
// (0, 4), (8, 4) and (8, 0). Node 4 is not moved and closes the outline at the start.
void ToolFormBlock::OnMouseMotion(const VECTOR3& fieldPosition)
{
    if (!IsPlacing())
        return;
    const VECTOR3 corner = GetGui()->SnapToGrid(fieldPosition);
    Bezier& outline = *GetBlock()->GetBezier();
    const VECTOR3 start = *outline.GetNodePoint(0);
    outline.MoveNodeTo(corner, 2, true);
    outline.MoveNode(start.x, corner.y, 1, true);
    outline.MoveNode(corner.x, start.y, 3, true);
    GetBlock()->RecalculateOutline();
    GetDrillSetList().UpdateSelectionWidgets(true);
}

void ToolFormBlock::OnMouseUp(const VECTOR3&)
{
    if (!IsDrawing())
        return;
    EndDrawing();
    // A release without a block being placed only ends the drawing.
    if (!IsPlacing())
        return;
    const auto block = GetBlock();
    block->GetBezier()->SetAllSegmentTypes(kBlockLineSegment);
    block->FindDots();
    block->FinishOutline();
    FinishPlacing();
    UpdateToolDisplay();
    EndEdit();
}

void ToolFormBlock::prv_Replace()
{
    // The dots come first, because the performers are moved onto them.
    GetBlock()->FindDots();
    GetBlock()->MoveAllPerformers();
    EndEdit();
}

// The alignment, the starting corner, the order of the rows and the window
// place the dots again; the performers follow at the next change that moves
// them.
void ToolFormBlock::prv_PlaceDots()
{
    GetBlock()->FindDots();
    EndEdit();
}

bool ToolFormBlock::SetIntervals(float horizontal, float vertical)
{
    if (!BeginEdit())
        return false;
    GetBlock()->SetIntervals(horizontal, vertical);
    prv_Replace();
    return true;
}

bool ToolFormBlock::SetAlignment(int alignment)
{
    if (!BeginEdit())
        return false;
    GetBlock()->SetAlignment(alignment);
    prv_PlaceDots();
    return true;
}

bool ToolFormBlock::SetStartingSide(int axis, int side)
{
    if (!BeginEdit())
        return false;
    const auto block = GetBlock();
    // The corner is stored as a pair, so the side of the other axis is read back and passed along
    // unchanged. With left (4) stored on x, setting axis 1 to 3 gives the corner (4, 3).
    if (axis == 1)
        block->SetStartingCorner(block->GetStartingCorner(0), side);
    else
        block->SetStartingCorner(side, block->GetStartingCorner(1));
    prv_PlaceDots();
    return true;
}

bool ToolFormBlock::SetAlternate(bool weave)
{
    if (!BeginEdit())
        return false;
    GetBlock()->SetAlternate(weave);
    prv_PlaceDots();
    return true;
}

bool ToolFormBlock::SetWindow(bool window)
{
    if (!BeginEdit())
        return false;
    GetBlock()->SetWindow(window);
    prv_PlaceDots();
    return true;
}

bool ToolFormBlock::SelectSegment(int segment)
{
    if (!BeginEdit())
        return false;
    GetBlock()->GetBezier()->SetSelectedSegment(segment);
    EndEdit();
    return true;
}

// The node count is checked before the undo step is recorded, so a refusal leaves no step behind.
// With 5 nodes, deleting segment 3 removes node 3 and deleting segment 1 removes node 2; either
// leaves 4 nodes, a closed triangle, which is then refused.
bool ToolFormBlock::DeleteSegment(int segment)
{
    if (!IsFormValid())
        return false;
    Bezier& outline = *GetBlock()->GetBezier();
    const int nodes = outline.GetNumNodes();
    if (nodes < kRectangleNodes)
        return false;
    CreateChangeFormUndo();
    // The last segment loses its start node, any other its end node: the
    // first and the closing node stay, so the outline stays closed.
    outline.RemoveNode(nodes == segment + 2 ? segment : segment + 1);
    prv_Replace();
    return true;
}

bool ToolFormBlock::SplitSegment(int segment)
{
    if (!BeginEdit())
        return false;
    GetBlock()->SplitOutlineSegment(segment);
    EndEdit();
    return true;
}
