/*
 * Registers the dot sheet tool, keeps the timeline's marker range ordered from its constructor to
 * its destructor, and gives its panel the page view it was made with.
 */
#include "tools/print/ToolPrintDotSheet.h"

#include "core/SeamSlot.h"
#include "core/DrillTimeRange.h"
#include "tools/framework/ToolFactory.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPDSPanel.h"

namespace
{
ToolRegistration dotSheetRegistration(ToolPrintDotSheet::kToolId, [](const ToolCreation&) {
    return std::make_unique<ToolPrintDotSheet>(SeamSlot<PrintToolHost>::Get().GetDrillPanel());
});
} // namespace

ToolPrintDotSheet::ToolPrintDotSheet(DrillPanel* page) : Tool(false), _drillPanel(page)
{
    PrintToolHost& host = SeamSlot<PrintToolHost>::Get();
    if (DrillTimeRange* range = host.GetMultiRange())
        range->SetUnordered(false);
    // Comes after the range is switched, so the refresh meets the new state; it runs even when
    // there is no range.
    host.RefreshTimeline();
}

ToolPrintDotSheet::~ToolPrintDotSheet()
{
    if (DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
        range->SetUnordered(true);
}

ToolPanel* ToolPrintDotSheet::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolPDSPanel(parent, _drillPanel);
    _panel = panel;
    panel->SetTool(this);
    UpdateToolDisplay();
    return panel;
}
