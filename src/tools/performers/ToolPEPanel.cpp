/*
 * Builds the controls of the performer editor's two sections and carries data between them and the
 * tool. Going out, UpdateToolDisplay asks the tool for one PerformerEditorDisplay and fills every
 * field, list and tree from it. Coming in, each handler reads its control, passes the value to the
 * tool, and where needed refreshes the panel and calls FinishEdit. The panel keeps no copy of the
 * performer's data, so what is shown is only as fresh as the last refresh. Handlers are connected
 * at the end of the constructor and disconnected in the destructor through the same function.
 */
#include "tools/performers/ToolPEPanel.h"

#include "app/SrdTextCtrl.h"
#include "equipment/EquipmentTexture.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/performers/ChairChoices.h"
#include "tools/performers/EquipmentTextureData.h"
#include "tools/performers/EquipmentTree.h"
#include "tools/performers/PerformerPanelLayout.h"
#include "tools/performers/ToolPerformerEditor.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/translation.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

namespace
{
using performerpanel::AddCentred;
using performerpanel::AddLabel;




// Adds a label and a drop-down below it to the section. The caller may pass no items and fill the
// list later, as the base uniform and marker style choices do.
wxChoice* AddEditorChoice(wxWindow* panel, wxSizer* section, const wxString& label, const wxArrayString& items)
{
    AddLabel(panel, section, label);
    auto* choice = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxSize(112, -1), items);
    // Index 0 exists only when there are items; with the six abilities the choice starts on the
    // first, with an empty array it stays unselected.
    if (!items.empty())
        choice->SetSelection(0);
    AddCentred(section, choice);
    return choice;
}

// Selects the item equal to the text, ignoring case; the choice keeps its
// selection when none is.
void SelectIgnoringCase(wxChoice* choice, const wxString& text)
{
    // Stops at the first match, so of two items differing only in case the earlier wins: "circle"
    // selects "Circle" at index 2 even if "CIRCLE" stands at index 5.
    for (unsigned int i = 0; i < choice->GetCount(); ++i)
        if (choice->GetString(i).IsSameAs(text, false))
        {
            choice->SetSelection(static_cast<int>(i));
            return;
        }
}

// Shows the text without raising a text event, and only when it differs, so
// that the caret stays where the user is typing.
void ShowFieldText(SrdTextCtrl* field, const wxString& text)
{
    if (field->GetValue() != text)
        field->ChangeValue(text);
}
} // namespace

ToolPEPanel::ToolPEPanel(wxWindow* parent, ToolPerformerEditor* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolPEPanel");
    SetTool(tool);
    // The sections must exist before GetSectionSizer is asked for their sizers below.
    CreateSection0(_("Individual"));
    CreateSection1(_("All Selected"));

    wxBoxSizer* individual = GetSectionSizer(0);
    AddLabel(this, individual, _("Performer Name:"));
    _name = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(112, 20));
    AddCentred(individual, _name);
    AddLabel(this, individual, _("Performer Label:"));
    _label = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(112, 20));
    AddCentred(individual, _label);
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    _previous = new myPropertiesButtonHalf(this, wxID_ANY, "<-");
    _next = new myPropertiesButtonHalf(this, wxID_ANY, "->");
    // Equal proportions of 1 let the two buttons share the row's width evenly.
    steps->Add(_previous, 1);
    steps->Add(_next, 1);
    individual->Add(steps, 0, wxALL | wxEXPAND, performerpanel::kBorder);

    wxBoxSizer* all = GetSectionSizer(1);
    AddLabel(this, all, _("Primary Equipment:"));
    // This text stands until a refresh finds the display enabled and replaces it with the
    // performer's instrument.
    _equipment = new SrdTextCtrl(this, wxID_ANY, _("Show Prime Eq Here"), wxDefaultPosition, wxSize(145, 20));
    _equipment->Disable();
    AddCentred(all, _equipment);
    _tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(145, 160),
                           wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_TWIST_BUTTONS | wxTR_NO_LINES |
                               wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE);
    AddCentred(all, _tree);
    _change = new myPropertiesButtonHalf(this, wxID_ANY, _("Change"));
    AddCentred(all, _change);
    _chair = AddEditorChoice(this, all, _("Chair:"), ChairChoices::Shown());
    // wxTRANSLATE only marks the strings for the translation catalogue; wxGetTranslation looks
    // each one up when the panel is built. The order matters: an item's index is the ability
    // number passed to and from the tool, so "3 - Average" must stay at index 3.
    wxArrayString abilities;
    for (const char* ability : {wxTRANSLATE("0 - Unknown"), wxTRANSLATE("1 - New"), wxTRANSLATE("2 - Lacking"),
                                wxTRANSLATE("3 - Average"), wxTRANSLATE("4 - Good"), wxTRANSLATE("5 - Strong")})
        abilities.Add(wxGetTranslation(ability));
    _ability = AddEditorChoice(this, all, _("Relative Ability:"), abilities);
    _baseUniform = AddEditorChoice(this, all, _("Base Uniform:"), wxArrayString());
    _markerStyle = AddEditorChoice(this, all, _("Marker Style:"), wxArrayString());
    AddLabel(this, all, _("Marker Color:"));
    _colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    AddCentred(all, _colour);

    // Must come before UpdateToolDisplay, which selects the performer's marker by name and would
    // find nothing in an empty list.
    PopulateMarkerStyles();
    LayoutSections();
    Layout();
    UpdateToolDisplay();
    // After the first refresh, so that it raises no edit.
    prv_Bind(true);
}

