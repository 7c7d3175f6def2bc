#pragma once
// The accumulated effect of count events on one performer: for each of the
// eight event types the event whose values are in force.

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountEvent.h"

class EventState
{
public:
    EventState();
    // Takes the counter, the eight events and the holding flag.
    EventState(const EventState& other);
    // Forgets the delayed events still pending for this state.
    ~EventState();
    // Assigns the counter and the eight events; the holding flag stays.
    EventState& operator=(const EventState& rhs);

    // The slot's event for a type code (1703 selects the equipment slot);
    // null for a code without a slot.
    CountEvent* GetEvent(int type);
    const CountEvent* GetEvent(int type) const;
    CEAngleUpperBody& GetUpperBody();
    CEAngleLowerBody& GetLowerBody();
    CEEquipmentChange& GetEquipmentChange();
    CEAnimation& GetAnimation();
    CEInstrumentPose& GetInstrumentPose();
    CEMarchingTechnique& GetMarchingTechnique();
    CEUniformChange& GetUniformChange();
    CEEquipmentTexture& GetEquipmentTexture();

    // Copies the event's values into the slot of its type.
    void ApplyEvent(const CountEvent& event);

    // Reads the slots from the "eventState" object.
    void ImportJsonRapid(const rapidjson::Value& value);
    // Adds "eventState" with the eight events to the enclosing object.
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const;

    int GetSelectedEventCount() const { return _selectedEventCount; }
    void IncrementSelectedEventCount() { ++_selectedEventCount; }
    void DecrementSelectedEventCount() { --_selectedEventCount; }
    void SetSelectedEventCount(int count) { _selectedEventCount = count; }

    bool IsHolding() const { return _holding; }
    void SetHolding(bool holding) { _holding = holding; }

    static constexpr int kSlotCount = 8;

private:
    static int prv_SlotOf(int type);
    CountEvent& prv_Slot(int slot);
    const CountEvent& prv_Slot(int slot) const;

    int _selectedEventCount = 0;
    // The slots are held in place: every set of every performer has a state,
    // and a drill is read without a heap object for each of its slots.
    CEAngleUpperBody _upperBody;
    CEAngleLowerBody _lowerBody;
    CEEquipmentChange _equipmentChange;
    CEAnimation _animation;
    CEInstrumentPose _instrumentPose;
    CEMarchingTechnique _marchingTechnique;
    CEUniformChange _uniformChange;
    CEEquipmentTexture _equipmentTexture;
    bool _holding = false;
};
