/*
 * Selects by a rectangle whose fixed corner is the press point kept by the performer list. Each
 * Update during a gesture undoes its previous selection and builds a new one from the candidates,
 * which stay unchanged throughout.
 */
#include "view/SelectionRect.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

#include <GL/gl.h>

#include <algorithm>

void SelectionRect::Update(const VECTOR2& point)
{
    StrideraSelection::Update(point);
    if (!_active)
        return;
    const VECTOR3& press = prv_Performers().GetMouseDownPoint();
    // Sorting each axis lets the drag go in any direction: a press at (4, 1) and a pointer at (2,
    // 3) give low (2, 1) and high (4, 3).
    const VECTOR2 low(std::min(press.x, _point.x), std::min(press.y, _point.y));
    const VECTOR2 high(std::max(press.x, _point.x), std::max(press.y, _point.y));
    // From here GetPoint gives the upper corner, not the pointer.
    _point = high;
    if (!_insideGroup.IsEmpty())
    {
        // Deselect before clearing, as the group is the only record here of what this gesture
        // selected.
        prv_Performers().DeselectGroup(&_insideGroup);
        _insideGroup.Clear();
    }
    for (const PerformerGroupMember& member : _candidateGroup)
    {
        const auto performer = member.GetPerformer();
        if (!performer || !performer->IsShown())
            continue;
        const VECTOR3 p = performer->GetPosition();
        if (low.x < p.x && p.x < high.x && low.y < p.y && p.y < high.y)
            _insideGroup.Add(performer);
    }
    prv_Performers().SelectGroup(_insideGroup, false);
    prv_SelectionChanged();
}

void SelectionRect::End(const VECTOR2&)
{
    _active = false;
    // The performers stay selected; with the group emptied, the next gesture's first Update cannot
    // deselect them.
    _insideGroup.Clear();
}

void SelectionRect::Draw(unsigned int)
{
    if (!_active)
        return;
    const VECTOR3& a = prv_Performers().GetMouseDownPoint();
    const VECTOR3& p = prv_Performers().GetMousePoint();
    glLineWidth(3.0f);
    glColor3f(1.0f, 0.7f, 0.7f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(5, 0x5555);
    glBegin(GL_LINE_LOOP);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(a.x, p.y, 0.0f);
    glVertex3f(p.x, p.y, p.z);
    glVertex3f(p.x, a.y, 0.0f);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}
