/*
 * Keeps at most one selected text box and turns presses, drags and releases into new, moved or
 * resized boxes. The selection is a set, a subset and a box id; HasSelection looks the pointer up
 * from them again, so methods call it before they use _selectedTextCtrl. For a new box,
 * BeginNewTextBox stores the press, OnMouseUp builds the box and AddTextBox stores it. For a drag,
 * SetCurrentSelection takes the handle, OnMouseMotion applies it and OnMouseUp ends it. Undo is
 * recorded before an edit or a deletion but after an addition, since RecordUndo works from the
 * selected box.
 */
#include "tools/print/ToolPrintTxtCtrl.h"

#include "app/UserPrompts.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "print/DrillPanel.h"
#include "print/DrillPanelGOFunction.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/framework/ToolFactory.h"
#include "tools/print/PrintToolHost.h"
#include "tools/print/ToolPTPanel.h"
#include "undo/UADrillTextCtrl.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UndoSingleton.h"

#include <wx/log.h>
#include <wx/textctrl.h>

#include <boost/make_shared.hpp>

#include <algorithm>

namespace
{
ToolRegistration textBoxRegistration(ToolPrintTxtCtrl::kToolId, [](const ToolCreation&) {
    return std::make_unique<ToolPrintTxtCtrl>(SeamSlot<PrintToolHost>::Get().GetDrillPanel());
});

// The font of a box made before any style was chosen: 12 pixels, roman.
wxFont DefaultTextBoxFont()
{
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_ROMAN));
    // A width of 0 lets the font's width follow from its height.
    font.SetPixelSize(wxSize(0, 12));
    return font;
}
} // namespace

ToolPrintTxtCtrl::ToolPrintTxtCtrl(DrillPanel* page) : Tool(false), _drillPanel(page)
{
    if (DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
        range->SetUnordered(false);
}

ToolPrintTxtCtrl::~ToolPrintTxtCtrl()
{
    wxLogStatus("ToolPrintTxtCtrl::~ToolPrintTxtCtrl() SetFocus()");
    prv_FocusPage();
    if (DrillTimeRange* range = SeamSlot<PrintToolHost>::Get().GetMultiRange())
        range->SetUnordered(true);
    // HasSelection looks the box up afresh, so a box that has gone since the last call is not
    // touched through an old pointer.
    if (HasSelection())
        if (wxTextCtrl* control = _selectedTextCtrl->GetTextControl())
            control->Hide();
}

ToolPanel* ToolPrintTxtCtrl::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolPTPanel(parent);
    _panel = panel;
    panel->SetTool(this);
    UpdateToolDisplay();
    return panel;
}

DrillSetListSingleton* ToolPrintTxtCtrl::prv_Sets() const
{
    return &GetDrillSetList();
}

void ToolPrintTxtCtrl::prv_FocusPage()
{
    if (_drillPanel)
        _drillPanel->SetFocus();
}

// Not a plain query: it refreshes _selectedTextCtrl and may end the selection. An id of 0 stands
// for none. If box 7 was selected and its page no longer has it, the lookup gives null, the id
// drops to 0, and later calls stop before the lookup.
bool ToolPrintTxtCtrl::HasSelection()
{
    DrillSetListSingleton& sets = *prv_Sets();
    _selectedTextCtrl = nullptr;
    if (_selectedId != 0 && sets.IsValidSubset(_selectedSet, _selectedSubset))
        _selectedTextCtrl = sets.GetSubset(_selectedSet, _selectedSubset)->GetTextCtrl(_selectedId);
    if (!_selectedTextCtrl)
        _selectedId = 0;
    return _selectedTextCtrl != nullptr;
}

DrillTextCtrlObj* ToolPrintTxtCtrl::GetSelection()
{
    return HasSelection() ? _selectedTextCtrl : nullptr;
}

void ToolPrintTxtCtrl::KeepSelectionOnCurrentPage()
{
    int subset = 0;
    const int set = prv_Sets()->GetCurrentSet(&subset);
    if (HasSelection() && (set != _selectedSet || subset != _selectedSubset))
    {
        // Also hides the old box's text control, ends placing and updates the tool display.
        SetCurrentSelection(nullptr, 0);
        _dragging = false;
    }
}

