#include "models/ModelControl.h"

#include "models/ModelGroup.h"

ModelControl::ModelControl() = default;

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
    _current = GetModelGroup(name);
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
}
