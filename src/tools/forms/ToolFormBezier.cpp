/*
 * Draws a curve form click by click and carries out the panel's edits on it. StartNewForm makes a
 * curve current and begins drawing, OnMouseDown appends nodes to it, and FinishForm completes it
 * or drops it according to its node count. The drawing state and _currentForm, shared with
 * ToolForm, decide what CreateOrFinish does. The panel's edits pass BeginEdit before they touch
 * the curve, and those that change segment types or remove a node then call prv_Rederive.
 */
#include "tools/forms/ToolFormBezier.h"

#include "core/Bezier.h"
#include "forms/FormBezier.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolBezPanel.h"
#include "tools/framework/ToolFactory.h"

#include <boost/make_shared.hpp>

namespace
{
ToolRegistration curveRegistration(ToolFormBezier::kId,
                                   [](const ToolCreation&) { return std::make_unique<ToolFormBezier>(); });
} // namespace

boost::shared_ptr<FormBezier> ToolFormBezier::GetCurve() const
{
    return CurrentAs<FormBezier>();
}

ToolFormBezier::ToolFormBezier() : ToolForm(false) {}

ToolPanel* ToolFormBezier::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolBezPanel(parent, this);
    return _panel;
}

int ToolFormBezier::GetNumNodes() const
{
    return _currentForm ? GetCurve()->GetBezier()->GetNumNodes() : 0;
}

// Two nodes is the same limit FinishForm uses to keep a curve, so this is true exactly when
// finishing would not drop it.
bool ToolFormBezier::IsFinishing() const
{
    return IsDrawing() && GetNumNodes() >= 2;
}

void ToolFormBezier::StartNewForm()
{
    if (IsDrawing())
        FinishForm();
    const auto curve = boost::make_shared<FormBezier>(kNewInterval);
    curve->SetNumDots(kNewDots);
    _currentForm = curve;
    // Selected with the tool switch, which finds this tool current and
    // makes the curve its form again.
    curve->Select(true);
    BeginDrawing();
    curve->SetSettingPoints(true);
    if (auto* panel = dynamic_cast<ToolBezPanel*>(_panel))
        panel->ShowNewCurveDots(kNewDots);
    UpdateToolDisplay();
}

void ToolFormBezier::SetCurrentForm(const FormPtr& form)
{
    ToolForm::SetCurrentForm(form);
    if (!form)
        UpdateToolDisplay();
}

bool ToolFormBezier::OnMouseDown(const VECTOR3& fieldPosition)
{
    if (!IsFormValid())
        return false;
    const auto curve = GetCurve();
    curve->AddNode(fieldPosition);
    // The count is 1 only right after the first click of a drawing, so the curve joins the
    // document once.
    if (GetNumNodes() == 1)
        AddToDocument(false);
    curve->GetBezier()->SetAllSegmentTypes(kCurveSegment);
    // Setting the unchanged count again spreads the same dots over the path, which the new node
    // has just lengthened.
    curve->SetNumDots(curve->GetNumDots());
    return true;
}

// Drawing ends first, whatever becomes of the curve. Without nodes the curve never joined the
// document and only the pointer is dropped; with one node its placing must be abandoned as well.
void ToolFormBezier::FinishForm()
{
    EndDrawing();
    if (!_currentForm)
        return;
    const int nodes = GetNumNodes();
    if (nodes < 2)
    {
        // This copy keeps the curve alive for AbandonPlacing after the tool has let go of it.
        const FormPtr dropped = _currentForm;
        _currentForm.reset();
        if (nodes == 1)
            AbandonPlacing(dropped);
        return;
    }
    const auto curve = GetCurve();
    curve->GetBezier()->SetAllSegmentTypes(kCurveSegment);
    curve->SetNumDots(curve->GetNumDots());
    curve->FinishSettingPoints();
    curve->GetBezier()->SetStateEditing();
    FinishPlacing();
    GetDrillSetList().UpdateSelectionWidgets(true);
    UpdateToolDisplay();
    EndEdit();
}

void ToolFormBezier::CreateOrFinish()
{
    // Decided before FinishForm, which changes both the drawing state and the current form.
    // Drawing with 3 nodes gives false, so the curve is only finished; drawing with 1 node gives
    // true, so it is dropped and a new one starts.
    const bool startNew = !IsFormValid() || GetNumNodes() <= 1 || !IsDrawing();
    if (IsDrawing())
        FinishForm();
    if (startNew)
        StartNewForm();
}

void ToolFormBezier::prv_Rederive()
{
    // Writing the locked value back unchanged makes the curve work out the other one for the new
    // path; performers move last, once the dots are settled.
    const auto curve = GetCurve();
    if (curve->IsIntervalLocked())
        curve->SetInterval(curve->GetInterval());
    else
        curve->SetNumDots(curve->GetNumDots());
    curve->MoveAllPerformers();
}

bool ToolFormBezier::SetNumDots(int numDots)
{
    if (!BeginEdit())
        return false;
    GetCurve()->SetNumDots(numDots);
    GetCurve()->MoveAllPerformers();
    EndEdit();
    return true;
}

bool ToolFormBezier::SetInterval(float interval)
{
    if (!BeginEdit())
        return false;
    GetCurve()->SetInterval(interval);
    GetCurve()->MoveAllPerformers();
    EndEdit();
    return true;
}

bool ToolFormBezier::ClickLock(int id)
{
    if (!BeginEdit())
        return false;
    // The third flag, the length lock, is off because a curve has only the interval and dot count
    // locks here.
    formlocks::LockState locks{GetCurve()->IsIntervalLocked(), GetCurve()->IsNumDotsLocked(), false};
    formlocks::ClickWithoutLength(locks, id);
    GetCurve()->SetLock(formlocks::kInterval, locks.interval);
    GetCurve()->SetLock(formlocks::kNumDots, locks.numDots);
    return true;
}

bool ToolFormBezier::SetAutoAdjust(bool on)
{
    if (!BeginEdit())
        return false;
    // The path applies it at its next change of shape.
    GetCurve()->GetBezier()->SetAutoAdjust(on);
    return true;
}

bool ToolFormBezier::SelectSegment(int segment)
{
    if (!BeginEdit())
        return false;
    GetCurve()->GetBezier()->SetSelectedSegment(segment);
    EndEdit();
    return true;
}

bool ToolFormBezier::SetSegmentType(int segment, int type)
{
    if (!BeginEdit())
        return false;
    GetCurve()->GetBezier()->SetSegmentTypeAfter(type, segment);
    prv_Rederive();
    EndEdit();
    return true;
}

bool ToolFormBezier::SetAllSegmentsLike(int segment)
{
    if (!BeginEdit())
        return false;
    const boost::shared_ptr<Bezier> path = GetCurve()->GetBezier();
    path->SetAllSegmentTypes(path->GetSegmentType(segment));
    prv_Rederive();
    EndEdit();
    return true;
}

bool ToolFormBezier::DeleteSegment(int segment)
{
    if (!BeginEdit())
        return false;
    // Segment n runs from node n to node n + 1. Deleting segment 0 of nodes 0, 1, 2 removes node
    // 1, and one segment from node 0 to the old node 2 remains.
    GetCurve()->GetBezier()->RemoveNode(segment + 1);
    prv_Rederive();
    EndEdit();
    return true;
}

bool ToolFormBezier::SplitSegment(int segment)
{
    if (!BeginEdit())
        return false;
    GetCurve()->SplitSegment(segment);
    EndEdit();
    return true;
}
