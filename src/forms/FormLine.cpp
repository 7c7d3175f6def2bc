/*
 * Keeps a row of dots on the straight line between two end points and converts among its length,
 * dot count and interval. SetNumDots derives the interval, SetInterval derives the count, and both
 * end in FindDots, which places the dots. Moving the performers is a separate step, which
 * DragHandle and FlipOnAxis take once the dots are set. Drags and expansion go through
 * prv_ApplyLockRule to settle which value gives way. Coordinates are field units, and lengths in
 * feet are ten times as large.
 */
#include "forms/FormLine.h"

#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "core/Marbles.h"
#include "forms/FormArchive.h"
#include "forms/FormJson.h"
#include "forms/FormServices.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>
#include "core/SeamSlot.h"

using formspacing::kStepSize;

FormLine::FormLine() : Form(kFormLine) {}

const FormLooks& FormLine::GetLooks() const
{
    // Built on the first call and shared by all lines, so the returned reference stays valid.
    static const FormLooks looks(kToolId);
    return looks;
}

void FormLine::ApplyLook(const FormLook& look)
{
    // A line takes just the colour and width; the look's pathState is not read.
    _lineColour = look.colour;
    _lineWidth = look.width;
}

// ---------------------------------------------------------------------------
// Spacing

float FormLine::GetLength() const
{
    return Vector2Length(_points[1] - _points[0]);
}

void FormLine::SetPoint(const VECTOR2& p, int index)
{
    // An index other than 1 means the start point, as in GetPoint.
    _points[index == 1 ? 1 : 0] = p;
    MoveAllPerformers();
}

void FormLine::SetLock(int id, bool value)
{
    if (!_locks.Set(id, value, true))
        wxLogError("FormLine::SetLock Defaulted");
}

void FormLine::SetShowLine(bool value)
{
    _showLine = value;
    MarkSelected();
    // Set after MarkSelected, so black and width 1 stand whatever look that call applied.
    _lineColour = VECTOR4(0, 0, 0, 1);
    _lineWidth = 1.0f;
    UpdateWidgets(true);
}

void FormLine::SetNumDots(int n)
{
    // The count is bounded before it is used as a divisor; a result of 0 falls to the branch below
    // and becomes 1.
    _numDots = formspacing::ClampCount(n, "FormLine numDots");
    const float length = GetLength();
    if (_numDots > 1)
    {
        // There is one gap fewer than dots: 5 dots on a length of 3.0 give 3.0 / 4 = 0.75 units,
        // which is 4 steps.
        _interval = std::fabs(length / static_cast<float>(_numDots - 1)) / kStepSize;
    }
    else
    {
        // One dot: the interval is the whole length, in steps like every interval.
        _numDots = 1;
        _interval = length / kStepSize;
    }
    FindDots();
}

void FormLine::SetInterval(float steps)
{
    // A value that is not finite becomes 0, for which CountForInterval answers one dot.
    _interval = std::isfinite(steps) ? steps : 0.0f;
    // The interval is kept as given even when it does not divide the length. At 3 steps (0.5625
    // units) a length of 3.0 holds 5 whole gaps, so 6 dots.
    _numDots = formspacing::CountForInterval(GetLength(), _interval, true, "FormLine numDots");
    FindDots();
}

void FormLine::SetLength(double feet)
{
    const float length = GetLength();
    // Feet become field units, then a factor on the present length: 60 feet on a length of 3.0
    // gives 6.0 / 3.0 = 2. A line of length zero has no direction to stretch along, so its end
    // stays on its start.
    const float ratio = length == 0.0f ? 0.0f : static_cast<float>(feet / 10.0 / length);
    _points[1] = _points[0] + (_points[1] - _points[0]) * ratio;
    // With a free count the interval is kept and the count follows the new length; with a locked
    // count the interval follows instead.
    if (!_locks.numDots)
        SetInterval(_interval);
    else if (!_locks.interval)
        SetNumDots(GetDotCount());
    MoveAllPerformers();
    UpdateWidgets(true);
}

