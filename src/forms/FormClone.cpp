/*
 * Repeats a small source path several times, each copy shifted and turned, and stands one dot on
 * each node of the resulting clone path. The source nodes, the centre, the number of copies and
 * the offsets are the stored data; the clone path is derived from them by Clone and is neither
 * saved nor copied between forms. After a change the order matters: Clone must run before
 * FindDots, which reads the new nodes, and MoveAllPerformers comes after the dots are placed.
 * Rebuild runs that whole chain, while AddNode stops short of the dots and leaves them to
 * FinishSettingPoints.
 */
#include "forms/FormClone.h"

#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "core/Marbles.h"
#include "core/ViewServices.h"
#include "forms/FormArchive.h"
#include "forms/FormBezier.h"
#include "forms/FormJson.h"
#include "forms/FormServices.h"
#include "forms/FormSpacing.h"
#include "forms/BullPen.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>
#include "core/SeamSlot.h"

// Both paths are created before the body runs, because FindDots reads the clone path. The virtual
// call resolves to this class's own FindDots during construction.
FormClone::FormClone() : Form(kFormClone), _sourcePath(new Bezier(false)), _clonePath(new Bezier(false))
{
    FindDots();
}

FormClone::~FormClone() = default;

const FormLooks& FormClone::GetLooks() const
{
    // Built once on first use and shared by all clone forms. The lambda lets two of the tool's
    // colours be replaced with white before the object becomes const.
    static const FormLooks looks = [] {
        FormLooks l(kToolId);
        l.deselect.colour = VECTOR4(1, 1, 1, 1);
        l.leave.colour = VECTOR4(1, 1, 1, 1);
        return l;
    }();
    return looks;
}

void FormClone::ApplyLook(const FormLook& look)
{
    if (_clonePath)
        FormBezier::ApplyLookToPath(*_clonePath, look);
}

void FormClone::SetClonePathColour(const VECTOR4& colour)
{
    _clonePath->SetColour2(colour);
}

// ---------------------------------------------------------------------------
// Copies of the source

void FormClone::Clone()
{
    if (!_sourcePath)
        return;
    const ViewServices& view = SeamSlot<ViewServices>::Get();
    // Offsets count tenths of a minor grid distance, so the default of 8 along x moves each copy
    // 0.8 of that distance further than the one before it.
    const VECTOR2 step(_offset[0] * view.GetGridMinorDistance(0) / 10.0f,
                       _offset[1] * view.GetGridMinorDistance(1) / 10.0f);
    const int nodes = _sourcePath->GetNumNodes();
    std::vector<VECTOR3*> points;
    // Copy 0 has no shift and no turn, so it lies on the source itself and is included in
    // _numClones: 3 source nodes and 4 clones give 12 nodes. Without source nodes the loop does
    // not run and the clone path gets an empty list.
    for (int c = 0; c < _numClones && nodes > 0; ++c)
    {
        // Tested before a copy is started, so the limit drops whole copies and never cuts one
        // short.
        if (points.size() + nodes > static_cast<std::size_t>(formspacing::kMaxCount))
        {
            wxLogWarning("FormClone::Clone: more than %d nodes; copy %d and later are left out",
                         formspacing::kMaxCount, c);
            break;
        }
        for (int j = 0; j < nodes; ++j)
        {
            // The shift comes before the turn, so the shifted distance is swung round the centre
            // as well. With the centre at (0, 0) and a step of (2, 0), node (1, 0) of copy 1 moves
            // to (3, 0) and then turns at radius 3, not 1.
            VECTOR2 v = VECTOR2(*_sourcePath->GetNodePoint(j)) + step * static_cast<float>(c);
            v = Vector2Rotate(v - _centre, _rotationalOffset * static_cast<float>(c)) + _centre;
            points.push_back(new VECTOR3(v.x, v.y, 0.0f));
        }
    }
    // A new object replaces the old path, so a pointer obtained earlier from GetClonePath keeps
    // the former shape and must be fetched again.
    _clonePath.reset(new Bezier(false));
    _clonePath->SetNodes(static_cast<int>(points.size()), points);
    const FormLooks& looks = GetLooks();
    // The look belonged to the path just replaced, so it is applied again from the form's state.
    // In a state other than these three the new path keeps the look it was created with.
    if (GetState() == kFormHover)
        ApplyLook(looks.hover);
    else if (GetState() == kFormSelected)
        ApplyLook(looks.select);
    else if (GetState() == kFormNormal)
        ApplyLook(looks.deselect);
}

