#include "performers/PerformerList.h"

#include "core/SingletonRegistry.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"

#include <wx/log.h>

#include <algorithm>

PerformerListSingleton* PerformerListSingleton::_instance = nullptr;

PerformerListSingleton* PerformerListSingleton::GetInstance()
{
    if (!_instance)
    {
        _instance = new PerformerListSingleton();
        SingletonRegistry::Register("PerformerListSingleton", &PerformerListSingleton::DestroyInstance,
                                    &PerformerListSingleton::DestroyInstance);
    }
    return _instance;
}

void PerformerListSingleton::DestroyInstance()
{
    delete _instance;
    _instance = nullptr;
}

PerformerListSingleton::PerformerListSingleton() : _selection(new PerformerGroup("SELECTION", true, false))
{
}

PerformerListSingleton::~PerformerListSingleton()
{
    // The selection lets go of its performers before the list does.
    _selection.reset();
    _performers.clear();
}

void PerformerListSingleton::AppendPerformer(const boost::shared_ptr<Performer>& performer)
{
    if (!performer)
        return;
    _performers.push_back(performer);
    ResetPerformerHashMap();
}

namespace
{
// The whole text as a decimal number.
bool ToNumber(const wxString& name, long& number)
{
    return name.ToLong(&number, 10);
}
} // namespace

boost::shared_ptr<Performer> PerformerListSingleton::GetPerformerByName(const wxString& name) const
{
    long number = 0;
    if (!ToNumber(name, number))
    {
        wxLogError("PLS::GetPerformerByName cannot convert performer name '%s' to long", name);
        return {};
    }
    const auto it = _nameMap.find(number);
    if (it == _nameMap.end())
    {
        wxLogError("PLS::GetPerformerByName location out of range: %li", number);
        return {};
    }
    return _performers[it->second];
}

void PerformerListSingleton::ResetPerformerHashMap()
{
    _nameMap.clear();
    for (size_t i = 0; i < _performers.size(); ++i)
    {
        long number = 0;
        const wxString name = wxString::FromUTF8(_performers[i]->GetName().c_str());
        if (!ToNumber(name, number) || number < 0)
        {
            wxLogError("PLS::ResetPerformerHashMap cannot convert performerperformer %s name to long, continuing to "
                       "next performer.",
                       name);
            continue;
        }
        _nameMap[number] = static_cast<int>(i);
    }
}

PerformerGroup* PerformerListSingleton::GetSelectionGroup(bool evenIfEmpty)
{
    if (!evenIfEmpty && _selection->IsEmpty())
        return nullptr;
    return _selection.get();
}

float PerformerListSingleton::GetPropHeightAt(const VECTOR3& point) const
{
    float height = 0.0f;
    for (const auto& performer : _performers)
        height = std::max(height, performer->GetPropHeightAt(point));
    return height;
}
