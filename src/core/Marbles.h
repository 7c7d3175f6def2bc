#pragma once
// The marbles that mark the handles of the selection widgets on the field:
// the field view draws them (its default); the widgets only say where.

#include <memory>

class VECTOR3;

class Marbles
{
public:
    virtual ~Marbles() = default;

    virtual void DrawRedMarble(const VECTOR3& point) = 0;
    virtual void DrawGreenMarble(const VECTOR3& point) = 0;

    // The field view's marbles (SeamSlot<Marbles>).
    static std::unique_ptr<Marbles> MakeDefault();
};
