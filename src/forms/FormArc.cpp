#include "forms/FormArc.h"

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
constexpr double kRadiansPerDegree = 0.01745329251;
}

FormArc::FormArc() : FormCircular(kFormArc) {}

FormArc::~FormArc()
{
    ClearVertices();
}

const FormLooks& FormArc::GetLooks() const
{
    static const FormLooks looks(kToolId);
    return looks;
}

// ---------------------------------------------------------------------------
// Geometry

void FormArc::CalculateCircleVertices()
{
    if (!_isDefined)
        return;
    if (_numOfVertices < 1)
    {
        wxLogWarning("FormArc::CalculateCircleVertices: _numOfVertices is %d, skipping", _numOfVertices);
        return;
    }
    const double step = _numOfVertices == 1 ? 0.0 : _sweepAngle * kRadiansPerDegree / (_numOfVertices - 1);
    BuildVertices(_points[kCentre], _points[kStart], step);
}

void FormArc::CalculateCentre()
{
    const VECTOR2 p1 = _points[kStart];
    const VECTOR2 d = _points[kEnd] - p1;
    const VECTOR2 e = _points[kThird] - p1;
    const VECTOR2 m1 = p1 + d * 0.5f;
    const VECTOR2 m2 = p1 + e * 0.5f;
    VECTOR2 centre;
    if (d.y == 0.0f && e.y == 0.0f)
    {
        centre = p1;
    }
    else if (d.y == 0.0f)
    {
        centre.x = m1.x;
        const float sE = -e.x / e.y;
        centre.y = sE * centre.x + (m2.y - sE * m2.x);
    }
    else if (e.y == 0.0f)
    {
        centre.x = m2.x;
        const float sD = -d.x / d.y;
        centre.y = sD * centre.x + (m1.y - sD * m1.x);
    }
    else
    {
        const float sD = -d.x / d.y;
        const float sE = -e.x / e.y;
        const float bD = m1.y - sD * m1.x;
        const float bE = m2.y - sE * m2.x;
        centre.x = sD - sE == 0.0f ? 0.0f : (bE - bD) / (sD - sE);
        centre.y = sD * centre.x + bD;
    }
    _points[kCentre] = centre;
}

void FormArc::CalculateSweepAngle()
{
    const VECTOR2 c = _points[kCentre];
    const float a1 = Vector2Angle(_points[kStart] - c);
    float s = Vector2Angle(Vector2Rotate(_points[kEnd] - c, -a1));
    if (s < 0.0f)
        s += 360.0f;
    const float a2 = -Vector2Angle(_points[kEnd] - _points[kStart]);
    if (Vector2Rotate(_points[kThird] - _points[kStart], a2).y > 0.0f)
        s = -(360.0f - s);
    _sweepAngle = s;
}

float FormArc::GetArcLength() const
{
    return GetSegmentLength() * static_cast<float>(_numOfVertices - 1);
}

// ---------------------------------------------------------------------------
// Spacing

void FormArc::FindDots()
{
    if (WalkDots(false, "FormArc::FindDots: _vertexList too small (%zu vertices), skipping"))
        CreateFirstDot(VECTOR3());
}

void FormArc::CreateFirstDot(const VECTOR3&)
{
    Form::CreateFirstDot(VECTOR3(_points[kCentre]));
}

void FormArc::SetNumDots(int n)
{
    _numDots = formspacing::ClampCount(n, "FormArc numDots");
    const float length = GetArcLength();
    // One dot: the interval is the whole arc, in steps like every interval.
    _interval = std::fabs(length / static_cast<float>(_numDots == 1 ? 1 : _numDots - 1)) / kStepSize;
    FindDots();
}

void FormArc::SetInterval(float steps)
{
    const double length = static_cast<double>(GetSegmentLength()) * _numOfVertices;
    if (!(steps > 0.0f) || !std::isfinite(steps))
    {
        // No usable interval: one dot, the interval spanning the shape.
        _interval = static_cast<float>(length / kStepSize);
        _numDots = 1;
    }
    else
    {
        _interval = steps;
        _numDots = std::max(1, formspacing::CountForInterval(length, steps, false, "FormArc numDots"));
    }
    FindDots();
}

// ---------------------------------------------------------------------------
// Performers

VECTOR3 FormArc::GetNearestDotPosition(const VECTOR3& point, int count)
{
    return FindDropSpan(point, count);
}

void FormArc::InsertGroup(const PerformerGroup* group)
{
    InsertGroupOnRow(group, _locks, [this](int n) { SetNumDots(n); });
}

void FormArc::SetPerformerLabels(bool all)
{
    const float start = Vector2Angle(_points[kStart] - _points[kCentre]);
    const float n = static_cast<float>(std::max(1, GetDotCount()));
    LabelPerformers(all, 50.0f,
                    [&](int i) { return ApplyLabelSide(_sweepAngle / n * static_cast<float>(i) + start, i); });
}

// ---------------------------------------------------------------------------
// Shape

void FormArc::DragHandle(double x, double y, int nameCount, const unsigned int* names)
{
    HandleDrag drag;
    if (!ReadHandleDrag(x, y, nameCount, names, drag))
        return;
    if (drag.handle == kStart || drag.handle == kEnd)
    {
        _points[drag.handle] = VECTOR2(drag.snapped);
        if (_dragAsSemicircle)
        {
            const VECTOR2 half = (_points[kEnd] - _points[kStart]) * 0.5f;
            _points[kCentre] = _points[kStart] + half;
            _points[kThird] = Vector2Rotate(half, 90.0f) + _points[kCentre];
        }
    }
    else if (drag.handle == kThird)
    {
        _points[kThird] = VECTOR2(drag.snapped);
    }
    else if (drag.handle == WidgetRotate::kNameWidget)
    {
        RotateByHandle(drag.RotateTarget(), drag.sub);
    }
    CalculateCentre();
    CalculateSweepAngle();
    UpdateWidgets(drag.handle != WidgetRotate::kNameWidget);
    CalculateCircleVertices();
    ApplyLockRule();
    MoveAllPerformers();
    SeamSlot<FormServices>::Get().UpdateToolDisplay(kToolId);
}

