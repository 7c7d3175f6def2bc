/*
 * Shows the stored groups and the current group, and turns the user's clicks and typing into calls
 * on ToolGroups, which does the selecting and editing. Data comes back through UpdateToolDisplay,
 * which refills the lists, the tree and the Edit section from the tool. The tree and the set list
 * act as one choice: picking in one clears the other and sets both pairs of buttons. _tool is null
 * until SetGroupsTool is called, so the methods that need it test it first. A refresh rebuilds the
 * tree and deletes its item data, so nothing may hold on to that data across a call that
 * refreshes.
 */
#include "tools/forms/ToolGRPanel.h"

#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "performers/Group.h"
#include "performers/GroupableObject.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/forms/GroupTree.h"
#include "tools/forms/ToolGroups.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/myStaticText.h"
#include "undo/EditStep.h"

#include <wx/app.h>
#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kGroupsBorder = 5;
const wxSize kGroupsListSize(112, 120);
const wxSize kGroupsTextSize(112, 20);

void ShowGroupsMessage(const wxString& text)
{
    SeamSlot<UserPrompts>::Get().Ask(text, wxTheApp->GetAppDisplayName(), wxOK | wxCENTRE | wxICON_EXCLAMATION);
}

// The names of the group's members, from the last to the first.
void FillGroupMembers(wxListBox& list, const Group* group)
{
    list.Clear();
    if (!group)
        return;
    // Counts down, so three members are listed as 2, 1, 0. An index that yields no object is
    // passed over.
    for (int i = group->GetCount() - 1; i >= 0; --i)
        if (const auto object = group->GetObjectAt(i))
            list.Append(wxString::FromUTF8(object->GetName()));
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolGRPanel, ToolPanel)
    EVT_BUTTON(ToolGRPanel::kCreateGroup, ToolGRPanel::OnButtonCreateGroup)
    EVT_BUTTON(ToolGRPanel::kDeleteGroup, ToolGRPanel::OnButtonDeleteGroup)
    EVT_BUTTON(ToolGRPanel::kSelectPermanent, ToolGRPanel::OnButtonSelectPermanent)
    EVT_BUTTON(ToolGRPanel::kSelectSet, ToolGRPanel::OnButtonSelectSet)
    EVT_BUTTON(ToolGRPanel::kRename, ToolGRPanel::OnButtonRename)
    EVT_TREE_SEL_CHANGED(ToolGRPanel::kTree, ToolGRPanel::OnTreeSelectionChanged)
    EVT_CLOSE(ToolGRPanel::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

ToolGRPanel::ToolGRPanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolGRPanel");
    // Returns the window it added, so that a call such as Disable can be chained onto it.
    const auto add = [this](int section, wxWindow* window) {
        GetSectionSizer(section)->Add(window, 0, wxALL, kGroupsBorder);
        return window;
    };
    const auto addLabel = [&](int section, const wxString& text) { add(section, new myStaticText(this, wxID_ANY, text)); };

    CreateSection0(_("Select"));
    addLabel(0, _("Permanent Groups:"));
    _tree = new wxTreeCtrl(this, kTree, wxDefaultPosition, wxSize(112, 200),
                           wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT);
    add(0, _tree);
    // The two check boxes have a sizer of their own, so the border goes around the pair and not
    // between them.
    auto* shows = new wxBoxSizer(wxVERTICAL);
    _showStatic = new mySkinCheckBox(this, wxID_ANY, _("Show Static Groups"));
    _showUser = new mySkinCheckBox(this, wxID_ANY, _("Show User Groups"));
    shows->Add(_showStatic);
    shows->Add(_showUser);
    GetSectionSizer(0)->Add(shows, 0, wxALL, kGroupsBorder);
    _selectPermanent = new myPropertiesButton(this, kSelectPermanent, _("Select Group"));
    // Shares its id with the set list's delete button below, so one handler serves both and works
    // out from the selections which group is meant.
    _deletePermanent = new myPropertiesButton(this, kDeleteGroup, _("Delete Group"));
    add(0, _selectPermanent);
    add(0, _deletePermanent)->Disable();
    addLabel(0, _("Current Set Groups:"));
    _setList = new wxListBox(this, kSetList, wxDefaultPosition, kGroupsListSize);
    add(0, _setList);
    _selectSet = new myPropertiesButton(this, kSelectSet, _("Select Group"));
    _deleteSet = new myPropertiesButton(this, kDeleteGroup, _("Delete Group"));
    add(0, _selectSet);
    add(0, _deleteSet);

    CreateSection1(_("Create"));
    addLabel(1, _("Current Selection:"));
    _selectionList = new wxListBox(this, wxID_ANY, wxDefaultPosition, kGroupsListSize);
    add(1, _selectionList);
    addLabel(1, _("Name of New Group:"));
    _newName = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, kGroupsTextSize);
    add(1, _newName);
    addLabel(1, _("Group Type:"));
    // wxRB_GROUP starts a new radio group, which the next radio button joins. Only this one is
    // kept: when its value is false, the other is chosen.
    _permanent = new mySkinRadioButton(this, kPermanent, _("Permanent"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    GetSectionSizer(1)->Add(_permanent, 0, wxALL, kGroupsBorder);
    GetSectionSizer(1)->Add(new mySkinRadioButton(this, kSetSpecific, _("Set Specific")), 0, wxALL, kGroupsBorder);
    _create = new myPropertiesButton(this, kCreateGroup, _("Create New Group"));
    // Off until OnNewGroupNameText finds a usable name in the text field.
    add(1, _create)->Disable();

    CreateSection2(_("Edit"));
    addLabel(2, _("Group Name:"));
    _groupName = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, kGroupsTextSize);
    add(2, _groupName);
    add(2, new myPropertiesButton(this, kRename, _("Change Group Name")));
    addLabel(2, _("Group Color:"));
    _colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    add(2, _colour);
    addLabel(2, _("Performers in Group:"));
    _memberList = new wxListBox(this, wxID_ANY, wxDefaultPosition, kGroupsListSize);
    add(2, _memberList);

    // The starting values are set before the handlers are bound, so setting them cannot run
    // OnShowChanged on a half-built panel.
    _showStatic->SetValue(true);
    _showUser->SetValue(true);
    _permanent->SetValue(true);
    _newName->Bind(wxEVT_TEXT, &ToolGRPanel::OnNewGroupNameText, this);
    _showStatic->Bind(wxEVT_CHECKBOX, &ToolGRPanel::OnShowChanged, this);
    _showUser->Bind(wxEVT_CHECKBOX, &ToolGRPanel::OnShowChanged, this);
    _colour->Bind(wxEVT_COLOURPICKER_CHANGED, &ToolGRPanel::OnColourPickerGroup, this);
    _setList->Bind(wxEVT_LEFT_UP, &ToolGRPanel::OnSetListUp, this);
    _setList->Bind(wxEVT_LISTBOX_DCLICK, &ToolGRPanel::OnSetListDoubleClick, this);
    _tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &ToolGRPanel::OnTreeItemActivated, this);
    LayoutSections();
    Layout();
    CollapseSection1(false);
    CollapseSection2(false);
}

