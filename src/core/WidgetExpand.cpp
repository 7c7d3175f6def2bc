/*
 * Scales, moves, compares and draws a box held as two opposite corners, carrying listed points
 * along when a corner is dragged. SaveState records the corners as the baseline for both the scale
 * text and a Drag relative to the saved box. Draw names the corner marbles with the same codes by
 * which Drag picks the corner to move. A drag may cross the corners, which makes the width or
 * height negative; Normalize puts them back in order.
 */
#include "core/WidgetExpand.h"

#include "core/InputState.h"
#include "core/Marbles.h"
#include "core/SeamSlot.h"

#include <GL/gl.h>

#include <algorithm>
#include <utility>

namespace
{
// The point's share of the span behind the max corner; a span of no width
// gives 0, so such an axis lands on the max corner.
float ShareFromMax(float v, float max, float width)
{
    return width == 0.0f ? 0.0f : (max - v) / width;
}

// Percent of the saved size; 0 for a saved size of 0.
double ScalePercent(float size, float saved)
{
    return saved == 0.0f ? 0.0 : static_cast<double>(size) / static_cast<double>(saved) * 100.0;
}

wxString PercentText(double percent)
{
    // Spaces stand in for missing digits: 5 gives "  5.00%", 50 gives " 50.00%" and 100 gives
    // "100.00%".
    const wxString pad = percent < 10.0 ? "  " : percent < 100.0 ? " " : "";
    return pad + wxString::Format("%4.2f%%", percent);
}
} // namespace

WidgetExpand& WidgetExpand::operator=(const WidgetExpand& other)
{
    _first = other._first;
    _second = other._second;
    return *this;
}

void WidgetExpand::Drag(const VECTOR3& point, int corner, const std::vector<VECTOR3*>* points,
                              bool relativeToSaved)
{
    const VECTOR2 max = relativeToSaved ? _savedFirst : _first;
    const float width = relativeToSaved ? GetSavedWidth() : GetWidth();
    const float height = relativeToSaved ? GetSavedHeight() : GetHeight();
    // The shares are taken before the corner moves, since the current box is about to change. In a
    // box from x 0 to 10, a point at 7.5 has the share 0.25; dragging max to 20 puts it at 20 -
    // 0.25 * 20 = 15.
    std::vector<VECTOR2> shares;
    if (points)
        for (const VECTOR3* p : *points)
            shares.emplace_back(ShareFromMax(p->x, max.x, width), ShareFromMax(p->y, max.y, height));
    switch (corner)
    {
    case kNameMax:
        _first.Set(point.x, point.y);
        break;
    case kNameMaxXMinY:
        _first.x = point.x;
        _second.y = point.y;
        break;
    case kNameMin:
        _second.Set(point.x, point.y);
        break;
    case kNameMinXMaxY:
        _second.x = point.x;
        _first.y = point.y;
        break;
    default:
        break;
    }
    if (!points)
        return;
    // The sizes here are those after the move. If the corners crossed they are negative and the
    // points come out mirrored; z is left alone.
    for (size_t i = 0; i < points->size(); ++i)
    {
        (*points)[i]->x = _first.x - shares[i].x * GetWidth();
        (*points)[i]->y = _first.y - shares[i].y * GetHeight();
    }
}

void WidgetExpand::SaveState()
{
    _savedFirst = _first;
    _savedSecond = _second;
}

void WidgetExpand::Offset(const VECTOR3& delta)
{
    // The saved corners stay where they are; the size does not change, so neither does the scale
    // text.
    const VECTOR2 d(delta.x, delta.y);
    _first = _first + d;
    _second = _second + d;
}

void WidgetExpand::Normalize()
{
    for (int axis = 0; axis < 2; ++axis)
        if (_first[axis] < _second[axis])
            std::swap(_first[axis], _second[axis]);
}

wxString WidgetExpand::GetScaleText() const
{
    return "x: " + PercentText(ScalePercent(GetWidth(), GetSavedWidth())) + "  y: " +
           PercentText(ScalePercent(GetHeight(), GetSavedHeight()));
}

bool WidgetExpand::Intersects(const WidgetExpand& other) const
{
    // Sorted copies let crossed corners compare correctly without changing either box.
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
    // Without this the scale text would still measure against the size saved earlier.
    SaveState();
}

void WidgetExpand::Draw(unsigned int renderMode) const
{
    // Held A puts the handles out of the way (and out of the pick) of a
    // press on the performers they stand on.
    if (SeamSlot<InputState>::Get().IsLetterDown('A'))
        return;
    // One name is pushed, replaced for each further corner and popped, so the name stack ends as
    // it began.
    glPushName(kNameMax);
    SeamSlot<Marbles>::Get().DrawOrangeMarble(VECTOR3(_first));
    glLoadName(kNameMaxXMinY);
    SeamSlot<Marbles>::Get().DrawOrangeMarble(VECTOR3(_first.x, _second.y, 0.0f));
    glLoadName(kNameMin);
    SeamSlot<Marbles>::Get().DrawOrangeMarble(VECTOR3(_second));
    glLoadName(kNameMinXMaxY);
    SeamSlot<Marbles>::Get().DrawOrangeMarble(VECTOR3(_second.x, _first.y, 0.0f));
    glPopName();
    // In a selection pass only the marbles can be hit, not the outline.
    if (renderMode != GL_RENDER)
        return;
    // A dashed outline: the box is a handle, not something drawn on the
    // field.
    glColor3f(1.0f, 1.0f, 1.0f);
    glLineWidth(2.0f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(5, 0x5555);
    glBegin(GL_LINE_LOOP);
    glVertex2f(_second.x, _second.y);
    glVertex2f(_first.x, _second.y);
    glVertex2f(_first.x, _first.y);
    glVertex2f(_second.x, _first.y);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}