void FormArc::Expand(const VECTOR3& handlePosition, int handle)
{
    ExpandPoints(_points, 4, handlePosition, handle);
    ApplyLockRule();
}

void FormArc::RotateByAngle(double degrees)
{
    RotatePointsBy(_points, 4, degrees);
}

void FormArc::RotateByHandle(const VECTOR3& handlePosition, int handle)
{
    RotatePointsByHandle(_points, 4, handlePosition, handle);
    Form::RotateByHandle(handlePosition, handle);
}

void FormArc::FlipOnAxis(int axis, const VECTOR3* centre)
{
    VECTOR3 c;
    if (centre)
    {
        c = *centre;
    }
    else
    {
        BoundingBox box(false);
        AddToBoundingBox(box);
        c = box.GetCentre();
    }
    const int a = axis == 1 ? 1 : 0;
    for (VECTOR2& p : _points)
        p[a] = c[a] - (p[a] - c[a]);
    _sweepAngle = -_sweepAngle;
    CalculateVertices();
    FindDots();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
    UpdateWidgets(true);
}

void FormArc::AddToBoundingBox(BoundingBox& box) const
{
    box.AddPoint(VECTOR3((_points[kStart] + _points[kEnd]) * 0.5f));
}

void FormArc::UpdateWidgets(bool recentreRotate)
{
    BoundingBox box(false);
    AddToBoundingBox(box);
    PlaceWidgetsOnBox(box, recentreRotate);
}

// ---------------------------------------------------------------------------
// Drawing

void FormArc::Draw(unsigned int renderMode, bool)
{
    glPushName(0);
    if (IsSelected())
    {
        for (int handle = kStart; handle <= kThird; ++handle)
        {
            if (handle == kStart && !_isDefined)
                continue;
            if (IsSelectMode(renderMode))
                glLoadName(static_cast<GLuint>(handle));
            SeamSlot<Marbles>::Get().DrawRedMarble(VECTOR3(_points[handle].x, _points[handle].y, -0.01f));
        }
    }
    DrawShape(renderMode, false);
    if (_isDefined && IsRenderMode(renderMode) && IsSelected())
        SeamSlot<Marbles>::Get().DrawGreenMarble(VECTOR3(_points[kCentre].x, _points[kCentre].y, -0.01f));
    glPopName();
}

// ---------------------------------------------------------------------------
// Copies and files

Form& FormArc::CopyFrom(const Form& other)
{
    const auto* arc = dynamic_cast<const FormArc*>(&other);
    if (!arc || arc == this)
        return *this;
    for (int i = 0; i < 4; ++i)
        _points[i] = arc->_points[i];
    _sweepAngle = arc->_sweepAngle;
    CopyCircularFrom(*arc);
    return Form::CopyFrom(other);
}

FormPtr FormArc::Duplicate() const
{
    return DuplicateAs<FormArc>();
}

void FormArc::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    Form::EmitJsonRapid(value, allocator);
    value.AddMember("type", "arc", allocator);
    rapidjson::Value points(rapidjson::kArrayType);
    for (const VECTOR2& p : _points)
        formjson::AddPoint(points, p, allocator);
    value.AddMember("points", points, allocator);
    EmitCircularJson(value, allocator);
}

void FormArc::ImportJsonRapid(const rapidjson::Value& value)
{
    Form::ImportJsonRapid(value);
    if (!value.IsObject())
        return;
    const rapidjson::Value* points = formjson::FindArray(value, "points");
    if (points && points->Size() >= 4)
    {
        for (rapidjson::SizeType i = 0; i < 4; ++i)
            if ((*points)[i].IsArray())
                _points[i].ImportJsonRapid((*points)[i]);
        _isDefined = true;
    }
    ImportCircularJson(value);
    CalculateSweepAngle();
    CalculateVertices();
    FindDots();
}

void FormArc::SaveThisForm(srd::archive::OutputArchive& ar) const
{
    const int type = kFormArc;
    ar << type;
    ar << *this;
}

template <class Archive>
void FormArc::save(Archive& ar, const unsigned int) const
{
    SaveVertices(ar);
    formarchive::SaveArray(ar, _points);
    const float sweep = srd::archive::Finite(_sweepAngle, "FormArc::sweepAngle");
    const float interval = srd::archive::Finite(_interval, "FormArc::interval");
    ar << sweep << interval << _numDots << _numOfVertices << _isDefined;
    ar << _locks.numDots << _locks.interval << _locks.length;
    ar << boost::serialization::base_object<Form>(*this);
}

template <class Archive>
void FormArc::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormArc>(version, "FormArc");
    wxLogStatus("FormArc::load");
    LoadVertices(ar);
    formarchive::LoadArray(ar, _points, "FormArc points");
    int numDots = 0;
    int numOfVertices = 0;
    ar >> _sweepAngle >> _interval >> numDots >> numOfVertices >> _isDefined;
    ar >> _locks.numDots >> _locks.interval >> _locks.length;
    if (!std::isfinite(_sweepAngle))
        _sweepAngle = 0.0f;
    CheckLoadedFields(numDots, numOfVertices);
    ar >> boost::serialization::base_object<Form>(*this);
    UpdateWidgets(true);
}

template void FormArc::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormArc::load(srd::archive::InputArchive&, const unsigned int);
