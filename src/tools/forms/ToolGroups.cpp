/*
 * Keeps the current group of the groups tool and carries out selecting, creating, deleting,
 * renaming and colouring. The current group is either a copy held in _owned, for groups that are
 * generated on request, or a stored group remembered by _place, _name and _live. GetCurrentGroup
 * looks a stored group up again on each call, because an undo can rename or replace it. Lookups by
 * name go to the user groups or to the current subset, depending on the permanent flag. Edits work
 * on the stored group, hand a record to the undo system and refresh the panel.
 */
#include "tools/forms/ToolGroups.h"

#include "equipment/EquipmentTexture.h"
#include "forms/Form.h"
#include "performers/Group.h"
#include "performers/Groups.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/forms/ToolGRPanel.h"
#include "tools/framework/ToolFactory.h"
#include "undo/EditStep.h"
#include "undo/SubsetGroups.h"
#include "undo/UAChangeGroup.h"
#include "undo/UACreateGroup.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The constructor of this object runs during static initialisation and gives the factory a way to
// make the tool for its id.
ToolRegistration groupsRegistration(ToolGroups::kId, [](const ToolCreation&) { return std::make_unique<ToolGroups>(); });

const char* const kBranchUnionName = "TEMP";

std::unique_ptr<Groups> MakeInstrumentGroups()
{
    // The returned object is taken over and deleted by the unique_ptr. A Group found in it dies
    // with it, so callers copy what they want to keep.
    return std::unique_ptr<Groups>(PerformerListSingleton::GetInstance()->GetInstrumentGroups());
}

Groups& ProductionUserGroups()
{
    return PerformerListSingleton::GetInstance()->GetPerformerGroups();
}

void LogNoCurrentSet(const char* caller)
{
    wxLogError("%s drillSet does not exist: set %i", caller, GetDrillSetList().GetCurrentSet());
}

// The current subset's form of that name; empty when there is none.
FormPtr CurrentSubsetForm(const std::string& name)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // This test must come first, as the drill set returned below is used without a null check.
    if (sets.GetNumberOfSets() == 0)
        return FormPtr();
    return sets.GetDrillSetAt(-1)->GetFormByName(wxString::FromUTF8(name));
}
} // namespace

ToolGroups::ToolGroups() : Tool(false) {}

ToolGroups::~ToolGroups()
{
    ReleaseCurrentGroup();
}

ToolPanel* ToolGroups::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolGRPanel(parent);
    _panel = panel;
    // The tool has to be set before the refresh, since the panel's UpdateToolDisplay returns at
    // once without one.
    panel->SetGroupsTool(this);
    panel->UpdateToolDisplay();
    return panel;
}

void ToolGroups::ClearHits()
{
    // An empty name leaves no current group and still refreshes the panel.
    SetCurrentGroup(std::string(), true);
}

void ToolGroups::UpdateToolDisplay()
{
    if (_panel)
        _panel->UpdateToolDisplay();
}

bool ToolGroups::prv_CurrentSubset(Place& place) const
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.GetNumberOfSets() == 0)
        return false;
    // Set and subset come from the same call, so the two belong together. When there are no sets,
    // place is left untouched.
    place.set = sets.GetCurrentSet(&place.subset);
    return true;
}

Groups* ToolGroups::prv_GroupsAt(const Place& place) const
{
    // The value kUserGroups in place.set marks the user groups; other values name a set whose
    // subset is searched. The result can be null, so callers test it.
    if (place.set == SubsetGroups::kUserGroups)
        return &ProductionUserGroups();
    return SubsetGroups::Find(place.set, place.subset, "ToolGroups");
}

void ToolGroups::ReleaseCurrentGroup()
{
    // Clears both forms of the current group. _place keeps its old value, which means nothing
    // while _name is empty.
    _owned.reset();
    _live = nullptr;
    _name.clear();
}

