#pragma once
// Keyboard and mouse state held down by a test instead of read from the
// toolkit; install with testsupport::ScopedSeam<InputState, HeldInput>.

#include "core/InputState.h"

#include <string>
#include <utility>

namespace testsupport
{
class HeldInput : public InputState
{
public:
    explicit HeldInput(int modifiers = 0, bool leftDown = false, std::string keys = {})
        : modifiers(modifiers), leftDown(leftDown), keys(std::move(keys))
    {
    }
    int GetKeyModifiers() const override { return modifiers; }
    bool IsLeftButtonDown() const override { return leftDown; }
    bool IsKeyDown(int character) const override { return keys.find(static_cast<char>(character)) != std::string::npos; }

    int modifiers;
    bool leftDown;
    // The characters whose keys are held, as the toolkit names them.
    std::string keys;
};
} // namespace testsupport
