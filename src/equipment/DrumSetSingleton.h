#pragma once
// The drum sets of the user's Drums folder ("*.drum" packages), created and
// scanned on first use and destroyed by the main frame's close. A scan adds
// the packages not listed yet.

#include "equipment/DrumSet.h"
#include "equipment/EquipmentRegistry.h"

class DrumSetSingleton : public EquipmentRegistry<DrumSet, &DrumSet::LoadDrumSet>
{
public:
    static constexpr const char* kDefaultDrumSet = "Brellum Blue";

    static DrumSetSingleton* GetInstance();
    static void DestroyInstance();

    // Reads the profile of every package of the folder and lists the new
    // ones; a package whose name is listed already is reported.
    void LoadDrumSetProfiles();

    int GetNumDrumSets() const { return GetCount(); }
    DrumSet* GetDrumSetAt(int index) { return GetAt(index); }
    DrumSet* GetDrumSet(const wxString& name) { return Get(name); }
    DrumSet* GetDrumSetProfileAt(int index) const { return GetProfileAt(index); }
    DrumSet* GetDrumSetProfile(const wxString& name) const { return GetProfile(name); }
    DrumSet* GetDefaultDrumSet() { return GetDefault(kDefaultDrumSet); }
    DrumSet* GetDefaultDrumSetProfile() const { return GetDefaultProfile(kDefaultDrumSet); }
    bool HasDrumSet(const wxString& name) { return Has(name); }
    void RemoveDrumSet(int index) { RemoveAt(index); }
    void RemoveDrumSet(const wxString& name) { Remove(name); }

private:
    DrumSetSingleton();
};
