#pragma once
// Selects the equipment item the performer's model carries, by the id of an
// entry of the field scene's equipment list.

#include "motion/CountEvent.h"

#include <boost/serialization/base_object.hpp>

class CEEquipmentChange : public CountEvent
{
public:
    explicit CEEquipmentChange(int equipment = 0, float delay = 0.0f);
    CEEquipmentChange(const CEEquipmentChange& other) = default;
    CEEquipmentChange& operator=(const CEEquipmentChange& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    // The equipment is written as the entry's name and read back by name.
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "equipmentChange"; }

    int equipment;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, unsigned int version)
    {
        if (Archive::is_loading::value)
            CheckStoredVersion<CEEquipmentChange>(version, "CEEquipmentChange");
        ar & boost::serialization::make_nvp("equipment", equipment);
        ar & boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
};

STRIDERA_ARCHIVE_CLASS(CEEquipmentChange, 0)
STRIDERA_EXPORT_KEY(CEEquipmentChange)
