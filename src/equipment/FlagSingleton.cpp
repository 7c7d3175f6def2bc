/*
 * Builds the flag list on the first GetInstance call and hands the registry DestroyInstance for
 * its teardown. The constructor scans the folder at once, so the first caller waits for each
 * package's profile to be read. After DestroyInstance the pointer is null again, and a later
 * GetInstance would scan anew.
 */
#include "equipment/FlagSingleton.h"

#include "app/ContentFolders.h"
#include "core/SingletonRegistry.h"

#include <wx/log.h>

namespace
{
// Empty until the first use; the main frame's close destroys it.
FlagSingleton* gFlags = nullptr;
} // namespace

// Returns a reference, so every caller reads and changes the same number.
unsigned& EquipmentRegistryGeneration()
{
    static unsigned generation = 0;
    return generation;
}

FlagSingleton* FlagSingleton::GetInstance()
{
    if (!gFlags)
    {
        gFlags = new FlagSingleton();
        SingletonRegistry::Register("FlagSingleton", &FlagSingleton::DestroyInstance, &FlagSingleton::DestroyInstance);
    }
    return gFlags;
}

void FlagSingleton::DestroyInstance()
{
    delete gFlags;
    gFlags = nullptr;
}

FlagSingleton::FlagSingleton()
{
    _items.reserve(17);
    LoadFlagProfiles();
}

void FlagSingleton::LoadFlagProfiles()
{
    Clear();
    const wxString folder = srd::misc::GetSrdFlagsDir(true);
    if (!wxDir::Exists(folder))
    {
        wxLogError("FlagSingleton::LoadFlagProfiles: Flags directory doesn't exist");
        return;
    }
    for (const wxFileName& file : ListPackages(folder, "flag"))
    {
        wxSharedPtr<Flag> flag(new Flag());
        flag->LoadProfile(file);
        Add(flag);
    }
}
