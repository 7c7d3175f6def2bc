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

    // The side stands, the end stands and the light towers.
    static const std::vector<Piece>& Pieces();
    // Whether no part of it can show in the view of the current GL
    // transform, told without reading its models.
    static bool IsOutsideView() { return prv_IsOutsideView(Pieces()); }

private:
    Prop _side;
    Prop _end;
    Prop _lights;
};
