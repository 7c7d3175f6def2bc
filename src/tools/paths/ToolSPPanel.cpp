/*
 * Builds the panel for editing the current set and subset, and carries values both ways between
 * its controls and ToolSetProperties. The constructor creates the controls, lays them out and then
 * attaches handlers to them. A handler passes its control's value to the tool, and many then call
 * UpdateToolDisplay, which fetches a fresh SetPropertiesDisplay and writes it over the controls.
 * The panel stores no drill values itself, so what it shows is only as recent as the last refresh.
 */
#include "tools/paths/ToolSPPanel.h"

#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolSetProperties.h"
#include "undo/EditStep.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

// prv_Build has to run before prv_Bind, since the handlers are attached through control pointers
// that are null until then. The controls hold only starting values at this point;
// ToolSetProperties::CreateToolPanel makes the first refresh once the panel exists.
ToolSPPanel::ToolSPPanel(wxWindow* parent, ToolSetProperties* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolSPPanel");
    SetTool(tool);
    prv_Build();
    LayoutSections();
    prv_Bind();
}

// Appends to section 0's sizer, so CreateSection0 must have run, and the caption stands above
// whichever control is added next.
void ToolSPPanel::prv_Label(const wxString& caption)
{
    GetSectionSizer(0)->Add(new myStaticText(this, wxID_ANY, caption), 0, wxALL, 2);
}

void ToolSPPanel::prv_Build()
{
    CreateSection0(_("Set "));
    wxBoxSizer* sizer = GetSectionSizer(0);
    auto* current = new wxBoxSizer(wxHORIZONTAL);
    current->Add(new myStaticText(this, wxID_ANY, _("Current Set:")), 0, wxRIGHT, 4);
    _setLabel = new myStaticText(this, wxID_ANY, "x");
    current->Add(_setLabel);
    sizer->Add(current, 0, wxALL, 2);
    auto* arrows = new wxBoxSizer(wxHORIZONTAL);
    _previous = new myPropertiesButtonHalf(this, wxID_ANY, "<-");
    _next = new myPropertiesButtonHalf(this, wxID_ANY, "->");
    arrows->Add(_previous);
    arrows->Add(_next);
    sizer->Add(arrows, 0, wxALL, 2);
    prv_Label(_("Rehearsal Mark Starting Letter:"));
    wxArrayString letters;
    // The entries run in alphabetical order, so an index is the distance from 'A': 'C' sits at
    // index 2. Both the choice handler and the tool's Refresh rely on this.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.Add(wxString(letter));
    _startingLetter = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1), letters);
    sizer->Add(_startingLetter, 0, wxALL, 2);
    _rehearsalMark = new mySkinCheckBox(this, wxID_ANY, _("Rehearsal Mark: "));
    sizer->Add(_rehearsalMark, 0, wxALL, 2);
    prv_Label(_("Override:"));
    _override = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(132, 20));
    sizer->Add(_override, 0, wxALL, 2);
    prv_Label(_("Measures:"));
    _measures = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(132, 20));
    sizer->Add(_measures, 0, wxALL, 2);
    prv_Label(_("Halt:") + "\n" + _("Enable this option to") + "\n" + _("keep this subset from printing."));
    _halt = new mySkinCheckBox(this, wxID_ANY, _("Halt"));
    sizer->Add(_halt, 0, wxALL, 2);
    prv_Label(_("Counts:"));
    _counts = new mySpinCtrl(this, kCounts, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS, 1, 400, 1);
    sizer->Add(_counts, 0, wxALL, 2);
    prv_Label(_("Tempo:"));
    _tempo = new mySpinCtrl(this, kTempo, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS,
                            ToolSetProperties::kMinTempo, ToolSetProperties::kMaxTypedTempo, 120);
    sizer->Add(_tempo, 0, wxALL, 2);
    prv_Label(_("Set Type:"));
    // wxRB_GROUP opens a radio group, and the Subset button created next without that flag joins
    // it. Keep the two creations in this order with no other radio button between them.
    _setType = new mySkinRadioButton(this, wxID_ANY, _("Set "), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _subsetType = new mySkinRadioButton(this, wxID_ANY, _("Subset"));
    _setType->SetValue(true);
    sizer->Add(_setType, 0, wxALL, 1);
    sizer->Add(_subsetType, 0, wxALL, 1);
    prv_Label(_("Primary Focus:"));
    // Created empty, because the names depend on the current subset; UpdateToolDisplay fills both
    // focus lists at each refresh.
    _focus1 = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(_focus1, 0, wxALL, 2);
    prv_Label(_("Secondary Focus:"));
    _focus2 = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(_focus2, 0, wxALL, 2);
    prv_Label(_("Notes:"));
    _notes = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(132, 200),
                            wxTE_MULTILINE | wxTE_WORDWRAP);
    sizer->Add(_notes, 0, wxALL, 2);
    // Its click travels up to the main window's Delete Set command.
    sizer->Add(new myPropertiesButton(this, kDeleteSet, _("Delete Set")), 0, wxALL, 2);
}

