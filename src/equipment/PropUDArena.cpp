#include "equipment/PropUDArena.h"

#include <GL/gl.h>

namespace
{
constexpr float kArenaMargin = 2.0f;
constexpr float kArenaWallHeight = 4.0f;
} // namespace

void PropUDArena::Draw(unsigned int)
{
    const VECTOR2 half = prv_CanvasHalfSize();
    const VECTOR2 wall(half.x + kArenaMargin, half.y + kArenaMargin);
    glColor4f(0.35f, 0.3f, 0.3f, 1.0f);
    // The floor between the canvas and the walls, lying flat.
    for (float side : {1.0f, -1.0f})
    {
        prv_DrawBank(VECTOR3(-wall.x, side * half.y, 0.0f), VECTOR3(wall.x, side * half.y, 0.0f),
                     VECTOR3(0.0f, side * kArenaMargin, 0.0f), 0.0f);
        prv_DrawBank(VECTOR3(side * half.x, -half.y, 0.0f), VECTOR3(side * half.x, half.y, 0.0f),
                     VECTOR3(side * kArenaMargin, 0.0f, 0.0f), 0.0f);
    }
    // The walls, standing upright at the floor's edge.
    for (float side : {1.0f, -1.0f})
    {
        prv_DrawBank(VECTOR3(-wall.x, side * wall.y, 0.0f), VECTOR3(wall.x, side * wall.y, 0.0f),
                     VECTOR3(0.0f, 0.0f, 0.0f), kArenaWallHeight);
        prv_DrawBank(VECTOR3(side * wall.x, -wall.y, 0.0f), VECTOR3(side * wall.x, wall.y, 0.0f),
                     VECTOR3(0.0f, 0.0f, 0.0f), kArenaWallHeight);
    }
}
