/*
 * Lays out the text box controls and forwards each button to the ToolPrintTxtCtrl given to
 * SetTool, doing nothing while there is none. UpdateToolDisplay decides what can be pressed from
 * two separate facts: whether the tool has a selection, and whether the drill panel holds a copied
 * text box. The buttons are connected by id in the event table, while the With Text check box has
 * no handler and is read at the moment of pasting.
 */
#include "tools/print/ToolPTPanel.h"

#include "print/DrillPanel.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"
#include "tools/print/ToolPrintTxtCtrl.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kTextBoxPanelBorder = 5;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolPTPanel, ToolPanel)
    EVT_BUTTON(ToolPTPanel::kNewTextBox, ToolPTPanel::OnButtonNewTextBox)
    EVT_BUTTON(ToolPTPanel::kConfirm, ToolPTPanel::OnButtonConfirmUserText)
    EVT_BUTTON(ToolPTPanel::kChooseFont, ToolPTPanel::OnButtonChooseFont)
    EVT_BUTTON(ToolPTPanel::kDelete, ToolPTPanel::OnButtonDelete)
    EVT_BUTTON(ToolPTPanel::kCopy, ToolPTPanel::OnButtonCopy)
    EVT_BUTTON(ToolPTPanel::kPasteNew, ToolPTPanel::OnButtonPasteNew)
    EVT_BUTTON(ToolPTPanel::kPasteToAllPages, ToolPTPanel::OnButtonPasteToAllPages)
wxEND_EVENT_TABLE()
// clang-format on

ToolPTPanel::ToolPTPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolPTPanel");
    // Creates the button, adds it to the section's sizer and returns it for its member. The
    // section must already exist, so CreateSection0 and CreateSection1 come before the first call.
    const auto button = [this](int section, int id, const wxString& text) {
        auto* made = new myPropertiesButton(this, id, text);
        GetSectionSizer(section)->Add(made, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kTextBoxPanelBorder);
        return made;
    };
    const auto label = [this](const wxString& text, int flags) {
        GetSectionSizer(1)->Add(new myStaticText(this, wxID_ANY, text), 0, flags, kTextBoxPanelBorder);
    };
    CreateSection0(_("Create + Edit"));
    CreateSection1(_("Settings"));
    _newTextBox = button(0, kNewTextBox, _("New Text Box"));
    _confirm = button(0, kConfirm, _("Confirm"));
    _confirm->SetHighlighted(true);
    _chooseFont = button(0, kChooseFont, _("Choose Font"));
    _delete = button(0, kDelete, _("Delete"));

    label(_("Copy Current Settings"), wxLEFT | wxTOP);
    label(_("(Size, Font, Location etc.):"), wxLEFT | wxBOTTOM);
    _copy = button(1, kCopy, _("Copy"));
    label(_("Include copied text"), wxLEFT | wxTOP);
    label(_("in pasted text boxes:"), wxLEFT);
    _withText = new mySkinCheckBox(this, kWithText, _("With Text"));
    // Pasting includes the copied text unless the user clears this box.
    _withText->SetValue(true);
    GetSectionSizer(1)->Add(_withText, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kTextBoxPanelBorder);
    label(_("Paste New Text Box:"), wxALL);
    _pasteNew = button(1, kPasteNew, _("Paste New"));
    label(_("Paste Text Box to All Pages:"), wxALL);
    _pasteToAllPages = button(1, kPasteToAllPages, _("Paste to All Pages"));
    LayoutSections();
}

void ToolPTPanel::SetTool(ToolPrintTxtCtrl* tool)
{
    _tool = tool;
    ToolPanel::SetTool(tool);
}

// Gives null for an id that is not one of the seven buttons, including kWithText, which belongs to
// a check box.
myPropertiesButton* ToolPTPanel::GetButton(int id) const
{
    switch (id)
    {
    case kNewTextBox:
        return _newTextBox;
    case kConfirm:
        return _confirm;
    case kChooseFont:
        return _chooseFont;
    case kDelete:
        return _delete;
    case kCopy:
        return _copy;
    case kPasteNew:
        return _pasteNew;
    case kPasteToAllPages:
        return _pasteToAllPages;
    default:
        return nullptr;
    }
}

void ToolPTPanel::UpdateToolDisplay()
{
    if (!_tool)
        return;
    wxWindowUpdateLocker freeze(this);
    // Comes before HasSelection because it can change the answer: the test must see the selection
    // as it stands for the current page.
    _tool->KeepSelectionOnCurrentPage();
    if (_tool->HasSelection())
    {
        EnableSection(0, true);
        EnableSection(1, true);
    }
    else
    {
        // Turns the whole section off and then New Text Box back on, since creating a box needs no
        // selection. The reverse order would leave it disabled. In the second section just Copy
        // depends on the selection.
        EnableSection(0, false);
        _newTextBox->Enable();
        _copy->Disable();
    }
    const DrillPanel* page = _tool->GetDrillPanel();
    // Without a drill panel nothing counts as copied, and the paste controls are disabled.
    const bool copied = page && page->HasCopiedTextBox();
    // Must follow the section calls, as enabling section 1 covers these controls too. With a
    // selection but nothing copied, Copy ends up enabled and these three disabled; with a copied
    // box but no selection it is the other way round.
    _withText->Enable(copied);
    _pasteNew->Enable(copied);
    _pasteToAllPages->Enable(copied);
}

void ToolPTPanel::OnButtonNewTextBox(wxCommandEvent&)
{
    if (_tool)
        _tool->NewTextBox();
}

void ToolPTPanel::OnButtonConfirmUserText(wxCommandEvent&)
{
    if (_tool)
        _tool->ConfirmUserText();
}

void ToolPTPanel::OnButtonChooseFont(wxCommandEvent&)
{
    if (_tool)
        _tool->ChooseFont();
}

void ToolPTPanel::OnButtonDelete(wxCommandEvent&)
{
    if (_tool)
        _tool->DeleteSelection();
}

void ToolPTPanel::OnButtonCopy(wxCommandEvent&)
{
    if (_tool)
        _tool->CopySelection();
}

void ToolPTPanel::OnButtonPasteNew(wxCommandEvent&)
{
    // The check box is read at each click, so the same copied box can be pasted once with its text
    // and once without.
    if (_tool)
        _tool->PasteNew(_withText->GetValue());
}

void ToolPTPanel::OnButtonPasteToAllPages(wxCommandEvent&)
{
    if (_tool)
        _tool->PasteToAllPages(_withText->GetValue());
}