// Selects a box on the current page, or nothing when box is null. Part 0 opens the box for typing;
// another part is the grabbed handle and starts a drag. Either way placing ends, so a caller that
// wants to place must set _placing afterwards.
void ToolPrintTxtCtrl::SetCurrentSelection(DrillTextCtrlObj* box, int part)
{
    // The old box is handled first, while the stored id, set and subset still describe it.
    if (HasSelection())
        if (wxTextCtrl* control = _selectedTextCtrl->GetTextControl())
            control->Hide();
    _selectedTextCtrl = box;
    _selectedSet = prv_Sets()->GetCurrentSet(&_selectedSubset);
    if (box)
    {
        // Set before RecordUndo below, which finds the box through HasSelection and would record
        // nothing with the old id cleared.
        _selectedId = box->GetId();
        if (part == 0)
        {
            // A box read from a file has no control until it is typed in.
            if (!box->GetTextControl())
            {
                box->CreateControl(_drillPanel);
                box->SetControlText();
            }
            if (wxTextCtrl* control = box->GetTextControl())
            {
                control->Show();
                wxLogStatus("ToolPrintTxtCtrl::SetCurrentSelection SetFocus()");
                control->SetFocus();
            }
        }
        else
        {
            // Recorded once at the grab, so the whole drag is undone in one step and OnMouseMotion
            // need not record.
            RecordUndo(false, false);
            _hits.assign(1, part);
            _dragging = true;
        }
    }
    else
    {
        _selectedId = 0;
        _hits.assign(1, part);
        _dragging = false;
    }
    _placing = false;
    UpdateToolDisplay();
}

void ToolPrintTxtCtrl::BeginNewTextBox(const wxPoint& window, const VECTOR3& page)
{
    if (_drillPanel)
        _drillPanel->GetGroups().AddToObjectGroup(
            boost::make_shared<DrillPanelGOFunction>(&DrillPanel::DrawSelectionSquare, "DrawSelectionSquare"),
            "DrillPanel");
    // Only the press is stored here; OnMouseUp makes the box from this point and the release
    // point.
    _pressPoint = window;
    _pressPagePos = page;
}

void ToolPrintTxtCtrl::OnMouseMotion(const VECTOR3& page)
{
    if (!HasSelection() || !_dragging || _hits.empty())
        return;
    DrillTextCtrlObj& box = *_selectedTextCtrl;
    const int handle = _hits.front();
    WidgetExpand& corners = box.GetExpandWidget();
    if (handle == WidgetRotate::kNameCentre || handle == WidgetRotate::kNameHandle)
    {
        // The rotate widget works on pointers to points, so the corners are taken out into locals,
        // dragged, and written back below. Without the write-back the box would not follow.
        VECTOR3 second = corners.GetMin();
        VECTOR3 first = corners.GetMax();
        const std::vector<VECTOR3*> points = {&second, &first};
        box.GetRotateWidget().Drag(page, handle, &points);
        corners.SetMin(second.x, second.y);
        corners.SetMax(first.x, first.y);
    }
    else
    {
        corners.Drag(page, handle, nullptr, false);
        // Sizing shifts the middle of the box, so the rotation centre is worked out again after
        // each step.
        box.RecalculateRotateCenter();
    }
}

