#pragma once
// The lasso selection: a polyline through every pointer position since the
// press, closed back to its first node once it has three. The performers
// inside it are selected; those it no longer encloses are let go again.

#include "core/Bezier.h"
#include "view/StrideraSelection.h"

class SelectionBez : public StrideraSelection
{
public:
    SelectionBez();

    void Begin(const VECTOR2& point) override;
    void Draw(unsigned int renderMode) override;
    void End(const VECTOR2& point) override;
    void Update(const VECTOR2& point) override;

    const Bezier& GetLasso() const { return _lasso; }

private:
    Bezier _lasso;

    // Adds a node at the first node's point when the lasso encloses an area;
    // true when one was added (prv_Open takes it away again).
    bool prv_Close();
    void prv_Open(bool closed);
    bool prv_IsInside(const VECTOR3& p, bool& crossesLine) const;
    void prv_ReleaseOutside();
    void prv_TakeInside();
};
