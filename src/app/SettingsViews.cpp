#include "app/SettingsViews.h"

#include "core/SingletonRegistry.h"

namespace
{
std::unique_ptr<SettingsViews>& Current()
{
    static std::unique_ptr<SettingsViews> views;
    return views;
}
} // namespace

SettingsViews& SettingsViews::Get()
{
    if (!Current())
        Current() = std::make_unique<SettingsViews>();
    return *Current();
}

std::unique_ptr<SettingsViews> SettingsViews::Set(std::unique_ptr<SettingsViews> views)
{
    SingletonRegistry::Register(
        "SettingsViews", [] { Current().reset(); }, [] { Current().reset(); });
    std::unique_ptr<SettingsViews> previous = std::move(Current());
    Current() = std::move(views);
    return previous;
}
