/*
 * Selects performers by brushing over them: the press and each later pointer event run the same
 * search around the pointer. The search does nothing unless a gesture is active, while the point
 * is stored regardless, so the circle keeps following the pointer between gestures.
 */
#include "view/SelectionDot.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "view/Gui.h"

#include <GL/gl.h>

void SelectionDot::Begin(const VECTOR2& point)
{
    // Must come first: it sets the active flag, the point and the candidates that the search
    // reads.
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
        // Compares squares, which saves a root; the reach is 0.1875. Offsets of 0.15 and 0.1 give
        // 0.0325 and are within it, 0.15 and 0.15 give 0.045 and are not.
        if (dx * dx + dy * dy > kReachSquared)
            continue;
        prv_Performers().SelectPerformerByName(wxString::FromUTF8(member.GetName().c_str()), false);
        prv_SelectionChanged();
        // The first match in group order wins, not the nearest.
        return;
    }
}

void SelectionDot::Draw(unsigned int)
{
    glPushMatrix();
    glTranslatef(_point.x, _point.y, 0.0f);
    // White while the pointer only moves, black while it selects.
    const float shade = _active ? 0.0f : 1.0f;
    glColor3f(shade, shade, shade);
    _gui->DrawCircleHighlighter();
    glPopMatrix();
}
