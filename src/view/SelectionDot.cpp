#include "view/SelectionDot.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

#include <GL/gl.h>

#include <cmath>

namespace
{
// The circle's radius: one marching step.
constexpr float kCircleRadius = 0.1875f;
constexpr int kCircleSegments = 32;
} // namespace

void SelectionDot::Begin(const VECTOR2& point)
{
    StrideraSelection::Begin(point);
    SelectUnderPointer();
}

void SelectionDot::Update(const VECTOR2& point)
{
    StrideraSelection::Update(point);
    SelectUnderPointer();
}

void SelectionDot::End(const VECTOR2&)
{
    _active = false;
}

// The chosen performer stays a candidate: picking it again changes nothing
// but the count label.
void SelectionDot::SelectUnderPointer()
{
    if (!_active)
        return;
    for (const PerformerGroupMember& member : _candidateGroup)
    {
        const auto performer = member.GetPerformer();
        if (!performer || !performer->IsShown())
            continue;
        const VECTOR3 p = performer->GetPosition();
        const float dx = p.x - _point.x;
        const float dy = p.y - _point.y;
        if (dx * dx + dy * dy > kReachSquared)
            continue;
        prv_Performers().SelectPerformerByName(wxString::FromUTF8(member.GetName().c_str()), false);
        prv_SelectionChanged();
        return;
    }
}

void SelectionDot::Draw(unsigned int)
{
    glPushMatrix();
    glTranslatef(_point.x, _point.y, 0.0f);
    const float shade = _active ? 0.0f : 1.0f;
    glColor3f(shade, shade, shade);
    glLineWidth(2.0f);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < kCircleSegments; ++i)
    {
        const double a = 2.0 * M_PI * i / kCircleSegments;
        glVertex3f(kCircleRadius * static_cast<float>(std::cos(a)), kCircleRadius * static_cast<float>(std::sin(a)),
                   0.0f);
    }
    glEnd();
    glPopMatrix();
}
