#pragma once
// The rectangle selection: the performers strictly inside the rectangle from
// the press point to the pointer are selected, rebuilt at every pointer
// event, so shrinking the rectangle lets go of the ones it no longer holds.

#include "view/StrideraSelection.h"

class SelectionRect : public StrideraSelection
{
public:
    void Draw(unsigned int renderMode) override;
    void End(const VECTOR2& point) override;
    void Update(const VECTOR2& point) override;
};
