/*
 * Keeps a circle as a centre and a rim point, and derives from them a regular polygon whose sides
 * carry the dots. An edit moves the points, rebuilds the vertices, then reworks the spacing
 * through SetNumDots or SetInterval, which both end in FindDots; performers and widgets follow
 * last. The vertices must be current before the spacing is touched, because the circumference is
 * measured on the vertex list and not from the radius. Lengths are held in field units, while the
 * radius and circumference setters take feet, ten to a unit.
 */
#include "forms/FormCircle.h"

#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "core/Marbles.h"
#include "forms/FormArchive.h"
#include "forms/FormJson.h"
#include "forms/FormServices.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>
#include "core/SeamSlot.h"

using formspacing::kStepSize;

namespace
{
constexpr double kPi = 3.141592653589793;
}

FormCircle::FormCircle() : FormCircular(kFormCircle) {}

FormCircle::~FormCircle()
{
    ClearVertices();
}

const FormLooks& FormCircle::GetLooks() const
{
    // Handed out by reference, so it has to outlive the call: it is built on the first call and
    // shared by the circles.
    static const FormLooks looks(kToolId);
    return looks;
}

// ---------------------------------------------------------------------------
// Geometry and spacing

void FormCircle::CalculateCircleVertices()
{
    if (!_isDefined)
        return;
    if (_numOfVertices < 1)
    {
        wxLogWarning("FormCircle::CalculateCircleVertices: _numOfVertices is %d, skipping", _numOfVertices);
        return;
    }
    // The step is in radians: four vertices give a quarter turn each, with vertex 0 on the rim
    // point.
    BuildVertices(_points[kCentre], _points[kRim], 2.0 * kPi / _numOfVertices);
}

float FormCircle::GetRadius() const
{
    return Vector2Length(_points[kRim] - _points[kCentre]);
}

// The perimeter of the polygon, not of the true circle: with radius 1 and four vertices it is 4 *
// 1.414 = 5.66, not 6.28. It is 0 until at least two vertices are built.
float FormCircle::GetCircumference() const
{
    return GetSegmentLength() * static_cast<float>(_numOfVertices);
}

void FormCircle::FindDots()
{
    // The argument to CreateFirstDot is a dummy, as the override below ignores it and uses the
    // centre.
    if (WalkDots(true, "FormCircle::FindDots: _vertexList too small (%zu vertices), skipping"))
        CreateFirstDot(VECTOR3());
}

void FormCircle::CreateFirstDot(const VECTOR3&)
{
    Form::CreateFirstDot(VECTOR3(_points[kCentre]));
}

void FormCircle::SetNumDots(int n)
{
    _numDots = formspacing::ClampCount(n, "FormCircle numDots");
    // Dividing the perimeter by the count closes the ring evenly: a perimeter 16 steps long with 8
    // dots gives an interval of 2. With no dots the old interval stays, which also avoids a
    // division by zero.
    if (_numDots != 0)
        _interval = std::fabs(GetCircumference() / static_cast<float>(_numDots)) / kStepSize;
    FindDots();
}

void FormCircle::SetInterval(float steps)
{
    // Written as a negated comparison so that NaN lands here too. Interval 0 with one dot puts
    // that dot at the start of the walk.
    if (!(steps > 0.0f) || !std::isfinite(steps))
    {
        _interval = 0.0f;
        _numDots = 1;
    }
    else
    {
        // The interval is kept as given and the count adapts, so the gap from the last dot back to
        // dot 0 can differ from the others.
        _interval = steps;
        _numDots = formspacing::CountForInterval(GetCircumference(), steps, false, "FormCircle numDots");
    }
    FindDots();
}

void FormCircle::SetRadius(double feet)
{
    const double current = GetRadius();
    // Scales the rim about the centre, keeping its direction: 50 feet on a radius of 2.5 units
    // gives k = 2. When the rim lies on the centre there is no direction to scale, so k is 0 and
    // the radius stays 0.
    const float k = current == 0.0 ? 0.0f : static_cast<float>(feet / 10.0 / current);
    _points[kRim] = _points[kCentre] + (_points[kRim] - _points[kCentre]) * k;
    // Must come before ApplyLockRule, which reads the perimeter from the new vertices.
    CalculateCircleVertices();
    ApplyLockRule();
    MoveAllPerformers();
    UpdateWidgets(true);
}

void FormCircle::SetCircumference(double feet)
{
    // For example, 400 feet over 4 sides is a side of 100 and a radius of 100 / (2 * 0.7071) =
    // 70.7 feet. Without vertices the radius becomes 0, which moves the rim onto the centre.
    const int n = _numOfVertices;
    double radius = 0.0;
    if (n > 0)
    {
        // The radius of the regular polygon of n sides with that perimeter.
        // side / sin(2 pi / n) would be larger by 1 / cos(pi / n) (twice as
        // large with three sides), so that with the dot count and the
        // interval both locked the interval would not be kept.
        const double side = feet / n;
        const double sine = std::sin(kPi / n);
        radius = sine == 0.0 ? 0.0 : side / (2.0 * sine);
    }
    SetRadius(radius);
}

