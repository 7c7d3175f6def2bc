#pragma once
// The circle form tool (812): a press on the field puts the centre and the
// radius point at the click, and the set list drags the radius point while
// the button is held. The panel sets the dots, the interval, the radius and
// the number of sides, with the locks of the line tool (the radius in place
// of the length).

#include "core/ToolIds.h"
#include "tools/forms/ToolForm.h"

class FormCircle;

class ToolFormCircle : public ToolForm
{
public:
    static constexpr int kId = toolid::kFormCircle;
    // Fewest sides a circle is drawn with.
    static constexpr int kMinSides = 3;

    // Waits for the first click.
    ToolFormCircle();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    bool OnMouseDown(const VECTOR3& fieldPosition) override;

    boost::shared_ptr<FormCircle> GetCircle() const;

    // The panel's edits; false without a valid form. As the line tool's.
    bool SetNumDots(int numDots, float interval);
    bool SetInterval(float interval, int numDots);
    bool SetRadiusFeet(float feet);
    // Raised to kMinSides; the sides in `sides` as set.
    bool SetSides(int& sides);
    bool ClickLock(int id);
};
