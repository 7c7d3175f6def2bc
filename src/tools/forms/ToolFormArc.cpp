#include "tools/forms/ToolFormArc.h"

#include "forms/FormArc.h"
#include "frame/DrillFrame.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFAPanel.h"
#include "tools/framework/ToolFactory.h"

#include <wx/event.h>
#include <wx/log.h>

#include <boost/make_shared.hpp>

#include <algorithm>

namespace
{
ToolRegistration arcRegistration(ToolFormArc::kId, [](const ToolCreation&) { return std::make_unique<ToolFormArc>(); });

// The drag of the first shape moves handle 2, the end point.
const unsigned int kArcEndPointNames[3] = {0, 0, FormArc::kEnd};
} // namespace

boost::shared_ptr<FormArc> ToolFormArc::GetArc() const
{
    return CurrentAs<FormArc>();
}

ToolFormArc::ToolFormArc() : ToolForm(false)
{
    StartNewForm();
}

ToolPanel* ToolFormArc::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolFAPanel(parent, this);
    return _panel;
}

bool ToolFormArc::OnMouseDown(const VECTOR3& fieldPosition)
{
    if (!IsDrawing() || _currentForm)
        return true;
    const auto arc = boost::make_shared<FormArc>();
    _currentForm = arc;
    arc->SetDragAsSemicircle(true);
    const VECTOR2 point(fieldPosition.x, fieldPosition.y);
    arc->SetPoint(point, FormArc::kEnd);
    arc->SetPoint(point, FormArc::kStart);
    arc->SetPoint(point, FormArc::kCentre);
    arc->SetPoint(point + VECTOR2(1.0f, 1.0f), FormArc::kThird);
    // Shown and selected; the selection comes back to this tool as its
    // current form, which ends drawing: the drag that follows draws again.
    arc->SetDefined(true);
    arc->SetInterval(arc->GetInterval());
    AddToDocument(true);
    BeginDrawing();
    return true;
}

void ToolFormArc::OnMouseMotion(const VECTOR3& fieldPosition)
{
    if (!_currentForm)
    {
        wxLogError("ToolFormArc::OnMouseMotion form is not valid!");
        return;
    }
    // After the first drag the set list drags the arc's handles.
    if (!IsPlacing())
        return;
    _currentForm->DragHandle(fieldPosition.x, fieldPosition.y, 3, kArcEndPointNames);
    GetDrillSetList().UpdateSelectionWidgets(true);
}

void ToolFormArc::OnMouseUp(const VECTOR3&)
{
    if (!_currentForm || !IsDrawing())
        return;
    GetArc()->SetDragAsSemicircle(false);
    EndDrawing();
    FinishPlacing();
}

bool ToolFormArc::SetNumDots(int numDots)
{
    if (!BeginEdit())
        return false;
    GetArc()->SetNumDots(numDots);
    GetArc()->MoveAllPerformers();
    GetArc()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormArc::SetInterval(float interval)
{
    if (!BeginEdit())
        return false;
    GetArc()->SetInterval(interval);
    GetArc()->MoveAllPerformers();
    EndEdit();
    return true;
}

bool ToolFormArc::SetSides(int& sides)
{
    if (!BeginEdit())
        return false;
    sides = std::max(sides, kMinSides);
    // The arc counts vertices: one more than its sides.
    GetArc()->SetNumOfVertices(sides + 1);
    GetArc()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormArc::ClickLock(int id)
{
    if (!BeginEdit())
        return false;
    formlocks::LockState locks = formlocks::LocksOf(*GetArc());
    formlocks::ClickWithoutLength(locks, id);
    formlocks::Apply(*GetArc(), locks);
    return true;
}

bool ToolFormArc::ConvertToLine()
{
    DrillFrame* frame = GetDrillFrame();
    if (!frame || !IsFormValid() || IsPlacing())
        return false;
    // The window's command records the step and redraws; the arc it
    // removes lets go of this tool on the way.
    wxCommandEvent convert(wxEVT_MENU, kConvertToLine);
    convert.SetString(_currentForm->NameText());
    frame->ProcessWindowEvent(convert);
    return true;
}
