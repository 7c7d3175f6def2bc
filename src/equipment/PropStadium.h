#pragma once
// A stadium: a side stand beyond each sideline, an end stand beyond each end
// line and three light towers on each side.

#include "equipment/Prop.h"
#include "equipment/PropSet.h"

class PropStadium : public PropSet
{
public:
    PropStadium();
    void Draw(unsigned int renderMode) override;

private:
    Prop _side;
    Prop _end;
    Prop _lights;
};
