/*
 * Adds or removes one event for performers found by name, flipping _present after each call. Names
 * and replaced events are parallel lists, filled together by prv_Keep. Performers that no longer
 * exist are passed over.
 */
#include "undo/UACreatePerformerEvent.h"

#include "motion/CountEvent.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

UACreatePerformerEvent::UACreatePerformerEvent(int set, int count, const PerformerGroup& group,
                                               const CountEvent& event, bool present)
    : _set(set), _count(count), _present(present), _event(event.Clone())
{
    for (int i = 0; i < group.GetCount(); ++i)
        if (boost::shared_ptr<Performer> performer = group.GetPerformerAt(i))
            prv_Keep(*performer);
}

UACreatePerformerEvent::UACreatePerformerEvent(int set, int count, const boost::shared_ptr<Performer>& performer,
                                               const CountEvent& event, bool present)
    : _set(set), _count(count), _present(present), _event(event.Clone())
{
    if (performer)
        prv_Keep(*performer);
}

// Defined here, where CountEvent is complete, so that the unique_ptr members can delete it.
UACreatePerformerEvent::~UACreatePerformerEvent() = default;

void UACreatePerformerEvent::prv_Keep(const Performer& performer)
{
    _names.push_back(performer.GetName());
    // An action made as absent looks for no replaced event, so its entries are null and a later
    // removal simply removes.
    const CountEvent* replaced = _present ? performer.FindEventAt(_set, _count, _event->GetType()) : nullptr;
    _replaced.emplace_back(replaced ? replaced->Clone() : nullptr);
}

void UACreatePerformerEvent::HandleUndo()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (std::size_t i = 0; i < _names.size(); ++i)
    {
        boost::shared_ptr<Performer> performer = list->GetPerformerByName(_names[i]);
        if (!performer)
            continue;
        // Performers are given clones, so the action's own copies remain for later calls. When
        // present, a replaced event is added back rather than the new one removed, since adding
        // replaces the event of that type.
        if (!_present)
            performer->AddCountEvent(_set, _count, _event->Clone());
        else if (_replaced[i])
            performer->AddCountEvent(_set, _count, _replaced[i]->Clone());
        else
            performer->RemoveCountEvent(_set, _count, _event->GetType());
    }
    _present = !_present;
}
