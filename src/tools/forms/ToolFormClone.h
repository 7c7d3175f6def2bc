#pragma once
// The clone form tool (815): a form starts as soon as the panel opens; every
// click on the field appends a point to its pattern (the form joins the
// document with its first point) until "Finish Setting Points". The form
// repeats the pattern "Number of Clones" times, each copy shifted by the
// offset and turned by the rotational offset. While it draws the tool holds
// the mouse.

#include "core/ToolIds.h"
#include "tools/forms/ToolForm.h"

class FormClone;

class ToolFormClone : public ToolForm
{
public:
    static constexpr int kId = toolid::kFormClone;

    ToolFormClone();

    // The panel, and a new form waiting for its first point.
    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    bool IsMouseExclusive() const override { return IsDrawing(); }

    void StartNewForm() override;
    // Ends the drawing: a form with points is finished and selected, one
    // without any is dropped.
    void FinishForm();
    // The panel's first button: finishes while drawing, else starts anew.
    void FinishOrStart();
    // The next clicks add points to the current form.
    bool AddNewDots();
    // The first button is highlighted while a new form takes its points,
    // not while points are added to a finished one.
    bool IsFinishHighlighted() const { return IsDrawing() && _drawingNewForm; }

    boost::shared_ptr<FormClone> GetClone() const;
    int GetNumPoints() const;

    // The panel's edits; false without a valid form. Each is recorded for
    // undo and rebuilds the form.
    bool SetNumClones(int clones);
    bool SetOffset(int axis, int steps);
    bool SetRotationalOffset(float degrees);
    // Refused (false, nothing recorded) for an index outside the pattern,
    // and by the pattern itself below three points.
    bool DeletePoint(int index);

private:
    bool _drawingNewForm = false;
};
