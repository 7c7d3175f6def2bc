/*
 * Combines three held actions, for the line, the arc and the performers, into one step that is
 * taken back if a later part refuses.
 */
#include "undo/UAConvertForm.h"

#include "forms/Form.h"
#include "forms/FormPod.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAPasteForms.h"

namespace
{
FormPod PodOf(const FormPtr& form)
{
    FormPod pod;
    pod.AddForm(form);
    return pod;
}
} // namespace

UAConvertForm::UAConvertForm(int set, int subset, const FormPtr& arc, const PerformerGroup& performers)
    : UndoAction("UAConvertForm"), _set(set), _subset(subset),
      _arc(std::make_unique<UAPasteForms>(set, subset, PodOf(arc), false)),
      _performers(std::make_unique<UAMovePerformer>(set, subset, performers))
{
}

// Defined here because the header only declares the held types, and unique_ptr needs them complete
// to delete them.
UAConvertForm::~UAConvertForm() = default;

void UAConvertForm::SetLine(const FormPtr& line, const PerformerGroup& performers)
{
    _line = std::make_unique<UAPasteForms>(_set, _subset, PodOf(line), true);
    _performers->SetNewDotData(performers);
}

void UAConvertForm::HandleUndo()
{
    // A refusal left from an earlier call would otherwise end this one after its first part.
    ClearRefused();
    if (_line)
    {
        HandleHeld(*_line);
        if (WasRefused())
            return;
    }
    HandleHeld(*_arc);
    if (WasRefused())
    {
        prv_TakeBack(_line.get());
        return;
    }
    HandleHeld(*_performers);
    if (WasRefused())
    {
        // The parts are taken back in reverse order, arc before line. Without SetLine there is no
        // line action, and prv_TakeBack skips the null.
        prv_TakeBack(_arc.get());
        prv_TakeBack(_line.get());
    }
}

// A later part refused: the parts already run change back, so the step
// applies whole or not at all.
void UAConvertForm::prv_TakeBack(UndoAction* done)
{
    if (done)
        done->HandleUndo();
}
