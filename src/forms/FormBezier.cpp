/*
 * Spreads dots along a curved path and keeps three things in agreement: the path's length, the dot
 * count and the interval in steps. Setting the count derives the interval, setting the interval
 * derives the count, and FindDots then turns both into dot positions. Edits that move points
 * directly keep one order: change the points, recalculate the path, find the dots, move the
 * performers, because each stage reads what the one before it left. The static helpers take the
 * path as an argument, so another form that owns a path can use them too.
 */
#include "forms/FormBezier.h"

#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "forms/FormJson.h"
#include "forms/FormServices.h"
#include "forms/BullPen.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>
#include "core/SeamSlot.h"

using formspacing::kStepSize;

FormBezier::FormBezier(float interval) : Form(kFormBezier), _bezier(new Bezier(false)), _interval(interval)
{
    FindDots();
}

FormBezier::~FormBezier() = default;

const FormLooks& FormBezier::GetLooks() const
{
    static const FormLooks looks(kToolId);
    return looks;
}

// A path state that matches none of the three cases leaves the path's state as it was; colour and
// width still change.
void FormBezier::ApplyLookToPath(Bezier& path, const FormLook& look)
{
    path.SetColour2(look.colour);
    path.SetLineWidth(look.width);
    if (look.pathState == Bezier::kStateEditing)
        path.SetStateEditing();
    else if (look.pathState == Bezier::kStateHighlighted)
        path.SetStateHighlighted();
    else if (look.pathState == Bezier::kStateNormal)
        path.SetStateNormal();
}

void FormBezier::ApplyLook(const FormLook& look)
{
    if (_bezier)
        ApplyLookToPath(*_bezier, look);
}

// The pointers reach into the path itself, so they hold only while its nodes stay as they are, and
// the caller must recalculate the path after moving them. Control points are included so that a
// turn or stretch carries the bends along with the nodes.
std::vector<VECTOR3*> FormBezier::ShapePoints(Bezier& path)
{
    std::vector<VECTOR3*> points;
    for (int i = 0; i < path.GetNumNodes(); ++i)
    {
        points.push_back(path.GetNodePoint(i));
        BezierSegment* segment = path.GetSegment(i);
        if (segment && segment->IsCurve())
        {
            points.push_back(segment->GetControlPoint(0));
            points.push_back(segment->GetControlPoint(1));
        }
    }
    return points;
}

// The box encloses 101 samples of the curve, not its control points. Counting in whole numbers
// keeps rounding errors from adding up.
void FormBezier::AddPathToBox(const Bezier& path, BoundingBox& box)
{
    for (int k = 100; k >= 0; --k)
        box.AddPoint(path.GetPointAt(static_cast<float>(k) * 0.01f));
}

// ---------------------------------------------------------------------------
// Spacing

void FormBezier::SetNumDots(int n)
{
    _numDots = formspacing::ClampCount(n, "FormBezier numDots");
    const double length = _bezier->GetLength();
    // n dots have n - 1 gaps: 5 dots on a length of 40 stand 10 units apart. A single dot has no
    // gap, so the whole length is used and nothing is divided by zero.
    const double interval = _numDots > 1 ? length / (_numDots - 1) : length;
    _interval = static_cast<float>(interval) / kStepSize;
    FindDots();
}

void FormBezier::SetInterval(float steps)
{
    // The given interval is kept and the count follows from it, so the last dot need not fall on
    // the path's end. A value that is not finite becomes 0.
    _interval = std::isfinite(steps) ? steps : 0.0f;
    _numDots = formspacing::CountForInterval(_bezier->GetLength(), _interval, true, "FormBezier numDots");
    FindDots();
}

void FormBezier::SetLock(int id, bool on)
{
    _locks.Set(id, on, false);
}

// With fewer than two nodes there is no path to follow, and the dots stay as they are.
void FormBezier::FindDots()
{
    if (!_bezier || _bezier->GetNumNodes() < 2)
        return;
    const float length = _bezier->GetLength();
    TrimDots(_numDots);
    // The share of the path between two dots: 10 units on a length of 40 give 0.25, so dots stand
    // at 0, 0.25, 0.5 and so on. Dots past the end are held at 1. A path of no length puts them
    // all at its start.
    const float step = length == 0.0f ? 0.0f : _interval * kStepSize / length;
    for (int i = 0; i < _numDots; ++i)
        PlaceDot(i, _bezier->GetPointAt(std::min(1.0f, step * static_cast<float>(i))));
    CreateFirstDot(VECTOR3());
}

// The position argument is ignored: a form without dots gets its first one at the path's first
// node.
void FormBezier::CreateFirstDot(const VECTOR3&)
{
    if (GetDotCount() == 0 && _bezier && _bezier->GetNumNodes() > 0)
        Form::CreateFirstDot(*_bezier->GetNodePoint(0));
}

// The remaining dots are spread over the whole path again. Going from 10 dots to 8 on a length of
// 63 widens the gap from 7 to 9 units.
void FormBezier::RemoveEmptyDots()
{
    Form::RemoveEmptyDots();
    SetNumDots(GetDotCount());
    MoveAllPerformers();
}

