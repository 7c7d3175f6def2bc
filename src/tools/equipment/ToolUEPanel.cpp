#include "tools/equipment/ToolUEPanel.h"

#include "app/UserPrompts.h"
#include "models/ModelPart.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include "core/SeamSlot.h"

void ToolUEPanel::AttachAccessory(ModelPart* accessory)
{
    if (!accessory)
    {
        wxLogError("ToolUEPanel::AttachAccessory accessory is NULL.  Type: %s", wxString());
        return;
    }
    DetachAccessory(accessory->accessory);
    _accessories.push_back(accessory);
    _currentPart = accessory;
}

void ToolUEPanel::DetachAccessory(const wxString& slot)
{
    int index = -1;
    if (FindAttachedAccessory(slot, &index))
        _accessories.erase(_accessories.begin() + index);
}

ModelPart* ToolUEPanel::FindAttachedAccessory(const wxString& slot, int* index) const
{
    const auto found = std::find_if(_accessories.begin(), _accessories.end(),
                                    [&slot](const ModelPart* part) { return part->accessory == slot; });
    if (found == _accessories.end())
        return nullptr;
    if (index)
        *index = static_cast<int>(found - _accessories.begin());
    return *found;
}

bool ToolUEPanel::LoadTexture(const wxString& folder, const wxString& fileName, ModelPart* region, bool isShape)
{
    const wxString path = folder + fileName;
    if (!wxFileExists(path))
    {
        wxLogWarning("ToolUEPanel::LoadTexture: file '%s' doesn't exist.", path);
        return false;
    }
    RegionMaterial* material = prv_FindMaterial(*region);
    if (!material && isShape)
    {
        wxLogError("ToolUEPanel::LoadTexture: Could not load Shape because a texture has not been loaded yet.");
        SeamSlot<UserPrompts>::Get().Ask(_("You must choose a texture image before changing the shape."), _("Stridera"), wxOK);
        return false;
    }
    wxImage image;
    {
        wxLogNull quiet; // the failure is reported below, once
        image.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!image.IsOk())
    {
        wxLogError("ToolUEPanel::LoadTexture: image '%s' could not be read.", path);
        return false;
    }
    if (!material)
        material = &prv_CreateMaterial(*region);
    const int mapIndex = isShape ? RegionMaterial::kShapeMap : RegionMaterial::kColourMap;
    if (static_cast<int>(material->maps.size()) <= mapIndex)
        material->maps.resize(mapIndex + 1);
    material->maps[mapIndex] = {fileName, image};
    material->folder = folder;
    return true;
}

const RegionMaterial* ToolUEPanel::GetRegionMaterial(const ModelPart& region) const
{
    const auto found = _materials.find({region.bodyPartId, region.materialSet});
    return found == _materials.end() ? nullptr : &found->second;
}

RegionMaterial* ToolUEPanel::prv_FindMaterial(const ModelPart& region)
{
    const auto found = _materials.find({region.bodyPartId, region.materialSet});
    return found == _materials.end() ? nullptr : &found->second;
}

RegionMaterial& ToolUEPanel::prv_CreateMaterial(ModelPart& region)
{
    region.materialId = _nextMaterialId++;
    RegionMaterial& material = _materials[{region.bodyPartId, region.materialSet}];
    material.maps.resize(1);
    return material;
}
