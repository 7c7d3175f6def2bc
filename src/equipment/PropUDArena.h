#pragma once
// An indoor arena around a custom canvas: a floor margin and its walls.

#include "equipment/PropSet.h"

class PropUDArena : public PropSet
{
public:
    void Draw(unsigned int renderMode) override;
};
