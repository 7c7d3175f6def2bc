#pragma once
// The new performers tool: its panel adds performers by performer type or
// from an ensemble file; it has no field-view mouse handling of its own.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"

class ToolNewPerformer : public Tool
{
public:
    static constexpr int kToolId = toolid::kNewPerformers;

    ToolNewPerformer();
    ~ToolNewPerformer() override;

    ToolPanel* CreateToolPanel(wxWindow* frame) override;
};
