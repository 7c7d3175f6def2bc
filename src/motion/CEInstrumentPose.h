#pragma once
// Puts the upper body and the instrument into a fixed pose, or (pose 1713)
// plays a named upper-body animation.

#include "motion/CountEvent.h"

#include "core/wxStringBoostSerialization.h"

#include <boost/serialization/base_object.hpp>

#include <string_view>

namespace PoseType
{
constexpr int attention = 1710;
constexpr int playing = 1711;
constexpr int pop = 1712;
constexpr int other3 = 1713; // plays the animation named by animationName
} // namespace PoseType

class CEInstrumentPose : public CountEvent
{
public:
    // Without a copy of an empty name: every set record holds one.
    CEInstrumentPose();
    explicit CEInstrumentPose(int poseType, float delay = 0.0f, const wxString& animationName = wxString(),
                              bool propagate = true);
    CEInstrumentPose(const CEInstrumentPose& other) = default;
    CEInstrumentPose& operator=(const CEInstrumentPose& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    // Same pose, name and base fields.
    bool operator==(const CEInstrumentPose& rhs) const;
    bool operator!=(const CEInstrumentPose& rhs) const { return !(*this == rhs); }
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "equipmentPose"; }

    // "attention", "playing", "pop", and "other3" for every other code.
    wxString GetPoseTypeName() const;
    // 1710, 1711, 1712 for the three pose texts; 1713 for any other text.
    static int GetPoseTypeFromName(std::string_view utf8);

    int poseType;
    wxString animationName; // used only with pose 1713

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("poseType", poseType);
        ar << boost::serialization::make_nvp("animationName", animationName);
        ar << boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        CheckStoredVersion<CEInstrumentPose>(version, "CEInstrumentPose");
        ar >> boost::serialization::make_nvp("poseType", poseType);
        if (version == 0)
        {
            // The first layout kept the delay here, before the base part.
            float delay = 0.0f;
            ar >> boost::serialization::make_nvp("delay", delay);
            prv_SetDelay(delay);
        }
        else if (version >= 2)
            ar >> boost::serialization::make_nvp("animationName", animationName);
        ar >> boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CEInstrumentPose, 2)
STRIDERA_EXPORT_KEY(CEInstrumentPose)
