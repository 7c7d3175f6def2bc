#pragma once
// An indoor arena around a custom canvas: the hall, a ceiling shown only
// from a low perspective camera, and an outside shell that fades in as the
// camera zooms out.

#include "equipment/Prop.h"
#include "equipment/PropSet.h"

class PropUDArena : public PropSet
{
public:
    PropUDArena();
    void Draw(unsigned int renderMode) override;

    // The shell's opacity at a zoom fraction: clear up to 0.04, opaque from
    // 0.24.
    static float OutsideAlpha(float zoomFraction);
    const Prop& GetOutside() const { return _outside; }

private:
    Prop _arena;
    Prop _ceiling;
    Prop _outside;
    // The shell's transparency is set again only when the zoom changed.
    float _lastZoomFraction = 0.0f;
};
