// What a model kind's sets wear: the equipment part with its material, a
// drum set's drums, a flag's cloth and pole, and uniforms.
#include "models/ModelGroup.h"

#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/Flag.h"
#include "equipment/LoadedUniforms.h"
#include "models/CallyModel.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"

#include <cal3d/model.h>

#include <wx/log.h>

namespace
{
constexpr int kCymbals = 1820;

bool IsDrumCode(int code)
{
    return code > 1800 && code < 1900;
}
} // namespace

void ModelGroup::SetEquipment(const wxString& name)
{
    ModelSet* set = GetCurrentModelSet();
    if (!set)
        return;
    set->SetEquipment(name);
    if (name == "None")
    {
        // No equipment, which is no fault: the musician's hands are emptied;
        // the guard's model names its equipment by mesh and has none to
        // take off by that name.
        if (_name == "James")
            set->GetUpperModel()->SetEquipment(name, -1);
        return;
    }
    ModelPart* part = GetPart(name);
    if (!part)
    {
        wxLogError("ModelGroup::SetEquipment %s type does not exist", name);
        return;
    }
    CallyModel& upper = *set->GetUpperModel();
    upper.SetEquipment(_name == "James" ? name : part->mesh, part->materialId);
    const Flag* flag = part->name == "Flag" ? set->GetFlag() : nullptr;
    if (flag)
        prv_SetFlagMaterials(*set, *flag, *part);
    else if (part->name != "Flag")
        upper.SetSubmeshMaterialSet(part->coreMeshId, part->submeshIndex, 0);
    if (_name == "Sally")
        if (const ModelAnimation* animation = FindEquipmentItemByName(part, "Set"))
            upper.SetCycleUpper(animation->calId, 0.0f);
}

void ModelGroup::prv_SetFlagMaterials(ModelSet& set, const Flag& flag, const ModelPart& part)
{
    // The raised and the lowered flag are neighbouring meshes, each a pole
    // (submesh 0) and a cloth (submesh 1).
    CallyModel& upper = *set.GetUpperModel();
    for (const int mesh : {part.coreMeshId, part.coreMeshId - 1})
    {
        upper.SetSubmeshMaterial(mesh, 0, flag.GetPoleMaterialId());
        upper.SetSubmeshMaterial(mesh, 1, flag.GetFlagMaterialId());
    }
}

void ModelGroup::SetDrumSet(DrumSet* drumSet, int index)
{
    if (_name != "James" || !drumSet)
        return;
    ModelSet* set = prv_ModelSet(index == -1 ? _current : index, "SetDrumSet");
    if (!set || set->GetEquipment() == drumSet->GetName())
        return;
    const ModelPart* part = GetPart(set->GetEquipment());
    set->SetDrumSet(*drumSet);
    if (!part || !IsDrumCode(part->bodyPartId))
        return;
    const Drum* drum = drumSet->GetDrum(part->bodyPartId);
    if (!drum)
    {
        wxLogError("ModelGroup::SetDrumSet Drum doesn't exist: %i", part->bodyPartId);
        return;
    }
    CallyModel& upper = *set->GetUpperModel();
    upper.SetSubmeshMaterial(part->coreMeshId, 0, drum->GetCoreMaterialId());
    if (part->bodyPartId == kCymbals)
        upper.SetSubmeshMaterial(part->coreMeshId - 1, 0, drum->GetCoreMaterialId());
}

void ModelGroup::SetFlag(Flag* flag, int index)
{
    if (_name != "Sally" || !flag)
        return;
    ModelSet* set = prv_ModelSet(index == -1 ? _current : index, "SetFlag");
    if (!set)
        return;
    // The same flag too: one read again (after a save) has new materials.
    set->SetFlag(*flag);
    if (const ModelPart* part = GetPart("Flag"))
        prv_SetFlagMaterials(*set, *flag, *part);
}

void ModelGroup::SetUniformByName(int index, const wxString& name)
{
    SetUniformByName(index, std::string(name.utf8_str()));
}

void ModelGroup::SetUniformByName(int index, const std::string& name)
{
    ModelSet* set = prv_ModelSet(index, "SetUniformByName");
    if (!set)
        return;
    _current = index;
    // Drawing asks every frame: a uniform already put on, or one told as not
    // loaded, is looked up again only once more uniforms are loaded.
    const std::size_t loaded = GetLoadedUniforms().size();
    const bool sameName = set->uniformRequest == name;
    if (sameName && set->uniformsLoadedAtRequest == loaded && (set->uniformRequested || set->uniformMissingTold))
        return;
    const wxString uniform = wxString::FromUTF8(name.c_str());
    const int id = GetUniformIdByName(uniform);
    const bool toldAlready = sameName && set->uniformMissingTold;
    set->uniformRequest = name;
    set->uniformRequested = id != -1;
    set->uniformsLoadedAtRequest = loaded;
    set->uniformMissingTold = id == -1;
    if (id != -1)
        ApplyUniformById(index, id);
    else if (!toldAlready)
        wxLogError("ModelGroup::SetUniformByName: Uniform %s doesn't exist for %s", uniform, _name);
}

void ModelGroup::ApplyUniformById(int index, int id)
{
    if (const Uniform* uniform = GetUniformById(id))
        ApplyUniform(index, *uniform);
}

void ModelGroup::ApplyUniform(int index, const Uniform& uniform)
{
    _current = index;
    ModelSet* set = prv_ModelSet(index, "ApplyUniform");
    if (!set || set->uniformId == uniform.GetId())
        return;
    set->uniformId = uniform.GetId();
    // A uniform worn: a name not loaded is told again when next asked for.
    set->uniformMissingTold = false;
    DetachUniformMeshes(index);
    // Every accessory the uniform names, two of one slot included.
    for (const wxString& accessory : uniform.GetAccessories())
        AttachAccessoryByMesh(accessory);
    set->GetUpperModel()->GetCalModel()->setMaterialSet(uniform.GetId());
    set->GetLowerModel()->GetCalModel()->setMaterialSet(uniform.GetId());
    // The material set reset the equipment's meshes too; the equipment asked
    // for again keeps its meshes as they are, so its material goes back on
    // first (both plates of the cymbals).
    if (const ModelPart* part = GetPart(set->GetEquipment()))
        set->GetUpperModel()->RestoreEquipmentMaterial(part->materialId);
    SetEquipment(set->GetEquipment());
}