void ToolGroups::prv_MakeOwned(const Group& group)
{
    // The old group is released before the copy is made, so the argument must not be the current
    // owned group: it would be destroyed before it is read.
    ReleaseCurrentGroup();
    auto copy = std::make_unique<PerformerGroup>("newGroup");
    *copy = group;
    _owned = std::move(copy);
}

Group* ToolGroups::GetCurrentGroup()
{
    if (_owned)
        return _owned.get();
    if (_name.empty())
        return nullptr;
    // _live is only compared with the stored pointers and not followed until it is found among
    // them, since an undo may have deleted its object. If a rename from A to B is undone, the
    // pointer still matches and _name goes back to A.
    Groups* groups = prv_GroupsAt(_place);
    if (!groups)
        return nullptr;
    // The same group under a new name (a rename undone), else the group of
    // the name (made anew by an undo); none when it is gone.
    for (Group* group : groups->GetGroupList())
        if (group && group == _live)
        {
            _name = group->GetName();
            return group;
        }
    // When the group is gone this gives null but leaves _name, so a later call can find the group
    // again if it comes back under that name.
    _live = groups->GetGroup(_name);
    return _live;
}

void ToolGroups::SetCurrentGroup(const std::string& name, bool permanent)
{
    // Clears _name and the owned copy first, so the argument must not refer to either. If nothing
    // of the given name is found below, there is simply no current group.
    ReleaseCurrentGroup();
    Place place; // the user groups unless a subset is found below
    bool stored = !name.empty();
    if (stored && permanent)
    {
        // Instrument groups take precedence over user groups of the same name. They exist only in
        // this temporary list, so the match is copied.
        const std::unique_ptr<Groups> instruments = MakeInstrumentGroups();
        if (const Group* instrument = instruments->GetGroup(name))
        {
            prv_MakeOwned(*instrument);
            stored = false;
        }
    }
    else if (stored && !prv_CurrentSubset(place))
    {
        LogNoCurrentSet("ToolGroups::SetCurrentGroup");
        stored = false;
    }
    else if (stored && IsAForm(name))
    {
        // IsAForm has just found the form, so the pointer can be used directly. The group made
        // from it is temporary, hence the copy.
        const std::unique_ptr<PerformerGroup> formGroup(CurrentSubsetForm(name)->MakePerformerGroup());
        prv_MakeOwned(*formGroup);
        stored = false;
    }
    // stored is still true only if no copy was made and a place is known. For a set group, place
    // was filled by the prv_CurrentSubset test above.
    Groups* groups = stored ? prv_GroupsAt(place) : nullptr;
    if (Group* live = groups ? groups->GetGroup(name) : nullptr)
    {
        _place = place;
        _name = name;
        _live = live;
    }
    UpdateToolDisplay();
}

void ToolGroups::SetCurrentGroupCopy(const Group& group)
{
    ReleaseCurrentGroup();
    // An empty group is not kept: the tool is then left without a current group.
    if (!group.IsEmpty())
        prv_MakeOwned(group);
    UpdateToolDisplay();
}

std::unique_ptr<PerformerGroup> ToolGroups::GetGroupByName(const std::string& name, bool permanent) const
{
    // The caller gets a group of its own and never null; it stays empty when the name is not
    // found. The order of search is that of SetCurrentGroup: instruments before user groups, forms
    // before the subset's groups.
    auto result = std::make_unique<PerformerGroup>("");
    if (name.empty())
        return result;
    if (permanent)
    {
        const std::unique_ptr<Groups> instruments = MakeInstrumentGroups();
        if (const Group* group = instruments->GetGroup(name))
            *result = *group;
        else if (const Group* user = ProductionUserGroups().GetGroup(name))
            *result = *user;
        return result;
    }
    Place place;
    if (!prv_CurrentSubset(place))
    {
        LogNoCurrentSet("ToolGroups::GetGroupByName");
        return result;
    }
    if (const FormPtr form = CurrentSubsetForm(name))
    {
        const std::unique_ptr<PerformerGroup> formGroup(form->MakePerformerGroup());
        *result = *formGroup;
    }
    else if (Groups* groups = prv_GroupsAt(place))
        if (const Group* group = groups->GetGroup(name))
            *result = *group;
    return result;
}

