/*
 * Keeps the one current SettingsViews in a shared slot: Get fills it with the defaults on first
 * use, and Set swaps in another.
 */
#include "app/SettingsViews.h"

#include "core/SeamSlot.h"

#include "core/SingletonRegistry.h"


SettingsViews& SettingsViews::Get()
{
    if (!SeamSlot<SettingsViews>())
        SeamSlot<SettingsViews>() = std::make_unique<SettingsViews>();
    return *SeamSlot<SettingsViews>();
}

// The caller receives the previous views, null if there were none, and can put them back later.
std::unique_ptr<SettingsViews> SettingsViews::Set(std::unique_ptr<SettingsViews> views)
{
    SingletonRegistry::Register(
        "SettingsViews", [] { SeamSlot<SettingsViews>().reset(); }, [] { SeamSlot<SettingsViews>().reset(); });
    std::unique_ptr<SettingsViews> previous = std::move(SeamSlot<SettingsViews>());
    SeamSlot<SettingsViews>() = std::move(views);
    return previous;
}
