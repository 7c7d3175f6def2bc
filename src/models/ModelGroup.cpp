// A model kind's model sets: making and deleting them, their pose and
// animation, and their drawing.
#include "models/ModelGroup.h"

#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "models/CallyFemale.h"
#include "models/CallyMale.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"

#include <cal3d/animation.h>
#include <cal3d/animation_action.h>
#include <cal3d/coreanimation.h>
#include <cal3d/coremodel.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>

#include <GL/gl.h>
#include <wx/log.h>

namespace
{
// The names the two flag meshes must have in the core model, since ShowFlag looks them up by
// exactly these texts.
const char kFlagRaised[] = "guardFlag_mesh.xmf";
const char kFlagLowered[] = "guardFlagDown_mesh.xmf";

// Swaps the flag meshes: lowered while the guard stands at "Set", raised for
// every other animation.
void ShowFlag(CallyModel& upper, bool lowered)
{
    CalCoreModel* core = upper.GetCoreModel();
    CalModel* model = upper.GetCalModel();
    if (!core || !model)
        return;
    // Each id is looked up and tested on its own, as -1 means the core model has no mesh of that
    // name. If only one of the two exists, its half of the swap still takes place.
    const int off = core->getCoreMeshId(lowered ? kFlagRaised : kFlagLowered);
    const int on = core->getCoreMeshId(lowered ? kFlagLowered : kFlagRaised);
    if (off != -1)
        model->detachMesh(off);
    if (on != -1)
        model->attachMesh(on);
}
} // namespace

ModelGroup::ModelGroup(const wxString& name)
    : _name(name), _uniformProfiles(std::make_unique<UniformProfiles>(name)),
      _loadedUniforms(std::make_unique<LoadedUniforms>(name, *_uniformProfiles))
{
    wxLogStatus("ModelGroup::ModelGroup()");
    LoadUniformProfiles();
}

ModelGroup::~ModelGroup()
{
    wxLogStatus("ModelGroup::~ModelGroup()");
    // The model sets go before the core models they are built on.
    _modelSets.clear();
}

// Builds a set, makes it the current one and returns its index, or -1 when the core models are not
// there yet. Both must exist first, as each CallyModel is built on one of them.
int ModelGroup::NewModelSetInstance()
{
    if (!_upperCoreModel || !_lowerCoreModel)
    {
        wxLogError("ModelGroup::NewModelSetInstance the model '%s' has no core models", _name);
        return -1;
    }
    const bool james = _name == "James";
    const wxString equipment = james ? "trumpet" : "Saber";
    std::unique_ptr<CallyModel> upper;
    if (james)
        upper = std::make_unique<CallyMale>(_upperCoreModel.get(), equipment);
    else
        upper = std::make_unique<CallyFemale>(_upperCoreModel.get(), equipment);
    // The lower body is a CallyFemale for every group, with no equipment; only the upper body
    // depends on the name.
    auto set = std::make_unique<ModelSet>(std::move(upper), std::make_unique<CallyFemale>(_lowerCoreModel.get(), ""));
    set->SetEquipment(equipment);
    if (!james)
    {
        if (const Flag* flag = FlagSingleton::GetInstance()->GetDefaultFlag())
            set->SetFlag(*flag);
        else
            wxLogError("ModelGroup::NewModelSetInstance Default Flag doesn't exist");
    }
    _modelSets.push_back(std::move(set));
    // Set before the calls below, because SetAnimationLower and UpdateAnimation work on the
    // current set and would otherwise change the previous one.
    _current = GetNumberOfModelSets() - 1;
    SetEquipment(equipment);
    _modelSets.back()->GetUpperModel()->Update(0.1);
    SetAnimationLower("None", 0.0f);
    UpdateAnimation(1.0, kBothParts);
    return _current;
}

void ModelGroup::DeleteModelSetInstance(int index)
{
    if (index < 0 || index >= GetNumberOfModelSets())
        return;
    // Destroys the set and moves the later ones down by one, so indices and pointers kept
    // elsewhere have to be looked up again. `_current` is left as it is.
    _modelSets.erase(_modelSets.begin() + index);
}

