#pragma once
// Grandstands: one stand beyond each sideline.

#include "equipment/Prop.h"
#include "equipment/PropSet.h"

class PropStands : public PropSet
{
public:
    PropStands();
    void Draw(unsigned int renderMode) override;

    const Prop& GetStands() const { return _stands; }

private:
    Prop _stands;
};