// The child controls outlive this destructor body, as the base window destroys them. Disconnecting
// here keeps a late event, such as a loss of focus, from calling a handler of a panel that is
// already partly destroyed.
ToolPEPanel::~ToolPEPanel()
{
    prv_Bind(false);
}

// Connects or disconnects all handlers from one list. Unbind finds a connection only by the same
// event type, method and handler object, so sharing the list keeps both directions matched; a new
// control needs just one line here.
void ToolPEPanel::prv_Bind(bool bind)
{
    auto connect = [bind](wxEvtHandler* control, const auto& type, auto method, ToolPEPanel* panel) {
        if (bind)
            control->Bind(type, method, panel);
        else
            control->Unbind(type, method, panel);
    };
    connect(_name, wxEVT_TEXT, &ToolPEPanel::OnTextName, this);
    connect(_label, wxEVT_TEXT, &ToolPEPanel::OnTextLabel, this);
    connect(_name, wxEVT_KILL_FOCUS, &ToolPEPanel::OnKillFocusText, this);
    connect(_label, wxEVT_KILL_FOCUS, &ToolPEPanel::OnKillFocusText, this);
    connect(_previous, wxEVT_BUTTON, &ToolPEPanel::OnButtonPrevious, this);
    connect(_next, wxEVT_BUTTON, &ToolPEPanel::OnButtonNext, this);
    connect(_tree, wxEVT_TREE_SEL_CHANGED, &ToolPEPanel::OnTreeSelChanged, this);
    connect(_change, wxEVT_BUTTON, &ToolPEPanel::OnButtonPrimaryEquipment, this);
    connect(_chair, wxEVT_CHOICE, &ToolPEPanel::OnChoiceChair, this);
    connect(_ability, wxEVT_CHOICE, &ToolPEPanel::OnChoiceRelativeAbility, this);
    connect(_baseUniform, wxEVT_CHOICE, &ToolPEPanel::OnChoiceBaseUniform, this);
    connect(_markerStyle, wxEVT_CHOICE, &ToolPEPanel::OnChoiceMarkerStyle, this);
    connect(_colour, wxEVT_COLOURPICKER_CHANGED, &ToolPEPanel::OnColourPickerMarker, this);
}

// ---- refresh

void ToolPEPanel::UpdateToolDisplay()
{
    // Holds back repainting until the function returns, so clearing and refilling the lists and
    // the tree does not flicker.
    wxWindowUpdateLocker freeze(this);
    const PerformerEditorDisplay display = _tool->Refresh();
    EnableSection(0, display.enabled);
    EnableSection(1, display.enabled);
    // Display only, whatever the section.
    _equipment->Disable();
    if (display.enabled)
    {
        ShowFieldText(_name, display.name);
        ShowFieldText(_label, display.label);
        // A negative chair leaves the choice on its former item.
        if (display.chair >= 0)
            _chair->SetSelection(display.chair);
        // Only an index present in the list is selected: with six abilities 0 to 5 pass, while -1
        // or 6 leaves the choice as it was.
        if (display.ability >= 0 && display.ability < static_cast<int>(_ability->GetCount()))
            _ability->SetSelection(display.ability);
        SelectIgnoringCase(_markerStyle, display.marker);
        _colour->SetColour(display.colour);
    }
    // Both functions run even when the display is disabled, because they then empty their list or
    // tree instead of leaving old entries.
    PopulateBaseUniforms(display);
    PopulateEquipmentTree(display);
    // Called directly because a tree without a matching leaf selects nothing, and during
    // construction no selection event reaches the panel yet.
    UpdateChangeButton();
}

// Fills the list from the keys of the marker map. Only the constructor calls this, so the list
// stays the same for the panel's lifetime.
void ToolPEPanel::PopulateMarkerStyles()
{
    _markerStyle->Clear();
    for (const auto& [name, marker] : GetGui()->GetPerformerMarkerMap())
        _markerStyle->Append(name);
}