void FormLine::SetNumDotsAndInterval(int n, float steps)
{
    // The length must come first, because SetNumDots derives the interval from it. For 5 dots at 4
    // steps this asks for 4 x 0.1875 x 10 x 4 = 30 feet, and SetNumDots then finds 4 steps again.
    SetLength(static_cast<double>(steps) * kStepSize * 10.0 * static_cast<float>(n - 1));
    SetNumDots(n);
    MoveAllPerformers();
    UpdateWidgets(true);
}

// The first lock that is set wins, in the order length, count, interval; with no lock set the
// interval is kept as well. The caller chooses the length to keep: DragHandle passes the one
// before the drag, Expand the one after it.
void FormLine::prv_ApplyLockRule(double lengthFeet)
{
    if (_locks.length)
        SetLength(lengthFeet);
    else if (_locks.numDots)
        SetNumDots(GetDotCount());
    else
        SetInterval(_interval);
}

void FormLine::FindDots()
{
    const VECTOR2 d = _points[1] - _points[0];
    const float length = Vector2Length(d);
    float spacing = 0.0f;
    // With performers present the dots spread evenly and the last one lands on the end point.
    // Without them the exact interval is used, so 6 dots at 3 steps on a length of 3.0 stop at
    // 2.8125. A single dot takes the other value, as numDots - 1 would be zero.
    if (CountPerformers() > 0)
        spacing = _numDots == 1 ? length : std::fabs(length / static_cast<float>(_numDots - 1));
    else
        spacing = static_cast<float>(_interval * kStepSize);
    // Scales the line's direction to one gap. Coinciding end points give a zero step, which avoids
    // dividing by zero and puts the dots on the start point.
    const VECTOR2 step = length == 0.0f ? VECTOR2() : d * (spacing / length);
    for (int i = 0; i < _numDots; ++i)
        PlaceDot(i, VECTOR3(_points[0] + step * static_cast<float>(i)));
    TrimDots(_numDots);
    // The argument has no effect here, since CreateFirstDot below substitutes the start point.
    CreateFirstDot(VECTOR3());
}

void FormLine::CreateFirstDot(const VECTOR3&)
{
    Form::CreateFirstDot(VECTOR3(_points[0]));
}

void FormLine::RemoveEmptyDots()
{
    Form::RemoveEmptyDots();
    // Runs after the base class has removed dots, so the interval is derived anew from the count
    // that is left.
    SetNumDots(GetDotCount());
    MoveAllPerformers();
}

// ---------------------------------------------------------------------------
// Performers

VECTOR3 FormLine::GetNearestDotPosition(const VECTOR3& point, int count)
{
    return FindDropSpan(point, count);
}

void FormLine::InsertGroup(const PerformerGroup* group)
{
    // The row changes its count through SetNumDots, so the interval and dot positions follow each
    // change.
    InsertGroupOnRow(group, _locks, [this](int n) { SetNumDots(n); });
}

void FormLine::SetPerformerLabels(bool all)
{
    const float lineAngle = Vector2Angle(_points[1] - _points[0]);
    // Adding 90 to the line's angle makes the labels stand across the line before ApplyLabelSide
    // settles the side for dot i.
    LabelPerformers(all, 30.0f, [&](int i) { return ApplyLabelSide(lineAngle + 90.0f, i); });
}

// ---------------------------------------------------------------------------
// Shape

