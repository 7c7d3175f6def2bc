#pragma once
// The base of every form: a parametric formation that places performer dots
// on the field. A kind computes where its dots lie from its own parameters;
// the base keeps the dot list, the link between dots and performers, the
// interaction state and the on-canvas rotate and expand widgets.
//
// Form names tie a form to its set and subset:
// "Form <n> Set <set> Subset <subset>", or "BullPen <n> Set 1 Subset 0" for
// the forms of the bull pen. Performers find the form they stand in by name.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/Vector.h"
#include "forms/Dot.h"
#include "forms/FormLooks.h"
#include "forms/FormTypes.h"
#include "performers/GroupableObject.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>
#include <rapidjson/fwd.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class Bezier;
class BoundingBox;
class PerformerGroup;
struct SpacingLocks;

class Form : public GroupableObject, public boost::enable_shared_from_this<Form>
{
public:
    using DotList = std::vector<std::unique_ptr<Dot>>;
    using JsonAllocator = rapidjson::MemoryPoolAllocator<>;

    explicit Form(int type);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // ---- Virtual operations, in slot order.
    virtual ~Form();
    // Forms keep no group names.
    void AddGroupName(const std::string&) override {}
    void RemoveGroupName(const std::string&) override {}
    // Re-registers every performer on the form under the new name.
    void SetName(const std::string& name) override;
    // Sets the name without any other effect (as a file is read).
    void SetNameOnly(const std::string& name) { GroupableObject::SetName(name); }
    // The name (UTF-8) as text.
    wxString NameText() const { return wxString::FromUTF8(GetName()); }
    virtual void CalculateVertices() {}
    // Position of the dot near which `count` dragged performers would be
    // inserted; stores the drop span.
    virtual VECTOR3 GetNearestDotPosition(const VECTOR3& point, int count) { return VECTOR3(); }
    virtual void RemoveEmptyDots();
    virtual void Draw(unsigned int renderMode, bool formToolActive) = 0;
    virtual void DrawWidgets(unsigned int renderMode) = 0;
    virtual void EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const;
    virtual void ImportJsonRapid(const rapidjson::Value& value);
    virtual void Expand(const VECTOR3& handlePosition, int handle) {}
    virtual void FindDots() = 0;
    virtual void SetPerformerLabels(bool all) {}
    virtual void FlipOnAxis(int axis, const VECTOR3* centre) {}
    virtual void AddToBoundingBox(BoundingBox& box) const = 0;
    virtual FormPtr Duplicate() const = 0;
    virtual int GetNumDots() const { return static_cast<int>(_dotList.size()); }
    // Clears the last selection and tells every member the form's name;
    // the kinds then put the members on dots.
    virtual void InsertGroup(const PerformerGroup* group);
    // names: the picked name list; names[2] is the handle.
    virtual void DragHandle(double x, double y, int nameCount, const unsigned int* names) = 0;
    virtual void OnMouseEnter(int nameCount, const unsigned int* names);
    virtual void OnMouseLeave();
    virtual void HandleToolAction(int nameCount, const unsigned int* names) {}
    virtual void UpdateWidgets(bool recentreRotate) {}
    virtual void RotateByAngle(double degrees) = 0;
    // Shows the rotate readout.
    virtual void RotateByHandle(const VECTOR3& handlePosition, int handle);
    // The type code, then the form as an object of its kind.
    virtual void SaveThisForm(srd::archive::OutputArchive& ar) const = 0;
    virtual void Highlight();
    virtual void Unhighlight();
    virtual void Select(bool onlyFormSelected);
    virtual void Hover();
    virtual void Deselect();
    virtual Form& CopyFrom(const Form& other);
    // One dot at the position when the form has none.
    virtual void CreateFirstDot(const VECTOR3& position);

    // ---- Dots.
    void DeleteAllDots(bool notify);
    // The first dot is magenta, the drop span of a highlighted form blue;
    // the round forms keep their first dot magenta inside the span too.
    void DrawDots(unsigned int renderMode, bool firstDotOverSpan = false);
    // The nearest dot within a squared distance of 100000 (x and y only);
    // (0, 0, 0) and index 0 when none is.
    VECTOR3 GetNearestDot(const VECTOR3& point, int& index) const;
    VECTOR3 GetNearestEmptyDotPosition(const VECTOR3& point);
    DotList& GetDotList() { return _dotList; }
    const DotList& GetDotList() const { return _dotList; }
    Dot* GetDot(int i) { return i >= 0 && i < static_cast<int>(_dotList.size()) ? _dotList[i].get() : nullptr; }
    int GetDotCount() const { return static_cast<int>(_dotList.size()); }
    // Re-points every dot at this form; used after loading.
    void ReownDots();

