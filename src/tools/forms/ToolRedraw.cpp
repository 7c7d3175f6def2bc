/*
 * Passes a redraw request on to the main frame, if any.
 */
#include "tools/forms/ToolRedraw.h"

#include "frame/DrillFrame.h"

namespace toolredraw
{
void UpdateDisplay()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}
} // namespace toolredraw
