/*
 * Builds the "Selection Order" panel and keeps it in step with the performer selection. The panel
 * holds no order of its own: each click runs an edit on the tool, and when the edit reports
 * success the list is filled again from the selection and the drawing is refreshed. Picking a row
 * only refills the list, which brings the row buttons up to date.
 */
#include "tools/forms/ToolOPanel.h"

#include "app/SrdTextCtrl.h"
#include "performers/GroupableObject.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/forms/ToolOrdering.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/myStaticText.h"
#include "undo/EditStep.h"

#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace
{
constexpr int kOrderBorder = 5;
} // namespace

// Makes a button of the given class and appends it to the section. The click handler keeps its own
// copy of the edit, because it runs long after this call has returned. An edit that returns false
// leaves panel and drawing untouched.
template <class Button>
Button* ToolOPanel::prv_AddEditButton(wxSizer& sizer, const wxString& label, std::function<bool()> edit)
{
    auto* button = new Button(this, wxID_ANY, label);
    button->Bind(wxEVT_BUTTON, [this, edit](wxCommandEvent&) {
        if (edit())
            prv_AfterEdit();
    });
    sizer.Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, kOrderBorder);
    return button;
}

ToolOPanel::ToolOPanel(wxWindow* parent, ToolOrdering* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolOPanel");
    SetTool(tool);
    CreateSection0(_("Selection Order"));
    wxBoxSizer& section = *GetSectionSizer(0);
    const auto addLabel = [&](const wxString& text) {
        section.Add(new myStaticText(this, wxID_ANY, text), 0, wxLEFT | wxTOP, kOrderBorder);
    };
    addLabel(_("Group Name:"));
    _groupName = new SrdTextCtrl(this, wxID_ANY, _("if any"), wxDefaultPosition, wxSize(112, -1), wxTE_READONLY);
    section.Add(_groupName, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, kOrderBorder);
    addLabel(_("Current Selection:"));
    _list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(122, 120), 0, nullptr, wxLB_SINGLE,
                          wxDefaultValidator, "listBox");
    section.Add(_list, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, kOrderBorder);
    addLabel(_("Sort and Edit Order:"));
    _moveUp = prv_AddEditButton<myPropertiesButtonHalf>(section, _("Move Up"),
                                                        [this] { return _tool->MoveUp(_list->GetSelection()); });
    _moveDown = prv_AddEditButton<myPropertiesButtonHalf>(section, _("Move Down"),
                                                          [this] { return _tool->MoveDown(_list->GetSelection()); });
    // Clearing the row after a removal leaves the refresh no name to look for, so the row buttons
    // stay disabled until another row is picked.
    _remove = prv_AddEditButton<myPropertiesButtonHalf>(section, _("Remove"), [this] {
        const bool removed = _tool->Remove(_list->GetSelection());
        if (removed)
            _list->SetSelection(wxNOT_FOUND);
        return removed;
    });
    // The table's order is both the order on screen and the order in which GetOrderButtons returns
    // the buttons.
    const std::pair<wxString, std::function<bool()>> orders[] = {
        {_("Sort by Form"), [this] { return _tool->SortByForm(); }},
        {_("Sort Horizontal"), [this] { return _tool->SortHorizontal(); }},
        {_("Sort Vertical"), [this] { return _tool->SortVertical(); }},
        {_("Reverse Order"), [this] { return _tool->Reverse(); }},
        {_("A-B Straight"), [this] { return _tool->OrderABStraight(); }},
        {_("A-B Loop"), [this] { return _tool->OrderABLoop(); }},
    };
    for (const auto& [label, edit] : orders)
        _orderButtons.push_back(prv_AddEditButton<myPropertiesButton>(section, label, edit));
    addLabel(_("Slide Order:"));
    _slider = new mySkinSliderHorz(this, wxID_ANY, 0, 100, wxDefaultPosition, wxSize(130, 18), 0, "wxSkinSlider");
    section.Add(_slider, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, kOrderBorder);
    _list->Bind(wxEVT_LISTBOX, &ToolOPanel::OnListSelection, this);
    _slider->Bind(wxEVT_SLIDER, &ToolOPanel::OnSlider, this);
    LayoutSections();
    Layout();
    // The first fill comes last because it uses the text field, the list, the slider and every
    // button created above.
    UpdateToolDisplay();
}

// The child controls are destroyed later, by the base window, so their handlers are taken off
// while this object is still whole.
ToolOPanel::~ToolOPanel()
{
    _list->Unbind(wxEVT_LISTBOX, &ToolOPanel::OnListSelection, this);
    _slider->Unbind(wxEVT_SLIDER, &ToolOPanel::OnSlider, this);
}

// Refills the panel from the selection. The picked row is followed by name, not by index, so the
// highlight travels with the performer: with B picked in A, B, C, an order of B, A, C finds B
// again in row 0 and disables Move Up.
void ToolOPanel::UpdateToolDisplay()
{
    const PerformerGroup* selection = ToolOrdering::Selection();
    _groupName->ChangeValue(wxString::FromUTF8(PerformerListSingleton::GetInstance()->GetSelectedGroupName()));
    for (myPropertiesButton* button : _orderButtons)
        button->Enable(selection != nullptr);
    // Read before Clear, which drops the picked row along with the items.
    const wxString remembered = _list->GetStringSelection();
    _list->Clear();
    bool rowButtons = false;
    if (selection)
    {
        // The slider runs from 0 to the number of selected performers. A value beyond a shrunken
        // selection, such as 8 when 5 remain, goes back to 0.
        _slider->SetMax(selection->GetCount());
        if (_slider->GetValue() > selection->GetCount())
            _slider->SetValue(0);
        for (int i = 0; i < selection->GetCount(); ++i)
            if (const auto member = selection->GetObjectAt(i))
                _list->Append(wxString::FromUTF8(member->GetName()));
        rowButtons = !remembered.empty() && _list->SetStringSelection(remembered);
    }
    // Without a picked row this is -1, which would pass the Move Down test for a filled list, so
    // rowButtons guards that test too. The unsigned count is cast before subtracting, or an empty
    // list would wrap to a huge number.
    const int row = _list->GetSelection();
    _moveUp->Enable(rowButtons && row > 0);
    _moveDown->Enable(rowButtons && row < static_cast<int>(_list->GetCount()) - 1);
    _remove->Enable(rowButtons);
    Refresh(false);
    Update();
}

void ToolOPanel::prv_AfterEdit()
{
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolOPanel::OnListSelection(wxCommandEvent&)
{
    UpdateToolDisplay();
}

// Slide returns false when the position is the one last applied, so repeated events for it cause
// no redraw.
void ToolOPanel::OnSlider(wxCommandEvent& event)
{
    if (_tool->Slide(event.GetInt()))
    {
        FinishEdit(Shown::Drawing);
        UpdateToolDisplay();
    }
}
