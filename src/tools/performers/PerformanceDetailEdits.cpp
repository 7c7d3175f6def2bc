/*
 * Turns the choices of a panel into changes of the selected performers. Event edits build a
 * template event and go through RecordEvents, where PlaceEvents puts a copy on each performer
 * reached and collects the undo entries in one step. Step multiplier and holds instead go through
 * prv_ChangeSubset, which changes the paths of the current subset directly and groups repeated
 * changes with _burst. The event edits are static and share no state, while the subset edits need
 * the same object from call to call for a burst to continue.
 */
#include "tools/performers/PerformanceDetailEdits.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/performers/PerformerEventTiming.h"
#include "undo/UAChangePath.h"
#include "undo/UACreatePerformerEvent.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/translation.h>

#include <memory>
#include <string>

namespace
{
// One step timing radio button and its multiplier; both lookups at the end of the file read this
// table, so a new row serves both directions.
struct TimingRow
{
    int id;
    float multiplier;
};
constexpr TimingRow kTimingRows[] = {{1021, 0.5f}, {1022, 0.75f}, {1023, 1.0f}, {1024, 1.5f}, {1025, 2.0f}};
constexpr int kOtherTiming = 1026;
} // namespace

PerformerGroup* PerformanceDetailEdits::GetSelection()
{
    return PerformerListSingleton::GetInstance()->GetSelectionGroup(false);
}

// The first slot may hold no performer even when the selection has members; the result is then
// empty, as it is for a null selection.
wxString PerformanceDetailEdits::FirstModelType(const PerformerGroup* selection)
{
    const boost::shared_ptr<Performer> first = selection ? selection->GetPerformerAt(0) : nullptr;
    return first ? first->GetModel() : wxString();
}

// Walks the selection by index, because the index is also the slot in the timing spread. One
// working copy of the template is reused, with its delay set anew for each performer, and the
// performer receives a clone of its own.
int PerformanceDetailEdits::PlaceEvents(const PerformerGroup& selection, const CountEvent& event, Members members,
                                        UAMultipleUndos& step, bool withDelay)
{
    // Spread over the full selection, including members skipped below: if the third of five has
    // another model, the fourth and fifth still get the times of slots 3 and 4.
    const PerformerEventTiming timing(selection);
    const wxString model = FirstModelType(&selection);
    std::unique_ptr<CountEvent> placed(event.Clone());
    int made = 0;
    for (int i = 0; i < selection.GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> performer = selection.GetPerformerAt(i);
        if (!performer || (members == Members::SameModelAsFirst && performer->GetModel() != model))
            continue;
        int set = 1;
        int count = 0;
        float fraction = 0.0f;
        timing.GetTimeForPerformer(i, set, count, fraction);
        // The spread can fall between two counts; the fraction travels as the event's delay, for
        // example 0.5 for a time of 1.5 counts.
        placed->SetDelay(withDelay ? fraction : 0.0f);
        // Made before the event goes in, so that it keeps the one replaced.
        step.AddUndo(std::make_unique<UACreatePerformerEvent>(set, count, performer, *placed, true));
        performer->AddCountEvent(set, count, placed->Clone());
        ++made;
    }
    return made;
}

bool PerformanceDetailEdits::RecordEvents(const CountEvent& event, Members members, bool withDelay)
{
    const PerformerGroup* selection = GetSelection();
    if (!selection)
        return false;
    // Filled while the events go in and handed over afterwards; if nobody was reached it is simply
    // destroyed, and the undo stack sees no empty step.
    auto step = std::make_unique<UAMultipleUndos>();
    const bool placed = PlaceEvents(*selection, event, members, *step, withDelay) > 0;
    if (placed)
        GetUndoSingleton()->AddUndo(std::move(step));
    GetDrillSetList().RefreshTimeline();
    return placed;
}

bool PerformanceDetailEdits::ApplyUpperBodyAngle(float angle, int facingType)
{
    // Angle and facing type share one event, so a caller changing one of them must pass the other
    // as it stands.
    return RecordEvents(CEAngleUpperBody(angle, facingType), Members::All);
}

bool PerformanceDetailEdits::ApplyLowerBodyAngle(float angle)
{
    return RecordEvents(CEAngleLowerBody(angle), Members::All);
}

bool PerformanceDetailEdits::ApplyUpperAction(int poseType, const wxString& animation, bool propagate)
{
    return RecordEvents(CEInstrumentPose(poseType, 0.0f, animation, propagate), Members::SameModelAsFirst);
}

bool PerformanceDetailEdits::ApplyLowerAction(const wxString& animation, float fadeIn, bool propagate)
{
    return RecordEvents(CEAnimation(0.0f, animation, fadeIn, propagate), Members::All);
}

bool PerformanceDetailEdits::ApplyMarchingTechnique(int style)
{
    // The technique takes effect on the count itself: no delay.
    return RecordEvents(CEMarchingTechnique(style), Members::All, false);
}