// Rebuilds the list at each refresh, since the uniforms come with the display. Clear also drops
// the selection, so a base uniform missing from the list leaves the choice blank.
void ToolPEPanel::PopulateBaseUniforms(const PerformerEditorDisplay& display)
{
    _baseUniform->Clear();
    if (!display.enabled)
        return;
    _baseUniform->Append(display.uniforms);
    SelectIgnoringCase(_baseUniform, display.baseUniform);
}

// Rebuilds the tree from the display's equipment and selects the leaf whose text equals the
// instrument. Deleting the items also deletes the data attached to them, so no pointer to item
// data may be kept across a refresh.
void ToolPEPanel::PopulateEquipmentTree(const PerformerEditorDisplay& display)
{
    _tree->DeleteAllItems();
    if (!display.enabled)
        return;
    // The field shows the performer's own equipment, in the tree or not (an
    // instrument of another model type), rather than the last one shown.
    _equipment->ChangeValue(display.instrument);
    // The last leaf of the performer's equipment stays selected.
    for (const wxTreeItemId& leaf : FillEquipmentTree(*_tree, display.equipment))
        if (_tree->GetItemText(leaf) == display.instrument)
            _tree->SelectItem(leaf);
}

// Allows a change only for a selected item without children; a group that holds equipment disables
// the button. IsOk is tested first because ItemHasChildren needs a valid item.
void ToolPEPanel::UpdateChangeButton()
{
    const wxTreeItemId selected = _tree->GetSelection();
    _change->Enable(selected.IsOk() && !_tree->ItemHasChildren(selected));
    _change->Refresh();
}

// ---- handlers

void ToolPEPanel::OnTextName(wxCommandEvent&)
{
    _tool->SetName(_name->GetValue());
}

void ToolPEPanel::OnTextLabel(wxCommandEvent&)
{
    _tool->SetLabel(_label->GetValue());
    FinishEdit(Shown::Drawing);
}

// Serves both text fields. Skip passes the event on, which the native control needs to handle its
// own loss of focus.
void ToolPEPanel::OnKillFocusText(wxFocusEvent& event)
{
    _tool->EndTyping();
    event.Skip();
}

// The refresh follows the step, so that the fields show the performer who has just become current.
void ToolPEPanel::OnButtonPrevious(wxCommandEvent&)
{
    _tool->Previous();
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolPEPanel::OnButtonNext(wxCommandEvent&)
{
    _tool->Next();
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolPEPanel::OnTreeSelChanged(wxTreeEvent&)
{
    UpdateChangeButton();
}

// Takes the equipment from the data attached to the selected item, not from its text. No
// selection, an item without EquipmentTextureData and data without an entry all end in the warning
// and change nothing.
void ToolPEPanel::OnButtonPrimaryEquipment(wxCommandEvent&)
{
    const wxTreeItemId selected = _tree->GetSelection();
    const auto* data = selected.IsOk() ? dynamic_cast<EquipmentTextureData*>(_tree->GetItemData(selected)) : nullptr;
    if (!data || !data->entry)
    {
        wxLogWarning("ToolPEPanel::OnButtonPrimaryEquipment: no equipment is chosen in the tree.");
        return;
    }
    // This is the last use of data: the refresh below empties the tree, which owns it.
    _tool->SetInstrument(data->entry->name);
    if (_tool->GetCurrentPerformer())
        UpdateToolDisplay();
}

// Hands over the position in the list, the same index that the refresh selects from display.chair.
void ToolPEPanel::OnChoiceChair(wxCommandEvent&)
{
    _tool->SetChair(_chair->GetSelection());
}

void ToolPEPanel::OnChoiceRelativeAbility(wxCommandEvent&)
{
    if (_tool->SetRelativeAbility(_ability->GetSelection()))
        FinishEdit(Shown::Drawing);
}

// Passes the text, since an index has meaning only within the current list. When the tool returns
// false, the refresh puts the choice back to the uniform the tool reports.
void ToolPEPanel::OnChoiceBaseUniform(wxCommandEvent&)
{
    if (_tool->SetBaseUniform(_baseUniform->GetStringSelection()))
        FinishEdit(Shown::Drawing);
    else
        UpdateToolDisplay();
}

// The edit is finished only when the tool returns true; otherwise nothing more happens here.
void ToolPEPanel::OnChoiceMarkerStyle(wxCommandEvent&)
{
    if (_tool->SetMarker(_markerStyle->GetStringSelection()))
        FinishEdit(Shown::Drawing);
}

void ToolPEPanel::OnColourPickerMarker(wxColourPickerEvent& event)
{
    _tool->SetColour(event.GetColour());
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}
