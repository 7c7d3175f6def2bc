#pragma once
// Grandstands: a bank of seats beyond each sideline.

#include "equipment/PropSet.h"

class PropStands : public PropSet
{
public:
    void Draw(unsigned int renderMode) override;
};
