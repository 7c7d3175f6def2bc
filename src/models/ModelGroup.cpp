#include "models/ModelGroup.h"

#include <wx/log.h>

int ModelGroup::NewModelSetInstance()
{
    _uniforms.emplace_back();
    return static_cast<int>(_uniforms.size()) - 1;
}

void ModelGroup::DeleteModelSetInstance(int index)
{
    if (index < 0 || index >= GetNumberOfInstances())
        return;
    _uniforms.erase(_uniforms.begin() + index);
    if (_current >= GetNumberOfInstances())
        _current = GetNumberOfInstances() - 1;
}

void ModelGroup::SetUniformByName(int instance, const wxString& uniform)
{
    if (instance < 0 || instance >= GetNumberOfInstances())
        return;
    _uniforms[instance] = uniform;
}

wxString ModelGroup::GetUniform(int instance) const
{
    if (instance < 0 || instance >= GetNumberOfInstances())
        return wxString();
    return _uniforms[instance];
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

void ModelGroup::AddUniformProfile(const wxString& name, const wxString& path)
{
    _uniformPaths[name] = path;
}

wxString ModelGroup::GetUniformPath(const wxString& name) const
{
    const auto it = _uniformPaths.find(name);
    return it != _uniformPaths.end() ? it->second : wxString();
}

wxString ModelGroup::GetUniformByPath(const wxString& path) const
{
    for (const auto& entry : _uniformPaths)
        if (entry.second == path)
            return entry.first;
    return wxString();
}
