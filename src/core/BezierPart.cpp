/*
 * Copies and archives the type number that nodes and segments share. Saving writes it as an int,
 * and loading checks that int before casting it back.
 */
#include "core/BezierPart.h"

#include "core/Archives.h"

#include <string>

STRIDERA_EXPORT_IMPLEMENT(BezierPart)

BezierPart& BezierPart::operator=(const BezierPart& other)
{
    _type = other._type;
    return *this;
}

template <class Archive>
void BezierPart::save(Archive& ar, const unsigned int) const
{
    const int type = _type;
    ar & type;
}

template <class Archive>
void BezierPart::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<BezierPart>(version, "BezierPart");
    int type = 0;
    ar & type;
    // The check relies on the types being the unbroken range 1 to 3: 0 or 4 throws before _type is
    // changed.
    if (type < BEZIER_PART_NODE || type > BEZIER_PART_CURVE)
        throw srd::archive::Error("BezierPart::load: unknown part type " + std::to_string(type));
    _type = static_cast<BezierPartType>(type);
}

template void BezierPart::save(srd::archive::OutputArchive&, const unsigned int) const;
template void BezierPart::load(srd::archive::InputArchive&, const unsigned int);
