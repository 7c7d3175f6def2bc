/*
 * Collects one undo action for each count event that the group's performers have inside a time
 * range, and holds them together as a single step. Capture walks performers, then sets, then
 * counts, and replaces whatever was held before; HandleUndo hands the call on to the held step.
 */
#include "undo/UAPerformanceEvents.h"

#include "motion/CountControl.h"
#include "motion/CountObject.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "undo/UACreatePerformerEvent.h"
#include "undo/UAMultipleUndos.h"

UAPerformanceEvents::UAPerformanceEvents(const DrillTime& start, const DrillTime& end, const PerformerGroup& group)
{
    _range.SetSnapToSubsets(false);
    _range.SetStart(start);
    _range.SetEnd(end);
    _range.Normalize();
    Capture(group);
}

// Defined here because the header only declares UAMultipleUndos, and the unique_ptr needs the
// complete type to delete it.
UAPerformanceEvents::~UAPerformanceEvents() = default;

void UAPerformanceEvents::Capture(const PerformerGroup& group)
{
    _events = std::make_unique<UAMultipleUndos>();
    const DrillTime& start = _range.GetStart();
    const DrillTime& end = _range.GetEnd();
    for (int i = 0; i < group.GetCount(); ++i)
    {
        boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        if (!performer)
            continue;
        for (int set = start.set; set <= end.set; ++set)
        {
            // The range may reach beyond the sets this performer has, so each set is checked
            // before its data is read.
            if (set < 1 || set > performer->GetNumberOfSets())
                continue;
            const CountControl* counts = performer->GetSetData(set)->GetMotionControl()->GetCountControl();
            if (!counts)
                continue;
            for (const auto& [count, object] : counts->GetCountObjects())
            {
                // The count limits apply only in the first and last set. From set 2 count 8 to set
                // 4 count 4, set 2 gives counts from 8 on, set 3 all of its counts, and set 4
                // those up to 4.
                if ((set == start.set && count < start.count) || (set == end.set && count > end.count))
                    continue;
                for (const CountEvent* event : object->GetEvents())
                    if (event)
                        _events->AddUndo(
                            std::make_unique<UACreatePerformerEvent>(set, count, performer, *event, false));
            }
        }
    }
}

void UAPerformanceEvents::HandleUndo()
{
    if (_events)
        HandleHeld(*_events);
}
