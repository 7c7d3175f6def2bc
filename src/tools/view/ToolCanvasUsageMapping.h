#pragma once
// The canvas usage map: while current, every frame of the field view draws
// the paths of all performers through the subsets before the current
// position in one translucent white, so the canvas used so far stands out.
// Its drawing is never picked.

#include "tools/framework/Tool.h"

#include <functional>

class DrillSetListSingleton;
class MotionControl;
class Performer;
class PerformerListSingleton;

class ToolCanvasUsageMapping : public Tool
{
public:
    ToolCanvasUsageMapping();
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    // Draws the used paths for GL_RENDER only, so they are never picked.
    void Draw(unsigned int renderMode) override;
    // Each path the map draws, in drawing order: for every subset before
    // the current position, the whole-set path of each performer holding it.
    void VisitUsagePaths(const std::function<void(const Performer&, MotionControl&)>& visit) const;

private:
    DrillSetListSingleton& _sets;
    PerformerListSingleton& _performers;
};
