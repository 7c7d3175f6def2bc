#pragma once
// Every input starts from the state a fresh process has, so that one input
// cannot change how the next is read (and a crash found in a run replays
// from its input alone): the process-wide objects (set list, performer list,
// field scene, settings, undo history) are made anew, the settings file is
// gone, and the seams answer silently.
#include "support/SilentPrompts.h"

#include "app/GlobalSettings.h"
#include "core/SeamSlot.h"
#include "core/SingletonRegistry.h"
#include "files/ProgressSink.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UndoSingleton.h"

#include <wx/filefn.h>

#include <memory>

namespace fuzzsupport
{
class SilentProgress : public ProgressSink
{
public:
    bool Update(int, const wxString&) override { return true; }
};

class SilentProgressFactory : public ProgressSink::Factory
{
public:
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString&) override
    {
        return std::make_unique<SilentProgress>();
    }
};

inline void InstallSilentSeams()
{
    SeamSlot<UserPrompts>::Set(std::make_unique<SilentPrompts>());
    SeamSlot<ProgressSink::Factory>::Set(std::make_unique<SilentProgressFactory>());
}

// The settings as at a first start: no file (an input may have saved one),
// and read anew on first use.
inline void ResetSettings()
{
    GlobalSettings::DeleteInstance();
    const wxString file = GlobalSettings::GetSettingsPath();
    if (wxFileExists(file))
        wxRemoveFile(file);
}

// Every registered singleton anew, for targets that read into them without
// the main frame (which holds on to some of them).
inline void ResetSingletons()
{
    SingletonRegistry::ResetAll();
    ResetSettings();
    InstallSilentSeams();
}
// The same with the set list of a short drill, two sets of 16 and 8 counts,
// for readers that look their sets up in it.
inline void ResetSingletonsWithSets()
{
    ResetSingletons();
    GetDrillSetList().AddNewSet(16, -1, false, true);
    GetDrillSetList().AddNewSet(8, -1, false, true);
}

// The same with performers "1" to "4" in the list, for readers of what
// names performers (forms, bull pen rows).
inline void ResetSingletonsWithEnsemble()
{
    ResetSingletonsWithSets();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 0; i < 4; ++i)
        list->AddNewPerformer(2.0f * static_cast<float>(i), 0.0f, "James");
}
} // namespace fuzzsupport