void FormClone::Rebuild()
{
    _sourcePath->Recalculate();
    Clone();
    FindDots();
    UpdateWidgets(true);
    MoveAllPerformers();
}

void FormClone::AddNode(const VECTOR3& point)
{
    // The dots are not placed yet; FinishSettingPoints does that once the nodes are complete.
    // UpdateWidgets(true) keeps the rotate widget centred on the growing shape.
    _sourcePath->AddNode(point, -1);
    Clone();
    UpdateWidgets(true);
}

void FormClone::SetNumClones(int n)
{
    _numClones = formspacing::ClampCount(n, "FormClone numClones");
    Rebuild();
}

void FormClone::SetOffset(int axis, int steps)
{
    // An axis other than 1 is taken as x, here and in GetOffset, so the index stays within the
    // array.
    _offset[axis == 1 ? 1 : 0] = steps;
    Rebuild();
}

void FormClone::SetRotationalOffset(float degrees)
{
    // NaN or infinity would spread into each turned node, so such an angle becomes 0.
    _rotationalOffset = std::isfinite(degrees) ? degrees : 0.0f;
    Rebuild();
}

void FormClone::FinishSettingPoints()
{
    FindDots();
    MarkSelected();
    FormBezier::ApplyLookToPath(*_clonePath, GetLooks().select);
    // Relies on the UpdateWidgets(true) of the last AddNode, which has placed the rotate widget.
    // From here on Clone turns the copies about this point.
    _centre = GetRotateWidget().GetCenter();
}

void FormClone::FindDots()
{
    const int n = _clonePath ? _clonePath->GetNumNodes() : 0;
    // With fewer than two nodes the existing dots are left as they are, and the first dot must
    // come from a direct call to CreateFirstDot.
    if (n < 2)
        return;
    TrimDots(n);
    for (int i = 0; i < n; ++i)
        PlaceDot(i, *_clonePath->GetNodePoint(i));
    CreateFirstDot(VECTOR3());
}

void FormClone::CreateFirstDot(const VECTOR3&)
{
    // The position passed in is ignored: the first dot belongs on the first clone node. A form
    // that already has dots is not changed.
    if (GetDotCount() == 0 && _clonePath && _clonePath->GetNumNodes() > 0)
        Form::CreateFirstDot(*_clonePath->GetNodePoint(0));
}

// ---------------------------------------------------------------------------
// Performers

VECTOR3 FormClone::GetNearestDotPosition(const VECTOR3& point, int count)
{
    return FindDropSpan(point, count);
}

void FormClone::InsertGroup(const PerformerGroup* group)
{
    Form::InsertGroup(group);
    PlaceGroupOnSpan(group, false);
    Unhighlight();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
}

void FormClone::SetPerformerLabels(bool all)
{
    const float length = _clonePath->GetLength();
    LabelPerformers(all, 50.0f, [&](int i) {
        // A path of no length would divide by zero, so its labels all use the angle at 0.
        // Otherwise the argument grows with the dot's index: dot 4 on a length of 9 gives 0.5625 *
        // 4 / 9 = 0.25.
        const float f = length == 0.0f ? 0.0f : 0.5625f * static_cast<float>(i) / length;
        return ApplyLabelSide(_clonePath->GetAngleAt(f), i);
    });
}

// ---------------------------------------------------------------------------
// Shape

void FormClone::DragHandle(double x, double y, int nameCount, const unsigned int* names)
{
    HandleDrag drag;
    if (!ReadHandleDrag(x, y, nameCount, names, drag))
        return;
    switch (drag.handle)
    {
    case WidgetRotate::kNameWidget:
        // RotateByHandle turns only the source nodes and the centre, so the copies are regenerated
        // and the dots placed again here. UpdateWidgets(false) leaves the rotate widget's angle
        // alone; true would reset it to 0 in the middle of the drag.
        RotateByHandle(drag.RotateTarget(), drag.sub);
        Clone();
        FindDots();
        MoveAllPerformers();
        UpdateWidgets(false);
        return;
    case WidgetExpand::kNameWidget:
        Expand(drag.snapped, drag.sub);
        break;
    case kPickCentre:
        // Moving the centre changes where turned copies land, though the source nodes stay put.
        // With a rotational offset of 0 the copies do not move.
        _centre = VECTOR2(drag.pointer);
        Clone();
        FindDots();
        UpdateWidgets(true);
        break;
    case Bezier::kPickNode:
        // The first two picking names are skipped: with five names, MoveHandle gets a count of 3
        // and names[2] to names[4].
        _sourcePath->MoveHandle(nameCount - 2, std::vector<int>(names + 2, names + nameCount), drag.snapped, true);
        Clone();
        FindDots();
        UpdateWidgets(true);
        break;
    default:
        return;
    }
    MoveAllPerformers();
    SeamSlot<FormServices>::Get().UpdateToolDisplay(kToolId);
}

