/*
 * Keeps a centre, an angle in degrees and a handle point derived from both, and moves the points a
 * caller hands in along with them. Drag reads an angle from the pointer, stores it through
 * SetAngle and turns the points by the change that comes back. The arm length comes from
 * SeamSlot<Marbles> and varies with the view, so Draw places the handle again before showing it.
 */
#include "core/WidgetRotate.h"

#include "core/InputState.h"
#include "core/Marbles.h"
#include "core/SeamSlot.h"

#include <GL/gl.h>
#include <wx/defs.h>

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

float WidgetRotate::prv_HandleLength()
{
    return SeamSlot<Marbles>::Get().ScaleHandleLength(kHandleDistance);
}

void WidgetRotate::prv_PlaceHandle()
{
    // Angle 0 turns the arm (L, 0) by -90 to (0, -L), below the centre; angle 90 leaves it at (L,
    // 0).
    const VECTOR2 arm = Vector2Rotate(VECTOR2(prv_HandleLength(), 0.0f), static_cast<float>(_angle - 90.0));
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

void WidgetRotate::prv_RotateAboutCentre(double degrees, const std::vector<VECTOR3*>& points) const
{
    for (VECTOR3* p : points)
    {
        // Turned in place, so a pointer listed twice turns twice.
        const VECTOR2 turned = Vector2Rotate(VECTOR2(*p) - _centre, static_cast<float>(degrees)) + _centre;
        p->Set(turned.x, turned.y, 0.0f);
    }
}

bool WidgetRotate::prv_ControlAlone()
{
    return SeamSlot<InputState>::Get().GetKeyModifiers() == wxMOD_CONTROL;
}

double WidgetRotate::Drag(const VECTOR3& point, int handle, const std::vector<VECTOR3*>* points)
{
    const bool ctrlAlone = prv_ControlAlone();
    if (handle == kNameCentre)
    {
        const VECTOR2 offset = VECTOR2(point) - _centre;
        if (points && !ctrlAlone)
            for (VECTOR3* p : *points)
                p->Set(p->x + offset.x, p->y + offset.y, 0.0f);
        SetCenter(VECTOR2(point));
        return 0.0;
    }
    const VECTOR2 arm = VECTOR2(point) - _centre;
    // Without this return atan2(0, 0) would give 0 and swing the handle to angle 90.
    if (arm.x == 0.0f && arm.y == 0.0f)
        return 0.0;
    double direction = std::atan2(static_cast<double>(arm.y), static_cast<double>(arm.x)) * 180.0 / M_PI;
    // A pointer at 100 degrees is within 22.5 of step 90, so the direction becomes 90 and the
    // stored angle 180.
    if (ctrlAlone)
        for (double step = -180.0; step <= 180.0; step += 45.0)
            if (std::fabs(direction - step) < 22.5)
            {
                direction = step;
                break;
            }
    // Going from angle 30 to 90 gives 60, the part that points already turned by 30 still lack.
    const double change = SetAngle(direction + 90.0);
    if (points)
        prv_RotateAboutCentre(change, *points);
    return change;
}

void WidgetRotate::RotatePoints(double degrees, const std::vector<VECTOR3*>* points)
{
    if (points)
        prv_RotateAboutCentre(degrees, *points);
    SetAngle(_angle + degrees);
}

void WidgetRotate::Mirror(int axis, const VECTOR3* centre)
{
    const VECTOR2 c = centre ? VECTOR2(*centre) : _centre;
    _centre[axis] = 2.0f * c[axis] - _centre[axis];
    _handle[axis] = 2.0f * c[axis] - _handle[axis];
    // A flip in y takes direction a - 90 to 90 - a, hence angle 180 - a; above 180 the 540 keeps
    // the result from going negative: 30 gives 150, 200 gives 340.
    if (axis == 1)
        SetAngle((_angle <= 180.0 ? 180.0 : 540.0) - _angle);
    else
        SetAngle(360.0 - _angle);
}

wxString WidgetRotate::GetAngleText() const
{
    return wxString::Format("Rotate: %4.2f", _angle);
}

void WidgetRotate::Reset()
{
    _angle = 0.0;
    _centre = VECTOR2();
    // One unit below the centre until the next SetAngle scales it to the view.
    _handle = VECTOR2(0.0f, -1.0f);
}

void WidgetRotate::Draw(unsigned int renderMode, bool showHandle)
{
    // Held Z puts the handle out of the way, as A does the scale handles.
    if (SeamSlot<InputState>::Get().IsLetterDown('Z'))
        return;
    glPushName(kNameCentre);
    // Orange while Ctrl alone is held: a drag of the centre then moves only
    // the pivot.
    if (prv_ControlAlone())
        SeamSlot<Marbles>::Get().DrawOrangeMarble(VECTOR3(_centre));
    else
        SeamSlot<Marbles>::Get().DrawBlueMarble(VECTOR3(_centre));
    if (showHandle)
    {
        // The arm keeps its length on the screen whatever the zoom.
        prv_PlaceHandle();
        // In a picking pass this line would count as a hit on the centre, whose name is still
        // loaded.
        if (renderMode == GL_RENDER)
        {
            glColor3f(1.0f, 1.0f, 1.0f);
            glLineWidth(1.0f);
            glBegin(GL_LINES);
            glVertex2f(_centre.x, _centre.y);
            glVertex2f(_handle.x, _handle.y);
            glEnd();
        }
        glLoadName(kNameHandle);
        SeamSlot<Marbles>::Get().DrawGreenMarble(VECTOR3(_handle));
    }
    glPopName();
}
