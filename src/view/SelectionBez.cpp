/*
 * Selects performers with a freehand lasso that grows by one node for each new pointer position.
 * Between events the lasso is kept open; Update and Draw close it for their own work and open it
 * again before they return. On each Update, performers move between the candidate group and the
 * inside group, and the selection follows these moves. The release ends the gesture but leaves the
 * selection as it stands.
 */
#include "view/SelectionBez.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "forms/BullPen.h"

#include <GL/gl.h>

#include <vector>

namespace
{
constexpr float kCrossingTolerance = 0.005f;
} // namespace

SelectionBez::SelectionBez()
{
    _lasso.SetColour2(VECTOR4(1.0f, 0.7f, 0.7f, 1.0f));
    _lasso.SetLineWidth(3.0f);
}

void SelectionBez::Begin(const VECTOR2& point)
{
    StrideraSelection::Begin(point);
    // Assigning a fresh curve drops the old nodes and the styling with them, so colour and width
    // are set again as in the constructor.
    _lasso = Bezier(false);
    _lasso.SetColour2(VECTOR4(1.0f, 0.7f, 0.7f, 1.0f));
    _lasso.SetLineWidth(3.0f);
    _lasso.AddNode(VECTOR3(point.x, point.y, 0.0f), -1);
}

bool SelectionBez::prv_Close()
{
    // Two nodes enclose no area. Three nodes A, B, C become A, B, C, A, and prv_Open later removes
    // the fourth.
    if (_lasso.GetNumNodes() <= 2)
        return false;
    _lasso.AddNode(*_lasso.GetNodePoint(0), -1);
    return true;
}

void SelectionBez::prv_Open(bool closed)
{
    // Takes the result of prv_Close: without it, a lasso too short to be closed would lose a real
    // pointer node.
    if (closed)
        _lasso.RemoveNode(_lasso.GetNumNodes() - 1);
}

// Inside when the point lies between an even-numbered crossing of its
// vertical line with the lasso and the next one.
bool SelectionBez::prv_IsInside(const VECTOR3& p, bool& crossesLine) const
{
    // The crossings are y values on the line x = p.x, and the pairing relies on their ascending
    // order. With crossings 1, 3, 5 and 8, a y of 2 falls in pair 0 and is inside, 4 falls in pair
    // 1 and is outside, and 6 falls in pair 2 and is inside. Fewer than two crossings give false.
    const std::vector<float> crossings = _lasso.FindAxisCrossings(0, p.x, kCrossingTolerance);
    crossesLine = !crossings.empty();
    for (size_t j = 0; j + 1 < crossings.size(); ++j)
        if (crossings[j] <= p.y && p.y <= crossings[j + 1])
            return j % 2 == 0;
    return false;
}

void SelectionBez::prv_ReleaseOutside()
{
    // Runs backwards because RemoveByName shortens the group; the indices still to visit stay
    // valid.
    for (int i = _insideGroup.GetCount() - 1; i >= 0; --i)
    {
        const auto performer = _insideGroup.GetPerformerAt(i);
        bool crosses = false;
        // prv_IsInside has to run before `crosses` is read, since it sets it. A performer whose
        // vertical line meets no part of the lasso stays selected.
        if (!performer || !performer->IsShown() || prv_IsInside(performer->GetPosition(), crosses) || !crosses)
            continue;
        const wxString name = wxString::FromUTF8(performer->GetName().c_str());
        prv_Performers().DeselectPerformerByName(name);
        _insideGroup.RemoveByName(performer->GetName());
        // Back among the candidates, so that the lasso can take the performer again later in the
        // gesture.
        _candidateGroup.Add(performer);
    }
}

void SelectionBez::prv_TakeInside()
{
    for (int i = _candidateGroup.GetCount() - 1; i >= 0; --i)
    {
        const auto performer = _candidateGroup.GetPerformerAt(i);
        bool crosses = false;
        if (!performer || !performer->IsShown() || !prv_IsInside(performer->GetPosition(), crosses))
            continue;
        prv_Performers().SelectPerformerByName(wxString::FromUTF8(performer->GetName().c_str()), false);
        _insideGroup.Add(performer);
        _candidateGroup.RemoveByName(performer->GetName());
    }
}

void SelectionBez::Update(const VECTOR2& point)
{
    StrideraSelection::Update(point);
    if (!_active)
        return;
    const VECTOR3 at(point.x, point.y, 0.0f);
    const VECTOR3* last = _lasso.GetNumNodes() > 0 ? _lasso.GetNodePoint(_lasso.GetNumNodes() - 1) : nullptr;
    // A pointer that has not moved adds no node, which avoids segments of zero length; the tests
    // below still run.
    if (!last || last->x != at.x || last->y != at.y || last->z != at.z)
        _lasso.AddNode(at, -1);
    const bool closed = prv_Close();
    prv_ReleaseOutside();
    prv_TakeInside();
    prv_SelectionChanged();
    // Must come last: were the closing node left in, the next pointer position would be joined to
    // the first node instead of the previous position.
    prv_Open(closed);
}

void SelectionBez::End(const VECTOR2&)
{
    _active = false;
    // Forgets the performers without deselecting them.
    _insideGroup.Clear();
}

void SelectionBez::Draw(unsigned int renderMode)
{
    if (!_active)
        return;
    const bool closed = prv_Close();
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(5, 0x5555);
    BullPen::DrawBezierControlPoints(_lasso, false, renderMode);
    glDisable(GL_LINE_STIPPLE);
    prv_Open(closed);
}
