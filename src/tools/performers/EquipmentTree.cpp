/*
 * Rebuilds the tree in one pass over the list, finding or adding the category and sub-category of
 * an entry before its leaf. The overload for owned entries gathers plain pointers and forwards
 * them, dropping the returned leaves. Leaves keep those pointers, so the entries must outlive the
 * tree's contents.
 */
#include "tools/performers/EquipmentTree.h"

#include "equipment/EquipmentTexture.h"
#include "tools/performers/EquipmentTextureData.h"

#include <wx/translation.h>
#include <wx/treectrl.h>

#include <map>
#include <set>
#include <utility>

namespace
{
wxTreeItemId FindChild(const wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie))
        if (tree.GetItemText(child) == text)
            return child;
    return wxTreeItemId();
}
} // namespace

void FillEquipmentTree(wxTreeCtrl& tree, const std::vector<std::unique_ptr<EquipmentTexture>>& list)
{
    std::vector<const EquipmentTexture*> entries;
    entries.reserve(list.size());
    for (const auto& entry : list)
        entries.push_back(entry.get());
    FillEquipmentTree(tree, entries);
}

std::vector<wxTreeItemId> FillEquipmentTree(wxTreeCtrl& tree, const std::vector<const EquipmentTexture*>& list)
{
    tree.DeleteAllItems();
    const wxTreeItemId root = tree.AddRoot(_("All"));
    // Keyed by root2 alone, without root1: after (A, X, n1), an entry (B, X, n2) puts n2 beside n1
    // under A's X.
    std::map<wxString, wxTreeItemId> subCategories;
    std::set<std::pair<wxString, wxString>> placed;
    std::vector<wxTreeItemId> leaves;
    for (const EquipmentTexture* entry : list)
    {
        wxTreeItemId category = FindChild(tree, root, entry->root1);
        if (!category.IsOk())
            category = tree.AppendItem(root, entry->root1);
        auto found = subCategories.find(entry->root2);
        if (found == subCategories.end())
            found = subCategories.emplace(entry->root2, tree.AppendItem(category, entry->root2)).first;
        // insert() reports true for a new pair, so a repeated name gets no leaf and is missing
        // from the result. The tree deletes the data object with its item, but not the entry.
        if (placed.insert({entry->root2, entry->name}).second)
            leaves.push_back(tree.AppendItem(found->second, entry->name, -1, -1, new EquipmentTextureData(entry)));
    }
    return leaves;
}