void ToolPrintTxtCtrl::OnMouseUp(const wxPoint& window, const VECTOR3& page)
{
    if (_placing)
    {
        _placing = false;
        DrillTextCtrlObj box(true);
        // The first box made without a stored style gets the default font and becomes the style
        // itself, so later boxes copy from it.
        if (_drillPanel && _drillPanel->HasNewTextBoxStyle())
            box.CopyFrom(_drillPanel->GetNewTextBoxStyle(), false);
        else
        {
            box.SetFont(DefaultTextBoxFont());
            // The 12 here is the pixel height set in DefaultTextBoxFont; the two must change
            // together.
            box.SetFontFieldSize(_drillPanel ? _drillPanel->PageDistanceToField(12.0f) : 0.0f);
            if (_drillPanel)
                _drillPanel->SetNewTextBoxStyle(box);
        }
        // The drag may run in any direction, so the smaller coordinate is the left or top edge,
        // and the 1 counts both end pixels. A press at x 10 and a release at x 4 give left 4 and
        // width 10 - 4 + 1 = 7.
        const int left = std::min(_pressPoint.x, window.x);
        const int top = std::min(_pressPoint.y, window.y);
        box.SetRect(wxRect(left, top, std::max(_pressPoint.x, window.x) - left + 1,
                           std::max(_pressPoint.y, window.y) - top + 1));
        const float x1 = std::min(page.x, _pressPagePos.x), x2 = std::max(page.x, _pressPagePos.x);
        const float y1 = std::min(page.y, _pressPagePos.y), y2 = std::max(page.y, _pressPagePos.y);
        // The max corner takes the smaller x with the larger y, and the min corner the reverse. A
        // press at (3, 5) and a release at (1, 8) give max (1, 8) and min (3, 5).
        box.GetExpandWidget().SetMax(x1, y2);
        box.GetExpandWidget().SetMin(x2, y1);
        box.RecalculateRotateCenter();
        AddTextBox(box, false, std::nullopt, true);
    }
    else if (_dragging)
    {
        _dragging = false;
        if (HasSelection())
        {
            _selectedTextCtrl->GetExpandWidget().Normalize();
            if (_drillPanel)
                _drillPanel->PlaceTextBoxControls();
        }
    }
    wxLogStatus("ToolPrintTxtCtrl::OnMouseUp SetFocus()");
    prv_FocusPage();
}

// Does nothing without a selection. The step is filed under the current page, not the stored set
// and subset, so the selected box should be on the current page when this is called.
void ToolPrintTxtCtrl::RecordUndo(bool addOrRemove, bool restoreOnUndo)
{
    if (!HasSelection())
        return;
    int subset = 0;
    const int set = prv_Sets()->GetCurrentSet(&subset);
    GetUndoSingleton()->AddUndo(
        std::make_unique<UADrillTextCtrl>(*_selectedTextCtrl, set, subset, addOrRemove, restoreOnUndo));
}

// Returns null when the page does not exist. With selectAndRecord, `where` must be the current
// page, because SetCurrentSelection and RecordUndo both work on that one.
DrillTextCtrlObj* ToolPrintTxtCtrl::AddTextBox(const DrillTextCtrlObj& box, bool withText, std::optional<DrillTime> where,
                                               bool selectAndRecord)
{
    DrillSetListSingleton& sets = *prv_Sets();
    if (!where)
        where = sets.GetCurrentDrillTime();
    if (!sets.IsValidSubset(where->set, where->subset))
        return nullptr;
    DrillTextCtrlObj& stored = sets.GetSubset(*where)->AddTextCtrl(box);
    // A box gets its control when it is typed in: pasting onto every page
    // makes no hidden control per page.
    if (selectAndRecord && !stored.GetTextControl())
    {
        stored.CreateControl(_drillPanel);
        if (wxTextCtrl* control = stored.GetTextControl())
        {
            wxTextAttr style;
            style.SetFont(stored.GetFont(), wxTEXT_ATTR_FONT);
            control->SetDefaultStyle(style);
        }
    }
    if (withText)
        stored.SetControlText();
    if (selectAndRecord)
    {
        // Selection comes first, as RecordUndo records the selected box. The flags (true, false)
        // make undo take the new box away.
        SetCurrentSelection(&stored, 0);
        RecordUndo(true, false);
    }
    return &stored;
}

// ---- commands

void ToolPrintTxtCtrl::NewTextBox()
{
    // A box still selected would be deselected by the next press, which
    // ends placing: the new box would never come.
    if (HasSelection())
        SetCurrentSelection(nullptr, 0);
    // Set after the deselection, because SetCurrentSelection clears _placing.
    if (!_placing)
        _placing = true;
}

void ToolPrintTxtCtrl::ConfirmUserText()
{
    wxLogStatus("ToolPTPanel::OnButtonConfirmUserText SetFocus()");
    // The focus leaves the text control before the deselection hides it.
    prv_FocusPage();
    if (HasSelection())
        SetCurrentSelection(nullptr, 0);
}

