/*
 * Keeps an equipment id in memory but its name in JSON, translating both ways through the
 * ViewServices held in SeamSlot. The id can therefore differ between two equipment lists while the
 * JSON still refers to the same name.
 */
#include "motion/CEEquipmentChange.h"

#include "core/Archives.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEEquipmentChange)

CEEquipmentChange::CEEquipmentChange(int equipment, float delay)
    : CountEvent(CountEventType::equipmentChange, delay, true), equipment(equipment)
{
}

CEEquipmentChange& CEEquipmentChange::operator=(const CEEquipmentChange& rhs)
{
    equipment = rhs.equipment;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEEquipmentChange::operator=(const CountEvent& rhs)
{
    if (typeid(rhs) == typeid(CEEquipmentChange))
        *this = static_cast<const CEEquipmentChange&>(rhs);
    return *this;
}

void CEEquipmentChange::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    enum Key { kEquipment = kOwnKeys };
    const auto members = FindOwnMembers(own, {"equipment"});
    // Without a string here the current id stays, and the services are not asked.
    if (const rapidjson::Value* name = AsString(members[kEquipment]))
        equipment = SeamSlot<ViewServices>::Get().GetEquipmentId(*name);
    ImportBaseJson(members);
}

void CEEquipmentChange::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, false);
    // The name is looked up at the time of writing, so it reflects the equipment list then in use.
    AddString(own, "equipment", SeamSlot<ViewServices>::Get().GetEquipmentName(equipment), allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEEquipmentChange::Clone() const
{
    auto* copy = new CEEquipmentChange();
    *copy = *this;
    return copy;
}
