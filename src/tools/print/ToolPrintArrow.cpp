/*
 * Places, drags and deletes Bezier arrows on the current printed page. A press leads to
 * PlaceNewArrow or SelectArrowNode, which put the arrow to work on in _arrow; OnMouseMotion then
 * moves one of its nodes until OnMouseUp clears both mode flags. _placing starts out true, so a
 * fresh tool is ready to place, and NewArrow sets it again after a release has ended it.
 */
#include "tools/print/ToolPrintArrow.h"

#include "core/SeamSlot.h"
#include "core/Bezier.h"
#include "core/DrillTimeRange.h"
#include "print/DrillPanel.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/framework/ToolFactory.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPAPanel.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"

#include <algorithm>

namespace
{
ToolRegistration arrowRegistration(ToolPrintArrow::kToolId, [](const ToolCreation&) {
    return std::make_unique<ToolPrintArrow>(SeamSlot<PrintToolHost>::Get().GetDrillPanel());
});

// Records the current page for undo; false when there is none.
bool RecordCurrentPage()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (!sets.IsValidSubset(set, subset))
        return false;
    GetUndoSingleton()->AddUndo(std::make_unique<UASubsetChange>(*sets.GetSubset(set, subset), set, subset));
    return true;
}
} // namespace

ToolPrintArrow::ToolPrintArrow(DrillPanel* page) : Tool(false), _drillPanel(page)
{
    // The marker range is ordered for as long as the tool lives; the destructor turns unordered
    // back on.
    if (DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
        range->SetUnordered(false);
}

ToolPrintArrow::~ToolPrintArrow()
{
    if (DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
        range->SetUnordered(true);
}

ToolPanel* ToolPrintArrow::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolPAPanel(parent);
    _panel = panel;
    panel->SetTool(this);
    return panel;
}

void ToolPrintArrow::PlaceNewArrow(const wxPoint& window, const VECTOR3& page)
{
    // Recorded before the arrow joins the page, so the undo step is built from the page without
    // it.
    if (!RecordCurrentPage())
        return;
    // Both nodes start at the press point, so the arrow has no length until OnMouseMotion pulls
    // node 1 away.
    std::vector<VECTOR3*> points = {new VECTOR3(page.x, page.y, 0.0f), new VECTOR3(page.x, page.y, 0.0f)};
    _arrow = boost::shared_ptr<Bezier>(new Bezier(2, points));
    // The page's list and _arrow share one curve, so later node moves change the page's arrow
    // directly.
    GetDrillSetList().GetDrillSetAt(-1)->GetPrintArrows().push_back(_arrow);
    _pressPoint = window;
    _pressPagePos = page;
}

void ToolPrintArrow::SelectArrowNode(const boost::shared_ptr<Bezier>& arrow, int node)
{
    _arrow = arrow;
    _nodeIndex = node;
    _dragging = true;
    _placing = false;
}

void ToolPrintArrow::OnMouseMotion(const VECTOR3& page)
{
    if (!_arrow)
        return;
    const VECTOR3 to(page.x, page.y, 0.0f);
    if (_placing)
        _arrow->MoveNodeTo(to, 1, true);
    if (_dragging)
        _arrow->MoveNodeTo(to, _nodeIndex, true);
}

void ToolPrintArrow::OnMouseUp(const wxPoint&, const VECTOR3&)
{
    _placing = false;
    _dragging = false;
}

void ToolPrintArrow::NewArrow()
{
    if (!_placing)
        _placing = true;
}

void ToolPrintArrow::DeleteArrow()
{
    if (!_arrow || !RecordCurrentPage())
        return;
    std::vector<boost::shared_ptr<Bezier>>& arrows = GetDrillSetList().GetDrillSetAt(-1)->GetPrintArrows();
    // Shared pointers compare by address: this finds the held arrow itself, not another of the
    // same shape.
    const auto found = std::find(arrows.begin(), arrows.end(), _arrow);
    if (found == arrows.end())
        return;
    _arrow.reset();
    _nodeIndex = 0;
    _placing = false;
    _dragging = false;
    arrows.erase(found);
    if (_drillPanel)
        _drillPanel->Refresh(true);
}
