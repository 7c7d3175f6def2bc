#pragma once
// The labels of the grid lines of a custom canvas: side 0 labels the lines
// across the depth (written under "depthDivision"), side 1 those across the
// width (under "widthDivision").

#include "view/CanvasGridNumberingSide.h"

class CanvasGridNumbering
{
public:
    // Depth: numbers from the front edge; width: letters from the centre.
    CanvasGridNumbering();

    // Side 0 for axis 0 (depth), side 1 for any other axis.
    CanvasGridNumberingSide& GetSide(int axis) { return _sides[axis == 0 ? 0 : 1]; }
    const CanvasGridNumberingSide& GetSide(int axis) const { return _sides[axis == 0 ? 0 : 1]; }

    void EmitJsonRapid(rapidjson::Value& depth, rapidjson::Value& width,
                       rapidjson::MemoryPoolAllocator<>& allocator) const;
    void ImportJsonRapid(const rapidjson::Value& depth, const rapidjson::Value& width);

    bool operator==(const CanvasGridNumbering& other) const
    {
        return _sides[0] == other._sides[0] && _sides[1] == other._sides[1];
    }

private:
    CanvasGridNumberingSide _sides[2];

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CanvasGridNumbering, 0)
