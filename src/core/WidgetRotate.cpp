#include "core/WidgetRotate.h"

#include "core/Marbles.h"
#include "core/SeamSlot.h"

#include <GL/gl.h>

#include <cmath>

WidgetRotate::WidgetRotate(double angle)
{
    SetAngle(angle);
}

double WidgetRotate::SetAngle(double degrees)
{
    const double change = degrees - _angle;
    _angle = degrees;
    prv_PlaceHandle();
    return change;
}

void WidgetRotate::prv_PlaceHandle()
{
    const VECTOR2 arm = Vector2Rotate(VECTOR2(kHandleDistance, 0.0f), static_cast<float>(_angle - 90.0));
    _handle = _centre + arm;
}

void WidgetRotate::SetCenter(const VECTOR2& point)
{
    _centre = point;
    prv_PlaceHandle();
}

void WidgetRotate::OffsetCenter(const VECTOR2& offset)
{
    SetCenter(_centre + offset);
}

double WidgetRotate::DragHandle(const VECTOR3& point, int handle, const std::vector<VECTOR3*>* points)
{
    if (handle == kNameCentre)
    {
        const VECTOR2 offset = VECTOR2(point) - _centre;
        SetCenter(VECTOR2(point));
        if (points)
            for (VECTOR3* p : *points)
            {
                p->x += offset.x;
                p->y += offset.y;
            }
        return 0.0;
    }
    const VECTOR2 arm = VECTOR2(point) - _centre;
    if (arm.x == 0.0f && arm.y == 0.0f)
        return 0.0;
    const double change = SetAngle(Vector2Angle(arm) + 90.0);
    if (points)
        for (VECTOR3* p : *points)
        {
            const VECTOR2 turned = Vector2Rotate(VECTOR2(*p) - _centre, static_cast<float>(change)) + _centre;
            p->x = turned.x;
            p->y = turned.y;
        }
    return change;
}

void WidgetRotate::RotatePoints(double degrees, const std::vector<VECTOR3*>& points)
{
    for (VECTOR3* p : points)
    {
        const VECTOR2 turned = Vector2Rotate(VECTOR2(*p) - _centre, static_cast<float>(degrees)) + _centre;
        p->x = turned.x;
        p->y = turned.y;
    }
    SetAngle(_angle + degrees);
}

void WidgetRotate::Mirror(int axis, const VECTOR3* centre)
{
    const VECTOR2 c = centre ? VECTOR2(*centre) : _centre;
    _centre[axis] = c[axis] - (_centre[axis] - c[axis]);
    _handle[axis] = c[axis] - (_handle[axis] - c[axis]);
    if (axis == 1)
        _angle = (_angle <= 180.0 ? 180.0 : 540.0) - _angle;
    else
        _angle = 360.0 - _angle;
}

wxString WidgetRotate::GetAngleText() const
{
    return wxString::Format("Rotate: %4.2f", _angle);
}

void WidgetRotate::Reset()
{
    _centre = VECTOR2();
    SetAngle(0.0);
}

void WidgetRotate::Draw(unsigned int renderMode, bool showHandle) const
{
    glPushName(kNameCentre);
    SeamSlot<Marbles>::Get().DrawGreenMarble(VECTOR3(_centre));
    if (showHandle)
    {
        if (renderMode == GL_RENDER)
        {
            glColor3f(1.0f, 1.0f, 1.0f);
            glBegin(GL_LINES);
            glVertex2f(_centre.x, _centre.y);
            glVertex2f(_handle.x, _handle.y);
            glEnd();
        }
        glLoadName(kNameHandle);
        SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_handle));
    }
    glPopName();
}