ToolGRPanel::~ToolGRPanel()
{
    // The child controls outlive this body and are destroyed by a base class, so their handlers
    // are taken off while the panel is still whole. Each Unbind must name the same event, method
    // and object as its Bind in the constructor; a new Bind there needs its partner here.
    _newName->Unbind(wxEVT_TEXT, &ToolGRPanel::OnNewGroupNameText, this);
    _showStatic->Unbind(wxEVT_CHECKBOX, &ToolGRPanel::OnShowChanged, this);
    _showUser->Unbind(wxEVT_CHECKBOX, &ToolGRPanel::OnShowChanged, this);
    _colour->Unbind(wxEVT_COLOURPICKER_CHANGED, &ToolGRPanel::OnColourPickerGroup, this);
    _setList->Unbind(wxEVT_LEFT_UP, &ToolGRPanel::OnSetListUp, this);
    _setList->Unbind(wxEVT_LISTBOX_DCLICK, &ToolGRPanel::OnSetListDoubleClick, this);
    _tree->Unbind(wxEVT_TREE_ITEM_ACTIVATED, &ToolGRPanel::OnTreeItemActivated, this);
}

std::string ToolGRPanel::prv_Narrow(const wxString& text)
{
    // Gives UTF-8, the counterpart of the FromUTF8 calls that fill the controls, so a name read
    // back from a control matches the stored one.
    return text.utf8_string();
}

