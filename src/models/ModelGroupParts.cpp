// A model kind's parts tied to its core models and model sets: material
// threads, accessory meshes put on and taken off, and part look-ups.
#include "models/ModelGroup.h"

#include "models/CallyModel.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"

#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>

#include <wx/log.h>

namespace
{
// Threads of equipment meshes, which uniform changes never take off.
bool IsEquipmentThread(int thread)
{
    // Both ends belong to the range: 1800 and 2099 count as equipment, 2100 does not.
    return thread >= 1800 && thread <= 2099;
}

constexpr int kFirstLowerBodyPart = 4000;
} // namespace

// The result points into the part's own vector, so it goes stale once animations are added to or
// removed from that part. Of two entries with one name, the first is found.
ModelAnimation* FindEquipmentItemByName(ModelPart* part, const wxString& name)
{
    if (!part)
        return nullptr;
    for (ModelAnimation& animation : part->animations)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

// Returns the number of meshes, not of threads made: three meshes of two submeshes each give 3. A
// missing core mesh is counted but adds no threads.
int ModelGroup::CreateMaterialThreads(CalCoreModel* model)
{
    const int meshes = model->getCoreMeshCount();
    for (int mesh = 0; mesh < meshes; ++mesh)
    {
        CalCoreMesh* core = model->getCoreMesh(mesh);
        const int submeshes = core ? core->getCoreSubmeshCount() : 0;
        for (int submesh = 0; submesh < submeshes; ++submesh)
        {
            const int thread = core->getCoreSubmesh(submesh)->getCoreMaterialThreadId();
            // A part learns where its submesh lies only once the thread exists. If two submeshes
            // carry the same thread id and both calls succeed, the later one is what the part
            // keeps.
            if (model->createCoreMaterialThread(thread))
                SetPartMesh(mesh, submesh, thread);
        }
    }
    return meshes;
}

// Only the first part with this id is updated. Null means that no part in the list stands for the
// thread.
ModelPart* ModelGroup::SetPartMesh(int coreMeshIndex, int submeshIndex, int bodyPartId)
{
    for (const auto& part : _parts)
        if (part->bodyPartId == bodyPartId)
        {
            part->coreMeshId = coreMeshIndex;
            part->submeshIndex = submeshIndex;
            return part.get();
        }
    return nullptr;
}

// Works on the current model set and on its upper model only; a part with an id of 4000 or more is
// left alone.
void ModelGroup::AttachAccessory(ModelPart* part)
{
    if (!part || part->bodyPartId >= kFirstLowerBodyPart)
        return;
    ModelSet* set = prv_ModelSet(_current, "AttachAccessory");
    CalModel* model = set ? set->GetUpperModel()->GetCalModel() : nullptr;
    if (!model || !model->attachMesh(part->coreMeshId))
        return;
    // The material set belongs to the attached mesh, not to the core mesh, so it can be set only
    // after attachMesh has succeeded.
    if (CalMesh* mesh = model->getMesh(part->coreMeshId))
        mesh->setMaterialSet(part->materialSet);
}

// A mesh name that no part has gives null, which AttachAccessory ignores.
void ModelGroup::AttachAccessoryByMesh(const wxString& mesh)
{
    AttachAccessory(GetPartByMesh(mesh));
}

bool ModelGroup::DetachAccessory(ModelPart* part)
{
    ModelSet* set = part ? prv_ModelSet(_current, "DetachAccessory") : nullptr;
    if (!set)
        return false;
    // A core mesh id counts within one core model, so the half must be chosen before detaching:
    // 3999 goes to the upper model, 4000 to the lower.
    CallyModel* half = part->bodyPartId >= kFirstLowerBodyPart ? set->GetLowerModel() : set->GetUpperModel();
    return half->GetCalModel() && half->GetCalModel()->detachMesh(part->coreMeshId);
}

void ModelGroup::DetachUniformMeshes(int instance)
{
    ModelSet* set = prv_ModelSet(instance, "DetachUniformMeshes");
    CalModel* model = set ? set->GetUpperModel()->GetCalModel() : nullptr;
    if (!model)
        return;
    // A copy: detaching changes the list. The first mesh, the body, stays.
    const std::vector<CalMesh*> attached = model->getVectorMesh();
    // The test comes before the decrement: three meshes visit index 2, then 1, and stop before 0.
    // An empty list fails the first test, so the wrapped index is never used.
    for (std::size_t i = attached.size(); i-- > 1;)
    {
        CalMesh* mesh = attached[i];
        if (mesh->getSubmeshCount() == 0)
            continue;
        // The first submesh's thread decides for the whole mesh.
        CalCoreSubmesh* first = mesh->getSubmesh(0)->getCoreSubmesh();
        if (!first || IsEquipmentThread(first->getCoreMaterialThreadId()) || !mesh->getCoreMesh())
            continue;
        // detachMesh wants the core mesh id, which is found through the core mesh's name.
        model->detachMesh(_upperCoreModel->getCoreMeshId(mesh->getCoreMesh()->getName()));
    }
}

ModelPart* ModelGroup::GetPart(const wxString& name) const
{
    for (const auto& part : _parts)
        if (part->name == name)
            return part.get();
    return nullptr;
}

ModelPart* ModelGroup::GetPartByMesh(const wxString& mesh) const
{
    for (const auto& part : _parts)
        if (part->mesh == mesh)
            return part.get();
    return nullptr;
}