bool ToolPrintTxtCtrl::ChooseFont()
{
    if (!HasSelection())
        return false;
    wxFont chosen;
    // A cancelled prompt or an unusable font returns before anything is recorded or changed.
    if (!SeamSlot<UserPrompts>::Get().ChooseFont(_selectedTextCtrl->GetFont(), chosen) || !chosen.IsOk())
        return false;
    RecordUndo(false, false);
    // Bound after RecordUndo, which looks the selected box up again.
    DrillTextCtrlObj& box = *_selectedTextCtrl;
    box.SetFont(chosen);
    if (_drillPanel)
        box.SetFontFieldSize(_drillPanel->PageDistanceToField(static_cast<float>(chosen.GetPixelSize().y)));
    if (wxTextCtrl* control = box.GetTextControl())
    {
        // The whole text takes the new font.
        const wxString text = control->GetValue();
        // ChangeValue, unlike SetValue, sends no text event, so emptying and refilling the control
        // does not look like typing.
        control->ChangeValue(wxString());
        wxTextAttr style = control->GetDefaultStyle();
        style.SetFont(chosen, wxTEXT_ATTR_FONT);
        control->SetDefaultStyle(style);
        control->SetFont(chosen);
        control->ChangeValue(text);
    }
    if (_drillPanel)
        _drillPanel->SetNewTextBoxStyle(box);
    return true;
}

bool ToolPrintTxtCtrl::DeleteSelection()
{
    if (!HasSelection())
        return false;
    // Needs the box still selected and still on its page; (true, true) makes undo add it again.
    RecordUndo(true, true);
    Subset* page = prv_Sets()->GetSubset(prv_Sets()->GetCurrentDrillTime());
    // The id is saved because the deselection on the next line clears both the stored id and the
    // pointer.
    const int id = _selectedTextCtrl->GetId();
    SetCurrentSelection(nullptr, 0);
    if (!page || !page->DeleteTextCtrl(id))
    {
        wxLogWarning("ToolPTPanel::OnButtonDelete: Could not delete textCtrl");
        return false;
    }
    if (_drillPanel)
        _drillPanel->Refresh(true);
    UpdateToolDisplay();
    return true;
}

void ToolPrintTxtCtrl::CopySelection()
{
    if (!HasSelection() || !_drillPanel)
        return;
    // The page goes along with the settings, so that PasteToAllPages can pass over the page the
    // box was copied from.
    _drillPanel->CopyTextBoxSettings(*_selectedTextCtrl, prv_Sets()->GetCurrentDrillTime());
    UpdateToolDisplay();
}

void ToolPrintTxtCtrl::PasteNew(bool withText)
{
    if (!_drillPanel || !_drillPanel->HasCopiedTextBox())
        return;
    DrillTextCtrlObj box(true);
    box.CopyFrom(_drillPanel->GetCopiedTextBox(), withText);
    SetCurrentSelection(nullptr, 0);
    // Goes to the current page and is selected and recorded there as a step of its own.
    AddTextBox(box, withText, std::nullopt, true);
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}

void ToolPrintTxtCtrl::PasteToAllPages(bool withText)
{
    if (!_drillPanel || !_drillPanel->HasCopiedTextBox())
        return;
    SetCurrentSelection(nullptr, 0);
    auto group = std::make_unique<UAMultipleUndos>();
    DrillSetListSingleton& sets = *prv_Sets();
    const int subsets = sets.GetTotalSubsets();
    DrillTime page(1, 0, 0);
    // Walks the subsets from set 1, subset 0. AdvanceToNextSubset stands outside the test, so the
    // walk also moves past the page that is skipped.
    for (int i = 0; i < subsets; ++i)
    {
        if (page != _drillPanel->GetCopiedTextBoxPage())
        {
            DrillTextCtrlObj box(true);
            box.CopyFrom(_drillPanel->GetCopiedTextBox(), withText);
            // AddTextBox is told not to select or record, so each page's action is made here and
            // joins the group: one undo takes all the pasted boxes away.
            if (DrillTextCtrlObj* stored = AddTextBox(box, withText, page, false))
                group->AddUndo(std::make_unique<UADrillTextCtrl>(*stored, page, true, false));
        }
        sets.AdvanceToNextSubset(page);
    }
    GetUndoSingleton()->AddUndo(std::move(group));
    SeamSlot<PrintToolHost>::Get().UpdateDisplay();
}