// Adds the children of the node depth first, each item before the items below it. An item without
// children gets an empty list of leaves, and SelectPermanent takes that as a single group; an item
// with children carries the names below it. The tree owns the item data and deletes it with the
// item.
void ToolGRPanel::prv_AddTreeItems(const wxTreeItemId& parent, const GroupTreeNode& node)
{
    for (const GroupTreeNode& child : node.children)
    {
        std::vector<std::string> leaves = child.children.empty() ? std::vector<std::string>() : child.Leaves();
        const wxString text = wxString::FromUTF8(child.text);
        const wxTreeItemId item = _tree->AppendItem(parent, text, -1, -1,
                                                    new GroupTreeItemData(child.type, text, std::move(leaves)));
        prv_AddTreeItems(item, child);
    }
}

void ToolGRPanel::RefreshGroupLists()
{
    if (!_tool)
        return;
    // Deleting the items also drops the tree's selection, so a caller cannot count on the chosen
    // item after this.
    _tree->DeleteAllItems();
    // The root is hidden by wxTR_HIDE_ROOT and only serves as parent. It carries item data like
    // the other items, so the cast to GroupTreeItemData holds for it too.
    const wxTreeItemId root = _tree->AddRoot("All", -1, -1, new GroupTreeItemData(0, "All", {}));
    prv_AddTreeItems(root, _tool->BuildTree(_showStatic->GetValue(), _showUser->GetValue()));
    if (_tree->GetChildrenCount(root) > 0)
        _tree->ExpandAllChildren(root);
    _setList->Clear();
    for (const std::string& name : _tool->SetGroupNames())
        _setList->Append(wxString::FromUTF8(name));
}

void ToolGRPanel::UpdateToolDisplay()
{
    if (!_tool)
        return;
    // Holds back repainting until the method returns, so the lists do not flicker while they are
    // emptied and refilled.
    wxWindowUpdateLocker freeze(this);
    FillGroupMembers(*_selectionList, PerformerListSingleton::GetInstance()->GetSelectionGroup(false));
    RefreshGroupLists();
    if (const Group* group = _tool->GetCurrentGroup())
    {
        // An owned group is a copy, so the Edit section is off for it; RenameCurrentGroup and
        // SetCurrentGroupColour refuse such a group as well.
        EnableSection(2, !_tool->IsCurrentGroupOwned());
        _groupName->ChangeValue(wxString::FromUTF8(group->GetName()));
        // The channels are expected in 0 to 1 and the product is cut down to a whole number: 1.0
        // gives 255, and 0.5 gives 127.5, hence 127.
        const VECTOR4& colour = group->GetColour();
        _colour->SetColour(wxColour(static_cast<unsigned char>(colour.r * 255), static_cast<unsigned char>(colour.g * 255),
                                    static_cast<unsigned char>(colour.b * 255), 255));
        FillGroupMembers(*_memberList, group);
    }
    else
    {
        _groupName->ChangeValue(wxEmptyString);
        _colour->SetColour(*wxWHITE);
        _memberList->Clear();
        EnableSection(2, false);
    }
}

