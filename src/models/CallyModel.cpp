/*
 * Owns a Cal3D model instance and drives its mixer. Motion types are looked up in a table that
 * names slots, and _slots turns a slot into an animation id, so a subclass can redirect a slot
 * without touching the table. Blended cycles and the tracked one-shot action are exclusive:
 * setMotionBlend stops the action first. Once the instance is destroyed, the methods that use it
 * do nothing.
 */
#include "models/CallyModel.h"

#include <cal3d/coreanimation.h>
#include <cal3d/coremodel.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/mesh.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>
#include <cal3d/animation_action.h>

#include <array>

namespace
{
// A cycle of a motion type's row: its slot and which of w0-w3 weighs it
// (-1: full weight).
struct BlendCycle
{
    // An index into _slots, not an animation id. It is used there unchecked, so it must stay below
    // kSlotCount.
    int slot;
    int weight;
};

struct MotionRow
{
    int type;
    std::array<BlendCycle, 4> cycles;
    // The unused entries of the array are zeroed and would read as slot 0 weighed by w0, so loops
    // must stop at this count.
    int count;
};

// For type 1613 with weights 0.5, 0.3, 0.1 and 0.2, slot 1 gets 0.5, slot 9 gets 0.3 and slot 6
// gets w3, 0.2; w2 is not used.
const MotionRow kMotionRows[] = {
    {0, {{{0, -1}}}, 1},
    {1610, {{{1, 0}, {2, 1}}}, 2},
    {1611, {{{2, 0}, {3, 1}}}, 2},
    {1612, {{{4, 0}, {5, 1}}}, 2},
    {1613, {{{1, 0}, {9, 1}, {6, 3}}}, 3},
    {1614, {{{9, 0}, {10, 1}, {6, 2}, {7, 3}}}, 4},
    {1615, {{{10, 0}, {11, 1}, {7, 2}, {8, 3}}}, 4},
    {1616, {{{1, 0}, {12, 1}, {6, 3}}}, 3},
    {1617, {{{12, 0}, {13, 1}, {6, 2}, {7, 3}}}, 4},
    {1618, {{{13, 0}, {14, 1}, {7, 2}, {8, 3}}}, 4},
    {1620, {{{1, 0}, {15, 1}}}, 2},
    {1621, {{{15, 0}, {16, 1}}}, 2},
    {1622, {{{16, 0}, {17, 1}}}, 2},
    {1623, {{{1, 0}, {18, 1}, {15, 3}}}, 3},
    {1624, {{{18, 0}, {19, 1}, {15, 2}, {16, 3}}}, 4},
    {1625, {{{19, 0}, {20, 1}, {16, 2}, {17, 3}}}, 4},
    {1626, {{{1, 0}, {21, 1}, {15, 3}}}, 3},
    {1627, {{{21, 0}, {22, 1}, {15, 2}, {16, 3}}}, 4},
    {1628, {{{22, 0}, {23, 1}, {16, 2}, {17, 3}}}, 4},
};

const MotionRow* FindRow(int type)
{
    for (const MotionRow& row : kMotionRows)
        if (row.type == type)
            return &row;
    return nullptr;
}
} // namespace

CallyModel::CallyModel(CalCoreModel* coreModel, const wxString& name) : _coreModel(coreModel)
{
    // Each slot starts out as the animation of the same number.
    for (int k = 0; k < kSlotCount; ++k)
        _slots[k] = k;
    _calModel = std::make_unique<CalModel>(coreModel);
    // Only whether the name is empty counts here: without a name every mesh is attached, with one
    // just mesh 0.
    if (name.empty())
    {
        for (int id = 0; id < coreModel->getCoreMeshCount(); ++id)
            _calModel->attachMesh(id);
    }
    else
        _calModel->attachMesh(0);
    // Follows the attaching because it sets the material on the meshes attached at that moment.
    _calModel->setMaterialSet(0);
    _calModel->update(0.0f);
}

CallyModel::~CallyModel()
{
    DestroyCalModel();
}

void CallyModel::DestroyCalModel()
{
    // The skinned vertices point at the model's submeshes.
    _skinnedMesh.reset();
    _calModel.reset();
}

CalMixer* CallyModel::GetMixer() const
{
    return _calModel ? _calModel->getMixer() : nullptr;
}

void CallyModel::Update(double seconds)
{
    if (_calModel)
        _calModel->update(static_cast<float>(seconds));
}

void CallyModel::SetAnimationTime(float time)
{
    if (CalMixer* mixer = GetMixer())
        mixer->setAnimationTime(time);
}

