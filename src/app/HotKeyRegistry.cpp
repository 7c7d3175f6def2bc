/*
 * Holds one shared registry, built on the first GetInstance, whose delete function is handed to
 * SingletonRegistry at that moment. SetContext looks a key up in the map and records the match as
 * current, and DumpHotKeys lists a context's keys as text with the help of ModifierName.
 */
#include "app/HotKeyRegistry.h"

#include "core/SingletonRegistry.h"

namespace
{
wxString ModifierName(int modifiers)
{
    // The flags add up, so 5 is Alt (1) with Shift (4); a sum without a case, such as 7, gives an
    // empty name.
    switch (modifiers)
    {
    case 0:
        return "No Key";
    case 1:
        return "Alt Key";
    case 4:
        return "Shift Key";
    case 8:
        return "Windows Key";
    case 2:
        return "Command Key";
    case 0xFFFF:
        return "All Keys";
    case 5:
        return "Alt + Shift Keys";
    case 3:
        return "All + Command Keys";
    case 6:
        return "Shift + Command Keys";
    default:
        return wxString();
    }
}
} // namespace

HotKeyRegistry* HotKeyRegistry::_instance = nullptr;

HotKeyRegistry* HotKeyRegistry::GetInstance()
{
    if (!_instance)
    {
        _instance = new HotKeyRegistry;
        SingletonRegistry::Register("HotKeyRegistry", &HotKeyRegistry::DeleteInstance, &HotKeyRegistry::DeleteInstance);
    }
    return _instance;
}

void HotKeyRegistry::DeleteInstance()
{
    delete _instance;
    _instance = nullptr;
}

HotKeyRegistry::HotKeyRegistry()
{
    _contexts["Performer"] = HotKeyContext();
}

void HotKeyRegistry::SetContext(const wxString& key, const wxString& name)
{
    const auto context = _contexts.find(key);
    if (context == _contexts.end())
        return;
    _currentName = name;
    // Points into a std::map node, which stays in place while other entries are added.
    _currentContext = &context->second;
    ShowHotKeys(key);
}

void HotKeyRegistry::ShowHotKeys(const wxString&)
{
}

void HotKeyRegistry::ShowToolHotKeys(const wxString&)
{
}

wxString HotKeyRegistry::DumpHotKeys(const HotKeyContext& context)
{
    wxString listing;
    int counter = 0;
    for (const HotKey& hotKey : context.keys)
        listing << counter++ << ": " << ModifierName(hotKey.modifiers) << ": " << hotKey.key << "\n";
    return listing;
}
