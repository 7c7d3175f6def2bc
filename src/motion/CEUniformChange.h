#pragma once
// Selects the uniform the performer's model wears, by name. The name is a
// narrow UTF-8 string.

#include "motion/CountEvent.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/string.hpp>

#include <string>

class CEUniformChange : public CountEvent
{
public:
    explicit CEUniformChange(const std::string& uniform = std::string(), float delay = 0.0f);
    CEUniformChange(const CEUniformChange& other) = default;
    CEUniformChange& operator=(const CEUniformChange& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    // Same uniform and the same base fields.
    bool operator==(const CEUniformChange& rhs) const;
    bool operator!=(const CEUniformChange& rhs) const { return !(*this == rhs); }
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "uniformChange"; }

    std::string uniform;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("uniform", uniform);
        ar << boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        CheckStoredVersion<CEUniformChange>(version, "CEUniformChange");
        ar >> boost::serialization::make_nvp("uniform", uniform);
        prv_NormalizeUniform();
        ar >> boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    // Names stored on Windows are in Windows-1252: anything that is not
    // valid UTF-8 is converted from it.
    void prv_NormalizeUniform();
};

STRIDERA_ARCHIVE_CLASS(CEUniformChange, 0)
STRIDERA_EXPORT_KEY(CEUniformChange)