    // ---- State and flags.
    bool IsSelected() const { return _state == kFormSelected; }
    int GetState() const { return _state; }
    bool IsHighlighted() const { return _highlighted; }
    int GetType() const { return _type; }
    bool GetLabelSide() const { return _labelSide1; }
    void SetLabelSide(bool side1) { _labelSide1 = side1; }
    bool GetLabelAlternate() const { return _labelAlternate; }
    void SetLabelAlternate(bool alternate) { _labelAlternate = alternate; }
    bool GetNotifyPerformerOnDelete() const { return _notifyPerformerOnDelete; }
    void SetNotifyPerformerOnDelete(bool notify) { _notifyPerformerOnDelete = notify; }
    bool CanReverseLastSelection() const { return _canReverseLastSelection; }
    void SetCanReverseLastSelection(bool can) { _canReverseLastSelection = can; }
    const std::vector<int>& GetLastSelection() const { return _lastSelection; }
    int GetDropFirst() const { return _dropFirst; }
    int GetDropLast() const { return _dropLast; }
    void SetDropSpan(int first, int last);

    // ---- Widgets and transforms driven by form pods.
    const WidgetRotate& GetRotateWidget() const { return _rotateWidget; }
    const WidgetExpand& GetExpandWidget() const { return _expandWidget; }
    void SetRotateAngle(float degrees);
    void SetRotateCentre(const VECTOR3& centre);
    void MoveBy(const VECTOR3& delta);
    void Rotate(const WidgetRotate& source, const VECTOR3& handlePosition, int handle, double angle);
    void ExpandWithWidget(const WidgetExpand& source, const VECTOR3& handlePosition, int handle);
    // Re-places the labels when the program's setting asks for it.
    void UpdateLabelsIfFollowing();

    // ---- Performers on the form.
    // Reads the form number, set and subset from a form name. False, with
    // the three numbers unchanged, for any other name (callers start with
    // set 1, subset 0).
    static bool ParseFormName(const wxString& name, int& set, int& subset, int& formNumber);
    void MoveAllPerformers();
    void RemoveAllPerformers(bool pop);
    void RemoveAllPerformersExceptGroup(const PerformerGroup* group, bool pop);
    void RemovePerformerByName(const wxString& name);
    // Puts q where p stands: exchanges them when both are on the form (true),
    // else q takes p's dot (false).
    bool SwapPerformerOnDot(const wxString& p, const wxString& q);
    void ShiftPerformers(int delta);
    void ReversePerformers();
    void ReverseSelectedDotPerformers();
    // A new group named after the form holding its performers in dot order;
    // the caller owns it.
    PerformerGroup* MakePerformerGroup();
    int CountPerformers();
    int FindDotIndexByPerformer(const wxString& name);
    bool SetPerformerOnEmptyDot(const wxString& name, int index);

    // ---- Files.
    // The form stored after its type code; empty for an unknown code.
    static FormPtr LoadThisForm(srd::archive::InputArchive& ar);
    // The form of a JSON object by its "type"; empty without a known type.
    static FormPtr ImportThisFormRapid(const rapidjson::Value& value);
    // A new line form with its defaults.
    static FormPtr NewLineForm();
    // A new form of the kind of that type code; empty for an unknown code.
    static FormPtr Create(int type);

protected:
    // The look table of the kind and where a look goes.
    virtual const FormLooks& GetLooks() const;
    virtual void ApplyLook(const FormLook& look) {}
    // The selected state and its widgets, without a look and without a
    // switch of tools: what a shape just finished takes, its look its own.
    void MarkSelected();

