#pragma once
// The field view's marbles, drawn from its display lists.

#include "core/Marbles.h"

class GuiMarbles : public Marbles
{
public:
    void DrawRedMarble(const VECTOR3& point) override;
    void DrawGreenMarble(const VECTOR3& point) override;
    void DrawBlueMarble(const VECTOR3& point) override;
    void DrawOrangeMarble(const VECTOR3& point) override;
    void DrawYellowMarble(const VECTOR3& point) override;
    float ScaleHandleLength(float length) const override;
};
