#include "equipment/DrumSetSingleton.h"

#include "app/ContentFolders.h"
#include "core/SingletonRegistry.h"

#include <wx/log.h>

namespace
{
// Empty until the first use; the main frame's close destroys it.
DrumSetSingleton* gDrumSets = nullptr;
} // namespace

DrumSetSingleton* DrumSetSingleton::GetInstance()
{
    if (!gDrumSets)
    {
        gDrumSets = new DrumSetSingleton();
        SingletonRegistry::Register("DrumSetSingleton", &DrumSetSingleton::DestroyInstance, &DrumSetSingleton::DestroyInstance);
    }
    return gDrumSets;
}

void DrumSetSingleton::DestroyInstance()
{
    delete gDrumSets;
    gDrumSets = nullptr;
}

DrumSetSingleton::DrumSetSingleton()
{
    LoadDrumSetProfiles();
}

void DrumSetSingleton::LoadDrumSetProfiles()
{
    // A missing folder lists nothing, quietly: it is made when a set is saved.
    for (const wxFileName& file : ListPackages(srd::misc::GetSrdDrumsDir(true), "drum"))
    {
        wxSharedPtr<DrumSet> drumSet(new DrumSet());
        drumSet->LoadProfile(file);
        if (!Add(drumSet))
            wxLogError("DrumSet %s could not be loaded.", file.GetFullPath());
    }
}
