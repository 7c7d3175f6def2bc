#pragma once
// A position on the field in field units (one unit is ten feet); z is a
// height and normally 0.

#include "core/ArchiveSupport.h"
#include "core/Position.h"
#include "core/Vector.h"

#include <boost/serialization/void_cast.hpp>

#include <string>

class FieldPosition : public Position
{
public:
    FieldPosition() = default;
    FieldPosition(float x, float y) : _point(x, y, 0.0f) {}

    VECTOR3& GetPosition() override { return _point; }
    const VECTOR3& GetPosition() const { return _point; }
    void SetPosition(const VECTOR3& point) override { _point = point; }

    // Always the three-element array [x, y, z].
    void EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Reads the array tolerantly (see VECTOR3); true when the value was an
    // array holding at least x and y.
    bool ImportJsonRapid(const rapidjson::Value& value);

private:
    VECTOR3 _point;

    friend class boost::serialization::access;
    // The three floats are written directly, not as a nested VECTOR3, and the
    // Position base is not written at all.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        prv_RegisterBase();
        const float x = srd::archive::Finite(_point.x, "FieldPosition::x");
        const float y = srd::archive::Finite(_point.y, "FieldPosition::y");
        const float z = srd::archive::Finite(_point.z, "FieldPosition::z");
        ar & x & y & z;
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        prv_RegisterBase();
        srd::archive::CheckVersion<FieldPosition>(version, "FieldPosition");
        ar & _point.x & _point.y & _point.z;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    // Lets a FieldPosition be archived through a Position pointer.
    static void prv_RegisterBase()
    {
        boost::serialization::void_cast_register<FieldPosition, Position>();
    }
};

STRIDERA_ARCHIVE_CLASS(FieldPosition, 0)
STRIDERA_EXPORT_KEY(FieldPosition)