bool FormBezier::SplitSegment(int i)
{
    if (!_bezier->SplitSegment(i))
        return false;
    FindDots();
    MoveAllPerformers();
    return true;
}

// The dots are not placed anew here; Rebuild does that once the nodes are in.
void FormBezier::AddNode(const VECTOR3& point)
{
    _bezier->AddNode(point, -1);
    UpdateWidgets(true);
}

// Recalculate comes first because the dots and the widget box are both read from the path.
// Performers are not moved; callers that need it do so themselves.
void FormBezier::Rebuild()
{
    _bezier->Recalculate();
    FindDots();
    UpdateWidgets(true);
}

// Until the flag is cleared, DrawWidgets holds back the expand widget.
void FormBezier::FinishSettingPoints()
{
    _settingPoints = false;
    MarkSelected();
    ApplyLookToPath(*_bezier, GetLooks().select);
}

void FormBezier::SetCurveColour(const VECTOR4& colour)
{
    _bezier->SetColour2(colour);
}

// ---------------------------------------------------------------------------
// Performers

VECTOR3 FormBezier::GetNearestDotPosition(const VECTOR3& point, int count)
{
    return FindDropSpan(point, count);
}

void FormBezier::InsertGroup(const PerformerGroup* group)
{
    InsertGroupOnRow(group, _locks, [this](int n) { SetNumDots(n); });
}

void FormBezier::SetPerformerLabels(bool all)
{
    const float length = _bezier->GetLength();
    LabelPerformers(all, 50.0f, [&](int i) {
        float f = length == 0.0f ? 0.0f : _interval * kStepSize * static_cast<float>(i) / length;
        // At the ends the angle is read a little inside the path: the first dot uses 0.01, a dot
        // at or past the end 0.99.
        if (f >= 1.0f)
            f = 0.99f;
        else if (f <= 0.0f)
            f = 0.01f;
        return ApplyLabelSide(_bezier->GetAngleAt(f), i);
    });
}

// ---------------------------------------------------------------------------
// Shape

void FormBezier::DragHandle(double x, double y, int nameCount, const unsigned int* names)
{
    HandleDrag drag;
    if (!ReadHandleDrag(x, y, nameCount, names, drag))
        return;
    // The path takes the pick without its first two names.
    const std::vector<int> pick(names + 2, names + nameCount);
    switch (drag.handle)
    {
    // Turning keeps the path's length, so count and interval still fit and the respacing below is
    // skipped. Passing false keeps the rotate widget's angle during the drag.
    case WidgetRotate::kNameWidget:
        RotateByHandle(drag.RotateTarget(), drag.sub);
        UpdateWidgets(false);
        return;
    case WidgetExpand::kNameWidget:
        Expand(drag.snapped, drag.sub);
        break;
    case Bezier::kPickNode:
        _bezier->MoveHandle(nameCount - 2, pick, drag.snapped, true);
        UpdateWidgets(true);
        break;
    case Bezier::kPickControlPoint:
        _bezier->MoveHandle(nameCount - 2, pick, drag.pointer, true);
        UpdateWidgets(true);
        break;
    default:
        return;
    }
    // The length may have changed. With the interval locked the count is worked out anew;
    // otherwise the count stays and the gaps change, so 5 dots on a path grown from 40 to 60 go
    // from 10 to 15 units apart.
    if (_locks.interval)
        SetInterval(_interval);
    else
        SetNumDots(GetDotCount());
    MoveAllPerformers();
    SeamSlot<FormServices>::Get().UpdateToolDisplay(-1);
}

void FormBezier::HandleToolAction(int nameCount, const unsigned int* names)
{
    ClickPathHandle(*_bezier, nameCount, names);
}

void FormBezier::ClickPathHandle(Bezier& path, int nameCount, const unsigned int* names)
{
    if (nameCount < 2 || !names)
        return;
    path.ClickHandle(nameCount, std::vector<int>(names, names + nameCount), SeamSlot<FormServices>::Get().GetLastPressPoint());
}

// Count and interval stay as they were; DragHandle fits them to the new length afterwards.
void FormBezier::Expand(const VECTOR3& handlePosition, int handle)
{
    const std::vector<VECTOR3*> points = ShapePoints(*_bezier);
    ExpandWidget().Drag(handlePosition, handle, &points);
    _bezier->Recalculate();
    FindDots();
    MoveAllPerformers();
}

void FormBezier::RotateByAngle(double degrees)
{
    const std::vector<VECTOR3*> points = ShapePoints(*_bezier);
    RotateWidget().RotatePoints(degrees, &points);
    _bezier->Recalculate();
    FindDots();
    MoveAllPerformers();
}

void FormBezier::RotateByHandle(const VECTOR3& handlePosition, int handle)
{
    const std::vector<VECTOR3*> points = ShapePoints(*_bezier);
    RotateWidget().Drag(handlePosition, handle, &points);
    _bezier->Recalculate();
    FindDots();
    MoveAllPerformers();
    Form::RotateByHandle(handlePosition, handle);
}

