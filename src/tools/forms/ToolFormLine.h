#pragma once
// The line form tool (811): a press on the field starts a line with both
// ends at the click, and the set list drags its end point while the button
// is held. The panel sets the dots, the interval and the length with their
// locks.

#include "core/ToolIds.h"
#include "tools/forms/ToolForm.h"

class FormLine;

class ToolFormLine : public ToolForm
{
public:
    static constexpr int kId = toolid::kFormLine;
    // The handle the first drag moves: the end point.
    static constexpr unsigned int kEndPointHandle = 1;

    // Waits for the first click.
    ToolFormLine();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    bool OnMouseDown(const VECTOR3& fieldPosition) override;

    boost::shared_ptr<FormLine> GetLine() const;

    // The panel's edits; false without a valid form. With the interval and
    // the dot count both locked, the dots and the interval are set together
    // (the length follows): `interval` and `numDots` are the values the other
    // control shows.
    bool SetNumDots(int numDots, float interval);
    bool SetInterval(float interval, int numDots);
    bool SetLengthFeet(float feet);
    // A click on a lock check box; false when the length lock refuses it.
    bool ClickLock(int id);
};
