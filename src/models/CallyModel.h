#pragma once
// One animated, drawable Cal3D model built on a loaded core model: a
// performer's upper or lower body, the low-poly marker or a model prop. It
// keeps a table of 32 animation slots (slot k names core animation k until
// an instrument points slots 0-2 at its own poses), the running one-shot
// action, the last motion type blended and the equipment it carries.
// CallyMale and CallyFemale differ in how equipment meshes attach and in the
// animation operations that act (SetActionLower, SetCycleUpper,
// SetMotionBlendUpper).

#include "models/SkinnedMesh.h"

#include <wx/string.h>

#include <memory>

class CalCoreModel;
class CalMixer;
class CalModel;
class CalRenderer;

class CallyModel
{
public:
    static constexpr int kSlotCount = 32;

    // Motion types of the lower body: 0 standing, forward 1610-1612,
    // crab 1613-1618, backward 1620-1622, crab backing 1623-1628.
    static constexpr int kStanding = 0;
    // Upper-body poses of an instrument: attention, play, pop.
    static constexpr int kPoseAttention = 1710;
    static constexpr int kPosePlay = 1711;
    static constexpr int kPosePop = 1712;

    virtual ~CallyModel();
    CallyModel(const CallyModel&) = delete;
    CallyModel& operator=(const CallyModel&) = delete;

    // Releases the Cal3D model; a second call does nothing.
    void DestroyCalModel();
    CalModel* GetCalModel() const { return _calModel.get(); }
    CalMixer* GetMixer() const;
    CalCoreModel* GetCoreModel() const { return _coreModel; }

    // Advances the model by the seconds.
    void Update(double seconds);
    void SetAnimationTime(float time);

    // One-shot action of the lower body (CallyFemale).
    virtual void SetActionLower(int animationId, float fade);
    // Attaches the named equipment's meshes with the core material.
    virtual void SetEquipment(const wxString& name, int materialId) = 0;
    // Puts the material on the meshes of the equipment carried again, after
    // a uniform reset every attached submesh (CallyMale).
    virtual void RestoreEquipmentMaterial(int materialId) {}
    // Repeating cycle of the upper body (CallyFemale).
    virtual void SetCycleUpper(int animationId, float fade);
    // Instrument pose 1710, 1711 or 1712 (CallyMale).
    virtual void SetMotionBlendUpper(int pose, float fade);

    // The core material of a submesh of the attached mesh of a core mesh;
    // nothing when either is missing.
    void SetSubmeshMaterial(int meshId, int submeshId, int materialId);
    // The submesh takes its material thread's material in the set.
    void SetSubmeshMaterialSet(int meshId, int submeshId, int materialSetId);

    // Blends the lower-body cycles of the motion type with the weights
    // w0-w3 over the fade (seconds); a change of type first fades out every
    // cycle. A running one-shot action ends at once.
    void setMotionBlend(float w0, float w1, float w2, float w3, int motionType, float fade);
    // Ends the running action; with a fade it plays its last fade seconds
    // while fading out.
    void StopAction(float fade);
    // Plays the animation once, fading in and out over 0.1 s.
    void PlayAction(int animationId);

    // Draws the model in its current pose with its materials and up to two
    // textures; the GL state is left as found (arrays and texturing off,
    // unit 0 active). The skinned vertices are kept for the next draw and
    // skinned again only when the pose or the dressing changed.
    void renderMesh(bool lighting);
    // What the last draw skinned and drew; null before the first.
    const SkinnedMesh* GetSkinnedMesh() const { return _skinnedMesh.get(); }

    int GetSlot(int slot) const { return _slots[slot]; }
    int GetCurrentAction() const { return _currentAction; }
    int GetCurrentMotionType() const { return _currentMotionType; }
    const wxString& GetEquipmentName() const { return _equipmentName; }

protected:
    // Attaches every core mesh when the name is empty, else core mesh 0 only.
    CallyModel(CalCoreModel* coreModel, const wxString& name);

    // The core mesh id of the name, attached; -1 when it has none or it does
    // not attach.
    int prv_AttachByName(const std::string& meshName);
    void prv_DetachByName(const std::string& meshName);
    // Clears the cycle an animation slot names.
    void prv_ClearSlot(int slot, float delay);

    int _slots[kSlotCount];
    int _currentAction = -1;
    int _currentMotionType = kStanding;
    wxString _equipmentName;

private:
    void prv_DrawRange(const SkinnedMesh::Draw& draw) const;
    void prv_DrawSubmesh(CalRenderer& renderer, const SkinnedMesh::Draw& draw, bool lighting) const;

    std::unique_ptr<CalModel> _calModel;
    std::unique_ptr<SkinnedMesh> _skinnedMesh;
    CalCoreModel* _coreModel;
};