void FormCircle::SetNumDotsAndInterval(int n, float steps)
{
    // Sizes the circle so that n intervals fill it exactly. SetRadius applies the lock rule on the
    // way and may settle on another count, so SetNumDots has to follow; it divides the perimeter
    // by n and arrives back at the requested interval.
    SetCircumference(static_cast<double>(steps) * kStepSize * 10.0 * n);
    SetNumDots(n);
    MoveAllPerformers();
    UpdateWidgets(true);
}

int FormCircle::NextDotIndex(int i) const
{
    return i + 1 >= GetDotCount() ? 0 : i + 1;
}

int FormCircle::PreviousDotIndex(int i) const
{
    // Wraps the other way: with 8 dots, 0 leads to 7. The max keeps the answer at 0 when there are
    // no dots.
    return i - 1 < 0 ? std::max(0, GetDotCount() - 1) : i - 1;
}

// ---------------------------------------------------------------------------
// Performers

VECTOR3 FormCircle::GetNearestDotPosition(const VECTOR3& point, int count)
{
    return FindDropSpanAround(point, count);
}

bool FormCircle::IsInDropSpan(int index) const
{
    const int first = GetDropFirst();
    const int last = GetDropLast();
    // A first index above the last means the span crosses dot 0: with 8 dots, first 6 and last 1
    // cover 6, 7, 0 and 1.
    return first <= last ? (first <= index && index <= last) : (index >= first || index <= last);
}

void FormCircle::InsertGroup(const PerformerGroup* group)
{
    Form::InsertGroup(group);
    // The count is to be held and the interval to give way, so that a later ApplyLockRule keeps
    // the dots the group needs.
    SetLock(kLockNumDots, true);
    SetLock(kLockInterval, false);
    PlaceGroupOnSpan(group, true);
    // Reads the dot count after the group is placed and respaces that many dots around the circle.
    SetNumDots(GetDotCount());
    Unhighlight();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
}

void FormCircle::SetPerformerLabels(bool all)
{
    // Labels point outwards from the centre, in degrees: with four dots and the rim at 90, dot 1
    // gets 180 before ApplyLabelSide. The count is at least 1 so that the division holds without
    // dots.
    const float start = Vector2Angle(_points[kRim] - _points[kCentre]);
    const float n = static_cast<float>(std::max(1, GetDotCount()));
    LabelPerformers(all, 50.0f,
                    [&](int i) { return ApplyLabelSide(360.0f / n * static_cast<float>(i) + start, i); });
}

// ---------------------------------------------------------------------------
// Shape

void FormCircle::DragHandle(double x, double y, int nameCount, const unsigned int* names)
{
    HandleDrag drag;
    if (!ReadHandleDrag(x, y, nameCount, names, drag))
        return;
    // Taken before the points move. Under the length lock SetRadius restores it, so dragging the
    // rim only turns the start direction; the factor 10 turns units into the feet it expects.
    const float oldRadius = GetRadius();
    if (drag.handle == kCentre || drag.handle == kRim)
        _points[drag.handle] = VECTOR2(drag.snapped);
    else if (drag.handle == WidgetRotate::kNameWidget)
        RotateByHandle(drag.RotateTarget(), drag.sub);
    // The rotate widget is not recentred by this call while it is itself being dragged.
    UpdateWidgets(drag.handle != WidgetRotate::kNameWidget);
    CalculateCircleVertices();
    if (_locks.length)
        SetRadius(static_cast<double>(oldRadius) * 10.0);
    else
        ApplyLockRule();
    MoveAllPerformers();
    SeamSlot<FormServices>::Get().UpdateToolDisplay(kToolId);
}

void FormCircle::Expand(const VECTOR3& handlePosition, int handle)
{
    // With the length lock the radius is the one from before the drag, as
    // when a handle is dragged; the circle does not shrink with every drag.
    const float oldRadius = GetRadius();
    ExpandPoints(_points, 2, handlePosition, handle);
    if (_locks.length)
        SetRadius(static_cast<double>(oldRadius) * 10.0);
    else
        ApplyLockRule();
}

void FormCircle::RotateByAngle(double degrees)
{
    RotatePointsBy(_points, 2, degrees);
}

void FormCircle::RotateByHandle(const VECTOR3& handlePosition, int handle)
{
    RotatePointsByHandle(_points, 2, handlePosition, handle);
    Form::RotateByHandle(handlePosition, handle);
}

void FormCircle::FlipOnAxis(int axis, const VECTOR3* centre)
{
    // Copied by value, since the loop overwrites the centre point. Each coordinate is reflected: 7
    // about 5 becomes 3.
    const VECTOR3 c = centre ? *centre : VECTOR3(_points[kCentre]);
    const int a = axis == 1 ? 1 : 0;
    for (VECTOR2& p : _points)
        p[a] = c[a] - (p[a] - c[a]);
    CalculateVertices();
    // A mirror image runs the other way round, while the vertices are again built
    // counter-clockwise, so the performers' order is reversed before the dots are found.
    ReversePerformers();
    FindDots();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
    UpdateWidgets(true);
}

