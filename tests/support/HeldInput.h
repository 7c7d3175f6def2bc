#pragma once
// Keyboard and mouse state held down by a test instead of read from the
// toolkit; install with testsupport::ScopedSeam<InputState, HeldInput>.

#include "core/InputState.h"

namespace testsupport
{
class HeldInput : public InputState
{
public:
    explicit HeldInput(int modifiers = 0, bool leftDown = false) : modifiers(modifiers), leftDown(leftDown) {}
    int GetKeyModifiers() const override { return modifiers; }
    bool IsLeftButtonDown() const override { return leftDown; }

    int modifiers;
    bool leftDown;
};
} // namespace testsupport
