#include "models/ModelGroup.h"

#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"

#include <wx/log.h>

ModelGroup::ModelGroup(const wxString& name)
    : _name(name), _uniformProfiles(std::make_unique<UniformProfiles>(name)),
      _loadedUniforms(std::make_unique<LoadedUniforms>(name, *_uniformProfiles))
{
    wxLogStatus("ModelGroup::ModelGroup()");
    LoadUniformProfiles();
}

ModelGroup::~ModelGroup()
{
    // The model sets go before the core models they are built on.
    _modelSets.clear();
}

int ModelGroup::NewModelSetInstance()
{
    _instances.emplace_back();
    prv_MakeModelSet();
    return static_cast<int>(_instances.size()) - 1;
}

void ModelGroup::DeleteModelSetInstances(const std::vector<int>& indices)
{
    std::size_t kept = 0;
    std::size_t next = 0; // the first index not passed yet
    for (std::size_t i = 0; i < _instances.size(); ++i)
    {
        while (next < indices.size() && indices[next] < static_cast<int>(i))
            ++next;
        if (next < indices.size() && indices[next] == static_cast<int>(i))
            continue;
        if (kept != i)
        {
            _instances[kept] = std::move(_instances[i]);
            _modelSets[kept] = std::move(_modelSets[i]);
        }
        ++kept;
    }
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(kept), _instances.end());
    _modelSets.erase(_modelSets.begin() + static_cast<std::ptrdiff_t>(kept), _modelSets.end());
    if (_current >= GetNumberOfInstances())
        _current = GetNumberOfInstances() - 1;
}

void ModelGroup::DeleteModelSetInstance(int index)
{
    if (index < 0 || index >= GetNumberOfInstances())
        return;
    _instances.erase(_instances.begin() + index);
    _modelSets.erase(_modelSets.begin() + index);
    if (_current >= GetNumberOfInstances())
        _current = GetNumberOfInstances() - 1;
}

void ModelGroup::SetUniformByName(int instance, const wxString& uniform)
{
    if (instance < 0 || instance >= GetNumberOfInstances())
        return;
    _instances[instance].uniform = uniform;
    _instances[instance].uniformBytes = uniform.utf8_string();
}

void ModelGroup::SetUniformByName(int instance, const std::string& uniform)
{
    if (instance < 0 || instance >= GetNumberOfInstances() || _instances[instance].uniformBytes == uniform)
        return;
    _instances[instance].uniform = wxString::FromUTF8(uniform.c_str());
    _instances[instance].uniformBytes = uniform;
}

wxString ModelGroup::GetUniform(int instance) const
{
    if (instance < 0 || instance >= GetNumberOfInstances())
        return wxString();
    return _instances[instance].uniform;
}

void ModelGroup::SetAnimationUpper(int poseCode, float)
{
    _upperPose = poseCode;
    _upperAnimation.clear();
    ++_upperStarts;
}

void ModelGroup::SetAnimationUpperByName(const wxString& name, float)
{
    _upperAnimation = name;
    ++_upperStarts;
}

const ModelInstanceState* ModelGroup::GetInstanceState(int instance) const
{
    if (instance < 0 || instance >= GetNumberOfInstances())
        return nullptr;
    return &_instances[instance];
}

ModelInstanceState* ModelGroup::prv_Current()
{
    if (_current < 0 || _current >= GetNumberOfInstances())
        return nullptr;
    return &_instances[_current];
}

void ModelGroup::SetMotionBlend(int code, float ratio, float fade, float direction)
{
    if (ModelInstanceState* state = prv_Current())
    {
        state->motionCode = code;
        state->blendRatio = ratio;
        state->blendFade = fade;
        state->direction = direction;
        ++state->blendChanges;
    }
}

void ModelGroup::SetAnimationLower(const wxString& name, float fade)
{
    if (ModelInstanceState* state = prv_Current())
    {
        state->lowerAnimation = name;
        state->lowerFade = fade;
    }
}

void ModelGroup::SetEquipment(int equipment)
{
    if (ModelInstanceState* state = prv_Current())
        state->equipment = equipment;
}

void ModelGroup::SetEquipmentTexture(const wxString& texture)
{
    if (ModelInstanceState* state = prv_Current())
        state->equipmentTexture = texture;
}

void ModelGroup::AdvanceAnimation(int, float seconds)
{
    if (ModelInstanceState* state = prv_Current())
        state->animationTime += seconds * state->timeFactor;
}

void ModelGroup::SetTimeFactor(float factor)
{
    if (ModelInstanceState* state = prv_Current())
        state->timeFactor = factor;
}

void ModelGroup::RenderPart(int part, float angle)
{
    if (ModelInstanceState* state = prv_Current())
    {
        state->drawnAngles[part] = angle;
        ++state->draws;
    }
}

void ModelGroup::RenderCurrentModelTop(bool lighting)
{
    ModelInstanceState* state = prv_Current();
    if (!state)
    {
        wxLogError("ModelGroup::RenderCurrentModelTop currentModel is not in range! '%i'", _current);
        return;
    }
    ++state->topRenders;
    state->lit = lighting;
}

void ModelGroup::RenderCurrentModelBottom(bool lighting)
{
    ModelInstanceState* state = prv_Current();
    if (!state)
    {
        wxLogError("ModelGroup::RenderCurrentModelBottom currentModel is not in range! '%i'", _current);
        return;
    }
    ++state->bottomRenders;
    state->lit = lighting;
}

void ModelGroup::SetMaterialColour(const VECTOR4& colour)
{
    if (ModelInstanceState* state = prv_Current())
        state->materialColour = colour;
}

void ModelGroup::SetUpperOffset(const VECTOR3& offset)
{
    if (ModelInstanceState* state = prv_Current())
        state->upperOffset = offset;
}

void ModelGroup::UpdateModels(float seconds)
{
    for (ModelInstanceState& state : _instances)
        state.animationTime += seconds * state.timeFactor;
}
