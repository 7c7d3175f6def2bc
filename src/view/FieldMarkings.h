#pragma once
// The painted marks of a football field as arrays of quads, four corners
// each, in field units with the texture coordinates of the line grain: the
// end lines, sidelines, yard lines with their hash bars, the one-yard ticks
// and the midfield cross in one array (drawn in one batch), and the field
// numbers in one array per digit (one batch per digit's texture). Built
// once per change of the canvas; no GL here.

#include "core/Vector.h"

#include <array>
#include <cstddef>
#include <vector>

class FieldMarkings
{
public:
    struct Quads
    {
        std::vector<float> positions; // x, y per corner
        std::vector<float> texCoords; // s, t per corner
        std::vector<float> colours;   // r, g, b, a per corner
        std::size_t GetCorners() const { return positions.size() / 2; }
    };

    // The marks of a field whose surface reaches `halfWidth` and `halfDepth`
    // from its centre, with the hash bars `hashDistance` from the middle:
    // lines and numbers in the line colour, hash bars and ticks in the hash
    // colour.
    FieldMarkings(float halfWidth, float halfDepth, float hashDistance, const VECTOR4& lineColour,
                  const VECTOR4& hashColour);

    const Quads& GetLines() const { return _lines; }
    // The numbers' quads that show the digit (0 to 5).
    const Quads& GetDigit(int digit) const { return _digits.at(static_cast<std::size_t>(digit)); }

    // Half the width of every painted line: 6 inches.
    static constexpr float kHalfLine = 0.025f;

private:
    std::array<float, 8> prv_Corners(const float (&corners)[4][2], float degrees, float x, float y) const;
    static void prv_Add(Quads& quads, const std::array<float, 8>& corners, const float (&uv)[4][2],
                        const VECTOR4& colour);

    Quads _lines;
    std::array<Quads, 6> _digits;
};
