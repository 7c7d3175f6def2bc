#pragma once
// The groups tool (802): shows the named groups of performers, selects a
// group's performers on the field, creates groups from the selection, deletes
// them, and renames and recolours them.
//
// Four kinds of group: instrument groups and form groups are computed on
// demand; user groups (the production's) and subset groups are stored. The
// current group is either a copy the tool owns (an instrument group, a form
// group, the union of a branch of the tree) or a stored group, which undo and
// redo may replace or delete: the tool keeps where it lives and its name and
// finds it again at every use.

#include "core/ToolIds.h"
#include "core/Vector.h"
#include "tools/forms/GroupTree.h"
#include "tools/framework/Tool.h"

#include <memory>
#include <string>
#include <vector>

class Group;
class Groups;
class PerformerGroup;

class ToolGroups : public Tool
{
public:
    static constexpr int kId = toolid::kGroups;

    enum class Outcome
    {
        kDone,
        kNoSelection,
        kNoName,
        kNameInUse,
        kNoGroup,
        kFailed
    };

    ToolGroups();
    ~ToolGroups() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    // A click that picks nothing lets go of the current group.
    void ClearHits() override;
    void UpdateToolDisplay() override;

    // The named group becomes current: permanent names an instrument or a
    // user group, else a form or a subset group of the current subset. An
    // empty or unknown name leaves none.
    void SetCurrentGroup(const std::string& name, bool permanent);
    // A copy the tool owns becomes current, unless the group is empty.
    void SetCurrentGroupCopy(const Group& group);
    void ReleaseCurrentGroup();
    // The current group, found again; null when there is none or it is gone.
    Group* GetCurrentGroup();
    bool HasCurrentGroup() { return GetCurrentGroup() != nullptr; }
    // The copies the tool owns cannot be edited.
    bool IsCurrentGroupOwned() const { return _owned != nullptr; }

    // A new group (empty when nothing matches) holding the performers of the
    // named group.
    std::unique_ptr<PerformerGroup> GetGroupByName(const std::string& name, bool permanent) const;
    bool IsAForm(const std::string& name) const;
    // Whether a user group or a subset group has the name.
    bool IsNameInUse(const std::string& name) const;

    // The tree of permanent groups, with or without either part.
    GroupTreeNode BuildTree(bool showStatic, bool showUser) const;
    // The current subset's forms in their order, then its groups from the
    // last to the first.
    std::vector<std::string> SetGroupNames() const;

    // Selects on the field the performers of a tree item: an item with
    // children (its leaves given) selects the union of its leaves, named
    // "TEMP"; any other item its own group. False when no group became
    // current.
    bool SelectPermanent(const std::string& name, const std::vector<std::string>& branchLeaves);
    // The same for a form or subset group.
    bool SelectSetGroup(const std::string& name);

    // The performer selection becomes a new group of that name, with a
    // random colour, recorded for undo, and current.
    Outcome CreateGroup(const std::string& name, bool permanent);
    // Deletes the user group (permanent) or the subset group, recorded for
    // undo. Deleting from the set list records the subset first; a form's
    // name deletes nothing.
    Outcome DeleteGroup(const std::string& name, bool permanent);
    // The current stored group takes the name; another group's name is
    // refused.
    Outcome RenameCurrentGroup(const std::string& name);
    Outcome SetCurrentGroupColour(const VECTOR4& colour);

private:
    // Where a stored current group lives: the user groups, or a subset.
    struct Place
    {
        int set = 0;
        int subset = 0;
    };

    Groups* prv_GroupsAt(const Place& place) const;
    // The current subset as a place; false without a current set.
    bool prv_CurrentSubset(Place& place) const;
    void prv_MakeOwned(const Group& group);
    void prv_SelectCurrentPerformers();

    // The owned copy, or the stored group's place, name and last address.
    std::unique_ptr<Group> _owned;
    Place _place;
    std::string _name;
    Group* _live = nullptr;
};