// Deletes many sets in one pass by moving the survivors forward. `indices` must be in ascending
// order: with {3, 1} set 1 would survive. Duplicates, negative numbers and numbers past the end do
// no harm.
void ModelGroup::DeleteModelSetInstances(const std::vector<int>& indices)
{
    std::size_t kept = 0;
    std::size_t next = 0; // the first index not passed yet
    for (std::size_t i = 0; i < _modelSets.size(); ++i)
    {
        while (next < indices.size() && indices[next] < static_cast<int>(i))
            ++next;
        if (next < indices.size() && indices[next] == static_cast<int>(i))
            continue;
        // With sets A to E and indices {1, 3}, C moves into slot 1, which destroys B, and E moves
        // into the emptied slot 2. The erase below then drops slots 3 and 4, and D with them.
        if (kept != i)
            _modelSets[kept] = std::move(_modelSets[i]);
        ++kept;
    }
    _modelSets.erase(_modelSets.begin() + static_cast<std::ptrdiff_t>(kept), _modelSets.end());
}

// Returns null without logging, for callers that probe an index. The group keeps ownership, so the
// pointer is valid only until that set is deleted.
ModelSet* ModelGroup::GetModelSet(int index) const
{
    if (index < 0 || index >= GetNumberOfModelSets())
        return nullptr;
    return _modelSets[static_cast<std::size_t>(index)].get();
}

int ModelGroup::IndexOfModelSet(const ModelSet* set) const
{
    for (std::size_t i = 0; set && i < _modelSets.size(); ++i)
        if (_modelSets[i].get() == set)
            return static_cast<int>(i);
    return -1;
}

ModelSet* ModelGroup::prv_ModelSet(int index, const char* caller) const
{
    ModelSet* set = GetModelSet(index);
    if (!set)
        wxLogError("ModelGroup::%s model set %d doesn't exist", caller, index);
    return set;
}

ModelSet* ModelGroup::GetCurrentModelSet() const
{
    return prv_ModelSet(_current, "GetCurrentModelSet");
}

void ModelGroup::SetMotionBlend(float w0, float w1, float w2, float w3, int motionType, float fade)
{
    if (ModelSet* set = GetCurrentModelSet())
    {
        set->GetLowerModel()->setMotionBlend(w0, w1, w2, w3, motionType, fade);
        // Forgets the named animation, so that asking SetAnimationLower for the same name
        // afterwards starts it again instead of ending at its equality test.
        set->lowerAnimation = "None";
    }
}

bool ModelGroup::SetAnimationLower(const wxString& name, float fade)
{
    ModelSet* set = GetCurrentModelSet();
    if (!set || set->lowerAnimation == name)
        return false;
    // Stored before the lookup, so an unknown name is logged once and a repeated request for it
    // ends quietly at the test above.
    set->lowerAnimation = name;
    if (name.empty() || name == "None")
    {
        set->GetLowerModel()->StopAction(fade);
        SetMotionBlend(0.0f, 0.0f, 0.0f, 0.0f, 0, fade);
        return true;
    }
    const auto it = _lowerAnimations.find(name);
    if (it == _lowerAnimations.end())
    {
        wxLogError("ModelGroup::SetAnimationtLower(%s) - animation doesn't exist", name);
        return false;
    }
    set->GetLowerModel()->SetActionLower(it->second.calId, fade);
    return true;
}

void ModelGroup::SetAnimationUpper(int pose, float fade)
{
    // For this group both poses are played as the animation named "Set" of the current equipment,
    // which also lowers the flag when a flag is carried.
    if (_name == "Sally" && (pose == 0 || pose == CallyModel::kPoseAttention))
    {
        SetAnimationUpperByName("Set", fade);
        return;
    }
    if (ModelSet* set = GetCurrentModelSet())
        set->GetUpperModel()->SetMotionBlendUpper(pose, fade);
}

