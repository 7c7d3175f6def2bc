#pragma once
// A stadium: banks of seats on all four sides of the field.

#include "equipment/PropSet.h"

class PropStadium : public PropSet
{
public:
    void Draw(unsigned int renderMode) override;
};