void CallyModel::SetActionLower(int, float) {}

void CallyModel::SetCycleUpper(int, float) {}

void CallyModel::SetMotionBlendUpper(int, float) {}

// A mesh that is not attached, or a submesh it lacks, is passed over silently.
void CallyModel::SetSubmeshMaterial(int meshId, int submeshId, int materialId)
{
    CalMesh* mesh = _calModel ? _calModel->getMesh(meshId) : nullptr;
    CalSubmesh* submesh = mesh ? mesh->getSubmesh(submeshId) : nullptr;
    if (submesh)
        submesh->setCoreMaterialId(materialId);
}

void CallyModel::SetSubmeshMaterialSet(int meshId, int submeshId, int materialSetId)
{
    CalMesh* mesh = _calModel ? _calModel->getMesh(meshId) : nullptr;
    CalSubmesh* submesh = mesh ? mesh->getSubmesh(submeshId) : nullptr;
    CalCoreSubmesh* core = submesh ? submesh->getCoreSubmesh() : nullptr;
    // The submesh's material thread and the set together select the material id.
    if (core)
        submesh->setCoreMaterialId(_coreModel->getCoreMaterialId(core->getCoreMaterialThreadId(), materialSetId));
}

// Returns the mesh id only if it was really attached, so callers can test for a negative result
// before setting a material.
int CallyModel::prv_AttachByName(const std::string& meshName)
{
    const int id = _coreModel->getCoreMeshId(meshName);
    return id >= 0 && _calModel && _calModel->attachMesh(id) ? id : -1;
}

void CallyModel::prv_DetachByName(const std::string& meshName)
{
    if (_calModel)
        _calModel->detachMesh(_coreModel->getCoreMeshId(meshName));
}

void CallyModel::prv_ClearSlot(int slot, float delay)
{
    // Animations past the slot table are cleared by their own ids.
    if (CalMixer* mixer = GetMixer())
        mixer->clearCycle(slot < kSlotCount ? _slots[slot] : slot, delay);
}

// Calling again with the same type only changes the weights of its cycles; a new type first fades
// out everything that was playing.
void CallyModel::setMotionBlend(float w0, float w1, float w2, float w3, int motionType, float fade)
{
    StopAction(0.0f);
    CalMixer* mixer = GetMixer();
    if (!mixer)
        return;
    if (motionType != _currentMotionType)
    {
        const int animations = static_cast<int>(mixer->getAnimationVector().size());
        for (int slot = 0; slot < animations; ++slot)
            prv_ClearSlot(slot, fade);
    }
    // A type without a row blends nothing, so changing to one just fades the old cycles out.
    if (const MotionRow* row = FindRow(motionType))
    {
        const float weights[4] = {w0, w1, w2, w3};
        for (int i = 0; i < row->count; ++i)
        {
            const BlendCycle& cycle = row->cycles[static_cast<std::size_t>(i)];
            mixer->blendCycle(_slots[cycle.slot], cycle.weight < 0 ? 1.0f : weights[cycle.weight], fade);
        }
    }
    _currentMotionType = motionType;
}

// Ends the tracked action, at once or with a fade. To fade, it is removed and started again
// unlocked, with no fade-in and the given fade-out.
void CallyModel::StopAction(float fade)
{
    if (_currentAction < 0)
        return;
    const int action = _currentAction;
    // Reset before the mixer is checked, so the action is forgotten even when there is no model.
    _currentAction = -1;
    CalMixer* mixer = GetMixer();
    if (!mixer)
        return;
    mixer->removeAction(action);
    // Written this way round so that a NaN fade also ends here.
    if (!(fade > 0.0f))
        return;
    mixer->executeAction(action, 0.0f, fade, 1.0f, false);
    CalCoreAnimation* core = _coreModel->getCoreAnimation(action);
    if (!core)
        return;
    // The action plays its last fade seconds while it fades out.
    for (CalAnimationAction* running : mixer->getAnimationActionList())
    {
        if (running->getCoreAnimation() != core)
            continue;
        // With a duration of 2 seconds and a fade of 0.5, the action jumps to 1.5 and its last
        // half second fades out. If the fade is as long as the action or longer, it plays from the
        // start.
        const float lead = core->getDuration() - fade;
        if (lead > 0.0f)
            running->update(lead);
        break;
    }
}

// Not recorded in _currentAction, so StopAction does not reach it; being unlocked, it ends by
// itself.
void CallyModel::PlayAction(int animationId)
{
    if (CalMixer* mixer = GetMixer())
        mixer->executeAction(animationId, 0.1f, 0.1f, 1.0f, false);
}