void ToolGRPanel::SelectGroupPermanent(const wxTreeItemId& item)
{
    if (!item.IsOk() || !_tool)
        return;
    // The cast relies on the items having been created with GroupTreeItemData, as
    // RefreshGroupLists and prv_AddTreeItems do.
    const auto* data = static_cast<const GroupTreeItemData*>(_tree->GetItemData(item));
    if (!data)
        return;
    // The name is copied, but the leaves are passed by reference into the item's data, which the
    // refresh inside SelectPermanent deletes. This works because SelectPermanent has finished
    // reading them before it refreshes.
    _tool->SelectPermanent(prv_Narrow(data->GetName()), data->GetLeaves());
}

void ToolGRPanel::SelectGroupSet(const wxString& name)
{
    if (_tool && !name.empty())
        _tool->SelectSetGroup(prv_Narrow(name));
}

void ToolGRPanel::prv_EnablePermanentButtons(bool deleteOn, bool selectOn)
{
    _deletePermanent->Enable(deleteOn);
    _selectPermanent->Enable(selectOn);
    _deletePermanent->Refresh();
    _selectPermanent->Refresh();
}

void ToolGRPanel::prv_EnableSetButtons(bool deleteOn, bool selectOn)
{
    _deleteSet->Enable(deleteOn);
    _selectSet->Enable(selectOn);
    _deleteSet->Refresh();
    _selectSet->Refresh();
}

void ToolGRPanel::prv_OnSetListSelection()
{
    // The name is read before the tree is touched: UnselectAll may send a selection event, and
    // OnTreeSelectionChanged can clear the list's choice. That is why the name is selected again
    // afterwards.
    const wxString name = _setList->GetStringSelection();
    _tree->UnselectAll();
    prv_EnablePermanentButtons(false, false);
    if (!name.empty())
        _setList->SetStringSelection(name);
    if (name.empty())
        prv_EnableSetButtons(false, false);
    else
        prv_EnableSetButtons(!_tool || !_tool->IsAForm(prv_Narrow(name)), true);
}

void ToolGRPanel::OnTreeSelectionChanged(wxTreeEvent&)
{
    const wxTreeItemId item = _tree->GetSelection();
    const auto* data = item.IsOk() ? static_cast<const GroupTreeItemData*>(_tree->GetItemData(item)) : nullptr;
    if (!data)
    {
        prv_EnablePermanentButtons(false, false);
        return;
    }
    // Clearing the list keeps a single choice between tree and list, which OnButtonDeleteGroup
    // depends on.
    _setList->SetSelection(wxNOT_FOUND);
    prv_EnableSetButtons(false, false);
    // Any item with data can be selected, but only a user group can be deleted; branches and other
    // items leave the delete button off.
    prv_EnablePermanentButtons(data->GetType() == GroupTreeNode::kUserGroup, true);
}

void ToolGRPanel::OnTreeItemActivated(wxTreeEvent& event)
{
    SelectGroupPermanent(event.GetItem());
    event.Skip();
}

void ToolGRPanel::OnSetListUp(wxMouseEvent& event)
{
    // Runs on the release of the mouse, so a click on the entry already chosen also clears the
    // tree and sets the buttons again.
    prv_OnSetListSelection();
    event.Skip();
}

void ToolGRPanel::OnSetListDoubleClick(wxCommandEvent& event)
{
    // The name comes from the event and not from the list, because SelectGroupSet refreshes the
    // panel and empties the list.
    _setList->SetStringSelection(event.GetString());
    prv_OnSetListSelection();
    SelectGroupSet(event.GetString());
    event.Skip();
}

