#pragma once
// The marbles that mark the handles of the selection widgets on the field:
// the field view draws them (its default); the widgets only say where. The
// field view also says how long a handle's arm looks right at its zoom.

#include <memory>

class VECTOR3;

class Marbles
{
public:
    virtual ~Marbles() = default;

    virtual void DrawRedMarble(const VECTOR3& point) = 0;
    virtual void DrawGreenMarble(const VECTOR3& point) = 0;
    virtual void DrawBlueMarble(const VECTOR3& point) = 0;
    virtual void DrawOrangeMarble(const VECTOR3& point) = 0;
    virtual void DrawYellowMarble(const VECTOR3& point) = 0;
    // The length of a handle's arm of the given length at the current zoom.
    virtual float ScaleHandleLength(float length) const { return length; }

    // The field view's marbles (SeamSlot<Marbles>).
    static std::unique_ptr<Marbles> MakeDefault();
};
