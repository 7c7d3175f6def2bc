#pragma once
// The groups tool's tree of permanent groups as a plain structure: a hidden
// root "All"; the instruments played in the ensemble under the headings of
// the equipment list (root1, then root2); then "User" with the user groups.
// The panel shows it in a tree control.

#include <string>
#include <vector>

class Groups;

struct GroupTreeNode
{
    // 1 for a user group, 0 for every other item.
    static constexpr int kOther = 0;
    static constexpr int kUserGroup = 1;

    std::string text;
    int type = kOther;
    std::vector<GroupTreeNode> children;

    // The names of the items without children below this one (itself when
    // it has none), in tree order.
    std::vector<std::string> Leaves() const;
    // The child with that text, or null.
    GroupTreeNode* FindChild(const std::string& text);
};

class GroupTree
{
public:
    // One entry of the equipment list: an instrument and its two headings.
    struct Equipment
    {
        std::string name;
        std::string root1;
        std::string root2;
    };
    // Groups the tree never shows.
    static bool IsHidden(const std::string& name);

    // The instruments in `instruments` that the equipment list names go
    // under their headings, in the list's order; the user groups from the
    // last to the first. Either part may be left out.
    static GroupTreeNode Build(const std::vector<Equipment>& equipment, const Groups* instruments,
                               const Groups* userGroups);
};
