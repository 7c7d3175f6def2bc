/*
 * Runs one tracked animation at a time and swaps one carried mesh. The lower-body action and the
 * upper-body cycle share _currentAction, so starting either replaces the id that the base class's
 * StopAction would remove.
 */
#include "models/CallyFemale.h"

#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>

#include <wx/log.h>

CallyFemale::CallyFemale(CalCoreModel* coreModel, const wxString& name) : CallyModel(coreModel, name) {}

void CallyFemale::SetActionLower(int animationId, float fade)
{
    if (animationId == _currentAction)
        return;
    StopAction(fade);
    _currentAction = animationId;
    // The last argument locks the action on its final frame, so it does not end by itself;
    // StopAction has to remove it. A negative id only stops the current one.
    if (animationId >= 0)
        if (CalMixer* mixer = GetMixer())
            mixer->executeAction(animationId, fade, 0.0f, 1.0f, true);
}

void CallyFemale::SetEquipment(const wxString& name, int materialId)
{
    if (name == _equipmentName)
        return;
    if (!_equipmentName.empty())
    {
        prv_DetachByName(std::string(_equipmentName.utf8_str()));
        if (_equipmentName == "guardFlagDown_mesh.xmf")
            prv_DetachByName("guardFlag_mesh.xmf");
    }
    _equipmentName = name;
    const int meshId = GetCoreModel()->getCoreMeshId(std::string(name.utf8_str()));
    if (meshId == -1 || !GetCalModel() || !GetCalModel()->attachMesh(meshId))
    {
        wxLogError("CallyFemale::attachMesh - Failed to attach mesh name=%s meshId=%d", name, meshId);
        return;
    }
    CalMesh* mesh = GetCalModel()->getMesh(meshId);
    if (!mesh)
    {
        wxLogError("CallyFemale::attachMesh - model does not have mesh with meshId=%d", meshId);
        return;
    }
    CalSubmesh* submesh = mesh->getSubmesh(0);
    if (!submesh)
    {
        wxLogError("CallyFemale::attachMesh - model does not have submesh at position=0");
        return;
    }
    submesh->setCoreMaterialId(materialId);
}

// The fade argument is ignored: the old cycle is cleared and the new one blended with no delay, at
// weight 0.5.
void CallyFemale::SetCycleUpper(int animationId, float)
{
    CalMixer* mixer = GetMixer();
    if (!mixer)
        return;
    mixer->clearCycle(_currentAction, 0.0f);
    _currentAction = animationId;
    if (animationId >= 0)
        mixer->blendCycle(animationId, 0.5f, 0.0f);
}