void FormLine::DragHandle(double x, double y, int nameCount, const unsigned int* names)
{
    HandleDrag drag;
    if (!ReadHandleDrag(x, y, nameCount, names, drag))
        return;
    // Must be read before an end point moves, as the length lock restores this value. If a drag
    // stretches the line from 3.0 to 4.0 units, SetLength(30) scales it by 0.75, keeping the new
    // direction.
    const float oldLength = GetLength();
    switch (drag.handle)
    {
    // Handles 0 and 1 are the end points, matching the pick names Draw loads for the marbles.
    case 0:
        _points[0] = VECTOR2(drag.snapped);
        break;
    case 1:
        _points[1] = VECTOR2(drag.snapped);
        break;
    case WidgetRotate::kNameWidget:
        RotateByHandle(drag.RotateTarget(), drag.sub);
        break;
    case WidgetExpand::kNameWidget:
        Expand(drag.snapped, drag.sub);
        break;
    default:
        break;
    }
    UpdateWidgets(drag.handle != WidgetRotate::kNameWidget);
    prv_ApplyLockRule(static_cast<double>(oldLength) * 10.0);
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
    SeamSlot<FormServices>::Get().UpdateToolDisplay(kToolId);
}

void FormLine::Expand(const VECTOR3& handlePosition, int handle)
{
    ExpandPoints(_points, 2, handlePosition, handle);
    // Passing the length after expansion lets a locked length accept the stretch. Within a drag,
    // DragHandle applies the rule again with the old length.
    prv_ApplyLockRule(static_cast<double>(GetLength()) * 10.0);
}

void FormLine::RotateByHandle(const VECTOR3& handlePosition, int handle)
{
    RotatePointsByHandle(_points, 2, handlePosition, handle);
    Form::RotateByHandle(handlePosition, handle);
}

void FormLine::RotateByAngle(double degrees)
{
    // Turns just the end points; the dots are not placed again here.
    RotatePointsBy(_points, 2, degrees);
}

void FormLine::FlipOnAxis(int axis, const VECTOR3* centre)
{
    VECTOR3 c;
    if (centre)
    {
        c = *centre;
    }
    else
    {
        // Without a given centre the line mirrors in place, about the centre of its own box.
        BoundingBox box(false);
        AddToBoundingBox(box);
        c = box.GetCentre();
    }
    const int a = axis == 1 ? 1 : 0;
    for (VECTOR2& p : _points)
        p[a] = c[a] - (p[a] - c[a]);
    FindDots();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
    UpdateWidgets(true);
}

void FormLine::AddToBoundingBox(BoundingBox& box) const
{
    box.AddPoint(VECTOR3(_points[0]));
    box.AddPoint(VECTOR3(_points[1]));
}

void FormLine::UpdateWidgets(bool recentreRotate)
{
    BoundingBox box(false);
    AddToBoundingBox(box);
    PlaceWidgetsOnBox(box, recentreRotate);
}

// ---------------------------------------------------------------------------
// Drawing

void FormLine::Draw(unsigned int renderMode, bool)
{
    // Puts one entry on the name stack for the glLoadName calls to replace; the glPopName at the
    // end must balance it.
    glPushName(0);
    glColor3f(1.0f, 0.75f, 0.4f);
    glLoadName(0);
    if (IsSelected())
    {
        // While the line is hidden, just the start point gets a marble.
        for (int i = 0; i < (_showLine ? 2 : 1); ++i)
        {
            if (IsSelectMode(renderMode))
                glLoadName(static_cast<GLuint>(i));
            SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_points[i]));
        }
    }
    DrawDots(renderMode);
    // Loaded ahead of glBegin, because OpenGL does not allow glLoadName between glBegin and glEnd.
    glLoadName(kPickFormBody);
    if (_showLine && !(_points[0] == _points[1]))
    {
        glColor4f(_lineColour.r, _lineColour.g, _lineColour.b, _lineColour.a);
        glLineWidth(_lineWidth);
        glBegin(GL_LINES);
        glVertex2f(_points[0].x, _points[0].y);
        glVertex2f(_points[1].x, _points[1].y);
        glEnd();
    }
    glPopName();
}

void FormLine::DrawWidgets(unsigned int renderMode)
{
    DrawExpandWidget(renderMode, IsSelected());
}

// ---------------------------------------------------------------------------
// Copies and files

