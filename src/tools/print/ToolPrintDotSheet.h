#pragma once
// The dot sheet tool: while it is open the printed-page view shows one page
// of the performers' dot sheets instead of the printed page, the timeline's
// marker range is the range of sets the sheets cover, and its panel sets the
// dot-sheet options (kept in the settings) and prints, previews or writes
// the sheets as PDF.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

class DrillPanel;

class ToolPrintDotSheet : public Tool
{
public:
    static constexpr int kToolId = toolid::kDotSheets;

    explicit ToolPrintDotSheet(DrillPanel* page);
    ~ToolPrintDotSheet() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    DrillPanel* GetDrillPanel() const { return _drillPanel; }

private:
    DrillPanel* _drillPanel;
};
