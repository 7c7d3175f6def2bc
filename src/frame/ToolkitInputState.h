#pragma once
// The keyboard and mouse state as the toolkit reports it now.

#include "core/InputState.h"

class ToolkitInputState : public InputState
{
public:
    int GetKeyModifiers() const override;
    bool IsLeftButtonDown() const override;
    bool IsLeftOrMiddleButtonDown() const override;
    bool IsKeyDown(int character) const override;
};
