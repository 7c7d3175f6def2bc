#include "equipment/PropStands.h"

#include <GL/gl.h>

namespace
{
// The banks start beyond the bull pen's rows and reach this far out.
constexpr float kStandsGap = 3.0f;
constexpr float kStandsDepth = 4.0f;
constexpr float kStandsHeight = 2.0f;
} // namespace

void PropStands::Draw(unsigned int)
{
    const VECTOR2 half = prv_CanvasHalfSize();
    glColor4f(0.55f, 0.55f, 0.6f, 1.0f);
    for (float side : {1.0f, -1.0f})
    {
        const float y = side * (half.y + kStandsGap);
        prv_DrawBank(VECTOR3(-half.x, y, 0.0f), VECTOR3(half.x, y, 0.0f), VECTOR3(0.0f, side * kStandsDepth, 0.0f),
                     kStandsHeight);
    }
}
