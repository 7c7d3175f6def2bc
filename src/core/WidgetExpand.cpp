#include "core/WidgetExpand.h"

#include "core/Marbles.h"
#include "core/SeamSlot.h"

#include <GL/gl.h>

#include <algorithm>

namespace
{
// One axis of the map from the old span [a0, a1] to the new [b0, b1]; a
// span of no width only moves.
float MapAxis(float v, float a0, float a1, float b0, float b1)
{
    if (a1 == a0)
        return v + (b0 - a0);
    return b0 + (v - a0) * (b1 - b0) / (a1 - a0);
}
} // namespace

void WidgetExpand::DragHandle(const VECTOR3& point, int corner, const std::vector<VECTOR3*>* points, bool)
{
    const VECTOR2 oldFirst = _first;
    const VECTOR2 oldSecond = _second;
    switch (corner)
    {
    case kNameMax:
        _first.Set(point.x, point.y);
        break;
    case kNameMinXMaxY:
        _second.x = point.x;
        _first.y = point.y;
        break;
    case kNameMin:
        _second.Set(point.x, point.y);
        break;
    case kNameMaxXMinY:
        _first.x = point.x;
        _second.y = point.y;
        break;
    default:
        return;
    }
    if (!points)
        return;
    for (VECTOR3* p : *points)
    {
        p->x = MapAxis(p->x, oldSecond.x, oldFirst.x, _second.x, _first.x);
        p->y = MapAxis(p->y, oldSecond.y, oldFirst.y, _second.y, _first.y);
    }
}

bool WidgetExpand::Overlaps(const WidgetExpand& other) const
{
    const float ax0 = std::min(_first.x, _second.x), ax1 = std::max(_first.x, _second.x);
    const float ay0 = std::min(_first.y, _second.y), ay1 = std::max(_first.y, _second.y);
    const float bx0 = std::min(other._first.x, other._second.x), bx1 = std::max(other._first.x, other._second.x);
    const float by0 = std::min(other._first.y, other._second.y), by1 = std::max(other._first.y, other._second.y);
    return ax0 <= bx1 && bx0 <= ax1 && ay0 <= by1 && by0 <= ay1;
}

void WidgetExpand::Reset()
{
    _first.Set(1.0f, 1.0f);
    _second.Set(-1.0f, -1.0f);
}

void WidgetExpand::Draw(unsigned int renderMode) const
{
    if (renderMode == GL_RENDER)
    {
        glColor3f(1.0f, 1.0f, 1.0f);
        glLineWidth(1.0f);
        glBegin(GL_LINE_LOOP);
        glVertex2f(_second.x, _second.y);
        glVertex2f(_first.x, _second.y);
        glVertex2f(_first.x, _first.y);
        glVertex2f(_second.x, _first.y);
        glEnd();
    }
    glPushName(kNameMax);
    SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_first));
    glLoadName(kNameMinXMaxY);
    SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_second.x, _first.y, 0.0f));
    glLoadName(kNameMin);
    SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_second));
    glLoadName(kNameMaxXMinY);
    SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_first.x, _second.y, 0.0f));
    glPopName();
}