// Rereads the controls from the tool before calling FinishEdit for the drawing. Only the starting
// letter handler uses it.
void ToolSPPanel::prv_AfterEdit()
{
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolSPPanel::prv_Bind()
{
    _previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { _tool->GoToPreviousSubset(); });
    _next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { _tool->GoToNextSubset(); });
    _startingLetter->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // Reverses the index that Refresh computes: 'A' + 2 gives 'C'.
        _tool->SetStartingLetter(static_cast<char>('A' + _startingLetter->GetSelection()));
        prv_AfterEdit();
    });
    // The mark decides both the checkbox caption and whether Override is enabled, hence the
    // refresh after it.
    _rehearsalMark->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        _tool->SetRehearsalMark(_rehearsalMark->GetValue());
        UpdateToolDisplay();
    });
    // Runs at each change of the text. The refresh writes the field again, which must go through
    // ChangeValue: SetValue would send wxEVT_TEXT and enter this handler from within itself.
    _override->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        _tool->SetOverride(_override->GetValue());
        UpdateToolDisplay();
    });
    _measures->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { _tool->SetMeasures(_measures->GetValue()); });
    _halt->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        _tool->SetHalt(_halt->GetValue());
        UpdateToolDisplay();
    });
    _counts->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
        _tool->SetCounts(_counts->GetValue());
        UpdateToolDisplay();
    });
    _tempo->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
        _tool->SetTempo(_tempo->GetValue());
        UpdateToolDisplay();
    });
    _setType->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        // Only the button that ends up selected converts anything. The refresh follows even when
        // the tool declines, so the pair returns to the real state.
        if (_setType->GetValue())
            _tool->MakeSet();
        UpdateToolDisplay();
    });
    _subsetType->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        if (_subsetType->GetValue())
            _tool->MakeSubset();
        UpdateToolDisplay();
    });
    _focus1->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { _tool->SetFocus(1, _focus1->GetStringSelection()); });
    _focus2->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { _tool->SetFocus(2, _focus2->GetStringSelection()); });
    _notes->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { _tool->SetNotes(_notes->GetValue()); });
}

void ToolSPPanel::UpdateToolDisplay()
{
    const SetPropertiesDisplay d = _tool->Refresh();
    _setLabel->SetLabel(d.setLabel);
    _previous->Enable(d.previous);
    _next->Enable(d.next);
    _counts->Enable(d.countsEnabled);
    _tempo->Enable(d.tempoEnabled);
    // Both spins hang on the counts flag. On a subset before the last set, the tempo spin is
    // therefore disabled but still shows its set's tempo.
    if (d.countsEnabled)
    {
        _counts->SetValue(d.counts);
        _tempo->SetValue(d.tempo);
    }
    _startingLetter->SetSelection(d.startingLetter);
    _rehearsalMark->SetValue(d.rehearsalMark);
    _rehearsalMark->SetLabel(d.rehearsalCaption);
    _override->Enable(d.overrideEnabled);
    _override->ChangeValue(d.overrideText);
    _measures->ChangeValue(d.measures);
    _measures->Enable(true);
    _halt->Enable(d.haltEnabled);
    _halt->SetValue(d.halt);
    _setType->Enable(true);
    _subsetType->Enable(true);
    (d.isSubset ? _subsetType : _setType)->SetValue(true);
    // False at the start of set 1 and of the last set, the two cases MakeSubset refuses.
    _setType->EnableButton(d.setTypeEnabled);
    _subsetType->EnableButton(d.setTypeEnabled);
    _notes->ChangeValue(d.notes);
    // ChangeValue replaces the whole text, so the caret is placed after it explicitly.
    _notes->SetInsertionPointEnd();
    for (wxChoice* choice : {_focus1, _focus2})
    {
        // The old selection is cleared first because SetStringSelection changes nothing when the
        // name is missing. A stored focus that is no longer in the list thus leaves the choice
        // blank.
        choice->Set(d.focusChoices);
        choice->SetSelection(wxNOT_FOUND);
    }
    _focus1->SetStringSelection(d.focus1);
    _focus2->SetStringSelection(d.focus2);
    Refresh(false);
}