void ModelGroup::SetAnimationUpperByName(const wxString& name, float fade)
{
    ModelSet* set = GetCurrentModelSet();
    // While a one-time action is running, requests are dropped, not queued. UpdateAnimation
    // therefore has to clear finished actions before it calls this.
    if (!set || !set->activeActions.empty())
        return;
    ModelPart* part = GetPart(set->GetEquipment());
    ModelAnimation* animation = part ? FindEquipmentItemByName(part, name) : nullptr;
    if (!animation)
        return;
    CallyModel& upper = *set->GetUpperModel();
    if (part->name == "Flag")
    {
        ShowFlag(upper, name == "Set");
        // The mesh just attached takes its thread's material, not the flag's.
        if (const Flag* flag = set->GetFlag())
            prv_SetFlagMaterials(*set, *flag, *part);
    }
    if (animation->repeat)
    {
        upper.SetCycleUpper(animation->calId, fade);
        // Only repeating animations are remembered here; this is the name UpdateAnimation returns
        // to once a one-time action has finished.
        set->SetUpperAnimation(name);
        return;
    }
    const std::string file(animation->fileName.utf8_str());
    if (CalMixer* mixer = upper.GetMixer())
        for (CalAnimationAction* action : mixer->getAnimationActionList())
            if (action->getCoreAnimation()->getName() == file && action->getState() != CalAnimation::STATE_STOPPED)
                return;
    upper.PlayAction(animation->calId);
    set->activeActions.push_back(animation->fileName);
}

void ModelGroup::SetAnimationTime(float time)
{
    if (ModelSet* set = GetCurrentModelSet())
    {
        set->GetUpperModel()->SetAnimationTime(time);
        // The lower body is set one second ahead of the upper: a time of 2.0 gives 2.0 above and
        // 3.0 below.
        set->GetLowerModel()->SetAnimationTime(time + 1.0f);
    }
}

void ModelGroup::SetUpperAnimationTime(float time)
{
    if (ModelSet* set = GetCurrentModelSet())
        set->GetUpperModel()->SetAnimationTime(time);
}

void ModelGroup::UpdateAnimation(double seconds, int part)
{
    ModelSet* set = GetCurrentModelSet();
    if (!set)
        return;
    if (part == kLowerPart || part == kBothParts)
        set->GetLowerModel()->Update(seconds);
    if (part == kUpperPart || part == kBothParts)
    {
        if (_name == "Sally" && !set->activeActions.empty())
        {
            // Purging comes first because SetAnimationUpperByName does nothing while an action is
            // listed. The remembered cycle restarts with no fade and before Update, so this same
            // step already advances it.
            set->PurgeFinishedActions();
            if (set->activeActions.empty())
                SetAnimationUpperByName(set->GetUpperAnimation(), 0.0f);
        }
        set->GetUpperModel()->Update(seconds);
    }
}

void ModelGroup::SetTimeFactor(float factor)
{
    if (ModelSet* set = GetCurrentModelSet())
        for (CallyModel* model : {set->GetUpperModel(), set->GetLowerModel()})
            if (CalMixer* mixer = model->GetMixer())
                mixer->setTimeFactor(factor);
}

void ModelGroup::RenderCurrentModelBottom(bool lighting)
{
    // Uses the quiet lookup, so a missing set gives one error with its index instead of two.
    ModelSet* set = GetModelSet(_current);
    if (!set)
    {
        wxLogError("ModelGroup::RenderCurrentModelBottom currentModel is not in range! '%i'", _current);
        return;
    }
    set->GetLowerModel()->renderMesh(lighting);
}

void ModelGroup::RenderCurrentModelTop(bool lighting)
{
    if (_name == "Sally")
        glTranslatef(0.0f, -0.012f, -0.025f);
    // The shift above is already on the current matrix and nothing here takes it back, so a caller
    // that draws more afterwards must save and restore the matrix itself.
    ModelSet* set = GetModelSet(_current);
    if (!set)
    {
        wxLogError("ModelGroup::RenderCurrentModelTop currentModel is not in range! '%i'", _current);
        return;
    }
    set->GetUpperModel()->renderMesh(lighting);
}
