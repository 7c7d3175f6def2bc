#pragma once
// The uniform editor's panel, in the part its undo records work on: the
// accessories attached to the edited uniform, the region being edited and the
// images loaded onto the regions' materials. Its changes are recorded on the
// panel's own undo stack.

#include "tools/equipment/RegionMaterial.h"
#include "tools/framework/ToolPanelEditor.h"

#include <wx/string.h>

#include <map>
#include <utility>
#include <vector>

class ModelPart;

class ToolUEPanel : public ToolPanelEditor
{
public:
    ToolUEPanel() = default;

    // Takes off the accessory of the region's slot, puts this one on and
    // makes it the current region.
    void AttachAccessory(ModelPart* accessory);
    // Takes off the accessory of that slot; nothing when none is attached.
    void DetachAccessory(const wxString& slot);
    // The first attached accessory of that slot, or null; its index in the
    // attached list goes to index when given.
    ModelPart* FindAttachedAccessory(const wxString& slot, int* index = nullptr) const;
    // In the order they were attached, at most one per slot.
    const std::vector<ModelPart*>& GetAccessories() const { return _accessories; }

    // Loads the image file folder + fileName (the folder ends with a
    // separator) as the region's colour image, or as its shape image when
    // isShape is set. False, with the region unchanged, when the file is
    // missing or unreadable, or for a shape before any colour image.
    bool LoadTexture(const wxString& folder, const wxString& fileName, ModelPart* region, bool isShape);
    // The region's material; null before its first colour image.
    const RegionMaterial* GetRegionMaterial(const ModelPart& region) const;

    ModelPart* GetCurrentPart() const { return _currentPart; }
    void SetCurrentPart(ModelPart* part) { _currentPart = part; }

private:
    RegionMaterial* prv_FindMaterial(const ModelPart& region);
    RegionMaterial& prv_CreateMaterial(ModelPart& region);

    ModelPart* _currentPart = nullptr;
    std::vector<ModelPart*> _accessories;
    // Materials by (material thread, material set) of their region.
    std::map<std::pair<int, int>, RegionMaterial> _materials;
    int _nextMaterialId = 0;
};
