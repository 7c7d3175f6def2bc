#pragma once
// Rotate path: the selected performers turn about one common centre on
// their way into the current set or subset. Each performer's path of the
// subset before becomes a turn about the centre through the chosen angle,
// starting at its previous position; its dot at the current set moves to
// the turn's end. The angle comes from the panel's spin or the on-field
// widget's handle, the centre (first the middle of the previous positions)
// from the widget's centre. Changes show at once and stay pending until
// Perform Rotation; closing the tool any other way puts the drill back, and
// while a change is pending the drill's own Undo and Redo do nothing.

#include "core/ToolIds.h"
#include "core/WidgetRotate.h"
#include "tools/framework/Tool.h"
#include "tools/paths/PendingMoves.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class MORotate;
class PerformerGroup;

class ToolRotatePath : public Tool
{
public:
    static constexpr int kToolId = toolid::kRotatePath;

    ToolRotatePath();
    ~ToolRotatePath() override;

    // Moves to the subset's first count, holds the timeline and the
    // selection handles, and starts on the selection when the tool opens
    // on one.
    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    void Draw(unsigned int renderMode) override;
    // Drags the widget's centre (in grid steps) or its handle.
    void OnMouseMotion(const VECTOR3& fieldPosition) override;
    bool IsMouseExclusive() const override { return true; }
    bool HasLocalUndo() const override { return _pending.IsPending(); }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    bool Undo() override { return _pending.IsPending(); }
    bool Redo() override { return _pending.IsPending(); }

    // Prepares the rotation of the group (not owned; the selection group).
    void StartRotation(PerformerGroup* group);
    // Recomputes every turn for the angle in degrees and moves the dots.
    void ApplyRotation(float angle);
    void SetAngle(float angle);
    // Hands the turns to the performers, records the change as one undo
    // step and closes the tool.
    void PerformRotation();

    const WidgetRotate& GetWidget() const { return _widget; }
    bool IsRotating() const { return !_rotations.empty(); }

private:
    std::vector<boost::shared_ptr<MORotate>> _rotations;
    WidgetRotate _widget{0.0};
    PerformerGroup* _group = nullptr;
    PendingMoves _pending;

    void prv_RefreshPanel();
};
