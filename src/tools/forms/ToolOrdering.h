#pragma once
// The ordering tool (809): shows the performer selection in its order and
// edits that order, which decides who leads in follow the leader and how the
// switch-performers tool passes the drill on. The edits act on the selection,
// not on the drill, and record nothing for undo.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

class PerformerGroup;

class ToolOrdering : public Tool
{
public:
    static constexpr int kId = toolid::kOrdering;

    ToolOrdering();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    void UpdateToolDisplay() override;

    // The selection in its order; null when nothing is selected.
    static PerformerGroup* Selection();

    // Each does nothing (false) without a selection or with a row outside it.
    bool MoveUp(int row);
    bool MoveDown(int row);
    // The performer of the row leaves the selection.
    bool Remove(int row);
    // The selected performers standing on forms of the current subset come
    // first, form by form and dot by dot; the others keep their order.
    bool SortByForm();
    bool SortHorizontal();
    bool SortVertical();
    bool Reverse();
    bool OrderABStraight();
    bool OrderABLoop();
    // Turns the order by the slider's move from the last position applied.
    bool Slide(int position);
    int GetLastSlide() const { return _lastSlide; }

private:
    int _lastSlide = 0;
};
