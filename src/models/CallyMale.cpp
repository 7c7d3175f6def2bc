/*
 * Swaps an instrument's meshes and pose animations together, then blends poses through slots 0 to
 * 2. The running cycles are found through those slots, so they must be cleared before the slots
 * are pointed at another instrument's animations.
 */
#include "models/CallyMale.h"

#include <cal3d/coremodel.h>
#include <cal3d/mixer.h>

namespace
{
const char kCymbal[] = "cymbal";
const char kLeftCymbalMesh[] = "cymbalLeft18_mesh.xmf";

// "cymbal" becomes "cymbal_mesh.xmf".
std::string MeshOf(const wxString& name)
{
    return std::string(name.utf8_str()) + "_mesh.xmf";
}
} // namespace

CallyMale::CallyMale(CalCoreModel* coreModel, const wxString& name) : CallyModel(coreModel, name) {}

void CallyMale::SetEquipment(const wxString& name, int materialId)
{
    if (name == _equipmentName)
        return;
    // Done while the slots still hold the old instrument's animation ids; later, its cycles could
    // no longer be reached here.
    for (int slot = 0; slot < 3; ++slot)
        prv_ClearSlot(slot, 0.0f);
    if (!_equipmentName.empty())
    {
        prv_DetachByName(MeshOf(_equipmentName));
        if (_equipmentName == kCymbal)
            prv_DetachByName(kLeftCymbalMesh);
    }
    if (name.empty() || name == "None")
    {
        _equipmentName.clear();
        _slots[0] = _slots[1] = _slots[2] = 0;
    }
    else
    {
        _equipmentName = name;
        const int mesh = prv_AttachByName(MeshOf(name));
        if (mesh >= 0)
            SetSubmeshMaterial(mesh, 0, materialId);
        if (name == kCymbal)
        {
            const int left = prv_AttachByName(kLeftCymbalMesh);
            if (left >= 0)
                SetSubmeshMaterial(left, 0, materialId);
        }
        const std::string base(name.utf8_str());
        _slots[0] = GetCoreModel()->getCoreAnimationId(base + "Attention_animation.xaf");
        _slots[1] = GetCoreModel()->getCoreAnimationId(base + "Play_animation.xaf");
        _slots[2] = GetCoreModel()->getCoreAnimationId(base + "Pop_animation.xaf");
    }
    SetMotionBlendUpper(kPoseAttention, 0.0f);
}

// Finds the meshes by name again, as no mesh id is kept. With nothing carried it does nothing.
void CallyMale::RestoreEquipmentMaterial(int materialId)
{
    if (_equipmentName.empty())
        return;
    SetSubmeshMaterial(GetCoreModel()->getCoreMeshId(MeshOf(_equipmentName)), 0, materialId);
    if (_equipmentName == kCymbal)
        SetSubmeshMaterial(GetCoreModel()->getCoreMeshId(kLeftCymbalMesh), 0, materialId);
}

void CallyMale::SetMotionBlendUpper(int pose, float)
{
    CalMixer* mixer = GetMixer();
    // A model with fewer than three animations cannot fill the three pose slots, so it is left
    // alone.
    if (!mixer || GetCoreModel()->getCoreAnimationCount() < 3)
        return;
    for (int slot = 0; slot < 3; ++slot)
        prv_ClearSlot(slot, 0.0f);
    // A pose outside the range blends nothing and leaves the three slots cleared.
    if (pose >= kPoseAttention && pose <= kPosePop)
        mixer->blendCycle(_slots[pose - kPoseAttention], 1.0f, 0.0f);
}