bool PerformanceDetailEdits::ApplyEquipment(int equipment)
{
    return RecordEvents(CEEquipmentChange(equipment), Members::SameModelAsFirst);
}

bool PerformanceDetailEdits::ApplyEquipmentTexture(const wxString& name)
{
    // Any model other than "James", also the empty one of a missing selection, gives 0.
    const int eqType = FirstModelType(GetSelection()) == "James" ? 1 : 0;
    return RecordEvents(CEEquipmentTexture(name, eqType), Members::SameModelAsFirst);
}

PerformanceDetailEdits::UniformResult PerformanceDetailEdits::ApplyUniform(const wxString& name)
{
    const PerformerGroup* selection = GetSelection();
    if (!selection)
        return UniformResult::NoSelection;
    ModelGroup* kind = GetGui()->GetModelGroup(FirstModelType(selection));
    const Uniform* uniform = kind ? kind->GetUniformByName(name) : nullptr;
    // Null stands for two cases: the model kind is missing, or it has no uniform of that name.
    // Both end in the same message, and no event is placed.
    if (!uniform)
    {
        SeamSlot<UserPrompts>::Get().Ask(_("The Uniform you have selected could not be found"), "Stridera", wxOK);
        return UniformResult::NotFound;
    }
    // The event stores the name as UTF-8 bytes, which PerformanceDetailState decodes with FromUTF8
    // when it reads the uniform back.
    RecordEvents(CEUniformChange(uniform->GetName().ToStdString(wxConvUTF8)), Members::SameModelAsFirst);
    return UniformResult::Recorded;
}

// Opens an undo step if needed, then runs the change on each selected performer that still exists.
// The result tells that there was a selection, not that a value differed from before.
bool PerformanceDetailEdits::prv_ChangeSubset(int control,
                                              const std::function<void(Performer&, int set, int subset)>& change)
{
    const PerformerGroup* selection = GetSelection();
    if (!selection)
        return false;
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    // Control 1019 on set 3, subset 1 gives "1019 3.1". Another control, set or subset gives
    // another key and so a new undo step.
    const std::string key = std::to_string(control) + " " + std::to_string(set) + "." + std::to_string(subset);
    // The paths as they are before the first change of the burst.
    if (!_burst.Continues(key))
        _burst.Begin(std::make_unique<UAChangePath>(set, subset, *selection), key);
    for (int i = 0; i < selection->GetCount(); ++i)
        if (const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i))
            change(*performer, set, subset);
    return true;
}

bool PerformanceDetailEdits::ApplyStepMultiplier(float multiplier)
{
    const bool changed = prv_ChangeSubset(1018, [multiplier](Performer& performer, int set, int subset) {
        performer.SetStepMultiplier(set, subset, multiplier);
    });
    GetDrillSetList().RefreshTimeline();
    return changed;
}

bool PerformanceDetailEdits::ApplyStepoffCount(int counts)
{
    return prv_ChangeSubset(1019, [counts](Performer& performer, int set, int subset) {
        // Example with 8 counts, an ending hold of 4 and a new start hold of 4: 8 - (4 + 4) = 0 is
        // below 1, so the ending hold becomes 8 - 4 - 1 = 3 and one count of movement is left. The
        // hold asked for wins over the other one. It must be at most the total less 1, or the
        // other hold would come out negative.
        const int total = GetDrillSetList().GetCountsForSubset(set, subset);
        if (total - (performer.GetSubholdCountsAtEnd(set, subset) + counts) < 1)
            performer.SetSubholdAtEnd(set, subset, total - counts - 1);
        performer.SetSubholdAtStart(set, subset, counts);
    });
}

bool PerformanceDetailEdits::ApplyEndingHold(int counts)
{
    return prv_ChangeSubset(1020, [counts](Performer& performer, int set, int subset) {
        // The mirror of ApplyStepoffCount: with 8 counts, a start hold of 6 and a new ending hold
        // of 3, the start hold drops to 8 - 3 - 1 = 4.
        const int total = GetDrillSetList().GetCountsForSubset(set, subset);
        if (total - (performer.GetSubholdCountsAtStart(set, subset) + counts) < 1)
            performer.SetSubholdAtStart(set, subset, total - counts - 1);
        performer.SetSubholdAtEnd(set, subset, counts);
    });
}

float PerformanceDetailEdits::MultiplierOfTimingId(int id)
{
    for (const TimingRow& row : kTimingRows)
        if (row.id == id)
            return row.multiplier;
    // No row has 0, so a caller can tell it from a real multiplier; it must not be applied as one.
    return 0.0f;
}

int PerformanceDetailEdits::TimingIdOfMultiplier(float multiplier)
{
    // Exact comparison works because all five multipliers are exact in binary floating point. A
    // value such as 1.25 matches no row and shows as "Other".
    for (const TimingRow& row : kTimingRows)
        if (row.multiplier == multiplier)
            return row.id;
    return kOtherTiming;
}
