/*
 * Holds four corners and the four edge middles derived from them in one array, corners at 0 to 3
 * and handles at 4 to 7. A drag first records where each listed point lies within the frame, then
 * shifts the two corners of one edge, and last rebuilds the points from the new corners. Whatever
 * moves a corner must call prv_PlaceHandles afterwards, or drawing and the next grip use old
 * middles.
 */
#include "core/WidgetSlant.h"

#include "core/Marbles.h"
#include "core/SeamSlot.h"

#include <GL/gl.h>

#include <cmath>

namespace
{
// The corners that each handle's edge joins.
constexpr int kSlantEdges[4][2] = {{0, 1}, {2, 3}, {1, 3}, {0, 2}};
} // namespace

WidgetSlant::WidgetSlant()
{
    Reset();
}

void WidgetSlant::Reset()
{
    _points.fill(VECTOR2());
    _points[0] = VECTOR2(1.0f, 1.0f);
    _points[1] = VECTOR2(-1.0f, 1.0f);
    _points[2] = VECTOR2(1.0f, -1.0f);
    _points[3] = VECTOR2(-1.0f, -1.0f);
    _lastHandle = 0;
}

void WidgetSlant::FitToBox(const VECTOR2& a, const VECTOR2& b)
{
    _points[0] = a;
    _points[1] = VECTOR2(b.x, a.y);
    _points[2] = VECTOR2(a.x, b.y);
    _points[3] = b;
    prv_PlaceHandles();
}

void WidgetSlant::Offset(const VECTOR3& delta)
{
    for (int i = 0; i < 4; ++i)
        _points[i] = _points[i] + VECTOR2(delta.x, delta.y);
    prv_PlaceHandles();
}

void WidgetSlant::prv_PlaceHandles()
{
    for (int h = 0; h < 4; ++h)
        _points[4 + h] = (_points[kSlantEdges[h][0]] + _points[kSlantEdges[h][1]]) * 0.5f;
}

void WidgetSlant::Drag(const VECTOR3& point, int handle, const std::vector<VECTOR3*>* points)
{
    // Checked before anything is stored, because the handle indexes both _points and kSlantEdges
    // below.
    if (handle < kHandleTop || handle > kHandleRight)
        return;
    _lastHandle = handle;
    // Reset sets the corners without placing the handles, so the middles are worked out here
    // before the grip is read.
    prv_PlaceHandles();
    const VECTOR2& grip = GetHandlePoint(handle);
    const bool sideways = handle == kHandleTop || handle == kHandleBottom;
    const VECTOR2 delta = sideways ? VECTOR2(point.x - grip.x, 0.0f) : VECTOR2(0.0f, point.y - grip.y);

    // Each point as origin c3 plus u times the bottom edge plus v times the
    // left edge; the frame stays a parallelogram, so the same u and v place
    // the point in the moved frame.
    const VECTOR2 origin = _points[3];
    // With corners at 1 and -1 and the top handle dragged from (0, 1) to (0.5, 3), delta is (0.5,
    // 0). The point (0, 0) has u = v = 0.5; up changes from (0, 2) to (0.5, 2), so the point lands
    // on (0.25, 0), half the shift of the top edge.
    const VECTOR2 across = _points[2] - _points[3];
    const VECTOR2 up = _points[1] - _points[3];
    const float det = across.x * up.y - across.y * up.x;
    std::vector<VECTOR2> local;
    if (points)
        for (const VECTOR3* p : *points)
        {
            const VECTOR2 d(p->x - origin.x, p->y - origin.y);
            VECTOR2 uv;
            if (std::fabs(det) > 1e-9f)
                uv = VECTOR2((d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det);
            else
            {
                // A flat frame: the points lie on its one line.
                const float acrossLength = across.x * across.x + across.y * across.y;
                const float upLength = up.x * up.x + up.y * up.y;
                // Both lengths are squared, so the quotient is directly a fraction of the edge:
                // across (4, 0) and d (1, 0) give 4 / 16 = 0.25. With both zero, uv keeps its
                // initial value.
                if (acrossLength > 0.0f)
                    uv.x = (d.x * across.x + d.y * across.y) / acrossLength;
                else if (upLength > 0.0f)
                    uv.y = (d.x * up.x + d.y * up.y) / upLength;
            }
            local.push_back(uv);
        }

    // Must follow the loop above, which needs the old corners.
    _points[kSlantEdges[handle][0]] = _points[kSlantEdges[handle][0]] + delta;
    _points[kSlantEdges[handle][1]] = _points[kSlantEdges[handle][1]] + delta;
    prv_PlaceHandles();

    if (!points)
        return;
    const VECTOR2 newOrigin = _points[3];
    const VECTOR2 newAcross = _points[2] - _points[3];
    const VECTOR2 newUp = _points[1] - _points[3];
    for (size_t i = 0; i < points->size(); ++i)
    {
        VECTOR3& p = *(*points)[i];
        p.x = newOrigin.x + local[i].x * newAcross.x + local[i].y * newUp.x;
        p.y = newOrigin.y + local[i].x * newAcross.y + local[i].y * newUp.y;
    }
}

void WidgetSlant::Draw(unsigned int renderMode) const
{
    if (renderMode == GL_RENDER)
    {
        glColor3f(1.0f, 1.0f, 1.0f);
        glLineWidth(1.0f);
        glBegin(GL_LINE_LOOP);
        // Walks round the frame; the order 0, 1, 2, 3 would draw the diagonals.
        for (int corner : {0, 1, 3, 2})
            glVertex2f(_points[corner].x, _points[corner].y);
        glEnd();
    }
    // glLoadName replaces the top name and needs one on the stack, so this push makes the slot
    // that the loop fills.
    glPushName(kHandleTop);
    for (int h = kHandleTop; h <= kHandleRight; ++h)
    {
        glLoadName(static_cast<GLuint>(h));
        SeamSlot<Marbles>::Get().DrawGreenMarble(VECTOR3(GetHandlePoint(h).x, GetHandlePoint(h).y, 0.0f));
    }
    glPopName();
}
