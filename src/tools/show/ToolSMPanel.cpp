/*
 * Builds the show manager's panel and ties its controls to the ShowManager held by the tool. User
 * input arrives through the event table by fixed id, or through the handlers bound in the
 * constructor; a handler passes the value or command to the manager and, where the result may
 * change other controls, calls UpdateToolDisplay. That method takes one ShowManagerDisplay from
 * the manager and writes it into the controls, so the panel keeps no show data beyond what the
 * controls display. The sections must be built before the first refresh, since the refresh uses
 * the control pointers without checking them.
 */
#include "tools/show/ToolSMPanel.h"

#include "app/SrdTextCtrl.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/show/ShowManager.h"
#include "tools/show/ToolShowManager.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kBorder = 5;
// Section numbers as passed to GetSectionSizer. They go with CreateSection0, CreateSection1 and
// CreateSection2, which the build methods call before they add anything to the section.
constexpr int kShow = 0;
constexpr int kOrder = 1;
constexpr int kProduction = 2;
const wxSize kTextSize(132, 20);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolSMPanel, ToolPanel)
    EVT_TEXT(ToolSMPanel::kShowTitle, ToolSMPanel::OnShowTitle)
    EVT_TEXT(ToolSMPanel::kPerformingUnit, ToolSMPanel::OnPerformingUnit)
    EVT_TEXT(ToolSMPanel::kNotes, ToolSMPanel::OnNotes)
    EVT_TEXT(ToolSMPanel::kProductionName, ToolSMPanel::OnSegmentName)
    EVT_TEXT(ToolSMPanel::kWriter, ToolSMPanel::OnWriter)
    EVT_BUTTON(ToolSMPanel::kLoadProduction, ToolSMPanel::OnLoadProduction)
    EVT_BUTTON(ToolSMPanel::kLoadMusic, ToolSMPanel::OnLoadMusic)
    EVT_BUTTON(ToolSMPanel::kClearMusic, ToolSMPanel::OnClearMusic)
    EVT_BUTTON(ToolSMPanel::kAddProduction, ToolSMPanel::OnAddProduction)
    EVT_BUTTON(ToolSMPanel::kAddExternal, ToolSMPanel::OnAddExternalProduction)
    EVT_BUTTON(ToolSMPanel::kPrefixProduction, ToolSMPanel::OnPrefixProduction)
    EVT_BUTTON(ToolSMPanel::kDeleteProduction, ToolSMPanel::OnDeleteProduction)
    EVT_BUTTON(ToolSMPanel::kUpdateFirstSet, ToolSMPanel::OnUpdateFirstSet)
    EVT_BUTTON(ToolSMPanel::kUpdateLastSet, ToolSMPanel::OnUpdateLastSet)
    EVT_BUTTON(ToolSMPanel::kFindSdr, ToolSMPanel::OnFindSdrFile)
    EVT_CLOSE(ToolSMPanel::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

ToolSMPanel::ToolSMPanel(wxWindow* parent, ToolShowManager* tool) : ToolPanel(parent, true, true)
{
    SetName("ToolSMPanel");
    // The tool is set before the first refresh, because the refresh gets its data through
    // GetTool() and returns at once without a tool.
    SetTool(tool);
    prv_BuildShowSection();
    prv_BuildOrderSection();
    prv_BuildProductionSection();
    LayoutSections();
    // Fills the controls once, before the handlers below are bound. It needs all three sections,
    // as it writes to controls of each.
    UpdateToolDisplay();
    // These controls are connected directly. The list, the move buttons and the ensemble buttons
    // are created with wxID_ANY, so they have no fixed id for the event table to name. Each Bind
    // here has its Unbind in the destructor; add or remove them in pairs.
    _startingSetSpin->Bind(wxEVT_SPINCTRL, &ToolSMPanel::OnStartingSet, this);
    _productionList->Bind(wxEVT_LISTBOX, &ToolSMPanel::OnSelectProduction, this);
    _moveUpButton->Bind(wxEVT_BUTTON, &ToolSMPanel::OnMoveUp, this);
    _moveDownButton->Bind(wxEVT_BUTTON, &ToolSMPanel::OnMoveDown, this);
    _loadEnsembleButton->Bind(wxEVT_BUTTON, &ToolSMPanel::OnButtonEnsembleLoad, this);
    _saveEnsembleButton->Bind(wxEVT_BUTTON, &ToolSMPanel::OnButtonEnsembleSave, this);
}

ToolSMPanel::~ToolSMPanel()
{
    // Unbind finds a handler by the same event, method and object that were given to Bind. The
    // controls still exist here, because the base window class destroys its children only after
    // this body has run.
    _startingSetSpin->Unbind(wxEVT_SPINCTRL, &ToolSMPanel::OnStartingSet, this);
    _productionList->Unbind(wxEVT_LISTBOX, &ToolSMPanel::OnSelectProduction, this);
    _moveUpButton->Unbind(wxEVT_BUTTON, &ToolSMPanel::OnMoveUp, this);
    _moveDownButton->Unbind(wxEVT_BUTTON, &ToolSMPanel::OnMoveDown, this);
    _loadEnsembleButton->Unbind(wxEVT_BUTTON, &ToolSMPanel::OnButtonEnsembleLoad, this);
    _saveEnsembleButton->Unbind(wxEVT_BUTTON, &ToolSMPanel::OnButtonEnsembleSave, this);
}

// The cast is unchecked: it relies on the constructor having set a ToolShowManager, and on the
// tool still being set when a handler runs. OnClose therefore tests GetTool() before it calls
// this.
ShowManager& ToolSMPanel::prv_Manager() const
{
    return static_cast<ToolShowManager*>(GetTool())->GetManager();
}

// ---------------------------------------------------------------- construction

myStaticText* ToolSMPanel::prv_Label(int section, const wxString& text, int borders)
{
    auto* label = new myStaticText(this, wxID_ANY, text);
    // The borders argument only picks the sides that get kBorder pixels: wxLEFT | wxTOP leaves 5
    // pixels to the left and above, and none elsewhere.
    GetSectionSizer(section)->Add(label, 0, borders, kBorder);
    return label;
}

void ToolSMPanel::prv_Centred(int section, wxWindow* window, int borders)
{
    // Alignment and border sides share the sizer's single flags argument, so callers pass sides
    // only and the centring is added here.
    GetSectionSizer(section)->Add(window, 0, wxALIGN_CENTER_HORIZONTAL | borders, kBorder);
}

SrdTextCtrl* ToolSMPanel::prv_Text(int section, int id, const wxString& tip, const wxSize& size, long style)
{
    // The field starts empty and gets its contents from prv_Show at a refresh. As its parent, the
    // panel owns the control, so callers keep the returned pointer but must not delete it.
    auto* text = new SrdTextCtrl(this, id, wxEmptyString, wxDefaultPosition, size, style, wxDefaultValidator, "text");
    // An empty tip means no tooltip; the notes field is made that way.
    if (!tip.empty())
        text->SetToolTip(tip);
    prv_Centred(section, text, wxALL);
    return text;
}

myPropertiesButton* ToolSMPanel::prv_Button(int section, int id, const wxString& label, const wxString& tip)
{
    auto* button = new myPropertiesButton(this, id, label, wxDefaultPosition, 0, "wxSkinButton");
    button->SetToolTip(tip);
    // Borders of neighbours add up in a sizer. With a border on top only, buttons added one after
    // another stand 5 pixels apart; wxALL would make it 10.
    prv_Centred(section, button, wxTOP);
    return button;
}

void ToolSMPanel::prv_Pair(int section, myPropertiesButtonHalf* left, myPropertiesButtonHalf* right)
{
    // Adding this sizer to the section's sizer hands over its ownership, so it is not deleted
    // here. The two buttons belong to the panel, not to the sizer.
    auto* pair = new wxBoxSizer(wxHORIZONTAL);
    pair->Add(left, 0, wxTOP | wxBOTTOM, kBorder);
    pair->Add(right, 0, wxTOP | wxBOTTOM, kBorder);
    GetSectionSizer(section)->Add(pair, 1, wxALIGN_CENTER_HORIZONTAL | wxTOP, kBorder);
}

// Controls take their place in the section in the order they are added, so each label is added
// just before the control it names. The find button is built by hand because prv_Button would give
// it a border on top only.
void ToolSMPanel::prv_BuildShowSection()
{
    CreateSection0(_("Show"));
    const int label = wxLEFT | wxTOP;
    _findSdrLabel = prv_Label(kShow, _("Find .Sdr File:"), label);
    _findSdrButton = new myPropertiesButton(this, kFindSdr, _("Find .Sdr"), wxDefaultPosition, 0, "wxSkinButton");
    _findSdrButton->SetToolTip(_("Find a new .Sdr file for this Show.") + "\n" +
                               _("This is useful if you have transferred drl files between computers ") + "\n" +
                               _("and need to link the drl file back with the corrisponding Sdr file."));
    prv_Centred(kShow, _findSdrButton, wxALL);
    _showTitleLabel = prv_Label(kShow, _("Show Title:"), label);
    _showTitleText = prv_Text(kShow, kShowTitle, _("Enter the name of your show here"), kTextSize, 0);
    _performingUnitLabel = prv_Label(kShow, _("Performing Unit:"), label);
    _performingUnitText = prv_Text(kShow, kPerformingUnit, _("Which group is this being written for?"), kTextSize, 0);
    _notesLabel = prv_Label(kShow, _("Notes:"), label);
    _notesText = prv_Text(kShow, kNotes, wxString(), wxSize(120, 150), wxTE_MULTILINE | wxTE_WORDWRAP);
    _productionCountLabel = prv_Label(kShow, _("# of Productions in Show:"), label);
    // The "1" here and the "Never" below stay visible until a refresh with a valid display
    // replaces them.
    _productionCountText = new myStaticText(this, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    _productionCountText->SetToolTip(_("This shows how many productions there are in this show"));
    prv_Centred(kShow, _productionCountText, wxALL);
    _lastSavedLabel = prv_Label(kShow, _("Last Saved On:"), label);
    _lastSavedText = new myStaticText(this, wxID_ANY, _("Never"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    _lastSavedText->SetToolTip(_("This Production was last saved on:"));
    prv_Centred(kShow, _lastSavedText, wxALL);
}

void ToolSMPanel::prv_BuildOrderSection()
{
    CreateSection1(_("Production Order"));
    const int label = wxLEFT | wxTOP;
    _currentProductionLabel = prv_Label(kOrder, _("Current Loaded Production:"), label);
    _currentProductionText = new myStaticText(this, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    _currentProductionText->SetToolTip(_("This is the number of the currently loaded Production"));
    prv_Centred(kOrder, _currentProductionText, wxALL);
    _orderLabel = prv_Label(kOrder, _("Change the order of") + "\n" + _("current productions:"), label);
    // The list starts without rows; FillProductionList supplies them. Style 0 leaves it at single
    // selection, which the move handlers depend on when they read GetSelection().
    _productionList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(122, 120), 0, nullptr, 0,
                                    wxDefaultValidator, "listBox");
    prv_Centred(kOrder, _productionList, wxALL);
    _moveLabel = prv_Label(kOrder, _("Move Selected Production:"), label);
    _moveUpButton = new myPropertiesButtonHalf(this, wxID_ANY, _("Up"), wxDefaultPosition, 0, "wxSkinButton");
    prv_Centred(kOrder, _moveUpButton, wxALL);
    _moveDownButton = new myPropertiesButtonHalf(this, wxID_ANY, _("Down"), wxDefaultPosition, 0, "wxSkinButton");
    // There is no top border here, since the Up button above already leaves 5 pixels below itself.
    prv_Centred(kOrder, _moveDownButton, wxLEFT | wxRIGHT | wxBOTTOM);
    _loadProductionLabel = prv_Label(kOrder, _("Load Production from File:"), wxALL);
    _loadProductionButton =
        new myPropertiesButtonHalf(this, kLoadProduction, _("Load"), wxDefaultPosition, 0, "wxSkinButton");
    prv_Centred(kOrder, _loadProductionButton, wxALL);
    _addProductionButton = prv_Button(kOrder, kAddProduction, _("Add Production"),
                                      _("Add a Production after current one.") + "\n" +
                                          _("The final set of this Production becomes the first set of the new "
                                            "Production"));
    _addExternalButton = prv_Button(kOrder, kAddExternal, _("Add External Prod."),
                                    _("Add an existing production into this show.") + "\n" +
                                        _("Use at your own risk.  Not all functions may work as expected."));
    _prefixProductionButton = prv_Button(kOrder, kPrefixProduction, _("Prefix Production"),
                                         _("Add a new Production before the current one.") + "\n" +
                                             _("The last set of the new Production will be copied from the first "
                                               "set of current Production."));
    _deleteProductionButton =
        prv_Button(kOrder, kDeleteProduction, _("Delete Production"), _("Delete the current Production"));
}

void ToolSMPanel::prv_BuildProductionSection()
{
    CreateSection2(_("Production"));
    const int label = wxLEFT | wxTOP;
    _productionNameLabel = prv_Label(kProduction, _("Production Name:"), label);
    _productionNameText =
        prv_Text(kProduction, kProductionName, _("Edit the name of the current Production"), kTextSize, 0);
    _writerLabel = prv_Label(kProduction, _("Drill Writer:"), label);
    _writerText = prv_Text(kProduction, kWriter, _("Enter your name here"), kTextSize, 0);
    _startingSetLabel = prv_Label(kProduction, _("Starting Set:"), wxRIGHT | wxTOP | wxBOTTOM);
    // The event table has no entry for this id; changes reach OnStartingSet through the Bind in
    // the constructor.
    _startingSetSpin = new mySpinCtrl(this, kStartingSet, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                      wxSP_ARROW_KEYS, 0, 1000, 1);
    _startingSetSpin->SetToolTip(_("Set the number of the first set.  All sets will count up from here."));
    prv_Centred(kProduction, _startingSetSpin, wxALL);
    prv_Label(kProduction, _("Ensemble:") + "\n" + _("(Performer Metadata)"), wxRIGHT | wxTOP | wxBOTTOM);
    _loadEnsembleButton = new myPropertiesButtonHalf(this, wxID_ANY, _("Load"), wxDefaultPosition, 0, "wxSkinButton");
    _loadEnsembleButton->SetToolTip(_("Load existing ensemble data to replace all current performers"));
    _saveEnsembleButton = new myPropertiesButtonHalf(this, wxID_ANY, _("Save"), wxDefaultPosition, 0, "wxSkinButton");
    _saveEnsembleButton->SetToolTip(_("Save the current ensemble (performer metadata)."));
    prv_Pair(kProduction, _loadEnsembleButton, _saveEnsembleButton);
    _musicLabel = prv_Label(kProduction, _("Music:"), label);
    // Read-only, and kMusic has no entry in the event table: the field only displays the file name
    // from the last refresh, while the two buttons below change the music.
    _musicText = prv_Text(kProduction, kMusic, _("The music file you currently have open"), kTextSize, wxTE_READONLY);
    _loadMusicButton = new myPropertiesButtonHalf(this, kLoadMusic, _("Load"), wxDefaultPosition, 0, "wxSkinButton");
    _loadMusicButton->SetToolTip(_("Load a new piece of music to go with this Production"));
    _clearMusicButton = new myPropertiesButtonHalf(this, kClearMusic, _("Clear"), wxDefaultPosition, 0, "wxSkinButton");
    _clearMusicButton->SetToolTip(_("Clear the current music selection"));
    prv_Pair(kProduction, _loadMusicButton, _clearMusicButton);
    _updateFirstSetButton = prv_Button(kProduction, kUpdateFirstSet, _("Update First Set"),
                                       _("Copy last set of previous Production") + "\n" +
                                           _("and paste it into the first set of current Production"));
    _updateLastSetButton = prv_Button(kProduction, kUpdateLastSet, _("Update Last Set"),
                                      _("Copy first set of next Production") + "\n" +
                                          _("and paste it into the last set of current Production"));
}

// ---------------------------------------------------------------- refresh

void ToolSMPanel::prv_Show(SrdTextCtrl* field, const wxString& text)
{
    // A refresh can come while the user is typing, as OnSegmentName asks for one after each
    // accepted change. Skipping equal text keeps that from disturbing the field. ChangeValue is
    // used because SetValue would send a text event, and the field's handler would then write the
    // refreshed text back to the manager.
    if (field->GetValue() != text)
        field->ChangeValue(text);
}

// Copies the manager's current description into the controls. Handlers call it after the manager
// has finished, so it can be run at any time and as often as needed without changing the show.
void ToolSMPanel::UpdateToolDisplay()
{
    auto* tool = static_cast<ToolShowManager*>(GetTool());
    if (!tool || tool->IsLoading())
        return;
    // Holds back painting until this method returns, on the early return below too, so the many
    // changes appear together instead of one by one.
    wxWindowUpdateLocker freeze(this);
    // One description serves the whole refresh, so texts, rows and enabled states all come from
    // the same moment.
    const ShowManagerDisplay d = tool->GetManager().Describe();
    // Without a valid description the controls keep their texts and enabled states.
    if (!d.valid)
        return;
    // These edit the loaded production, so they are enabled only when the described production is
    // the current one. The list, move, load, delete and boundary set controls follow flags of
    // their own.
    for (wxWindow* own : std::initializer_list<wxWindow*>{_productionNameText, _writerText, _startingSetSpin,
                                                          _loadMusicButton, _clearMusicButton})
        own->Enable(d.isCurrent);
    prv_Show(_showTitleText, d.showTitle);
    prv_Show(_performingUnitText, d.performingUnit);
    prv_Show(_notesText, d.notes);
    _productionCountText->SetLabel(d.productionCount);
    _lastSavedText->SetLabel(d.lastSaved);
    _currentProductionText->SetLabel(d.currentProduction);
    _loadProductionButton->Enable(d.loadEnabled);
    // Rows and selected row come from the same description, so the index fits the rows it is
    // applied to.
    FillProductionList(d.rows, d.selectedRow);
    _moveUpButton->Enable(d.upEnabled);
    _moveDownButton->Enable(d.downEnabled);
    _deleteProductionButton->Enable(d.deleteEnabled);
    prv_Show(_productionNameText, d.productionName);
    prv_Show(_writerText, d.writer);
    _startingSetSpin->SetValue(d.startingSet);
    prv_Show(_musicText, d.musicFile);
    _updateLastSetButton->Enable(d.updateLastEnabled);
    _updateFirstSetButton->Enable(d.updateFirstEnabled);
    // False leaves the background unerased; the repaint itself waits until the lock above is
    // released.
    Refresh(false);
}

void ToolSMPanel::FillProductionList(const wxArrayString& rows, int selected)
{
    // Refreshes follow every move of the position: the list is built anew
    // only when a row changed, so it neither flickers nor scrolls back.
    if (_productionList->GetStrings() != rows)
        _productionList->Set(rows);
    // Set drops the selection, so it is applied on every call, even when the rows were left alone.
    // Selecting from code sends no list event, so this does not lead back into OnSelectProduction
    // and another refresh.
    _productionList->SetSelection(selected);
}

// ---------------------------------------------------------------- handlers

void ToolSMPanel::OnShowTitle(wxCommandEvent&)
{
    // No refresh follows, here or in the other plain text handlers: the field already shows what
    // was typed.
    prv_Manager().SetShowTitle(_showTitleText->GetValue());
}

void ToolSMPanel::OnPerformingUnit(wxCommandEvent&)
{
    prv_Manager().SetPerformingUnit(_performingUnitText->GetValue());
}

void ToolSMPanel::OnNotes(wxCommandEvent&)
{
    prv_Manager().SetNotes(_notesText->GetValue());
}

// Runs at each change of the text, not at the end of typing. An accepted name calls for a refresh
// because the production list shows it too; after a refusal a refresh would let prv_Show overwrite
// the typed text with the stored name.
void ToolSMPanel::OnSegmentName(wxCommandEvent&)
{
    // A refused name stays typed in the field; the list keeps the old one.
    if (prv_Manager().RenameSelected(_productionNameText->GetValue()))
        UpdateToolDisplay();
}

void ToolSMPanel::OnWriter(wxCommandEvent&)
{
    prv_Manager().SetWriter(_writerText->GetValue());
}

void ToolSMPanel::OnStartingSet(wxSpinEvent&)
{
    prv_Manager().SetStartingSet(_startingSetSpin->GetValue());
}

// The event carries the row index. The refresh is needed because the production section and the
// enabled buttons depend on which row is selected.
void ToolSMPanel::OnSelectProduction(wxCommandEvent& event)
{
    prv_Manager().SelectProduction(event.GetInt());
    UpdateToolDisplay();
}

void ToolSMPanel::OnMoveUp(wxCommandEvent&)
{
    // GetSelection gives wxNOT_FOUND, which is -1, when no row is selected, and that value is
    // passed on as it is. The refresh then selects the row named by the manager's description, so
    // the highlight can follow the moved production.
    prv_Manager().MoveUp(_productionList->GetSelection());
    UpdateToolDisplay();
}

void ToolSMPanel::OnMoveDown(wxCommandEvent&)
{
    prv_Manager().MoveDown(_productionList->GetSelection());
    UpdateToolDisplay();
}

// Refreshes that arrive while the tool is loading are dropped by UpdateToolDisplay, so this one,
// made after the manager returns, brings the panel up to date.
void ToolSMPanel::OnLoadProduction(wxCommandEvent&)
{
    prv_Manager().OpenSelectedProduction();
    UpdateToolDisplay();
}

void ToolSMPanel::OnAddProduction(wxCommandEvent&)
{
    prv_Manager().AddProduction();
    // The refresh does not depend on the outcome: if nothing was added, the controls are simply
    // set to the same state again.
    UpdateToolDisplay();
}

void ToolSMPanel::OnPrefixProduction(wxCommandEvent&)
{
    prv_Manager().PrefixProduction();
    UpdateToolDisplay();
}

void ToolSMPanel::OnDeleteProduction(wxCommandEvent&)
{
    prv_Manager().DeleteProduction();
    UpdateToolDisplay();
}

void ToolSMPanel::OnAddExternalProduction(wxCommandEvent&)
{
    prv_Manager().AddExternalProduction();
    // The layout is renewed before the refresh and keeps the scroll position, so the panel does
    // not jump away from the button just pressed.
    LayoutKeepingScroll();
    UpdateToolDisplay();
    // Paints now what the refresh has only marked for painting.
    Update();
}

void ToolSMPanel::OnFindSdrFile(wxCommandEvent&)
{
    prv_Manager().FindSdrFile();
    // Another show file can bring a different title, unit, notes and production list, so the whole
    // panel is refreshed and not one field.
    UpdateToolDisplay();
}

void ToolSMPanel::OnUpdateFirstSet(wxCommandEvent&)
{
    prv_Manager().UpdateFirstSet();
    UpdateToolDisplay();
}

void ToolSMPanel::OnUpdateLastSet(wxCommandEvent&)
{
    prv_Manager().UpdateLastSet();
    UpdateToolDisplay();
}

void ToolSMPanel::OnButtonEnsembleLoad(wxCommandEvent&)
{
    prv_Manager().LoadEnsemble();
    UpdateToolDisplay();
}

// Saving hands the ensemble to the manager without a refresh, unlike loading, which replaces the
// performers.
void ToolSMPanel::OnButtonEnsembleSave(wxCommandEvent&)
{
    prv_Manager().SaveEnsemble();
}

void ToolSMPanel::OnLoadMusic(wxCommandEvent&)
{
    prv_Manager().LoadMusic();
    UpdateToolDisplay();
}

void ToolSMPanel::OnClearMusic(wxCommandEvent&)
{
    prv_Manager().ClearMusic();
    UpdateToolDisplay();
}

// The order of the tests matters: prv_Manager() needs a tool, so GetTool() comes first. CanVeto()
// is false for a close that cannot be refused, and such a close goes ahead even while the manager
// is busy.
void ToolSMPanel::OnClose(wxCloseEvent& event)
{
    // A new production is half made: the show manager stays.
    if (GetTool() && prv_Manager().IsBusy() && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // Skip lets the event go on to the handlers further along, which carry out the close; without
    // it the event would end here.
    event.Skip();
}
