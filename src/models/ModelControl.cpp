#include "models/ModelControl.h"

#include "models/ModelGroup.h"

ModelControl::ModelControl() : _generation(ModelName::NewGeneration()) {}

ModelControl::~ModelControl() = default;

ModelGroup* ModelControl::GetModelGroup(const wxString& name)
{
    auto& group = _groups[name];
    if (!group)
        group = std::make_unique<ModelGroup>(name);
    return group.get();
}

int ModelControl::NewModelSetInstance(const wxString& name)
{
    return GetModelGroup(name)->NewModelSetInstance();
}

void ModelControl::SetCurrentModel(const wxString& name, int instance)
{
    // Every performer makes its model current several times a frame.
    if (!_current || _current->GetName() != name)
        _current = GetModelGroup(name);
    _current->SetCurrentInstance(instance);
}

void ModelControl::SetCurrentModel(const ModelName& name, int instance)
{
    _current = name.Get(_generation, [this](const wxString& model) { return GetModelGroup(model); });
    _current->SetCurrentInstance(instance);
}

void ModelControl::SetAnimationUpper(int poseCode, float fade)
{
    if (_current)
        _current->SetAnimationUpper(poseCode, fade);
}

void ModelControl::SetAnimationUpperByName(const wxString& name, float fade)
{
    if (_current)
        _current->SetAnimationUpperByName(name, fade);
}

void ModelControl::ClearModels()
{
    _current = nullptr;
    _groups.clear();
    _generation = ModelName::NewGeneration();
}

void ModelControl::SetMotionBlend(int code, float ratio, float fade, float direction)
{
    if (_current)
        _current->SetMotionBlend(code, ratio, fade, direction);
}

void ModelControl::SetAnimationLower(const wxString& name, float fade)
{
    if (_current)
        _current->SetAnimationLower(name, fade);
}

void ModelControl::SetModelEquipment(const wxString& name, int instance, int equipment)
{
    SetCurrentModel(name, instance);
    _current->SetEquipment(equipment);
}

void ModelControl::SetModelEquipment(const ModelName& name, int instance, int equipment)
{
    SetCurrentModel(name, instance);
    _current->SetEquipment(equipment);
}

void ModelControl::UpdateModel(int part, float seconds)
{
    if (_current)
        _current->AdvanceAnimation(part, seconds);
}

void ModelControl::RenderModel(int part, float angle)
{
    if (_current)
        _current->RenderPart(part, angle);
}

void ModelControl::RenderCurrentModelTop(bool lighting)
{
    if (_current)
        _current->RenderCurrentModelTop(lighting);
}

void ModelControl::RenderCurrentModelBottom(bool lighting)
{
    if (_current)
        _current->RenderCurrentModelBottom(lighting);
}

void ModelControl::UpdateModels(float seconds)
{
    for (auto& entry : _groups)
        entry.second->UpdateModels(seconds);
}
