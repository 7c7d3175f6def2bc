/*
 * Builds one change-form action for each non-null form, so the count can be below the pod's size.
 */
#include "undo/UAChangeForms.h"

#include "forms/FormPod.h"
#include "undo/UAChangeForm.h"

UAChangeForms::UAChangeForms(const FormPod& pod)
{
    for (int i = 0; i < pod.Size(); ++i)
        if (const FormPtr form = pod.GetForm(i))
            _changes.AddUndo(std::make_unique<UAChangeForm>(form));
}
