#pragma once
// A text box's font height in field units as the page view lays it out (it
// does so again whenever its boxes' controls are placed), so that a test's
// boxes read the same before and after the page has placed them.

#include "frame/DrillFrame.h"
#include "print/DrillPanel.h"
#include "sets/DrillTextCtrlObj.h"

namespace testsupport
{
inline float PageFontSize(const DrillTextCtrlObj& box)
{
    DrillPanel* page = GetDrillFrame() ? GetDrillFrame()->GetDrillPanel() : nullptr;
    return page ? page->PageDistanceToField(static_cast<float>(box.GetFont().GetPixelSize().y)) : 0.5f;
}
} // namespace testsupport
