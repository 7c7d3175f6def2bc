/*
 * Lets the user put together the sections of a new drill: a count, a kind of performer, a figure
 * and a uniform for each. Sections come from the tree, from a built-in preset or from a loaded
 * ensemble, and the three ways meet in AddGroup, which adds a section to the wizard's selections
 * and a row to the list. Row and section share one index, and selecting, recounting and removing
 * all depend on that, so both sides must change together. Update locks the editing controls while
 * the selections hold a loaded ensemble.
 */
#include "wizard/WizardPerformerSections.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/EquipmentTexture.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelGroup.h"
#include "performers/PerformerMetadataList.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/performers/EquipmentTextureData.h"
#include "tools/performers/EquipmentTree.h"
#include "view/Gui.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/Wizard.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>
#include <wx/treectrl.h>

namespace
{
// One ensemble as pairs of count first, then equipment code. Drumline Small, for example, has 2 of
// 1801 and one each of 1802, 1813, 1814 and 1815, which makes the 6 in its name.
struct PresetRow
{
    // The untranslated text: wxTRANSLATE only marks it for the catalogue, and CreatePresets looks
    // up the translation.
    const char* name;
    std::vector<std::pair<int, int>> sections;
};

// The built-in ensembles; the number in a name is part of the name.
const std::vector<PresetRow>& PresetTable()
{
    // Built on the first call and kept for the rest of the run. It holds no translated text, so it
    // does not depend on the language in use at that moment.
    static const std::vector<PresetRow> table = {
        {wxTRANSLATE("None"), {}},
        {wxTRANSLATE("Band Small (48)"),
         {{6, 1940}, {6, 1930}, {4, 1961}, {6, 1901}, {3, 1902}, {4, 1905}, {3, 1906}, {2, 1801}, {2, 1802},
          {1, 1812}, {1, 1813}, {1, 1814}, {1, 1815}, {5, 2005}, {3, 2030}}},
        {wxTRANSLATE("Band Medium (94)"),
         {{10, 1940}, {12, 1930}, {10, 1961}, {10, 1901}, {6, 1902}, {10, 1905}, {6, 1906}, {4, 1801}, {2, 1802},
          {1, 1812}, {1, 1813}, {1, 1814}, {1, 1815}, {10, 2005}, {6, 2030}}},
        {wxTRANSLATE("Band Large (152)"),
         {{16, 1940}, {18, 1930}, {16, 1961}, {16, 1901}, {8, 1902}, {16, 1905}, {10, 1906}, {6, 1801}, {4, 1802},
          {1, 1812}, {1, 1813}, {1, 1814}, {1, 1815}, {1, 1816}, {20, 2005}, {12, 2030}}},
        {wxTRANSLATE("Drumcorps Small (34)"),
         {{6, 1901}, {3, 1902}, {6, 1903}, {3, 1906}, {2, 1801}, {2, 1802}, {1, 1812}, {1, 1813}, {1, 1814},
          {1, 1815}, {5, 2005}, {3, 2030}}},
        {wxTRANSLATE("Drumcorps Medium (80)"),
         {{16, 1901}, {6, 1902}, {16, 1903}, {6, 1906}, {6, 1801}, {2, 1802}, {1, 1812}, {1, 1813}, {1, 1814},
          {1, 1815}, {16, 2005}, {8, 2030}}},
        {wxTRANSLATE("Drumcorps Large (123)"),
         {{24, 1901}, {16, 1902}, {16, 1903}, {8, 1908}, {12, 1906}, {8, 1801}, {4, 1802}, {1, 1812}, {1, 1813},
          {1, 1814}, {1, 1815}, {1, 1816}, {20, 2005}, {12, 2030}}},
        {wxTRANSLATE("Drumline Small (6)"), {{2, 1801}, {1, 1802}, {1, 1813}, {1, 1814}, {1, 1815}}},
        {wxTRANSLATE("Drumline Medium (10)"), {{4, 1801}, {2, 1802}, {1, 1812}, {1, 1813}, {1, 1814}, {1, 1815}}},
        {wxTRANSLATE("Drumline Large (21)"),
         {{8, 1801}, {4, 1802}, {1, 1812}, {1, 1813}, {1, 1814}, {1, 1815}, {1, 1816}, {4, 1820}}},
        {wxTRANSLATE("Winterguard Small (10)"), {{4, 2005}, {3, 2030}, {3, 2040}}},
        {wxTRANSLATE("Winterguard Medium (22)"), {{10, 2005}, {6, 2030}, {6, 2040}}},
        {wxTRANSLATE("Winterguard Large (30)"), {{10, 2005}, {10, 2030}, {10, 2040}}},
    };
    return table;
}

const wxSize kListSize(225, 138);
constexpr int kColumnWidth = 294;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(WizardPerformerSections, myWizardPageSimple)
    EVT_TREE_SEL_CHANGED(wxID_ANY, WizardPerformerSections::OnTreeSelChanged)
    EVT_LISTBOX(wxID_ANY, WizardPerformerSections::OnListBoxSection)
    EVT_BUTTON(WizardPerformerSections::kAddButton, WizardPerformerSections::OnButtonAdd)
    EVT_SPINCTRL(WizardPerformerSections::kSectionCountSpin, WizardPerformerSections::OnSpinSectionCount)
    EVT_BUTTON(WizardPerformerSections::kRemoveButton, WizardPerformerSections::OnButtonRemove)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardPerformerSections::OnPageChanged)
