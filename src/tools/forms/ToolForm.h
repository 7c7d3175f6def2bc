#pragma once
// The base of the tools that draw and edit forms, one tool per kind of form.
// A form tool keeps one current form, the form its panel shows and edits. It
// waits for a new form on request, creates it at the first click on the
// field, lets the mouse shape it, records the creation and every later edit
// for undo, and follows the form selection on the field: selecting a form of
// its kind makes that form current, deselecting it lets it go.
//
// The operations every kind shares live here once: the current form and its
// validity, letting go of a form still being placed, the creation record, and
// the edits of the panels' shared controls (reverse, flip, expand to fit,
// slide order, delete). Each kind adds its own creation and parameters.

#include "forms/FormTypes.h"
#include "tools/framework/Tool.h"

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

class UndoAction;
class UAPasteForms;

class ToolForm : public Tool
{
public:
    explicit ToolForm(bool drawing);
    // Lets go of the current form: a form still being placed leaves the
    // document.
    ~ToolForm() override;

    // While drawing the tool takes the field's clicks.
    void BeginDrawing();
    void EndDrawing();
    bool IsDrawing() const { return _drawing; }

    // Waits for the first click of a new form; the current form is let go
    // (neither deleted nor deselected).
    virtual void StartNewForm();
    // Makes another form, or none, current and ends drawing. A form still
    // being placed that is let go leaves the document with its creation
    // record.
    virtual void SetCurrentForm(const FormPtr& form);
    void ClearCurrentForm() { SetCurrentForm(FormPtr()); }
    void ClearCurrentFormIfNamed(const wxString& name);
    // True when there is a current form and it is selected; a form that was
    // deselected by other means is dropped here.
    bool IsFormValid();
    // Records the current form's contents, before a change, for undo.
    void CreateChangeFormUndo();
    const FormPtr& GetCurrentForm() const { return _currentForm; }

    // Rebuilds the panel, when there is one. While nothing was recorded
    // after the current form's creation, the creation record takes the
    // form's shape, so that undoing and redoing the creation bring back the
    // form as it stands.
    void UpdateToolDisplay() override;

    // ---- The shared edits; each does nothing and answers false without a
    // valid form, and records its undo action before the change.
    bool ReverseAll();
    bool ReverseLastSelection();
    // Mirrors the form about its bounding box's centre: x for axis 0, y for 1.
    bool Flip(int axis);
    // Drops the empty dots and spreads the others over the whole shape.
    bool ExpandToFit();
    // Turns the performers along the form by the slider's move from its last
    // position. Successive moves with nothing recorded in between are one
    // undo step.
    bool SlideOrder(int position);
    // Deletes the current form; while drawing, cancels the form being placed.
    bool DeleteForm();

    // The Slide Order slider: its last position, and the dot count its range
    // was last set for.
    int GetSlidePosition() const { return _slidePosition; }
    int GetSlideCount() const { return _slideCount; }
    // Starts the slider over at 0 when the form's dot count changed; true
    // when it did.
    bool SyncSlide();

protected:
    // The first pick name of a form's handle: forms, then the form's index
    // in its subset and the handle.
    static constexpr unsigned int kPickForms = 201;

    template <class Kind>
    boost::shared_ptr<Kind> CurrentAs() const
    {
        return boost::static_pointer_cast<Kind>(_currentForm);
    }
    // The start of a panel edit: false without a valid form, else the form
    // is recorded for undo. EndEdit redraws the views.
    bool BeginEdit();
    static void EndEdit();
    // The current form joins the current subset (selected when asked) and
    // its creation is recorded; until FinishPlacing it is being placed.
    void AddToDocument(bool select);
    // The form is placed: the creation record keeps the shape it has now, so
    // that undoing and redoing the creation bring back the finished form.
    void FinishPlacing();
    // Hands the drag of the new form's handle to the set list, which records
    // the form before the drag as a step of its own: the first Undo takes
    // the drag back, the second the form.
    void HandOverDrag(unsigned int handle);
    // The current form as it is being placed; empty once it is placed.
    bool IsPlacing() const { return _placing && _placing == _currentForm; }
    // Takes a form that is being placed out of the document, with the
    // records of its creation.
    void AbandonPlacing(const FormPtr& form);

    FormPtr _currentForm;

private:
    // The form is one of the current subset's.
    static bool prv_IsInDocument(const FormPtr& form);
    bool prv_IsLatestUndo(const UndoAction* action) const;

    bool _drawing;
    // The form being placed and the record of its creation.
    FormPtr _placing;
    UAPasteForms* _creation = nullptr;
    // The last Slide Order record, joined by the moves that follow it.
    UndoAction* _slideRecord = nullptr;
    int _slidePosition = 0;
    int _slideCount = 0;
};
