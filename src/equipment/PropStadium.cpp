#include "equipment/PropStadium.h"

#include <GL/gl.h>

namespace
{
constexpr float kStadiumGap = 3.0f;
constexpr float kStadiumDepth = 5.0f;
constexpr float kStadiumHeight = 3.0f;
} // namespace

void PropStadium::Draw(unsigned int)
{
    const VECTOR2 half = prv_CanvasHalfSize();
    const VECTOR2 inner(half.x + kStadiumGap, half.y + kStadiumGap);
    glColor4f(0.75f, 0.72f, 0.65f, 1.0f);
    for (float side : {1.0f, -1.0f})
    {
        prv_DrawBank(VECTOR3(-inner.x, side * inner.y, 0.0f), VECTOR3(inner.x, side * inner.y, 0.0f),
                     VECTOR3(0.0f, side * kStadiumDepth, 0.0f), kStadiumHeight);
        prv_DrawBank(VECTOR3(side * inner.x, -inner.y, 0.0f), VECTOR3(side * inner.x, inner.y, 0.0f),
                     VECTOR3(side * kStadiumDepth, 0.0f, 0.0f), kStadiumHeight);
    }
}
