/*
 * Creates a circle on a press and carries out the panel's edits on it. The whole creation happens
 * inside OnMouseDown, which ends the drawing and hands the rest of the drag over, so the tool
 * needs no motion or release handler of its own. Dot count, interval and lock clicks go through
 * the formlocks helpers, while radius and sides are set on the circle directly.
 */
#include "tools/forms/ToolFormCircle.h"

#include "forms/FormCircle.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFCPanel.h"
#include "tools/framework/ToolFactory.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace
{
ToolRegistration circleRegistration(ToolFormCircle::kId,
                                    [](const ToolCreation&) { return std::make_unique<ToolFormCircle>(); });

} // namespace

boost::shared_ptr<FormCircle> ToolFormCircle::GetCircle() const
{
    return CurrentAs<FormCircle>();
}

ToolFormCircle::ToolFormCircle() : ToolForm(false)
{
    StartNewForm();
}

ToolPanel* ToolFormCircle::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolFCPanel(parent, this);
    return _panel;
}

bool ToolFormCircle::OnMouseDown(const VECTOR3& fieldPosition)
{
    if (!IsDrawing())
        return true;
    const auto circle = boost::make_shared<FormCircle>();
    _currentForm = circle;
    const VECTOR2 point(fieldPosition.x, fieldPosition.y);
    // Both points start at the click, so the radius is zero until the rim is dragged.
    circle->SetPoint(point, FormCircle::kCentre);
    circle->SetPoint(point, FormCircle::kRim);
    AddToDocument(true);
    circle->SetDefined(true);
    circle->SetInterval(circle->GetInterval());
    // Drawing and placing are closed before the handover, so the drag that follows is an ordinary
    // drag of the rim handle.
    EndDrawing();
    FinishPlacing();
    HandOverDrag(FormCircle::kRim);
    return true;
}

bool ToolFormCircle::SetNumDots(int numDots, float interval)
{
    if (!BeginEdit())
        return false;
    formlocks::SetNumDots(*GetCircle(), numDots, interval);
    GetCircle()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormCircle::SetInterval(float interval, int numDots)
{
    if (!BeginEdit())
        return false;
    formlocks::SetInterval(*GetCircle(), interval, numDots);
    EndEdit();
    return true;
}

bool ToolFormCircle::SetRadiusFeet(float feet)
{
    if (!BeginEdit())
        return false;
    GetCircle()->SetRadius(feet);
    GetCircle()->MoveAllPerformers();
    GetCircle()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormCircle::SetSides(int& sides)
{
    if (!BeginEdit())
        return false;
    // The raised value goes back to the caller through the reference: 2 comes back as 3.
    sides = std::max(sides, kMinSides);
    GetCircle()->SetNumOfVertices(sides);
    GetCircle()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

// The click is tried on a copy of the locks. Only an accepted click records an undo step and
// reaches the circle, so a refused one changes nothing.
bool ToolFormCircle::ClickLock(int id)
{
    if (!IsFormValid())
        return false;
    formlocks::LockState locks = formlocks::LocksOf(*GetCircle());
    if (!formlocks::ClickWithLength(locks, id))
        return false;
    CreateChangeFormUndo();
    formlocks::Apply(*GetCircle(), locks);
    return true;
}
