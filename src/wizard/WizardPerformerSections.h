#pragma once
// Step 3 of the New Drill Wizard: the sections of the ensemble, each a kind
// of performer (an entry of the field scene's equipment list) and a number
// of performers. The list comes from a preset, from the tree of performer
// kinds, or from an ensemble file; every action writes the wizard's
// selections at once, row i of the list being section i. A loaded ensemble
// locks the list until a preset is chosen.

#include "wizard/myWizardPageSimple.h"

#include <utility>
#include <vector>

class EquipmentTexture;
class NewDrillWizardSelections;
class mySpinCtrl;
class wxChoice;
class wxListBox;
class wxSpinEvent;
class wxTreeCtrl;
class wxTreeEvent;

// A built-in ensemble: its name (translated) and its sections as (count,
// equipment code) in order.
struct EnsemblePreset
{
    wxString name;
    std::vector<std::pair<int, int>> sections;
};

class WizardPerformerSections : public myWizardPageSimple
{
public:
    static constexpr int kAddButton = 0;
    static constexpr int kRemoveButton = 1;
    static constexpr int kSectionCountSpin = 2;
    static constexpr int kMaxSpinCount = 500;

    explicit WizardPerformerSections(wxWizard* parent);
    ~WizardPerformerSections() override;

    // Appends a section of the entry with that many performers, and its row.
    void AddGroup(const EquipmentTexture& entry, int count);
    void AddGroupByCode(int code, int count);
    void AddGroupByName(const wxString& name, int count);
    void RemoveSection(int row);
    void RemoveAllSections();
    // Enables the controls for the selections' state, then repaints.
    void Update() override;

    void CreatePresets();
    void FillPresetChoice();
    void FillPerformerTree();

    void OnChoicePreset(wxCommandEvent& event);
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnListBoxSection(wxCommandEvent& event);
    void OnButtonAdd(wxCommandEvent& event);
    void OnButtonRemove(wxCommandEvent& event);
    void OnSpinSectionCount(wxSpinEvent& event);
    void OnButtonEnsembleLoad(wxCommandEvent& event);
    void OnPageChanged(wxWizardEvent& event);

    const std::vector<EnsemblePreset>& GetPresets() const { return _presets; }
    wxChoice* GetPresetChoice() const { return _presetChoice; }
    wxTreeCtrl* GetPerformerTree() const { return _performerTree; }
    wxListBox* GetSectionList() const { return _sectionList; }
    mySpinCtrl* GetAddCount() const { return _addCount; }
    mySpinCtrl* GetSectionCount() const { return _sectionCount; }
    myPropertiesButtonHalf* GetAddButton() const { return _addButton; }
    myPropertiesButtonHalf* GetRemoveButton() const { return _removeButton; }
    myPropertiesButtonHalf* GetLoadButton() const { return _loadButton; }

private:
    NewDrillWizardSelections* prv_Selections() const;
    // The row's text: the count, two blanks, the kind's name.
    static wxString prv_RowText(int count, const EquipmentTexture& entry);

    std::vector<EnsemblePreset> _presets;
    myStaticText* _titleText = nullptr;
    myStaticText* _presetsLabel = nullptr;
    myStaticText* _availableLabel = nullptr;
    myStaticText* _currentLabel = nullptr;
    wxChoice* _presetChoice = nullptr;
    wxTreeCtrl* _performerTree = nullptr;
    wxListBox* _sectionList = nullptr;
    mySpinCtrl* _addCount = nullptr;
    mySpinCtrl* _sectionCount = nullptr;
    myPropertiesButtonHalf* _addButton = nullptr;
    myPropertiesButtonHalf* _removeButton = nullptr;
    myPropertiesButtonHalf* _loadButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
