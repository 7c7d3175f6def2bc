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

    // The stands, one piece.
    static const std::vector<Piece>& Pieces();
    // Whether no part of them can show in the view of the current GL
    // transform, told without reading their model.
    static bool IsOutsideView() { return prv_IsOutsideView(Pieces()); }

private:
    Prop _stands;
};
