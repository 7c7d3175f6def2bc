/*
 * A count event that adds a single float to its CountEvent base and can be copied, cloned and
 * stored through that base. Boost archives go through save and load, which are separate because
 * saving filters the angle first, while JSON goes through the two Rapid overrides.
 */
#pragma once
// Sets the heading of the performer's lower body, in degrees.

#include "motion/CountEvent.h"

#include <boost/serialization/base_object.hpp>

class CEAngleLowerBody : public CountEvent
{
public:
    explicit CEAngleLowerBody(float angle = 0.0f, float delay = 0.0f);
    CEAngleLowerBody(const CEAngleLowerBody& other) = default;
    CEAngleLowerBody& operator=(const CEAngleLowerBody& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "angleLowerBody"; }

    float GetAngle() const { return _angle; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        // The archive gets the value returned by Finite, held in a local, so saving leaves _angle
        // as it is.
        const float angle = srd::archive::Finite(_angle, "CEAngleLowerBody angle");
        ar << boost::serialization::make_nvp("angle", angle);
        ar << boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        CheckStoredVersion<CEAngleLowerBody>(version, "CEAngleLowerBody");
        // Read in the order save writes: the angle, then the base object.
        ar >> boost::serialization::make_nvp("angle", _angle);
        ar >> boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    float _angle;
};

STRIDERA_ARCHIVE_CLASS(CEAngleLowerBody, 0)
STRIDERA_EXPORT_KEY(CEAngleLowerBody)
