/*
 * Turns an ensemble list into performers on the field and one bull pen form per group.
 * CreateEnsemblePerformers goes to set 1, count 0, sums two AddEnsembleGroups passes over the
 * group maps built with true and with false, then refreshes the selection widgets and switches to
 * the performer tool. Both passes share the log prefix and the callback, so a caller's callback
 * replaces the camera move in both.
 */
#include "tools/show/EnsembleLoad.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "forms/BullPen.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <wx/log.h>

namespace
{
const char* const kLog = "ToolSMPanel::OnButtonEnsembleLoad: ";
} // namespace

namespace show
{
wxString ModelForType(const wxString& type)
{
    if (type == "musician")
        return "James";
    if (type == "guard")
        return "Sally";
    return wxString();
}

int AddEnsembleGroups(const PerformerMetadataList::ByInstrument& groups, const char* logPrefix,
                      const std::function<void(const PerformerGroup&)>& afterGroup)
{
    // The prefix is printed through %s and is not part of the format, so a percent sign in it does
    // no harm.
    const char* const log = logPrefix ? logPrefix : kLog;
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    Gui& gui = *GetGui();
    int made = 0;
    for (const auto& [instrument, people] : groups)
    {
        if (people.empty())
        {
            wxLogWarning("%sEnsemble group %s has no members; skipping", log, instrument);
            continue;
        }
        // The first person decides for the whole group: if that type is "guard", a "musician"
        // further down also gets "Sally". Reading front() needs the check for an empty group
        // above.
        const wxString model = ModelForType(people.front().type);
        PerformerGroup section("section");
        for (const PerformerMetadata& person : people)
        {
            auto performer = performers.AddNewPerformer(0.0f, 0.0f, model);
            section.Add(performer);
            performer->SetMetadata(person);
            ++made;
        }
        // Without a bull pen no form is made, but the performers exist and are still counted.
        if (BullPen* pen = gui.GetBullPen())
            pen->InsertGroup(&section);
        if (afterGroup)
            afterGroup(section);
        else
            // Where the form put the first of them (the position is at set 1).
            gui.GetCamera()->MoveFocusTo(section.GetPerformerAt(0)->GetPositionAtSubset(1, 0));
    }
    return made;
}

int CreateEnsemblePerformers(const PerformerMetadataList& ensemble, const char* logPrefix,
                             const std::function<void(const PerformerGroup&)>& afterGroup)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetAndCount(1, 0);
    const int made = AddEnsembleGroups(GetEnsembleGroupMap(ensemble, true), logPrefix, afterGroup) +
                     AddEnsembleGroups(GetEnsembleGroupMap(ensemble, false), logPrefix, afterGroup);
    PerformerListSingleton::GetInstance()->UpdateSelectionWidgets(true, true);
    sets.SetCurrentSetAndCount(1, 0);
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
    return made;
}
} // namespace show
