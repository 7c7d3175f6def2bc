/*
 * Converts between scroll offsets, slider values and wheel rotations, without keeping state.
 */
#include "tools/framework/PanelScrolling.h"

#include <cstdlib>

// With content 500 and panel 300 high, -150 scrolled by -100 stops at -200.
int PanelScrolling::Scrolled(int offset, int dy, int contentHeight, int clientHeight)
{
    const int scrollable = contentHeight - clientHeight;
    const int moved = offset + dy;
    if (moved > 0)
        return 0;
    if (moved >= -scrollable)
        return moved;
    if (scrollable > 0)
        return -scrollable;
    return offset;
}

int PanelScrolling::SliderValue(int offset, int contentHeight, int clientHeight)
{
    // Equal heights would otherwise divide by zero. With 200 to scroll, offset -50 gives 25.
    const float perStep = (contentHeight - clientHeight) / 100.0f;
    if (perStep == 0.0f)
        return 0;
    return static_cast<int>(-offset / perStep);
}

int PanelScrolling::ScrollForSlider(int value, int offset, int contentHeight, int clientHeight)
{
    const float target = -(value * static_cast<float>(contentHeight - clientHeight) / 100.0f);
    return static_cast<int>(target - offset);
}

int PanelScrolling::WheelScroll(int rotation)
{
    return std::abs(rotation) <= 100 ? rotation : rotation / 4;
}
