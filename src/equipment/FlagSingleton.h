#pragma once
// The colour-guard flags of the user's Flags folder ("*.flag" packages),
// created and scanned on first use and destroyed by the main frame's close.
// A scan rebuilds the list from the folder; the flags it drops are unloaded.

#include "equipment/EquipmentRegistry.h"
#include "equipment/Flag.h"

class FlagSingleton : public EquipmentRegistry<Flag, &Flag::LoadFlag>
{
public:
    static constexpr const char* kDefaultFlag = "Flag1";

    static FlagSingleton* GetInstance();
    static void DestroyInstance();

    // Empties the list and reads the profile of every package of the folder.
    void LoadFlagProfiles();

    int GetNumFlags() const { return GetCount(); }
    Flag* GetFlagAt(int index) { return GetAt(index); }
    Flag* GetFlag(const wxString& name) { return Get(name); }
    Flag* GetFlagProfileAt(int index) const { return GetProfileAt(index); }
    Flag* GetFlagProfile(const wxString& name) const { return GetProfile(name); }
    Flag* GetDefaultFlag() { return GetDefault(kDefaultFlag); }
    Flag* GetDefaultFlagProfile() const { return GetDefaultProfile(kDefaultFlag); }
    bool HasFlag(const wxString& name) { return Has(name); }
    void RemoveFlag(int index) { RemoveAt(index); }
    void RemoveFlag(const wxString& name) { Remove(name); }
    void UnloadFlag(int index) { UnloadAt(index); }
    void UnloadFlag(const wxString& name) { Unload(name); }

private:
    FlagSingleton();
};
