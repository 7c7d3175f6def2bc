#pragma once
// One count event added to (present) or removed from (absent) performers at
// a set and count. The action keeps its own copy of the event.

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
    std::vector<std::string> _names;
    int _set;
    int _count;
    bool _present;
    std::unique_ptr<CountEvent> _event;
};
