#pragma once
// The entry of the field scene's equipment list that a leaf of a performer
// type tree stands for. The tree owns the data; the entry belongs to the
// field scene's list.

#include <wx/treebase.h>

class EquipmentTexture;

class EquipmentTextureData : public wxTreeItemData
{
public:
    EquipmentTextureData() = default;
    explicit EquipmentTextureData(const EquipmentTexture* entry) : entry(entry) {}

    const EquipmentTexture* entry = nullptr;
};