wxEND_EVENT_TABLE()
// clang-format on

WizardPerformerSections::WizardPerformerSections(wxWizard* parent) : myWizardPageSimple(parent)
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    _titleText = CreateTitle(_("Ensemble"));
    box->Add(_titleText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 25);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    // Without wxST_NO_AUTORESIZE, setting the font or text would shrink the label to its words,
    // and the right alignment within the 294 pixel column would be lost.
    _presetsLabel = new myStaticText(this, wxID_ANY, _("Ensemble Presets:"), wxDefaultPosition,
                                     wxSize(kColumnWidth, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    _presetsLabel->SetFont(LabelFont());
    grid->Add(_presetsLabel, 0, wxALL, 5);
    _presetChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(225, -1));
    grid->Add(_presetChoice, 0, wxALL, 5);
    const auto heading = [this](const wxString& text) {
        auto* label = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(kColumnWidth, -1),
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        label->SetFont(LabelFont(true));
        return label;
    };
    _availableLabel = heading(_("Available Performers"));
    _currentLabel = heading(_("Current Ensemble"));
    grid->Add(_availableLabel, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    grid->Add(_currentLabel, 0, wxLEFT | wxRIGHT | wxTOP, 5);

    _performerTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, kListSize,
                                    wxTR_HAS_BUTTONS | wxTR_TWIST_BUTTONS | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT |
                                        wxTR_SINGLE | wxTR_HIDE_ROOT | wxBORDER_STATIC | wxHSCROLL | wxVSCROLL);
    grid->Add(_performerTree, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    _sectionList = new wxListBox(this, wxID_ANY, wxDefaultPosition, kListSize, wxArrayString(),
                                 wxLB_SINGLE | wxLB_ALWAYS_SB | wxBORDER_STATIC);
    grid->Add(_sectionList, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    FillPerformerTree();
    // Only has an effect after the tree is filled, as it opens the items that exist at the time.
    _performerTree->ExpandAll();

    const auto spinRow = [](mySpinCtrl* spin, wxWindow* button) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddStretchSpacer();
        row->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->AddStretchSpacer();
        return row;
    };
    // Both spins start at 1, so a section cannot be counted down to nothing; the Remove button is
    // the way to drop one.
    _addCount = new mySpinCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(75, 20), wxSP_ARROW_KEYS, 1,
                               kMaxSpinCount, 1);
    _addButton = new myPropertiesButtonHalf(this, kAddButton, _("Add"));
    // Stays off until Update finds an item without children selected in the tree.
    _addButton->Disable();
    _sectionCount = new mySpinCtrl(this, kSectionCountSpin, wxString(), wxDefaultPosition, wxSize(75, 20),
                                   wxSP_ARROW_KEYS, 1, kMaxSpinCount, 1);
    _removeButton = new myPropertiesButtonHalf(this, kRemoveButton, _("Remove"));
    grid->Add(spinRow(_addCount, _addButton), 1, wxEXPAND);
    grid->Add(spinRow(_sectionCount, _removeButton), 1, wxEXPAND);
    // Fills the left cell of the last row so that Load lands in the right column, below the
    // current ensemble.
    grid->AddSpacer(0);
    _loadButton = new myPropertiesButtonHalf(this, wxID_ANY, _("Load"));
    grid->Add(_loadButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    box->Add(grid, 1, wxEXPAND);

    SetInstructions(_("Step 3:") + "\n" + _("Choose Performers to go in your Production ") + "\n" +
                    _("Select a Group from the list on the left to add ") + "\n" +
                    _("Or Choose a preset from the Drop-Down at the top"));
    CreateButtons(box);
    SetSizer(box);
    Layout();

    // The presets must exist before the choice is filled, because its items point into them. The
    // handlers are bound last, so nothing done while building the page reaches them.
    CreatePresets();
    FillPresetChoice();
    _presetChoice->Bind(wxEVT_CHOICE, &WizardPerformerSections::OnChoicePreset, this);
    _loadButton->Bind(wxEVT_BUTTON, &WizardPerformerSections::OnButtonEnsembleLoad, this);
}

// The child controls are destroyed later, by the base window's destructor. Unbinding here keeps
// them from calling a handler of this class once its part of the object is gone.
WizardPerformerSections::~WizardPerformerSections()
{
    _presetChoice->Unbind(wxEVT_CHOICE, &WizardPerformerSections::OnChoicePreset, this);
    _loadButton->Unbind(wxEVT_BUTTON, &WizardPerformerSections::OnButtonEnsembleLoad, this);
}

NewDrillWizardSelections* WizardPerformerSections::prv_Selections() const
{
    return Wizard::SelectionsOf(this);
}

// Rebuilding _presets invalidates the pointers held by the choice, so a call to this must be
// followed by FillPresetChoice.
void WizardPerformerSections::CreatePresets()
{
    _presets.clear();
    for (const PresetRow& row : PresetTable())
        _presets.push_back({wxGetTranslation(row.name), row.sections});
}

void WizardPerformerSections::FillPresetChoice()
{
    _presetChoice->Clear();
    const wxString none = _("None");
    // Iterates by reference because the address of the element is stored as the item's client
    // data. A copy would leave a pointer to a variable that ends with the loop step, and _presets
    // must not grow or move afterwards.
    for (EnsemblePreset& preset : _presets)
    {
        if (preset.name == none)
            _presetChoice->Append(preset.name);
        else
            _presetChoice->Append(preset.name, static_cast<void*>(&preset));
    }
    // Selecting by program sends no choice event, so this does not clear any sections.
    _presetChoice->SetStringSelection(none);
}

void WizardPerformerSections::FillPerformerTree()
{
    // The Gui is used without a null test, so it must exist before this page is built.
    Gui& gui = *GetGui();
    // The list is read with the field view's textures; the wizard can come
    // first.
    if (gui.GetEquipmentTextureList().empty())
        gui.CreateEquipmentTextures();
    FillEquipmentTree(*_performerTree, gui.GetEquipmentTextureList());
}

wxString WizardPerformerSections::prv_RowText(int count, const EquipmentTexture& entry)
{
    // Only the count goes through the format, so a percent sign in a name is shown as it is. A
    // count of 6 gives "6", two spaces and the name.
    return wxString::Format("%d  ", count) + entry.name;
}

// The one place where sections are added, so it keeps list and selections in step: it returns
// before touching either when there are no selections or no figure. The section keeps the address
// of the entry, not a copy, so the entry must outlive it; a temporary must not be passed.
void WizardPerformerSections::AddGroup(const EquipmentTexture& entry, int count)
{
    NewDrillWizardSelections* selections = prv_Selections();
    if (!selections)
        return;
    // The code picks the figure: 1940 lies below 2000 and gives James, 2005 lies above and gives
    // Sally. The name is then used for both the model and the uniform folder.
    const wxString model = entry.DrillEnum < 2000 ? "James" : entry.DrillEnum > 2000 ? "Sally" : "";
    if (!GetGui()->GetModelGroup(model))
    {
        // A section without a figure could not be built: it is not added,
        // so that rows and sections keep the same indices.
        wxLogError("WizardPerformerSections::AddGroup: modelGroup %s doesn't exist", model);
        return;
    }
    // A kind added again is a section of its own, which may wear another
    // uniform.
    SectionSelection& section = *selections->AddSection();
    section.equipment = &entry;
    section.count = count;
    section.modelName = model;
    section.uniformFolder = GetUniformFolderPath(model, false);
    section.uniformFile = "Stridera.uni";
    section.uniformName = "Stridera";
    // Appended at the end, as the new section is, so the new row has the index of the new section.
    // Sorting the list would break this.
    _sectionList->Append(prv_RowText(count, entry));
}

// A code with no equipment entry is passed over, so a preset can come out with fewer sections than
// its table row.
void WizardPerformerSections::AddGroupByCode(int code, int count)
{
    if (const EquipmentTexture* entry = GetGui()->GetEquipmentTexture(code))
        AddGroup(*entry, count);
}

// Used for loaded ensembles, whose groups are known by instrument name and not by code. An unknown
// name adds nothing.
void WizardPerformerSections::AddGroupByName(const wxString& name, int count)
{
    if (const EquipmentTexture* entry = GetGui()->GetEquipmentTextureByName(name))
        AddGroup(*entry, count);
}

// Takes the same index out of the selections and the list, so that the rows and sections after it
// both move up by one. The range test is for the list box, which does not accept an index outside
// its rows.
void WizardPerformerSections::RemoveSection(int row)
{
    if (NewDrillWizardSelections* selections = prv_Selections())
        selections->RemoveSection(row);
    if (row >= 0 && row < static_cast<int>(_sectionList->GetCount()))
        _sectionList->Delete(static_cast<unsigned>(row));
    _sectionList->Refresh();
}

void WizardPerformerSections::RemoveAllSections()
{
    const NewDrillWizardSelections* selections = prv_Selections();
    // Goes from the last row to the first because each removal moves up the rows behind it. With
    // three sections it removes 2, 1, 0; counting upwards would remove 0 and 1 and then find no
    // row 2. Without selections the loop starts at -1 and does nothing.
    for (int row = (selections ? selections->GetSectionCount() : 0) - 1; row >= 0; --row)
        RemoveSection(row);
}

// Sets the controls from the current state and has to be called after a change to the ensemble or
// to the tree's selection. The preset choice and Load are left enabled on purpose of use: picking
// a preset clears a loaded ensemble and so unlocks the rest.
void WizardPerformerSections::Update()
{
    const NewDrillWizardSelections* selections = prv_Selections();
    const bool editable = !selections || !selections->HasEnsemble();
    _performerTree->Enable(editable);
    _addCount->Enable(editable);
    _sectionCount->Enable(editable);
    _removeButton->Enable(editable);
    const wxTreeItemId selected = _performerTree->GetSelection();
    // Items with children are headings of the tree, not performers, so Add needs a selected item
    // without any.
    _addButton->Enable(editable && selected.IsOk() && !_performerTree->ItemHasChildren(selected));
    Refresh();
    myWizardPageSimple::Update();
}

// Replaces the whole list, hand-made sections included. The loaded ensemble is cleared as well, so
// that the Update at the end finds the page editable again. Choosing None stops there and leaves
// the list empty.
void WizardPerformerSections::OnChoicePreset(wxCommandEvent&)
{
    RemoveAllSections();
    if (NewDrillWizardSelections* selections = prv_Selections())
        selections->ClearEnsemble();
    const int chosen = _presetChoice->GetSelection();
    // None is tested by name first because it was appended without client data. The pairs hold the
    // count first while AddGroupByCode takes the code first, hence the swapped arguments.
    if (chosen != wxNOT_FOUND && _presetChoice->GetString(static_cast<unsigned>(chosen)) != _("None"))
        if (const auto* preset = static_cast<const EnsemblePreset*>(_presetChoice->GetClientData(chosen)))
            for (const auto& [count, code] : preset->sections)
                AddGroupByCode(code, count);
    _sectionList->Refresh();
    Update();
}

void WizardPerformerSections::OnTreeSelChanged(wxTreeEvent&)
{
    Update();
}

void WizardPerformerSections::OnListBoxSection(wxCommandEvent&)
{
    const NewDrillWizardSelections* selections = prv_Selections();
    // With no row selected the index is wxNOT_FOUND, which is -1, so this relies on GetSection
    // giving null for it.
    const SectionSelection* section = selections ? selections->GetSection(_sectionList->GetSelection()) : nullptr;
    if (!section)
        return;
    // Loads the spin with this section's count, so that the next step continues from it and not
    // from the count of the row selected before.
    _sectionCount->SetValue(section->count);
    _sectionCount->Refresh();
}

void WizardPerformerSections::OnButtonAdd(wxCommandEvent&)
{
    const wxTreeItemId selected = _performerTree->GetSelection();
    if (!selected.IsOk())
        return;
    // An item that carries no equipment entry gives null here or in its entry, and then nothing is
    // added.
    const auto* data = dynamic_cast<EquipmentTextureData*>(_performerTree->GetItemData(selected));
    // Comes before GetValue so that a number still being typed is taken into account.
    _addCount->CommitTyping();
    if (data && data->entry)
        AddGroup(*data->entry, _addCount->GetValue());
    _sectionList->Refresh();
}

void WizardPerformerSections::OnButtonRemove(wxCommandEvent&)
{
    const int row = _sectionList->GetSelection();
    if (row != wxNOT_FOUND)
        RemoveSection(row);
}

// Changes the count in place and rewrites the row's text, so the section keeps its index, figure
// and uniform. Removing and adding it again would move it to the end and reset the uniform.
void WizardPerformerSections::OnSpinSectionCount(wxSpinEvent&)
{
    const int row = _sectionList->GetSelection();
    const NewDrillWizardSelections* selections = prv_Selections();
    SectionSelection* section = selections ? selections->GetSection(row) : nullptr;
    if (!section || !section->equipment)
        return;
    section->count = _sectionCount->GetValue();
    _sectionList->SetString(static_cast<unsigned>(row), prv_RowText(section->count, *section->equipment));
    _sectionList->Refresh();
}

void WizardPerformerSections::OnButtonEnsembleLoad(wxCommandEvent&)
{
    wxLogDebug("WizardPerformerSections::OnButtonEnsembleLoad");
    NewDrillWizardSelections* selections = prv_Selections();
    const PerformerMetadataList* ensemble = selections ? selections->LoadEnsemble() : nullptr;
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    // Returns before any row is removed, so a failed load leaves the list on the page as it was.
    if (!ensemble)
    {
        prompts.Ask(_("Failed to load ensemble"), "Message", wxOK | wxCENTRE);
        return;
    }
    ensemble->Log();
    // Removes the sections but, unlike OnChoicePreset, does not clear the ensemble: the loop below
    // still reads it, and Update needs it to lock the controls.
    RemoveAllSections();
    // Musicians come first, then the others, with one section for each instrument. A group of 12
    // people becomes a section with a count of 12.
    for (bool musicians : {true, false})
        for (const auto& [instrument, people] : GetEnsembleGroupMap(*ensemble, musicians))
            AddGroupByName(instrument, static_cast<int>(people.size()));
    prompts.Ask(_("Ensemble loaded successfully!") + "\n\n" +
                    _("Performers can be added and removed when the wizard is complete"),
                "Message", wxOK | wxCENTRE);
    _sectionList->Refresh();
    // Locks the tree, spins, Add and Remove when the selections now hold an ensemble, so the rows
    // keep matching the people that were loaded.
    Update();
}

void WizardPerformerSections::OnPageChanged(wxWizardEvent&)
{
    // The rows stay with the page; the selections are the wizard's.
}
