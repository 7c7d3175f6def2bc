#pragma once
// The six colours of one look of the canvas: the surface, the hash marks,
// the printed field numbers, the major lines (yard lines, end lines,
// sidelines), the grid's major lines and its minor lines.

#include <boost/serialization/split_member.hpp>

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <rapidjson/document.h>

class CanvasColourSet
{
public:
    VECTOR4 canvasColor;
    VECTOR4 hashColor;
    VECTOR4 fieldNumbersColor;
    VECTOR4 majorColor;
    VECTOR4 minorColor;
    VECTOR4 stepColor;

    // Adds the six colours, each an array [r, g, b, a], in member order.
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Reads each colour whose member is an array; the others stay.
    void ImportJsonRapid(const rapidjson::Value& object);

    bool operator==(const CanvasColourSet& other) const;
    bool operator!=(const CanvasColourSet& other) const { return !(*this == other); }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CanvasColourSet, 1)
