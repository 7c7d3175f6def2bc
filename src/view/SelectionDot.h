#pragma once
// The proximity selection: while the button is held, the first candidate
// within one marching step of the pointer is added to the selection, at
// most one per pointer event. The scene's circle highlighter follows the
// pointer at all times.

#include "view/StrideraSelection.h"

class Gui;

class SelectionDot : public StrideraSelection
{
public:
    // One marching step, squared (field units).
    static constexpr float kReachSquared = 0.03515625f;

    // The scene whose circle highlighter marks the pointer.
    explicit SelectionDot(Gui& gui) : _gui(&gui) {}

    void Begin(const VECTOR2& point) override;
    void Draw(unsigned int renderMode) override;
    void End(const VECTOR2& point) override;
    void Update(const VECTOR2& point) override;

    void SelectUnderPointer();

private:
    Gui* _gui;
};
