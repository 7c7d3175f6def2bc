#pragma once
// The revert tool: the selected performers take, in the current subset, the
// positions they have at a target subset, skipping over the subsets between
// or stepping through them. The target is the start of the timeline's
// marker range, whose end stays locked on the current subset while the tool
// is open; the tool closes after a revert.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

#include <wx/string.h>

struct RevertDisplay
{
    wxString target;
    bool performEnabled = false;
};

class ToolRevert : public Tool
{
public:
    static constexpr int kToolId = toolid::kRevert;

    ToolRevert();
    ToolPanel* CreateToolPanel(wxWindow* parent) override;

    // Locks the marker range's end on the current subset and puts its start
    // on the subset before (the first target).
    static void OpenSpan();
    // Unlocks the range's end.
    static void CloseSpan();
    // Reads the target back from the range; a range whose end left the
    // current subset is put back first (and the refresh ends there).
    RevertDisplay Refresh();

    // The target buttons.
    void TargetPreviousSubset();
    void TargetNextSubset();
    void TargetFirstSet();
    void TargetLastSet();
    // Records the revert, performs it and closes the tool.
    void PerformRevert(bool stepThrough);

    int GetTargetSet() const { return _targetSet; }
    int GetTargetSubset() const { return _targetSubset; }

private:
    int _targetSet = 1;
    int _targetSubset = 0;

    void prv_SetTarget(int set, int subset);
};
