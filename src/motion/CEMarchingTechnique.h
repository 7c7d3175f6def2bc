/*
 * Declares a count event that holds one style code, which is fixed by the constructor and
 * afterwards replaced by assignment, JSON import or archive loading. Callers read it as a number
 * or as the text that JSON uses. One serialize template handles both archive directions.
 */
#pragma once
// Sets the performer's marching style.

#include "motion/CountEvent.h"

#include <boost/serialization/base_object.hpp>

namespace MarchingStyle
{
constexpr int straightLeg = 1720;
constexpr int crab = 1721;
constexpr int bicycle = 1722;
} // namespace MarchingStyle

class CEMarchingTechnique : public CountEvent
{
public:
    // The delay is always 0 at construction.
    explicit CEMarchingTechnique(int style = MarchingStyle::straightLeg);
    CEMarchingTechnique(const CEMarchingTechnique& other) = default;
    CEMarchingTechnique& operator=(const CEMarchingTechnique& rhs);

    CountEvent& operator=(const CountEvent& rhs) override;
    using CountEvent::operator==;
    void ImportOwnJsonRapid(const rapidjson::Value& own) override;
    void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const override;
    CountEvent* Clone() const override;
    wxString GetTypeName() const override { return "marchingTechnique"; }

    int GetStyle() const { return _style; }
    // "straightLeg", "crab" or "bicycle"; empty for any other value.
    wxString GetStyleName() const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, unsigned int version)
    {
        // The version means something only when reading, so writing skips the check.
        if (Archive::is_loading::value)
            CheckStoredVersion<CEMarchingTechnique>(version, "CEMarchingTechnique");
        // The style comes before the base part in stored archives; swapping these two lines would
        // make existing ones unreadable.
        ar & boost::serialization::make_nvp("style", _style);
        ar & boost::serialization::make_nvp("CountEvent", boost::serialization::base_object<CountEvent>(*this));
    }

    int _style;
};

STRIDERA_ARCHIVE_CLASS(CEMarchingTechnique, 0)
STRIDERA_EXPORT_KEY(CEMarchingTechnique)
