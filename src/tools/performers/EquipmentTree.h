#pragma once
// The performer types of the field scene's equipment list as a tree:
// category (root1), sub-category (root2), type (name), each in the order in
// which it first comes in the list. A sub-category text shared by several
// categories is shown once, under the category where it comes first; a
// second entry of a name already under its sub-category adds nothing. Each
// leaf carries its entry (EquipmentTextureData).

#include <wx/treebase.h>

#include <memory>
#include <vector>

class EquipmentTexture;
class wxTreeCtrl;

// Empties the tree and fills it under a root "All" (hidden by the tree's
// style) from the list.
void FillEquipmentTree(wxTreeCtrl& tree, const std::vector<std::unique_ptr<EquipmentTexture>>& list);
// The same from a part of the list; returns the leaves in the order they
// were added.
std::vector<wxTreeItemId> FillEquipmentTree(wxTreeCtrl& tree, const std::vector<const EquipmentTexture*>& list);
