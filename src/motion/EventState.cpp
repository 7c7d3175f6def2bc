/*
 * Keeps one event object per type and overwrites its values as events are applied, so the latest
 * applied event of a type is in force. Type codes become slot numbers in prv_SlotOf, and slot
 * numbers become members in prv_Slot; copying, import and export all loop over the slots through
 * that second step. The slots are never replaced, only assigned or read into.
 */
#include "motion/EventState.h"

#include "core/JsonMembers.h"
#include "motion/DelayedEventQueue.h"

#include <wx/log.h>

#include <array>
#include <string_view>

EventState::EventState() = default;

// The slots start with their defaults and are then assigned through the virtual operator=. Delayed
// events pending for the source stay with it, as the queue knows states by address.
EventState::EventState(const EventState& other)
    : _selectedEventCount(other._selectedEventCount), _holding(other._holding)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        prv_Slot(slot) = other.prv_Slot(slot);
}

EventState::~EventState()
{
    // Queued events point to this state; they are dropped here, while its slots still exist.
    DelayedEventQueue::ForgetState(this);
}

// Events already queued for this state stay queued and will be applied over the assigned values.
EventState& EventState::operator=(const EventState& rhs)
{
    if (this != &rhs)
    {
        for (int slot = 0; slot < kSlotCount; ++slot)
            prv_Slot(slot) = rhs.prv_Slot(slot);
        _selectedEventCount = rhs._selectedEventCount;
    }
    return *this;
}

int EventState::prv_SlotOf(int type)
{
    if (type < CountEventType::angleUpperBody || type > CountEventType::equipmentTexture)
        return -1;
    // Codes up to 1702 map to 0, 1 and 2: 1700 gives -1 + 1 = 0. From 1703 on there is no added
    // one, so 1703 shares slot 2 with 1702, 1704 gives 3 and 1708 gives 7.
    const int slot = type - 1701;
    return type <= 1702 ? slot + 1 : slot;
}

CountEvent& EventState::prv_Slot(int slot)
{
    // Casting const away is sound because this object is not const here, and it keeps the slot
    // order in a single switch.
    return const_cast<CountEvent&>(static_cast<const EventState&>(*this).prv_Slot(slot));
}

const CountEvent& EventState::prv_Slot(int slot) const
{
    // The order must agree with prv_SlotOf. Any number outside 0 to 6 lands on the last slot, so
    // callers must rule out -1 first, as GetEvent does.
    switch (slot)
    {
    case 0:
        return _upperBody;
    case 1:
        return _lowerBody;
    case 2:
        return _equipmentChange;
    case 3:
        return _animation;
    case 4:
        return _instrumentPose;
    case 5:
        return _marchingTechnique;
    case 6:
        return _uniformChange;
    default:
        return _equipmentTexture;
    }
}

CountEvent* EventState::GetEvent(int type)
{
    const int slot = prv_SlotOf(type);
    return slot < 0 ? nullptr : &prv_Slot(slot);
}

const CountEvent* EventState::GetEvent(int type) const
{
    const int slot = prv_SlotOf(type);
    return slot < 0 ? nullptr : &prv_Slot(slot);
}

CEAngleUpperBody& EventState::GetUpperBody()
{
    return _upperBody;
}

CEAngleLowerBody& EventState::GetLowerBody()
{
    return _lowerBody;
}

CEEquipmentChange& EventState::GetEquipmentChange()
{
    return _equipmentChange;
}

CEAnimation& EventState::GetAnimation()
{
    return _animation;
}

CEInstrumentPose& EventState::GetInstrumentPose()
{
    return _instrumentPose;
}

CEMarchingTechnique& EventState::GetMarchingTechnique()
{
    return _marchingTechnique;
}

CEUniformChange& EventState::GetUniformChange()
{
    return _uniformChange;
}

CEEquipmentTexture& EventState::GetEquipmentTexture()
{
    return _equipmentTexture;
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
    // Every set record holds all the events, in slot order in our writer's
    // files: they are found in one walk over the record.
    // The keys are the events' type names, the same for every state.
    static const std::array<std::string_view, kSlotCount> keys = [this] {
        // Built once, on the first import. The views refer to the static type names, not to this
        // state, so they remain valid after it is destroyed.
        std::array<std::string_view, kSlotCount> names;
        for (int slot = 0; slot < kSlotCount; ++slot)
            names[slot] = prv_Slot(slot).GetJsonKey();
        return names;
    }();
    const JsonMembers<kSlotCount> members(value, keys);
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        // Position in keys equals slot number. A slot whose member is absent or not an object
        // keeps its present values.
        const rapidjson::Value* own = members[slot];
        if (own && own->IsObject())
            prv_Slot(slot).ImportOwnJsonRapid(*own);
    }
}

void EventState::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value state(rapidjson::kObjectType);
    for (int slot = 0; slot < kSlotCount; ++slot)
        prv_Slot(slot).EmitJsonRapid(state, allocator);
    // AddMember moves the finished object into the enclosing one, so it is added last, after all
    // slots have written to it.
    object.AddMember("eventState", state, allocator);
}
