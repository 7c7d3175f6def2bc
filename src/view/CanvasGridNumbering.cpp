/*
 * Holds the label settings of both grid axes as a pair and passes each JSON or archive call on to
 * the two sides, depth first and width second.
 */
#include "view/CanvasGridNumbering.h"

#include "core/Archives.h"

CanvasGridNumbering::CanvasGridNumbering()
    : _sides{CanvasGridNumberingSide(CanvasGridNumberingSide::kNumbers, false, 0, 1, true),
             CanvasGridNumberingSide(CanvasGridNumberingSide::kLetters, true, 0, 1, true)}
{
}

void CanvasGridNumbering::EmitJsonRapid(rapidjson::Value& depth, rapidjson::Value& width,
                                        rapidjson::MemoryPoolAllocator<>& allocator) const
{
    _sides[0].EmitJsonRapid(depth, allocator);
    _sides[1].EmitJsonRapid(width, allocator);
}

void CanvasGridNumbering::ImportJsonRapid(const rapidjson::Value& depth, const rapidjson::Value& width)
{
    _sides[0].ImportJsonRapid(depth);
    _sides[1].ImportJsonRapid(width);
}

template <class Archive>
void CanvasGridNumbering::save(Archive& ar, const unsigned int) const
{
    // The order of the sides is the archive layout, so load must read them in this same order.
    ar << _sides[0] << _sides[1];
}

template <class Archive>
void CanvasGridNumbering::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<CanvasGridNumbering>(version, "CanvasGridNumbering");
    ar >> _sides[0] >> _sides[1];
}

// The templates are defined here, out of sight of other sources, so both archive types need an
// explicit instantiation.
template void CanvasGridNumbering::save(srd::archive::OutputArchive&, const unsigned int) const;
template void CanvasGridNumbering::load(srd::archive::InputArchive&, const unsigned int);
