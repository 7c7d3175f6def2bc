#include "motion/EventState.h"

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/DelayedEventQueue.h"

#include <wx/log.h>

EventState::EventState()
{
    _events.reserve(kSlotCount);
    _events.push_back(new CEAngleUpperBody());
    _events.push_back(new CEAngleLowerBody());
    _events.push_back(new CEEquipmentChange());
    _events.push_back(new CEAnimation());
    _events.push_back(new CEInstrumentPose());
    _events.push_back(new CEMarchingTechnique());
    _events.push_back(new CEUniformChange());
    _events.push_back(new CEEquipmentTexture());
}

EventState::EventState(const EventState& other)
    : _selectedEventCount(other._selectedEventCount), _events(other._events), _holding(other._holding)
{
}

EventState::~EventState()
{
    DelayedEventQueue::ForgetState(this);
}

EventState& EventState::operator=(const EventState& rhs)
{
    if (this != &rhs)
    {
        for (int slot = 0; slot < kSlotCount; ++slot)
            _events[slot] = rhs._events[slot];
        _selectedEventCount = rhs._selectedEventCount;
    }
    return *this;
}

int EventState::prv_SlotOf(int type)
{
    if (type < CountEventType::angleUpperBody || type > CountEventType::equipmentTexture)
        return -1;
    const int slot = type - 1701;
    return type <= 1702 ? slot + 1 : slot;
}

CountEvent* EventState::GetEvent(int type)
{
    const int slot = prv_SlotOf(type);
    return slot < 0 ? nullptr : &_events[slot];
}

const CountEvent* EventState::GetEvent(int type) const
{
    const int slot = prv_SlotOf(type);
    return slot < 0 ? nullptr : &_events[slot];
}

CEAngleUpperBody& EventState::GetUpperBody()
{
    return static_cast<CEAngleUpperBody&>(_events[0]);
}

CEAngleLowerBody& EventState::GetLowerBody()
{
    return static_cast<CEAngleLowerBody&>(_events[1]);
}

CEEquipmentChange& EventState::GetEquipmentChange()
{
    return static_cast<CEEquipmentChange&>(_events[2]);
}

CEAnimation& EventState::GetAnimation()
{
    return static_cast<CEAnimation&>(_events[3]);
}

CEInstrumentPose& EventState::GetInstrumentPose()
{
    return static_cast<CEInstrumentPose&>(_events[4]);
}

CEMarchingTechnique& EventState::GetMarchingTechnique()
{
    return static_cast<CEMarchingTechnique&>(_events[5]);
}

CEUniformChange& EventState::GetUniformChange()
{
    return static_cast<CEUniformChange&>(_events[6]);
}

CEEquipmentTexture& EventState::GetEquipmentTexture()
{
    return static_cast<CEEquipmentTexture&>(_events[7]);
}

void EventState::ApplyEvent(const CountEvent& event)
{
    CountEvent* slot = GetEvent(event.GetType());
    if (!slot)
    {
        wxLogError("EventState::ApplyEvent: no slot for the event type %d", event.GetType());
        return;
    }
    *slot = event;
}

void EventState::ImportJsonRapid(const rapidjson::Value& value)
{
    for (CountEvent& event : _events)
        event.ImportJsonRapid(value);
}

void EventState::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value state(rapidjson::kObjectType);
    for (const CountEvent& event : _events)
        event.EmitJsonRapid(state, allocator);
    object.AddMember("eventState", state, allocator);
}
