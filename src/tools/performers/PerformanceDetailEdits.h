#pragma once
// What the performance detail tool does to the selected performers, apart
// from its panel. Most edits are count events spread over the timeline's
// marked range in selection order (PerformerEventTiming): each performer's
// event is one undoable creation, and the whole edit one undo step. An edit
// that reaches nobody records nothing. The step timing and hold edits
// change the current subset's motion and are recorded as one undo step per
// burst of changes of the same control.

#include "undo/UndoBurst.h"

#include <wx/string.h>

#include <functional>

class CountEvent;
class Performer;
class PerformerGroup;
class UAMultipleUndos;

class PerformanceDetailEdits
{
public:
    // Which selected performers an edit changes.
    enum class Members
    {
        All,
        // Those whose model type is the first selected performer's.
        SameModelAsFirst,
    };
    // What a uniform choice gave.
    enum class UniformResult
    {
        Recorded,
        NoSelection,
        NotFound,
    };

    // Places a copy of the template for each selected performer at its time
    // of the spread, appending one creation per performer to the step. A
    // skipped performer keeps its slot in the spread. Without delay every
    // event gets delay 0. The number of events placed.
    static int PlaceEvents(const PerformerGroup& selection, const CountEvent& event, Members members,
                           UAMultipleUndos& step, bool withDelay = true);
    // Places the events for the current selection and hands the step to the
    // undo stacks when it holds anything; then the timeline is refreshed.
    // True when anything was recorded.
    static bool RecordEvents(const CountEvent& event, Members members, bool withDelay = true);

    // The edits of the panel; each is true when it recorded anything.
    static bool ApplyUpperBodyAngle(float angle, int facingType);
    static bool ApplyLowerBodyAngle(float angle);
    static bool ApplyUpperAction(int poseType, const wxString& animation, bool propagate);
    static bool ApplyLowerAction(const wxString& animation, float fadeIn, bool propagate);
    static bool ApplyMarchingTechnique(int style);
    static bool ApplyEquipment(int equipment);
    static bool ApplyEquipmentTexture(const wxString& name);
    // The uniform of that name from the first performer's model kind (loaded
    // when needed); the user is told when the kind cannot supply it.
    static UniformResult ApplyUniform(const wxString& name);

    // The step multiplier of every motion object of the current subset.
    bool ApplyStepMultiplier(float multiplier);
    // The hold at the start (end) of the current subset. The other hold is
    // shortened so that at least one count of movement remains.
    bool ApplyStepoffCount(int counts);
    bool ApplyEndingHold(int counts);

    // The multiplier of a step timing radio id (1021-1025); 0 for "Other"
    // and any other id.
    static float MultiplierOfTimingId(int id);
    // The step timing radio id (1021-1026) that shows the multiplier.
    static int TimingIdOfMultiplier(float multiplier);

    // The selection; null when nothing is selected.
    static PerformerGroup* GetSelection();
    // The first selected performer's model type; empty without selection.
    static wxString FirstModelType(const PerformerGroup* selection);

private:
    // Runs the change of the current subset's paths for the selection,
    // recorded as one undo step unless it continues the burst of the same
    // control on the same subset.
    bool prv_ChangeSubset(int control, const std::function<void(Performer&, int set, int subset)>& change);

    // Known by its serial number: a later step may take a freed one's address.
    UndoBurst _burst;
};