bool ToolGroups::IsAForm(const std::string& name) const
{
    if (GetDrillSetList().GetNumberOfSets() == 0)
    {
        LogNoCurrentSet("ToolGroups::IsAForm");
        return false;
    }
    return static_cast<bool>(CurrentSubsetForm(name));
}

bool ToolGroups::IsNameInUse(const std::string& name) const
{
    // User groups and the current subset's groups are both searched, whichever kind is about to be
    // made. Without a set only the user groups count.
    if (ProductionUserGroups().GetGroup(name))
        return true;
    Place place;
    if (!prv_CurrentSubset(place))
        return false;
    const Groups* groups = prv_GroupsAt(place);
    return groups && groups->GetGroup(name);
}

GroupTreeNode ToolGroups::BuildTree(bool showStatic, bool showUser) const
{
    std::vector<GroupTree::Equipment> equipment;
    for (const auto& entry : GetGui()->GetEquipmentTextureList())
        if (entry)
            equipment.push_back({entry->name.utf8_string(), entry->root1.utf8_string(), entry->root2.utf8_string()});
    // A null pointer leaves that part out of the tree. The instrument groups are held in a local
    // so that they last until Build returns.
    const std::unique_ptr<Groups> instruments = showStatic ? MakeInstrumentGroups() : nullptr;
    return GroupTree::Build(equipment, instruments.get(), showUser ? &ProductionUserGroups() : nullptr);
}

std::vector<std::string> ToolGroups::SetGroupNames() const
{
    std::vector<std::string> names;
    Place place;
    if (!prv_CurrentSubset(place))
        return names;
    for (const FormPtr& form : GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetForms())
        if (form)
            names.push_back(form->GetName());
    if (const Groups* groups = prv_GroupsAt(place))
    {
        // The groups follow the forms, from last to first: forms F and G with groups A, B and C
        // give F, G, C, B, A.
        const std::vector<Group*> list = groups->GetGroupList();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it)
                names.push_back((*it)->GetName());
    }
    return names;
}

void ToolGroups::prv_SelectCurrentPerformers()
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (Group* group = GetCurrentGroup())
    {
        // A copy is handed over for the selection, so the current group itself is not passed on.
        performers->SelectGroup(PerformerGroup(*group), true);
        performers->UpdateSelectionWidgets(true, true);
    }
    else
        wxLogDebug("Trying to set empty Group!");
    FinishEdit(Shown::Drawing);
}

bool ToolGroups::SelectPermanent(const std::string& name, const std::vector<std::string>& branchLeaves)
{
    // No leaves means that the name is a group itself. Otherwise the item is a branch, and the
    // groups of its leaves are joined into one; a leaf that is not found adds nothing, as
    // GetGroupByName then gives an empty group.
    if (branchLeaves.empty())
        SetCurrentGroup(name, true);
    else
    {
        // Every member once, in the order first met.
        PerformerGroup branch(kBranchUnionName);
        for (const std::string& leaf : branchLeaves)
            branch.AddAll(*GetGroupByName(leaf, true));
        SetCurrentGroupCopy(branch);
    }
    prv_SelectCurrentPerformers();
    return HasCurrentGroup();
}

bool ToolGroups::SelectSetGroup(const std::string& name)
{
    if (name.empty())
        return false;
    SetCurrentGroup(name, false);
    prv_SelectCurrentPerformers();
    return HasCurrentGroup();
}

