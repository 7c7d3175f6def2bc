#pragma once
// The new performers tool's panel: a tree of performer types (category,
// sub-category, type) from the field scene's equipment list, an amount and
// Add, and Load for an ensemble file. Add is enabled while a type (a leaf)
// is selected.

#include "tools/framework/ToolPanel.h"

class mySpinCtrl;
class myPropertiesButtonHalf;
class wxTreeCtrl;
class wxTreeEvent;

class ToolNPPanel : public ToolPanel
{
public:
    static constexpr int kAmount = 1101;
    static constexpr int kAdd = 1102;
    static constexpr int kLoad = 1103;

    explicit ToolNPPanel(wxWindow* parent);
    ~ToolNPPanel() override;

    void PopulatePerformerTypeTree();
    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnButtonAdd(wxCommandEvent& event);
    void OnButtonEnsembleLoad(wxCommandEvent& event);
    void UpdateToolDisplay() override;

    wxTreeCtrl* GetTree() const { return _tree; }
    mySpinCtrl* GetAmount() const { return _amount; }
    myPropertiesButtonHalf* GetAddButton() const { return _add; }
    myPropertiesButtonHalf* GetLoadButton() const { return _load; }

private:
    // The redraw after performers were added, after a wait for the camera
    // to settle when asked.
    void prv_AfterAdding(bool waitForCamera);

    wxTreeCtrl* _tree = nullptr;
    mySpinCtrl* _amount = nullptr;
    myPropertiesButtonHalf* _add = nullptr;
    myPropertiesButtonHalf* _load = nullptr;
};