    // Shared rules for the kinds.
    // The drop span along an open row of dots (the line's rule).
    VECTOR3 FindDropSpan(const VECTOR3& point, int count);
    // The drop span around a closed ring of dots (the circle's rule).
    VECTOR3 FindDropSpanAround(const VECTOR3& point, int count);
    // Puts the group's members on the drop span: onto free dots from its
    // first end, inserting a dot before every occupied one met (when an end
    // of the span is occupied, or always when `around`), appending dots
    // past the end. Indices wrap when `around`.
    void PlaceGroupOnSpan(const PerformerGroup* group, bool around);
    // Gives each performer on the form (only the selected ones unless
    // `all`) a label of that length in the direction angleOf(dot index),
    // for the current set and subset.
    void LabelPerformers(bool all, float length, const std::function<float(int)>& angleOf);
    // The angle turned to side 2 unless side 1, and alternated on even dots.
    float ApplyLabelSide(float angle, int i) const;
    // Keeps the first `count` dots; the performers of the others are
    // released (their record of this form is cleared).
    void TrimDots(int count);
    // Sets dot i's position, appending a new dot when the list holds i dots.
    void PlaceDot(int i, const VECTOR3& position);
    Dot* NewDotAt(int index, const VECTOR3& position);
    FormWeakPtr GetSelf() const;
    bool SelfExists() const;
    WidgetRotate& RotateWidget() { return _rotateWidget; }
    WidgetExpand& ExpandWidget() { return _expandWidget; }
    // Rotate centre to the box's centre and the expand corners on the box.
    void PlaceWidgetsOnBox(const BoundingBox& box, bool recentreRotate);
    // A handle drag as the kinds read it: the pointer on the field, the
    // pointer snapped to the grid, the handle (names[2]) and its sub-name
    // (names[3], or 0).
    struct HandleDrag
    {
        VECTOR3 pointer;
        VECTOR3 snapped;
        int handle = 0;
        int sub = 0;
        // Where a rotate-widget drag goes: its centre snaps, its handle not.
        const VECTOR3& RotateTarget() const;
    };
    // False, with the drag untouched, for fewer than three names.
    static bool ReadHandleDrag(double x, double y, int nameCount, const unsigned int* names, HandleDrag& drag);
    // The kinds' expand and rotate drags: the shape's defining points go
    // through the form's widget as field points and come back.
    void ExpandPoints(VECTOR2* points, int count, const VECTOR3& handlePosition, int handle);
    void RotatePointsBy(VECTOR2* points, int count, double degrees);
    void RotatePointsByHandle(VECTOR2* points, int count, const VECTOR3& handlePosition, int handle);
    // The expand widget under its picking name, when shown.
    void DrawExpandWidget(unsigned int renderMode, bool show);
    // A form drawn on a curve: the nodes of `nodes` while the handles show
    // and the form is selected, then `extra` (more handles), the dots, and
    // the control points of `path` under the segment name.
    void DrawOnPath(const Bezier& nodes, const Bezier& path, unsigned int renderMode, bool showHandles,
                    const std::function<void()>& extra = {});
    // A copy of this form as the kind, made with the arguments, with its
    // shape recalculated.
    template <class Kind, class... Args>
    FormPtr DuplicateAs(Args&&... args) const
    {
        auto copy = boost::make_shared<Kind>(std::forward<Args>(args)...);
        copy->CopyFrom(*this);
        copy->CalculateVertices();
        return copy;
    }
    // The line's and the arc's rule: the members fill the drop span, then
    // the kind keeps the new number of dots (its count locked, not its
    // interval) and the labels follow.
    void InsertGroupOnRow(const PerformerGroup* group, SpacingLocks& locks, const std::function<void(int)>& setNumDots);
    // The drop span dot colour applies to index i.
    virtual bool IsInDropSpan(int i) const { return _dropFirst <= i && i <= _dropLast; }

    static bool IsRenderMode(unsigned int renderMode) { return renderMode == kRenderModeRender; }
    static bool IsSelectMode(unsigned int renderMode) { return renderMode == kRenderModeSelect; }

private:
    DotList _dotList;
    WidgetRotate _rotateWidget{0.0};
    WidgetExpand _expandWidget;
    std::vector<int> _lastSelection;
    int _dropFirst = 0;
    int _dropLast = 0;
    int _state = kFormNormal;
    bool _labelSide1 = true;
    bool _labelAlternate = false;
    bool _notifyPerformerOnDelete = true;
    int _type;
    bool _highlighted = false;
    bool _canReverseLastSelection = false;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// Form is abstract: it is written as the base part of each kind.
BOOST_SERIALIZATION_ASSUME_ABSTRACT(Form)
STRIDERA_ARCHIVE_CLASS(Form, 4)
STRIDERA_EXPORT_KEY(Form)
