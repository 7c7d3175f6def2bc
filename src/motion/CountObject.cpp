/*
 * Keeps an owning list of raw event pointers for one count and passes its events on to a state, a
 * JSON array or a tally. Lookups by type go through FindEvent, which scans from the front, so the
 * first event of a type is the one found, replaced or removed. GetCurrentStatus sends each event
 * either straight to the state or to the delayed queue.
 */
#include "motion/CountObject.h"

#include "performers/Group.h"
#include "performers/GroupableObject.h"
#include "timeline/PerformanceEventTally.h"

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEEquipmentChange.h"
#include "motion/DelayedEventQueue.h"
#include "motion/EventState.h"

#include <wx/log.h>

CountObject::CountObject(short count) : _count(count)
{
}

// Deep copy: each event is cloned, so both objects can delete their own list.
CountObject::CountObject(const CountObject& other) : _count(other._count)
{
    _events.reserve(other._events.size());
    for (const CountEvent* event : other._events)
        _events.push_back(new_clone(*event));
}

CountObject& CountObject::operator=(const CountObject& rhs)
{
    // Without this test a self-assignment would delete the events in Clear and then have nothing
    // left to copy.
    if (this != &rhs)
    {
        _count = rhs._count;
        Clear();
        for (const CountEvent* event : rhs._events)
            _events.push_back(new_clone(*event));
    }
    return *this;
}

CountObject::~CountObject()
{
    Clear();
}

// Deletes the events, so pointers obtained earlier from GetEvent or GetEvents dangle afterwards.
void CountObject::Clear()
{
    for (CountEvent* event : _events)
        delete event;
    _events.clear();
}

bool CountObject::FindEvent(int type, int& index) const
{
    for (size_t i = 0; i < _events.size(); ++i)
    {
        if (_events[i]->GetType() == type)
        {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

bool CountObject::HasEvent(int type) const
{
    int index;
    return FindEvent(type, index);
}

CountEvent* CountObject::GetEvent(int type) const
{
    int index;
    return FindEvent(type, index) ? _events[index] : nullptr;
}

// The event must not be null, since its type is read at once. With types 1700 and 1701 in the
// list, setting a new 1700 puts it at index 0 and the order of application is unchanged.
void CountObject::SetEvent(CountEvent* event)
{
    int index;
    if (FindEvent(event->GetType(), index))
    {
        // Setting the pointer that is already stored must not delete it.
        if (_events[index] != event)
            delete _events[index];
        _events[index] = event;
    }
    else
        _events.push_back(event);
}

void CountObject::RemoveEvent(int type)
{
    int index;
    if (!FindEvent(type, index))
        return;
    delete _events[index];
    _events.erase(_events.begin() + index);
}

float CountObject::GetLowerBodyAngle() const
{
    // The cast relies on the type code matching the class, a pairing that the archive loader also
    // checks. Without such an event the angle is 0.
    const auto* event = static_cast<const CEAngleLowerBody*>(GetEvent(CountEventType::angleLowerBody));
    return event ? event->GetAngle() : 0.0f;
}

float CountObject::GetUpperBodyAngle() const
{
    const auto* event = static_cast<const CEAngleUpperBody*>(GetEvent(CountEventType::angleUpperBody));
    return event ? event->GetAngle() : 0.0f;
}

int CountObject::GetEquipment() const
{
    const auto* event = static_cast<const CEEquipmentChange*>(GetEvent(CountEventType::equipmentChange));
    return event ? event->equipment : 0;
}

void CountObject::GetCurrentStatus(EventState& state, bool honourDelays) const
{
    for (const CountEvent* event : _events)
    {
        // A zero delay, or honourDelays being false, applies the event at once. A queued event
        // therefore takes effect after later undelayed ones in the list, and wins over them if it
        // has the same type.
        if (event->GetDelay() != 0 && honourDelays)
        {
            wxLogDebug("CountObject::GetCurrentStatus: delay=%f", event->GetDelay());
            DelayedEventQueue::GetInstance()->Schedule(state, *event);
        }
        else
            state.ApplyEvent(*event);
    }
}

void CountObject::EmitJsonRapid(rapidjson::Value& array, JsonAllocator& allocator) const
{
    for (const CountEvent* event : _events)
    {
        // Each event gets a wrapper object of its own, so two events of one type do not share a
        // key space.
        rapidjson::Value element(rapidjson::kObjectType);
        event->EmitJsonRapid(element, allocator);
        array.PushBack(element, allocator);
    }
}

bool CountObject::TallyEvents(PerformanceEventTally& tally) const
{
    Groups* groups = tally.GetGroups();
    const Group* current = groups->GetGroup("CURRENT_PERFORMER");
    if (!current)
        return false;
    const boost::shared_ptr<GroupableObject> performer = current->GetObjectAt(0);
    bool tallied = false;
    for (const CountEvent* event : _events)
    {
        groups->AddToPerformerGroup(performer, std::string(event->GetTypeName().utf8_str()));
        tallied = true;
    }
    return tallied;
}
