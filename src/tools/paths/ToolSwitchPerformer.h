#pragma once
// The switch performers tool: the selected performers exchange their drill
// over a span, each taking the dots, paths and form dots of the performer a
// given number of places further in the selection's order (cyclically).
// The span runs from the current position (the marker range's start, kept
// there and locked) to the Until position (the range's end).

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

#include <wx/string.h>

struct SwitchDisplay
{
    wxString from;
    wxString until;
    // The rotation's range is 1 .. maxRotation; the spin and the button are
    // enabled with more than one performer selected.
    int maxRotation = 1;
    bool enabled = false;
};

class ToolSwitchPerformer : public Tool
{
public:
    static constexpr int kToolId = toolid::kSwitchPerformers;

    ToolSwitchPerformer();
    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    void Draw(unsigned int renderMode) override {}

    // Locks the range's start and puts both ends on the current subset.
    void OpenSpan();
    static void CloseSpan();
    // The range's start follows the current position; the range's end is
    // read back as the Until position.
    SwitchDisplay Refresh();

    void UntilFirstSet();
    void UntilLastSet();
    void UntilNextSubset();
    void UntilPreviousSubset();
    // Exchanges with the rotation, recorded for undo; nothing with fewer
    // than two selected, a rotation outside 1 .. n - 1 or an Until position
    // that is gone.
    bool PerformSwitch(int rotation);

    int GetUntilSet() const { return _untilSet; }
    int GetUntilSubset() const { return _untilSubset; }

private:
    int _untilSet = 1;
    int _untilSubset = 0;

    void prv_ApplyUntil(int set, int subset);
};