Form& FormLine::CopyFrom(const Form& other)
{
    const auto* line = dynamic_cast<const FormLine*>(&other);
    // Another kind of form, or this form itself, leaves everything unchanged, the base part
    // included.
    if (!line || line == this)
        return *this;
    _points[0] = line->_points[0];
    _points[1] = line->_points[1];
    _interval = line->_interval;
    _numDots = line->_numDots;
    _showLine = line->_showLine;
    _locks = line->_locks;
    _lineColour = line->_lineColour;
    _lineWidth = line->_lineWidth;
    return Form::CopyFrom(other);
}

FormPtr FormLine::Duplicate() const
{
    return DuplicateAs<FormLine>();
}

void FormLine::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    Form::EmitJsonRapid(value, allocator);
    value.AddMember("type", "line", allocator);
    rapidjson::Value points(rapidjson::kArrayType);
    formjson::AddPoint(points, _points[0], allocator);
    formjson::AddPoint(points, _points[1], allocator);
    value.AddMember("points", points, allocator);
    // JSON has no form for NaN or infinity, so the interval goes through Finite first.
    value.AddMember("interval", srd::archive::Finite(_interval, "FormLine::interval"), allocator);
    value.AddMember("numDots", _numDots, allocator);
    _locks.EmitJson(value, allocator, true);
}

void FormLine::ImportJsonRapid(const rapidjson::Value& value)
{
    Form::ImportJsonRapid(value);
    if (!value.IsObject())
        return;
    const rapidjson::Value* points = formjson::FindArray(value, "points");
    // Entries past the second are ignored, and an entry that is not an array leaves that end point
    // as it was. Finding the points also makes the line visible.
    if (points && points->Size() >= 2)
    {
        for (rapidjson::SizeType i = 0; i < 2; ++i)
            if ((*points)[i].IsArray())
                _points[i].ImportJsonRapid((*points)[i]);
        _showLine = true;
    }
    // Read into a local so that a failed read or a value that is not finite keeps the present
    // interval.
    float interval = _interval;
    if (formjson::ReadFloat(value, "interval", interval) && std::isfinite(interval))
        _interval = interval;
    int numDots = _numDots;
    if (formjson::ReadInt(value, "numDots", numDots))
        _numDots = formspacing::ClampCount(numDots, "FormLine numDots");
    _locks.ImportJson(value, true);
    CalculateVertices();
    // Comes last because it needs the points, interval and count read above.
    FindDots();
}

void FormLine::SaveThisForm(srd::archive::OutputArchive& ar) const
{
    const int type = kFormLine;
    // The kind code goes ahead of the form, so a reader can choose the class before reading its
    // members.
    ar << type;
    ar << *this;
}

// The order of these fields is the file format, and load must read them in the same order. Colour
// and width are not stored here.
template <class Archive>
void FormLine::save(Archive& ar, const unsigned int) const
{
    formarchive::SaveArray(ar, _points);
    const float interval = srd::archive::Finite(_interval, "FormLine::interval");
    ar << interval << _numDots << _showLine << _locks.numDots << _locks.interval << _locks.length;
    ar << boost::serialization::base_object<Form>(*this);
}

template <class Archive>
void FormLine::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormLine>(version, "FormLine");
    wxLogStatus("FormLine::load");
    formarchive::LoadArray(ar, _points, "FormLine points");
    // Read into a local so that _numDots receives just the bounded value.
    int numDots = 0;
    ar >> _interval >> numDots >> _showLine >> _locks.numDots >> _locks.interval >> _locks.length;
    if (!std::isfinite(_interval))
        _interval = 0.0f;
    _numDots = formspacing::ClampCount(numDots, "FormLine numDots");
    ar >> boost::serialization::base_object<Form>(*this);
    UpdateWidgets(true);
}

// The templates are defined in this source file, so the archive types used elsewhere must be
// instantiated here to link.
template void FormLine::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormLine::load(srd::archive::InputArchive&, const unsigned int);
