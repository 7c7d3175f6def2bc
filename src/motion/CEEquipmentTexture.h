#pragma once
// Selects the texture of the model's drum set or flag, by name.

#include "motion/CountEvent.h"

#include "core/wxStringBoostSerialization.h"

#include <boost/serialization/base_object.hpp>

#include <string_view>

class CEEquipmentTexture : public CountEvent
{
public:
    // Without a copy of an empty name: every set record holds one.
    CEEquipmentTexture();
    explicit CEEquipmentTexture(const wxString& name, int eqType = 0, float delay = 0.0f);
    CEEquipmentTexture(const CEEquipmentTexture& other) = default;
    CEEquipmentTexture& operator=(const CEEquipmentTexture& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "equipmentTexture"; }

    // "flag" for 0, "drumset" for 1; empty for any other kind.
    wxString GetEqTypeName() const;
    // 0 for "flag", 1 for "drumset"; -1 for any other text, which the JSON
    // reader then ignores.
    static int GetEqTypeFromName(std::string_view utf8);

    int eqType;    // 0 flag, 1 drum set
    wxString name; // name of the drum set or flag

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("name", name);
        ar << boost::serialization::make_nvp("eqType", eqType);
        ar << boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        CheckStoredVersion<CEEquipmentTexture>(version, "CEEquipmentTexture");
        ar >> boost::serialization::make_nvp("name", name);
        ar >> boost::serialization::make_nvp("eqType", eqType);
        ar >> boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CEEquipmentTexture, 0)
STRIDERA_EXPORT_KEY(CEEquipmentTexture)
