#pragma once
// Names the lower-body animation of the performer's character model and the
// time over which it fades in.

#include "motion/CountEvent.h"

#include "core/wxStringBoostSerialization.h"

#include <boost/serialization/base_object.hpp>

class CEAnimation : public CountEvent
{
public:
    // Without a copy of an empty name: every set record holds one.
    CEAnimation();
    explicit CEAnimation(float delay, const wxString& animationName = wxString(), float fadeInTime = 0.5f,
                         bool propagate = true);
    CEAnimation(const CEAnimation& other) = default;
    CEAnimation& operator=(const CEAnimation& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    // Same name, fade-in time and base fields.
    bool operator==(const CEAnimation& rhs) const;
    bool operator!=(const CEAnimation& rhs) const { return !(*this == rhs); }
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "animationEvent"; }

    wxString animationName; // empty or "None": no lower-body animation
    float fadeInTime;       // seconds

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        const float fade = srd::archive::Finite(fadeInTime, "CEAnimation fadeInTime");
        ar << boost::serialization::make_nvp("animationName", animationName);
        ar << boost::serialization::make_nvp("fadeInTime", fade);
        ar << boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        CheckStoredVersion<CEAnimation>(version, "CEAnimation");
        ar >> boost::serialization::make_nvp("animationName", animationName);
        if (version >= 1)
            ar >> boost::serialization::make_nvp("fadeInTime", fadeInTime);
        ar >> boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CEAnimation, 1)
STRIDERA_EXPORT_KEY(CEAnimation)
