#include "undo/UADrillTextCtrl.h"

#include <wx/log.h>

#include "core/DrillTime.h"
#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/Subset.h"

namespace
{
Subset* TextBoxPage(int set, int subset)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    return sets.IsValidSubset(set, subset) ? sets.GetSubset(set, subset) : nullptr;
}
} // namespace

UADrillTextCtrl::UADrillTextCtrl(const DrillTextCtrlObj& textBox, int set, int subset, bool structural, bool absent)
    : _textBox(textBox), _set(set), _subset(subset), _structural(structural), _absent(absent)
{
    prv_Capture(textBox);
}

UADrillTextCtrl::UADrillTextCtrl(const DrillTextCtrlObj& textBox, const DrillTime& time, bool structural,
                                 bool absent)
    : UADrillTextCtrl(textBox, time.set, time.subset, structural, absent)
{
}

// Assignment keeps the text as it stands (the control's value), so that a
// box whose control has gone meanwhile still comes back with it.
void UADrillTextCtrl::prv_Capture(const DrillTextCtrlObj& textBox)
{
    _textBox = textBox;
}

void UADrillTextCtrl::HandleUndo()
{
    if (_structural)
        prv_AddOrDelete();
    else
        prv_SwapSettings();
}

void UADrillTextCtrl::prv_AddOrDelete()
{
    Subset* page = TextBoxPage(_set, _subset);
    if (!page)
        return;
    if (_absent)
        page->AddTextCtrl(_textBox);
    else
    {
        // The box leaves as it is now, edits since the last call included.
        if (const DrillTextCtrlObj* live = page->GetTextCtrl(_textBox.GetId()))
            prv_Capture(*live);
        if (wxTextCtrl* control = _textBox.GetTextControl())
            control->Hide();
        page->DeleteTextCtrl(_textBox.GetId());
    }
    _absent = !_absent;
}

// The live box keeps its text: only the settings change hands.
void UADrillTextCtrl::prv_SwapSettings()
{
    Subset* page = TextBoxPage(_set, _subset);
    DrillTextCtrlObj* live = page ? page->GetTextCtrl(_textBox.GetId()) : nullptr;
    if (!live)
    {
        wxLogError("UADrillTextCtrl::HandleUndo: TextCtrl doesn't exist at set=%i, subset=%i, id=%i", _set,
                   _subset, _textBox.GetId());
        return;
    }
    const DrillTextCtrlObj held(*live);
    live->CopyFrom(_textBox, false);
    _textBox.CopyFrom(held, false);
    SeamSlot<ViewRefresh>::Get().PageContentChanged("UADrillTextCtrl::HandleUndo");
}
