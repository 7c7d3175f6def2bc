#include "performers/Performer.h"

#include <algorithm>

Performer::Performer() = default;

Performer::~Performer()
{
    _groupNames.clear();
}

void Performer::AddGroupName(const std::string& name)
{
    if (!FindGroupName(name))
        _groupNames.push_back(name);
}

void Performer::RemoveGroupName(const std::string& name)
{
    const auto it = std::find(_groupNames.begin(), _groupNames.end(), name);
    if (it != _groupNames.end())
        _groupNames.erase(it);
}

bool Performer::FindGroupName(const std::string& name, int* position) const
{
    const auto it = std::find(_groupNames.begin(), _groupNames.end(), name);
    if (it == _groupNames.end())
        return false;
    if (position)
        *position = static_cast<int>(it - _groupNames.begin());
    return true;
}