void ToolGRPanel::OnShowChanged(wxCommandEvent&)
{
    // The check boxes' new values are read in RefreshGroupLists, which this call reaches.
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolGRPanel::OnNewGroupNameText(wxCommandEvent&)
{
    // The name is checked on each change of the text, but the button is touched only when the
    // answer changes. Typing on from one free name to another therefore causes no repaint.
    const std::string name = prv_Narrow(_newName->GetValue());
    const bool allowed = _tool && !name.empty() && !_tool->IsNameInUse(name);
    if (allowed != _create->IsEnabled())
    {
        _create->Enable(allowed);
        // A repaint, not a rebuild: the group chosen in the tree or the
        // list stays chosen while the name is typed.
        Refresh();
    }
}

void ToolGRPanel::OnButtonSelectPermanent(wxCommandEvent&)
{
    // With nothing selected the item is invalid, and SelectGroupPermanent ignores it.
    SelectGroupPermanent(_tree->GetSelection());
}

void ToolGRPanel::OnButtonSelectSet(wxCommandEvent&)
{
    SelectGroupSet(_setList->GetStringSelection());
}

void ToolGRPanel::OnButtonCreateGroup(wxCommandEvent&)
{
    if (!_tool)
        return;
    // The outcome decides what the user is told. kFailed ends in the default branch, without a
    // message box, and leaves the typed name in place.
    switch (_tool->CreateGroup(prv_Narrow(_newName->GetValue()), _permanent->GetValue()))
    {
    case ToolGroups::Outcome::kNoSelection:
        // Said as it is: a group of nobody was refused, whatever name is
        // typed, and asking for a name there would send the user after the
        // wrong fault.
        ShowGroupsMessage(_("Select the performers of the new Group first"));
        FinishEdit(Shown::Drawing);
        break;
    case ToolGroups::Outcome::kNoName:
        ShowGroupsMessage("You must create a name for this Group");
        FinishEdit(Shown::Drawing);
        break;
    case ToolGroups::Outcome::kNameInUse:
        ShowGroupsMessage("A group already existis with that name, please choose another one.");
        break;
    case ToolGroups::Outcome::kDone:
        // ChangeValue sends no text event, so OnNewGroupNameText does not run and the button has
        // to be disabled by hand.
        _newName->ChangeValue(wxEmptyString);
        _create->Disable();
        break;
    default:
        break;
    }
}

void ToolGRPanel::OnButtonDeleteGroup(wxCommandEvent&)
{
    if (!_tool)
        return;
    // The tree is looked at before the list. A chosen item without children settles the matter,
    // even if it is no user group and nothing is deleted; otherwise the list's choice is used.
    const wxTreeItemId item = _tree->GetSelection();
    if (item.IsOk() && !_tree->ItemHasChildren(item))
    {
        // prv_Narrow copies the name out of the item data before DeleteGroup refreshes the tree
        // and frees that data.
        const auto* data = static_cast<const GroupTreeItemData*>(_tree->GetItemData(item));
        if (data && data->GetType() == GroupTreeNode::kUserGroup)
            _tool->DeleteGroup(prv_Narrow(data->GetName()), true);
        return;
    }
    if (_setList->GetSelection() != wxNOT_FOUND)
        _tool->DeleteGroup(prv_Narrow(_setList->GetStringSelection()), false);
}

void ToolGRPanel::OnButtonRename(wxCommandEvent&)
{
    // Only a name already in use is reported; the other refusals pass without a message.
    if (_tool && _tool->RenameCurrentGroup(prv_Narrow(_groupName->GetValue())) == ToolGroups::Outcome::kNameInUse)
        ShowGroupsMessage("A group already existis with that name, please choose another one.");
}

void ToolGRPanel::OnColourPickerGroup(wxColourPickerEvent& event)
{
    if (!_tool)
        return;
    // Reverses the conversion in UpdateToolDisplay: 127 becomes 127 / 255, about 0.498. Alpha is
    // fixed at 1.
    const wxColour colour = event.GetColour();
    _tool->SetCurrentGroupColour(VECTOR4(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, 1.0f));
}

void ToolGRPanel::OnClose(wxCloseEvent& event)
{
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
    // The panel base closes the panel.
    event.Skip();
}
