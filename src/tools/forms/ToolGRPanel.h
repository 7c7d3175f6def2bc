#pragma once
// The groups tool's panel: "Select" (the tree of permanent groups and the
// list of the current subset's forms and groups, each with Select Group and
// Delete Group), "Create" (the current selection, the new group's name and
// kind) and "Edit" (the current group's name, colour and members).

#include "tools/framework/ToolPanel.h"

#include <wx/treectrl.h>

#include <string>
#include <vector>

class SrdTextCtrl;
class ToolGroups;
class myPropertiesButton;
class mySkinCheckBox;
class mySkinRadioButton;
struct GroupTreeNode;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxListBox;

// One item of the tree: its type (1 a user group, 0 any other item), its
// name and, for an item with children, the names of the leaves below it.
class GroupTreeItemData : public wxTreeItemData
{
public:
    GroupTreeItemData(int type, const wxString& name, std::vector<std::string> leaves)
        : _type(type), _name(name), _leaves(std::move(leaves))
    {
    }
    int GetType() const { return _type; }
    const wxString& GetName() const { return _name; }
    const std::vector<std::string>& GetLeaves() const { return _leaves; }

private:
    int _type;
    wxString _name;
    std::vector<std::string> _leaves;
};

class ToolGRPanel : public ToolPanel
{
public:
    static constexpr int kTree = 1000;
    static constexpr int kSelectPermanent = 1001;
    static constexpr int kSelectSet = 1002;
    static constexpr int kRename = 1012;
    static constexpr int kCreateGroup = 1080;
    static constexpr int kDeleteGroup = 1084;
    static constexpr int kPermanent = 1085;
    static constexpr int kSetSpecific = 1086;
    static constexpr int kSetList = 1301;

    explicit ToolGRPanel(wxWindow* parent);
    ~ToolGRPanel() override;

    void SetGroupsTool(ToolGroups* tool) { _tool = tool; }
    void UpdateToolDisplay() override;
    // Rebuilds the tree and the set list.
    void RefreshGroupLists();
    void SelectGroupPermanent(const wxTreeItemId& item);
    void SelectGroupSet(const wxString& name);

    wxTreeCtrl* GetTree() const { return _tree; }
    wxListBox* GetSetList() const { return _setList; }
    wxListBox* GetSelectionList() const { return _selectionList; }
    wxListBox* GetMemberList() const { return _memberList; }
    SrdTextCtrl* GetNewNameText() const { return _newName; }
    SrdTextCtrl* GetGroupNameText() const { return _groupName; }
    myPropertiesButton* GetCreateButton() const { return _create; }

private:
    void prv_AddTreeItems(const wxTreeItemId& parent, const GroupTreeNode& node);
    void prv_EnablePermanentButtons(bool deleteOn, bool selectOn);
    void prv_EnableSetButtons(bool deleteOn, bool selectOn);
    void prv_OnSetListSelection();
    // Converts typed text; a text that does not convert gives an empty name.
    static std::string prv_Narrow(const wxString& text);

    void OnTreeSelectionChanged(wxTreeEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnSetListUp(wxMouseEvent& event);
    void OnSetListDoubleClick(wxCommandEvent& event);
    void OnShowChanged(wxCommandEvent& event);
    void OnNewGroupNameText(wxCommandEvent& event);
    void OnButtonSelectPermanent(wxCommandEvent& event);
    void OnButtonSelectSet(wxCommandEvent& event);
    void OnButtonCreateGroup(wxCommandEvent& event);
    void OnButtonDeleteGroup(wxCommandEvent& event);
    void OnButtonRename(wxCommandEvent& event);
    void OnColourPickerGroup(wxColourPickerEvent& event);
    // Leaving the groups, clicks on the field select performers again.
    void OnClose(wxCloseEvent& event);

    ToolGroups* _tool = nullptr;
    wxTreeCtrl* _tree = nullptr;
    mySkinCheckBox* _showStatic = nullptr;
    mySkinCheckBox* _showUser = nullptr;
    myPropertiesButton* _selectPermanent = nullptr;
    myPropertiesButton* _deletePermanent = nullptr;
    wxListBox* _setList = nullptr;
    myPropertiesButton* _selectSet = nullptr;
    myPropertiesButton* _deleteSet = nullptr;
    wxListBox* _selectionList = nullptr;
    SrdTextCtrl* _newName = nullptr;
    mySkinRadioButton* _permanent = nullptr;
    myPropertiesButton* _create = nullptr;
    SrdTextCtrl* _groupName = nullptr;
    wxColourPickerCtrl* _colour = nullptr;
    wxListBox* _memberList = nullptr;

    wxDECLARE_EVENT_TABLE();
};