void FormClone::HandleToolAction(int nameCount, const unsigned int* names)
{
    FormBezier::ClickPathHandle(*_sourcePath, nameCount, names);
}

void FormClone::Expand(const VECTOR3& handlePosition, int handle)
{
    // The list borrows pointers to the points of both paths, so one drag changes source and copies
    // in place by the same widget movement. Clone is not called here; when it next runs, the
    // spacing again comes from _offset.
    std::vector<VECTOR3*> points;
    for (int i = 0; i < _sourcePath->GetNumNodes(); ++i)
        points.push_back(_sourcePath->GetNodePoint(i));
    for (VECTOR3* p : FormBezier::ShapePoints(*_clonePath))
        points.push_back(p);
    ExpandWidget().Drag(handlePosition, handle, &points);
    FindDots();
    MoveAllPerformers();
}

void FormClone::RotateByAngle(double degrees)
{
    const std::vector<VECTOR3*> points = FormBezier::ShapePoints(*_sourcePath);
    RotateWidget().RotatePoints(degrees, &points);
    _clonePath->Recalculate();
    FindDots();
    MoveAllPerformers();
}

void FormClone::RotateByHandle(const VECTOR3& handlePosition, int handle)
{
    std::vector<VECTOR3*> points;
    for (int i = 0; i < _sourcePath->GetNumNodes(); ++i)
        points.push_back(_sourcePath->GetNodePoint(i));
    // The widget works on VECTOR3 pointers while _centre is a VECTOR2, so a local copy turns along
    // with the nodes and is written back after the drag.
    VECTOR3 centre(_centre);
    points.push_back(&centre);
    RotateWidget().Drag(handlePosition, handle, &points);
    _centre = VECTOR2(centre);
    FindDots();
    MoveAllPerformers();
    Form::RotateByHandle(handlePosition, handle);
}

void FormClone::AddToBoundingBox(BoundingBox& box) const
{
    FormBezier::AddPathToBox(*_clonePath, box);
}

void FormClone::UpdateWidgets(bool recentreRotate)
{
    BoundingBox box(false);
    // The box surrounds the clone path, so the widgets enclose all the copies and not just the
    // source.
    FormBezier::AddPathToBox(*_clonePath, box);
    PlaceWidgetsOnBox(box, recentreRotate);
    if (recentreRotate)
        RotateWidget().SetAngle(0.0);
}

// ---------------------------------------------------------------------------
// Drawing

void FormClone::Draw(unsigned int renderMode, bool formToolActive)
{
    DrawOnPath(*_sourcePath, *_clonePath, renderMode, formToolActive, [this] {
        // This name is what DragHandle later matches in its kPickCentre case, so it must be loaded
        // before the marble is drawn.
        glLoadName(kPickCentre);
        SeamSlot<Marbles>::Get().DrawGreenMarble(VECTOR3(_centre));
    });
}

void FormClone::DrawWidgets(unsigned int renderMode)
{
    DrawExpandWidget(renderMode, IsSelected());
}

// ---------------------------------------------------------------------------
// Copies and files

Form& FormClone::CopyFrom(const Form& other)
{
    const auto* clone = dynamic_cast<const FormClone*>(&other);
    // A form of another kind, or this form itself, leaves everything unchanged.
    if (!clone || clone == this)
        return *this;
    if (!_sourcePath)
        _sourcePath.reset(new Bezier(false));
    *_sourcePath = *clone->_sourcePath;
    _centre = clone->_centre;
    _numClones = clone->_numClones;
    _offset[0] = clone->_offset[0];
    _offset[1] = clone->_offset[1];
    _rotationalOffset = clone->_rotationalOffset;
    // The base part is copied before Rebuild, which then derives the clone path, dots and widgets
    // from the copied values.
    Form::CopyFrom(other);
    Rebuild();
    return *this;
}

FormPtr FormClone::Duplicate() const
{
    return DuplicateAs<FormClone>();
}

