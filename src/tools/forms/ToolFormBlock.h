#pragma once
// The block form tool (813): after Create New Form a press on the field
// starts a rectangle, the drag moves its opposite corner and the release
// finishes it. The panel sets the block's intervals, alignment, starting
// corner, weave and window, edits its outline's segments and the order of
// the performers.

#include "core/ToolIds.h"
#include "tools/forms/ToolForm.h"

class FormBlock;

class ToolFormBlock : public ToolForm
{
public:
    static constexpr int kId = toolid::kFormBlock;
    static constexpr float kNewInterval = 3.0f;
    // Nodes of a rectangle: four corners and the closing node.
    static constexpr int kRectangleNodes = 5;

    ToolFormBlock();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    void OnMouseMotion(const VECTOR3& fieldPosition) override;
    void OnMouseUp(const VECTOR3& fieldPosition) override;

    // A block whose drag was never released is dropped first.
    void StartNewForm() override;

    boost::shared_ptr<FormBlock> GetBlock() const;

    // The panel's edits; false without a valid form. The settings place the
    // dots again and move the performers onto them.
    bool SetIntervals(float horizontal, float vertical);
    bool SetAlignment(int alignment);
    // Side 4 left or 5 right on x (axis 0), 3 top or 2 bottom on y (axis 1).
    bool SetStartingSide(int axis, int side);
    bool SetAlternate(bool weave);
    bool SetWindow(bool window);
    bool SelectSegment(int segment);
    // Refused (false, nothing recorded) while the outline has fewer than
    // five nodes: the closed outline keeps three sides.
    bool DeleteSegment(int segment);
    bool SplitSegment(int segment);

private:
    // The end of an edit of the intervals or the outline: dots placed
    // again, performers moved, redraw.
    void prv_Replace();
    // The end of an edit of a setting: dots placed again, redraw.
    void prv_PlaceDots();
};
