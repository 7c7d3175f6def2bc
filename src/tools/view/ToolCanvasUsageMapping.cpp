/*
 * Draws performers' paths over the field view in one colour. Draw passes a callback to
 * VisitUsagePaths, which asks CanvasUsageWalk for the steps, looks up the performers of each
 * step's set and subset, and hands over the motions it finds. The steps are not cached but worked
 * out anew on each call, so the drawing follows the sets as they stand.
 */
#include "tools/view/ToolCanvasUsageMapping.h"

#include "core/ToolIds.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/view/CanvasUsageWalk.h"
#include "tools/view/ToolCUMPanel.h"

#include <GL/gl.h>

#include <memory>

namespace
{
ToolRegistration usageToolRegistration(toolid::kCanvasUsage,
                                       [](const ToolCreation&) { return std::make_unique<ToolCanvasUsageMapping>(); });

// Far above 1 on purpose: the fixed pipeline clamps it to white, half
// transparent.
const VECTOR4 kUsageColour(40.0f, 40.0f, 40.0f, 0.5f);
} // namespace

ToolCanvasUsageMapping::ToolCanvasUsageMapping()
    : _sets(GetDrillSetList()), _performers(*PerformerListSingleton::GetInstance())
{
}

ToolPanel* ToolCanvasUsageMapping::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolCUMPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    UpdateToolDisplay();
    return panel;
}

void ToolCanvasUsageMapping::Draw(unsigned int renderMode)
{
    if (renderMode != GL_RENDER)
        return;
    VisitUsagePaths([](const Performer&, MotionControl& motion) {
        motion.SetColour(kUsageColour);
        motion.Draw(GL_RENDER, false);
    });
}

void ToolCanvasUsageMapping::VisitUsagePaths(
    const std::function<void(const Performer&, MotionControl&)>& visit) const
{
    for (const CanvasUsageWalk::Step& step : CanvasUsageWalk::Steps(_sets))
    {
        // The returned group belongs to this loop and is freed at the end of each step; a null
        // group just skips its step.
        std::unique_ptr<PerformerGroup> group(_performers.GetPerformersWithSubset(step.set, step.subset));
        if (!group)
            continue;
        for (int i = 0; i < group->GetCount(); ++i)
        {
            const auto performer = group->GetPerformerAt(i);
            // The performer, its data for this set or its motion may each be missing; such an
            // entry is passed over and the loop goes on.
            PerformerSetData* setData = performer ? performer->GetSetData(step.set) : nullptr;
            if (MotionControl* motion = setData ? setData->GetMotionControl() : nullptr)
                visit(*performer, *motion);
        }
    }
}