ToolGroups::Outcome ToolGroups::CreateGroup(const std::string& name, bool permanent)
{
    // The selection is tested before the name, so a missing selection is what gets reported when
    // both are missing.
    const PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
    if (!selection)
        return Outcome::kNoSelection;
    if (name.empty())
        return Outcome::kNoName;
    if (IsNameInUse(name))
        return Outcome::kNameInUse;
    // For a permanent group the test below stops at its first half, so place keeps its default,
    // the user groups.
    Place place;
    if (!permanent && !prv_CurrentSubset(place))
        return Outcome::kFailed;
    Groups* target = prv_GroupsAt(place);
    if (!target || !target->CopyGroup(selection, name))
    {
        wxLogError("ToolGRPanel::OnBUttonCreateGroup copying to group %s from selection failed.", name);
        return Outcome::kFailed;
    }
    Group* group = target->GetGroup(name);
    // The remainder runs from 0 to 254, so a channel lies between 0 and 254 / 255, about 0.996.
    const auto channel = [] { return static_cast<float>(std::rand() % 255) / 255.0f; };
    group->SetColour(VECTOR4(channel(), channel(), channel(), 1.0f));
    // The record is built after the colour is set, so it is made from the finished group.
    auto record = std::make_unique<UACreateGroup>(place.set, place.subset, *group, true);
    SetCurrentGroup(name, permanent);
    FinishEdit(std::move(record), Shown::Drawing);
    return Outcome::kDone;
}

ToolGroups::Outcome ToolGroups::DeleteGroup(const std::string& name, bool permanent)
{
    Place place;
    if (!permanent)
    {
        if (!prv_CurrentSubset(place))
            return Outcome::kFailed;
        Subset* subset = GetDrillSetList().GetSubset(place.set, place.subset);
        GetUndoSingleton()->AddUndo(std::make_unique<UASubsetChange>(*subset, place.set, place.subset));
        if (IsAForm(name))
            return Outcome::kFailed;
    }
    if (name.empty())
        return Outcome::kNoName;
    // The current group is let go before it is removed, so the tool does not keep showing a
    // deleted group.
    if (Group* current = GetCurrentGroup(); current && current->GetName() == name)
        SetCurrentGroup(std::string(), true);
    Groups* groups = prv_GroupsAt(place);
    const Group* group = groups ? groups->GetGroup(name) : nullptr;
    if (!group)
        return Outcome::kNoGroup;
    // The record reads the group, so it has to be made before RemoveGroup.
    auto record = std::make_unique<UACreateGroup>(place.set, place.subset, *group, false);
    groups->RemoveGroup(name, false);
    UpdateToolDisplay();
    FinishEdit(std::move(record), Shown::Drawing);
    return Outcome::kDone;
}

ToolGroups::Outcome ToolGroups::RenameCurrentGroup(const std::string& name)
{
    // An owned copy counts as no group here, because renaming it would change no stored group.
    Group* group = IsCurrentGroupOwned() ? nullptr : GetCurrentGroup();
    if (!group)
        return Outcome::kNoGroup;
    if (name.empty())
        return Outcome::kNoName;
    // Groups are found by name: two of one name would be confused.
    if (name != group->GetName() && IsNameInUse(name))
        return Outcome::kNameInUse;
    // The record is made while the group still has its old name, then told the new one, under
    // which the group is found from now on.
    auto record = std::make_unique<UAChangeGroup>(_place.set, _place.subset, *group);
    record->FollowRename(name);
    GetUndoSingleton()->AddUndo(std::move(record));
    group->SetName(name);
    // Kept in step with the group, so that GetCurrentGroup can still find it by name if an undo
    // makes it anew.
    _name = name;
    UpdateToolDisplay();
    return Outcome::kDone;
}

ToolGroups::Outcome ToolGroups::SetCurrentGroupColour(const VECTOR4& colour)
{
    Group* group = IsCurrentGroupOwned() ? nullptr : GetCurrentGroup();
    if (!group)
    {
        wxLogError("ToolGRPanel::OnColourPickerGroup: No group selected");
        return Outcome::kNoGroup;
    }
    // Made before the colour changes, so the record starts from the old one. _place is valid here
    // because the group is a stored one.
    auto record = std::make_unique<UAChangeGroup>(_place.set, _place.subset, *group);
    group->SetColour(colour);
    FinishEdit(std::move(record), Shown::Drawing);
    return Outcome::kDone;
}
