/*
 * Creates a line on a press and carries out the panel's edits on it. OnMouseDown builds the line,
 * adds it to the document, closes the drawing and hands the drag of the end point over, all in one
 * call. Edits of dots, interval and locks go through the formlocks helpers, while the length is
 * set on the line itself.
 */
#include "tools/forms/ToolFormLine.h"

#include "forms/FormLine.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFLPanel.h"
#include "tools/framework/ToolFactory.h"

#include <boost/make_shared.hpp>

namespace
{
ToolRegistration lineRegistration(ToolFormLine::kId,
                                  [](const ToolCreation&) { return std::make_unique<ToolFormLine>(); });

} // namespace

boost::shared_ptr<FormLine> ToolFormLine::GetLine() const
{
    return CurrentAs<FormLine>();
}

ToolFormLine::ToolFormLine() : ToolForm(false)
{
    StartNewForm();
}

ToolPanel* ToolFormLine::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolFLPanel(parent, this);
    return _panel;
}

bool ToolFormLine::OnMouseDown(const VECTOR3& fieldPosition)
{
    // A press is ignored unless the tool waits for a new line and has no current form.
    if (!IsDrawing() || _currentForm)
        return true;
    const auto line = boost::make_shared<FormLine>();
    _currentForm = line;
    const VECTOR2 point(fieldPosition.x, fieldPosition.y);
    // Both ends lie at the click, so the line has no length until handle 1 is dragged.
    line->SetPoint(point, 0);
    line->SetPoint(point, 1);
    line->SetShowLine(true);
    line->SetInterval(line->GetInterval());
    AddToDocument(true);
    EndDrawing();
    FinishPlacing();
    HandOverDrag(kEndPointHandle);
    return true;
}

bool ToolFormLine::SetNumDots(int numDots, float interval)
{
    if (!BeginEdit())
        return false;
    formlocks::SetNumDots(*GetLine(), numDots, interval);
    GetLine()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormLine::SetInterval(float interval, int numDots)
{
    if (!BeginEdit())
        return false;
    formlocks::SetInterval(*GetLine(), interval, numDots);
    GetLine()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormLine::SetLengthFeet(float feet)
{
    if (!BeginEdit())
        return false;
    GetLine()->SetLength(feet);
    // The performers are moved explicitly, since this edit does not pass through formlocks.
    GetLine()->MoveAllPerformers();
    GetLine()->SetCanReverseLastSelection(false);
    EndEdit();
    return true;
}

bool ToolFormLine::ClickLock(int id)
{
    if (!IsFormValid())
        return false;
    formlocks::LockState locks = formlocks::LocksOf(*GetLine());
    // The helper works on a copy, so a refused click leaves the line's locks and the undo history
    // as they were.
    if (!formlocks::ClickWithLength(locks, id))
        return false;
    CreateChangeFormUndo();
    formlocks::Apply(*GetLine(), locks);
    return true;
}
