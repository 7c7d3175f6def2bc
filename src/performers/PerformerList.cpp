#include "performers/PerformerList.h"

#include "core/SingletonRegistry.h"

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