// The clone's own keys let a clone travel in a drill package like every
// other kind; readers that do not know them still see a valid form.
void FormClone::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    Form::EmitJsonRapid(value, allocator);
    value.AddMember("type", "clone", allocator);
    // AddMember moves its value, so source, centre and offset are filled first and are null
    // afterwards.
    rapidjson::Value source(rapidjson::kObjectType);
    _sourcePath->EmitJsonRapid(source, allocator, false);
    value.AddMember("sourcePath", source, allocator);
    rapidjson::Value centre;
    _centre.EmitJsonRapid(centre, allocator);
    value.AddMember("centre", centre, allocator);
    value.AddMember("numClones", _numClones, allocator);
    rapidjson::Value offset(rapidjson::kArrayType);
    offset.PushBack(_offset[0], allocator).PushBack(_offset[1], allocator);
    value.AddMember("offset", offset, allocator);
    value.AddMember("rotationalOffset", srd::archive::Finite(_rotationalOffset, "FormClone::rotationalOffset"),
                    allocator);
}

void FormClone::ImportJsonRapid(const rapidjson::Value& value)
{
    Form::ImportJsonRapid(value);
    if (!value.IsObject())
        return;
    if (const rapidjson::Value* source = formjson::FindObject(value, "sourcePath"))
        _sourcePath->ImportJsonRapid(*source);
    if (const rapidjson::Value* centre = formjson::FindArray(value, "centre"))
        _centre.ImportJsonRapid(*centre);
    int numClones = _numClones;
    if (formjson::ReadInt(value, "numClones", numClones))
        _numClones = formspacing::ClampCount(numClones, "FormClone numClones");
    // Each element is taken separately: [5] changes only x, and an element that is not an integer
    // leaves its axis as it was.
    if (const rapidjson::Value* offset = formjson::FindArray(value, "offset"))
        for (rapidjson::SizeType i = 0; i < 2 && i < offset->Size(); ++i)
            if ((*offset)[i].IsInt())
                _offset[i] = (*offset)[i].GetInt();
    float rotation = _rotationalOffset;
    if (formjson::ReadFloat(value, "rotationalOffset", rotation) && std::isfinite(rotation))
        _rotationalOffset = rotation;
    Clone();
    FindDots();
}

void FormClone::SaveThisForm(srd::archive::OutputArchive& ar) const
{
    const int type = kFormClone;
    // The kind goes first because Form::LoadThisForm reads it to decide which class to create
    // before it reads the record.
    ar << type;
    ar << *this;
}

template <class Archive>
void FormClone::save(Archive& ar, const unsigned int) const
{
    // The order of the fields is the file format and must match load exactly.
    ar << _sourcePath;
    ar << _centre << _numClones;
    formarchive::SaveArray(ar, _offset);
    const float rotation = srd::archive::Finite(_rotationalOffset, "FormClone::rotationalOffset");
    ar << rotation;
    ar << boost::serialization::base_object<Form>(*this);
}

template <class Archive>
void FormClone::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormClone>(version, "FormClone");
    wxLogStatus("FormClone::load");
    // Version 0 records hold a raw pointer, which reset takes over; later ones hold a shared_ptr.
    // Either way a null path stops the load, since Clone and the methods after it use the source.
    if (version >= 1)
    {
        boost::shared_ptr<Bezier> path;
        ar >> path;
        if (!path)
            throw srd::archive::Error("FormClone::load: missing source path");
        _sourcePath = path;
    }
    else
    {
        Bezier* path = nullptr;
        ar >> path;
        if (!path)
            throw srd::archive::Error("FormClone::load: missing source path");
        _sourcePath.reset(path);
    }
    int numClones = 0;
    ar >> _centre >> numClones;
    _numClones = formspacing::ClampCount(numClones, "FormClone numClones");
    formarchive::LoadArray(ar, _offset, "FormClone offset");
    ar >> _rotationalOffset;
    if (!std::isfinite(_rotationalOffset))
        _rotationalOffset = 0.0f;
    ar >> boost::serialization::base_object<Form>(*this);
    // Clone waits until the base part is read, because it picks the look from the form's state.
    Clone();
    UpdateWidgets(true);
}

// The templates are defined only in this source file, so they are instantiated here for the two
// archive types in use. Another archive type would need its own line to link.
template void FormClone::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormClone::load(srd::archive::InputArchive&, const unsigned int);
