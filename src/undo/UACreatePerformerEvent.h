#pragma once
// One count event added to (present) or removed from (absent) performers at
// a set and count. The action keeps its own copy of the event. An added
// event replaces one of its type at that count: the action, made before the
// event is added, keeps the one replaced and puts it back on undo.

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "undo/UndoAction.h"

class CountEvent;
class Performer;
class PerformerGroup;

class UACreatePerformerEvent : public UndoAction
{
public:
    UACreatePerformerEvent(int set, int count, const PerformerGroup& group, const CountEvent& event, bool present);
    UACreatePerformerEvent(int set, int count, const boost::shared_ptr<Performer>& performer,
                           const CountEvent& event, bool present);
    ~UACreatePerformerEvent() override;
    void HandleUndo() override;

private:
    void prv_Keep(const Performer& performer);

    std::vector<std::string> _names;
    // Per name: the event the added one replaced, or null.
    std::vector<std::unique_ptr<CountEvent>> _replaced;
    int _set;
    int _count;
    bool _present;
    std::unique_ptr<CountEvent> _event;
};
