#pragma once
// Sets how the performer's upper body is turned: a facing type and an angle.

#include "motion/CountEvent.h"

#include <boost/serialization/base_object.hpp>

// How the upper body faces while the performer moves.
namespace FacingType
{
constexpr int none = 0;             // the event's own angle
constexpr int side1 = 20;           // lower-body angle minus 90 degrees
constexpr int side2 = 21;           // lower-body angle plus 90 degrees
constexpr int faceDot = 1703;       // the lower-body angle
constexpr int faceDotReverse = 1704; // lower-body angle minus 180 degrees
} // namespace FacingType

class CEAngleUpperBody : public CountEvent
{
public:
    explicit CEAngleUpperBody(float angle = 0.0f, int facingType = FacingType::none, float delay = 0.0f);
    CEAngleUpperBody(const CEAngleUpperBody& other) = default;
    CEAngleUpperBody& operator=(const CEAngleUpperBody& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "angleUpperBody"; }

    float GetAngle() const { return _angle; }
    int GetFacingType() const { return _facingType; }
    // The JSON name of the facing type; empty for a value without one.
    wxString GetFacingTypeName() const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        const float angle = srd::archive::Finite(_angle, "CEAngleUpperBody angle");
        ar << boost::serialization::make_nvp("facingType", _facingType);
        ar << boost::serialization::make_nvp("angle", angle);
        ar << boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        CheckStoredVersion<CEAngleUpperBody>(version, "CEAngleUpperBody");
        ar >> boost::serialization::make_nvp("facingType", _facingType);
        ar >> boost::serialization::make_nvp("angle", _angle);
        ar >> boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    int _facingType;
    float _angle;
};

STRIDERA_ARCHIVE_CLASS(CEAngleUpperBody, 0)
STRIDERA_EXPORT_KEY(CEAngleUpperBody)
