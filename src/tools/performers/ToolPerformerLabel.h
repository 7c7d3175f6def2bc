#pragma once
// The performer label tool: where the selected performers' labels sit at the
// current set and subset (see LabelGeometry). Labels are dragged on the
// printed page, which hands the tool the performer whose label was pressed,
// then every motion and the release; a drag on a selected performer's label
// moves the labels of the whole selection together, on another performer's
// label that label alone. The panel turns, lengthens and shortens the
// selection's labels, hands their placement to the forms they stand in,
// copies it to every set, and holds the global label settings.
//
// Every change of labels is one undo step; a drag is one step, recorded at
// its first motion so that a press without motion records nothing.

#include "forms/FormTypes.h"
#include "print/PageTools.h"
#include "tools/framework/Tool.h"
#include "undo/UndoBurst.h"

#include <boost/shared_ptr.hpp>
#include <wx/colour.h>

#include <memory>
#include <vector>

class Performer;
class PerformerGroup;
class UAMultipleUndos;

class ToolPerformerLabel : public Tool, public PageLabelTool
{
public:
    static constexpr int kToolId = PageLabelTool::kToolId;
    // The panel's length steps, in field units.
    static constexpr float kLengthStep = 0.15f;

    ToolPerformerLabel();
    ~ToolPerformerLabel() override;

    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    // The diamond on the performer whose label is being dragged.
    void Draw(unsigned int renderMode) override;

    // ---- Dragging
    bool HasPerformer() const override { return static_cast<bool>(_draggedPerformer); }
    // The printed page grabbed this performer's label (its index in the
    // performer list); the performer list's mouse-down point is where.
    void SetDraggedPerformer(const boost::shared_ptr<Performer>& performer, int index) override;
    // A press on the field: the first selected performer whose label it hits
    // is dragged. Always true.
    bool OnMouseDown(const VECTOR3& point) override;
    // Moves the dragged labels by the step from the last point to this one.
    void OnMouseMotion(const VECTOR3& point) override;
    // The drag ends.
    void OnMouseUp(const VECTOR3& point) override;
    const boost::shared_ptr<Performer>& GetDraggedPerformer() const { return _draggedPerformer; }

    // The index last given with a grabbed label, kept within the selection
    // by Refresh; no control reads it.
    int GetCurrent() const { return _current; }
    // Bounds the current index; false without a selection.
    bool Refresh();

    // ---- Placement of the selection's labels at the current set and subset
    // The length plus the step (field units; the result is never below 0),
    // or 0 with reset.
    void AdjustLabelLength(float step, bool reset);
    // The direction of the angle (degrees): (0, 1) turned counter-clockwise.
    // Steps of a spin continue one undo step while nothing else came between.
    void RotateLabels(float degrees, bool spinStep = false);
    // Each selected performer's label as it is at the current set and
    // subset, in every subset of every set.
    void UpdateAllSets();

    // ---- The forms the selection stands in place its labels
    // The forms of the group's performers at the current set and subset,
    // each once, in the order of their first performer.
    static std::vector<FormPtr> FindAttachedForms(const PerformerGroup& group);
    void FollowForm();
    void SetLabelSide(bool side1);
    void ToggleAlternateSides();
    bool IsLabelSide1() const { return _labelSide1; }
    bool IsAlternateSides() const { return _alternateSides; }

    // ---- Global label settings
    // Stored and saved at once.
    static void SetAdjustLabelsOnForms(bool adjust);
    // The colour the field views draw labels in; saved with the settings.
    static void SetLabelColour(const wxColour& colour);
    static wxColour GetLabelColour();

private:
    using Performers = std::vector<boost::shared_ptr<Performer>>;
    // The selected performers in selection order.
    static Performers prv_Selection();
    // The labels a drag of the dragged performer's label moves: the
    // selection when it holds that performer, else that performer alone.
    Performers prv_DraggedGroup() const;
    // Records the labels of the performers at the current set and subset.
    static std::unique_ptr<UAMultipleUndos> prv_RecordLabels(const Performers& performers);
    // The forms take the flags and place their selected performers' labels.
    void prv_PlaceOnForms(bool setSide);
    static void prv_RepaintPage();

    boost::shared_ptr<Performer> _draggedPerformer;
    // The labels of a drag as they were at its press; handed to the undo
    // stack at the drag's first step.
    std::unique_ptr<UAMultipleUndos> _pendingLabelUndos;
    int _current = -1;
    bool _labelSide1 = true;
    bool _alternateSides = false;
    UndoBurst _spin;
};