void FormCircle::AddToBoundingBox(BoundingBox& box) const
{
    box.AddPoint(VECTOR3(_points[kCentre]));
}

void FormCircle::UpdateWidgets(bool recentreRotate)
{
    BoundingBox box(false);
    box.AddPoint(VECTOR3(_points[kCentre]));
    box.AddPoint(VECTOR3(_points[kRim]));
    if (recentreRotate)
        RotateWidget().Drag(VECTOR3(_points[kCentre]), WidgetRotate::kNameCentre, nullptr);
    PlaceWidgetsOnBox(box, false);
}

// ---------------------------------------------------------------------------
// Drawing

void FormCircle::Draw(unsigned int renderMode, bool)
{
    // Puts an entry on the name stack for the glLoadName calls here and in DrawShape to replace;
    // glLoadName is an error on an empty stack.
    glPushName(0);
    if (IsSelected())
    {
        for (int handle = kCentre; handle <= kRim; ++handle)
        {
            if (handle == kRim && !_isDefined)
                continue;
            // The pick name is the point's index, the same numbering DragHandle uses.
            if (IsSelectMode(renderMode))
                glLoadName(static_cast<GLuint>(handle));
            SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_points[handle].x, _points[handle].y, -0.01f));
        }
    }
    DrawShape(renderMode, true);
    glPopName();
    if (IsRenderMode(renderMode))
    {
        glLineWidth(1.0f);
        glBegin(GL_LINES);
        glVertex2f(_points[kCentre].x, _points[kCentre].y);
        glVertex2f(_points[kRim].x, _points[kRim].y);
        glEnd();
    }
}

// ---------------------------------------------------------------------------
// Copies and files

Form& FormCircle::CopyFrom(const Form& other)
{
    const auto* circle = dynamic_cast<const FormCircle*>(&other);
    // Another kind of form, or the circle itself, leaves everything unchanged, base fields
    // included.
    if (!circle || circle == this)
        return *this;
    _points[0] = circle->_points[0];
    _points[1] = circle->_points[1];
    CopyCircularFrom(*circle);
    return Form::CopyFrom(other);
}

FormPtr FormCircle::Duplicate() const
{
    return DuplicateAs<FormCircle>();
}

void FormCircle::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    Form::EmitJsonRapid(value, allocator);
    value.AddMember("type", "circle", allocator);
    rapidjson::Value points(rapidjson::kArrayType);
    formjson::AddPoint(points, _points[kCentre], allocator);
    formjson::AddPoint(points, _points[kRim], allocator);
    value.AddMember("points", points, allocator);
    EmitCircularJson(value, allocator);
}

void FormCircle::ImportJsonRapid(const rapidjson::Value& value)
{
    Form::ImportJsonRapid(value);
    if (!value.IsObject())
        return;
    const rapidjson::Value* points = formjson::FindArray(value, "points");
    // Centre first, then rim, as written above. Without a usable array the present points stay.
    if (points && points->Size() >= 2)
    {
        for (rapidjson::SizeType i = 0; i < 2; ++i)
            if ((*points)[i].IsArray())
                _points[i].ImportJsonRapid((*points)[i]);
        _isDefined = true;
    }
    ImportCircularJson(value);
    // Runs after the counts and interval are read, as both steps depend on them; the vertices come
    // first because the dots are walked along them.
    CalculateVertices();
    FindDots();
}

void FormCircle::SaveThisForm(srd::archive::OutputArchive& ar) const
{
    const int type = kFormCircle;
    ar << type;
    ar << *this;
}

template <class Archive>
void FormCircle::save(Archive& ar, const unsigned int) const
{
    // The order of fields here is the file format, and load must read them in the same order.
    SaveVertices(ar);
    formarchive::SaveArray(ar, _points);
    const float interval = srd::archive::Finite(_interval, "FormCircle::interval");
    ar << interval << _numDots << _numOfVertices << _isDefined;
    ar << _locks.numDots << _locks.interval << _locks.length;
    ar << boost::serialization::base_object<Form>(*this);
}

template <class Archive>
void FormCircle::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormCircle>(version, "FormCircle");
    wxLogStatus("FormCircle::load");
    LoadVertices(ar);
    formarchive::LoadArray(ar, _points, "FormCircle points");
    // Read into locals so that CheckLoadedFields can clamp the counts before they reach the
    // members.
    int numDots = 0;
    int numOfVertices = 0;
    ar >> _interval >> numDots >> numOfVertices >> _isDefined;
    ar >> _locks.numDots >> _locks.interval >> _locks.length;
    CheckLoadedFields(numDots, numOfVertices);
    ar >> boost::serialization::base_object<Form>(*this);
    UpdateWidgets(true);
}

// The template bodies live in this source file, so the archive types used elsewhere are
// instantiated here.
template void FormCircle::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormCircle::load(srd::archive::InputArchive&, const unsigned int);
