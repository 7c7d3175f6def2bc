#pragma once
// The arc form tool (814): a press on the field starts an arc, and the drag
// moves its end point while the arc stays a half circle over the chord; the
// release finishes it. The panel sets the dots, the interval and the number
// of sides, with the two locks of which exactly one is on.

#include "core/ToolIds.h"
#include "tools/forms/ToolForm.h"

class FormArc;

class ToolFormArc : public ToolForm
{
public:
    static constexpr int kId = toolid::kFormArc;
    // The main window's command that turns an arc into a line.
    static constexpr int kConvertToLine = 560;
    // Fewest sides an arc is drawn with.
    static constexpr int kMinSides = 2;

    // Waits for the first click.
    ToolFormArc();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    // While the first drag lasts: the end point follows the pointer.
    void OnMouseMotion(const VECTOR3& fieldPosition) override;
    void OnMouseUp(const VECTOR3& fieldPosition) override;

    boost::shared_ptr<FormArc> GetArc() const;

    // The panel's edits; false without a valid form.
    bool SetNumDots(int numDots);
    bool SetInterval(float interval);
    // Raised to kMinSides; the sides in `sides` as set.
    bool SetSides(int& sides);
    bool ClickLock(int id);
    // Asks the main window to turn the current arc into a line through its
    // end points; false without an arc in the drill.
    bool ConvertToLine();
};