// The dots are found again from the mirrored path, so dot 0 still stands at its start.
void FormBezier::FlipOnAxis(int axis, const VECTOR3* centre)
{
    _bezier->MirrorNodes(axis, centre);
    FindDots();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
    UpdateWidgets(true);
}

void FormBezier::AddToBoundingBox(BoundingBox& box) const
{
    AddPathToBox(*_bezier, box);
}

void FormBezier::UpdateWidgets(bool recentreRotate)
{
    BoundingBox box(false);
    AddPathToBox(*_bezier, box);
    PlaceWidgetsOnBox(box, recentreRotate);
    // A recentred widget starts again from angle 0.
    if (recentreRotate)
        RotateWidget().SetAngle(0.0);
}

// ---------------------------------------------------------------------------
// Drawing

void FormBezier::Draw(unsigned int renderMode, bool formToolActive)
{
    DrawOnPath(*_bezier, *_bezier, renderMode, formToolActive);
}

void FormBezier::DrawWidgets(unsigned int renderMode)
{
    DrawExpandWidget(renderMode, IsSelected() && !_settingPoints);
}

// ---------------------------------------------------------------------------
// Copies and files

Form& FormBezier::CopyFrom(const Form& other)
{
    const auto* curve = dynamic_cast<const FormBezier*>(&other);
    if (!curve || curve == this)
        return *this;
    // The path's value is assigned, not the pointer, so each form keeps its own path object and
    // holders of this form's path still see the right one.
    if (!_bezier)
        _bezier.reset(new Bezier(true));
    *_bezier = *curve->_bezier;
    _numDots = curve->_numDots;
    _interval = curve->_interval;
    _locks = curve->_locks;
    Form::CopyFrom(other);
    Rebuild();
    return *this;
}

FormPtr FormBezier::Duplicate() const
{
    return DuplicateAs<FormBezier>(3.0f);
}

void FormBezier::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    Form::EmitJsonRapid(value, allocator);
    value.AddMember("type", "bezier", allocator);
    value.AddMember("interval", srd::archive::Finite(_interval, "FormBezier::interval"), allocator);
    value.AddMember("numDots", _numDots, allocator);
    if (_bezier)
    {
        rapidjson::Value path(rapidjson::kObjectType);
        _bezier->EmitJsonRapid(path, allocator, false);
        // AddMember takes the value over and leaves it null, so the path must be filled before
        // this.
        value.AddMember("bezier", path, allocator);
    }
    _locks.EmitJson(value, allocator, false);
}

void FormBezier::ImportJsonRapid(const rapidjson::Value& value)
{
    Form::ImportJsonRapid(value);
    if (!value.IsObject())
        return;
    // Read into a local first, so a value that is not finite never reaches the member. Missing
    // members keep their present values.
    float interval = _interval;
    if (formjson::ReadFloat(value, "interval", interval) && std::isfinite(interval))
        _interval = interval;
    int numDots = _numDots;
    if (formjson::ReadInt(value, "numDots", numDots))
        _numDots = formspacing::ClampCount(numDots, "FormBezier numDots");
    if (const rapidjson::Value* path = formjson::FindObject(value, "bezier"))
        _bezier->ImportJsonRapid(*path);
    _locks.ImportJson(value, false);
}

// The type number goes ahead of the object, so a reader can tell which form follows.
void FormBezier::SaveThisForm(srd::archive::OutputArchive& ar) const
{
    const int type = kFormBezier;
    ar << type;
    ar << *this;
}

// The order written here must match the order in load, with the base class last.
template <class Archive>
void FormBezier::save(Archive& ar, const unsigned int) const
{
    const float interval = srd::archive::Finite(_interval, "FormBezier::interval");
    ar << interval << _numDots << _locks.numDots << _locks.interval;
    ar << _bezier;
    ar << boost::serialization::base_object<Form>(*this);
}

template <class Archive>
void FormBezier::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormBezier>(version, "FormBezier");
    wxLogStatus("FormBezier::load");
    int numDots = 0;
    ar >> _interval >> numDots >> _locks.numDots >> _locks.interval;
    if (!std::isfinite(_interval))
        _interval = 0.0f;
    _numDots = formspacing::ClampCount(numDots, "FormBezier numDots");
    // From version 2 the path is stored as a pointer, in version 1 as a plain object. Version 0
    // reads no path, and the form keeps the one it has.
    if (version >= 2)
    {
        boost::shared_ptr<Bezier> path;
        ar >> path;
        if (!path)
            throw srd::archive::Error("FormBezier::load: missing path");
        _bezier = path;
    }
    else if (version == 1)
    {
        auto path = boost::make_shared<Bezier>(true);
        ar >> *path;
        _bezier = path;
    }
    ar >> boost::serialization::base_object<Form>(*this);
    UpdateWidgets(true);
}

// The template bodies are in a source file, so both archive types must be instantiated here to
// link.
template void FormBezier::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormBezier::load(srd::archive::InputArchive&, const unsigned int);
