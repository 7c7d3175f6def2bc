/*
 * Builds the group tree by value from an equipment list and two optional group collections. Build
 * looks up or creates headings as it walks the list, then adds the user groups as a last branch.
 * Leaves and FindChild read the finished nodes without needing the collections.
 */
#include "tools/forms/GroupTree.h"

#include "performers/Group.h"
#include "performers/Groups.h"

std::vector<std::string> GroupTreeNode::Leaves() const
{
    // A heading with nothing under it counts as a leaf, so an empty "User" branch yields "User".
    if (children.empty())
        return {text};
    std::vector<std::string> leaves;
    for (const GroupTreeNode& child : children)
    {
        const std::vector<std::string> below = child.Leaves();
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

GroupTreeNode* GroupTreeNode::FindChild(const std::string& wanted)
{
    for (GroupTreeNode& child : children)
        if (child.text == wanted)
            return &child;
    return nullptr;
}

bool GroupTree::IsHidden(const std::string& name)
{
    return name == "SELECTION2" || name == "COPY";
}

namespace
{
// The child with that text, appended when there is none.
GroupTreeNode& ChildNamed(GroupTreeNode& parent, const std::string& text)
{
    if (GroupTreeNode* child = parent.FindChild(text))
        return *child;
    // The returned reference lasts until the next append to the same parent, which may move the
    // children.
    parent.children.push_back(GroupTreeNode{text, GroupTreeNode::kOther, {}});
    return parent.children.back();
}
} // namespace

GroupTreeNode GroupTree::Build(const std::vector<Equipment>& equipment, const Groups* instruments,
                               const Groups* userGroups)
{
    GroupTreeNode root{"All", GroupTreeNode::kOther, {}};
    if (instruments)
    {
        // Each instrument under its own root2 heading of its own root1
        // heading, whatever the order of the equipment list.
        GroupTreeNode statics;
        for (const Equipment& entry : equipment)
            if (instruments->GetGroup(entry.name))
            {
                // Woodwind/High/Flute, Brass/Low/Tuba, Woodwind/High/Oboe gives Woodwind with both
                // its instruments, then Brass. A repeated entry adds nothing.
                GroupTreeNode& root2 = ChildNamed(ChildNamed(statics, entry.root1), entry.root2);
                ChildNamed(root2, entry.name);
            }
        // Replaces the root's children, so it has to precede the "User" branch.
        root.children = std::move(statics.children);
    }
    if (userGroups)
    {
        GroupTreeNode user{"User", GroupTreeNode::kOther, {}};
        const std::vector<Group*> list = userGroups->GetGroupList();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (*it && !IsHidden((*it)->GetName()))
                user.children.push_back(GroupTreeNode{(*it)->GetName(), GroupTreeNode::kUserGroup, {}});
        root.children.push_back(std::move(user));
    }
    return root;
}
