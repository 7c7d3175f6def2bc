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
            _names.push_back(performer->GetName());
}

UACreatePerformerEvent::UACreatePerformerEvent(int set, int count, const boost::shared_ptr<Performer>& performer,
                                               const CountEvent& event, bool present)
    : _set(set), _count(count), _present(present), _event(event.Clone())
{
    if (performer)
        _names.push_back(performer->GetName());
}

UACreatePerformerEvent::~UACreatePerformerEvent() = default;

void UACreatePerformerEvent::HandleUndo()
{
    PerformerListSingleton* list = GetPerformerList();
    for (const std::string& name : _names)
    {
        boost::shared_ptr<Performer> performer = list->GetPerformerByName(name);
        if (!performer)
            continue;
        if (_present)
            performer->RemoveCountEvent(_set, _count, _event->GetType());
        else
            performer->AddCountEvent(_set, _count, _event->Clone());
    }
    _present = !_present;
}
