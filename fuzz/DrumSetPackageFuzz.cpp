// A drum set package (".drum") as another user hands it over: its profile
// read alone, then the whole package with its images. What the program
// saves from a package it accepted must read again with the same name,
// creator and drum colours.
#include "support/FuzzTarget.h"
#include "support/PackageFuzz.h"

#include "equipment/Drum.h"
#include "equipment/DrumSet.h"

#include <wx/filename.h>

namespace
{
const char* const kDrums[] = {"Snare", "Tenor", "Bass", "Cymbals"};

std::string Colours(DrumSet& set)
{
    std::string colours;
    for (const char* name : kDrums)
        if (const CalCoreMaterialPtr material = set.GetDrum(name)->GetCoreMaterial())
        {
            const CalCoreMaterial::Color c = material->getDiffuseColor();
            colours += std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) + " " +
                       std::to_string(c.alpha) + ";";
        }
    return colours;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InstallFreshKindModels();
    const wxFileName file(fuzzsupport::WritePackage("In.drum", data, size).string());
    DrumSet profile;
    profile.LoadProfile(file);

    DrumSet set;
    if (set.LoadDrumSet(file, true))
    {
        const wxFileName saved(fuzzsupport::PackagePath("Saved.drum").string());
        if (set.SaveDrumSet(saved))
        {
            DrumSet again;
            if (!again.LoadDrumSet(saved, true))
                fuzzsupport::Fail("a saved drum set does not read again", set.GetName().utf8_string());
            if (again.GetName() != set.GetName() || again.GetCreator() != set.GetCreator() ||
                Colours(again) != Colours(set))
                fuzzsupport::FailMismatch(Colours(set), Colours(again));
            again.Unload();
        }
        set.Unload();
    }
    SeamSlot<EquipmentModels>::Set(nullptr);
    return 0;
}
