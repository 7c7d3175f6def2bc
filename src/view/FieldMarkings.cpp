#include "view/FieldMarkings.h"

#include <cmath>
#include <utility>

namespace
{
constexpr float kMarkRadiansPerDegree = 3.14159265358979f / 180.0f;
// The yard lines every five yards from one goal line to the other.
constexpr float kGoalLine = 15.0f;
constexpr float kYardLineStep = 1.5f;
constexpr float kEndLine = 18.0f;
} // namespace

std::array<float, 8> FieldMarkings::prv_Corners(const float (&corners)[4][2], float degrees, float x,
                                                float y) const
{
    // Turned about the origin, then moved to (x, y), as a turn and a
    // translation of the model view would place them.
    const float c = degrees == 0.0f ? 1.0f : degrees == 180.0f ? -1.0f : std::cos(degrees * kMarkRadiansPerDegree);
    const float s = degrees == 0.0f || degrees == 180.0f ? 0.0f : std::sin(degrees * kMarkRadiansPerDegree);
    std::array<float, 8> placed{};
    for (int i = 0; i < 4; ++i)
    {
        placed[i * 2] = c * corners[i][0] - s * corners[i][1] + x;
        placed[i * 2 + 1] = s * corners[i][0] + c * corners[i][1] + y;
    }
    return placed;
}

void FieldMarkings::prv_Add(Quads& quads, const std::array<float, 8>& corners, const float (&uv)[4][2],
                            const VECTOR4& colour)
{
    quads.positions.insert(quads.positions.end(), corners.begin(), corners.end());
    for (const auto& st : uv)
    {
        quads.texCoords.insert(quads.texCoords.end(), {st[0], st[1]});
        quads.colours.insert(quads.colours.end(), {colour.r, colour.g, colour.b, colour.a});
    }
}

FieldMarkings::FieldMarkings(float halfWidth, float halfDepth, float hashDistance, const VECTOR4& lineColour,
                             const VECTOR4& hashColour)
{
    const float W = halfWidth;
    const float Y = halfDepth;
    const float h = hashDistance;
    const float w = kHalfLine;
    // A line across the whole depth at x.
    const auto crossLine = [&](float x) {
        prv_Add(_lines, prv_Corners({{-w, Y}, {w, Y}, {w, -Y}, {-w, -Y}}, 0.0f, x, 0.0f),
                {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 42.67f}, {0.0f, 42.67f}}, lineColour);
    };
    crossLine(-kEndLine);
    crossLine(kEndLine);
    for (const float y : {-Y, Y})
        prv_Add(_lines, prv_Corners({{-W - w, -w}, {W + w, -w}, {W + w, w}, {-W - w, w}}, 0.0f, 0.0f, y),
                {{0.0f, 0.0f}, {96.0f, 0.0f}, {96.0f, 0.125f}, {0.0f, 0.125f}}, lineColour);

    for (double yard = -kGoalLine; yard <= kGoalLine + 1e-9; yard += kYardLineStep)
    {
        const float x = static_cast<float>(yard);
        crossLine(x);
        for (const float row : {h, -h})
            prv_Add(_lines, prv_Corners({{-0.2f, 0.05f}, {0.2f, 0.05f}, {0.2f, -0.05f}, {-0.2f, -0.05f}}, 0.0f, x, row),
                    {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.25f}, {0.0f, 0.25f}}, hashColour);
        if (yard > kGoalLine - 1e-9)
            break;
        // The one-yard ticks along both sidelines and both rows of hashes.
        for (int j = 1; j <= 4; ++j)
        {
            const float xj = x + 0.3f * static_cast<float>(j);
            for (const float y : {Y - 0.05f, h + 0.2f - 0.05f, -h + 0.05f, -(Y - 0.25f)})
                prv_Add(_lines, prv_Corners({{-w, 0.0f}, {w, 0.0f}, {w, -0.2f}, {-w, -0.2f}}, 0.0f, xj, y),
                        {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 0.5f}, {0.0f, 0.5f}}, hashColour);
        }
    }

    // The midfield cross: one bar turned each way.
    for (const float turn : {45.0f, -45.0f})
        prv_Add(_lines, prv_Corners({{-w, 0.4f}, {w, 0.4f}, {w, -0.4f}, {-w, -0.4f}}, turn, 0.0f, 0.0f),
                {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 2.0f}, {0.0f, 2.0f}}, lineColour);

    // Numbers every ten yards, read from the front and, turned, from the
    // back: the tens on the left, a nought on the right.
    const float digit[4][2] = {{-0.3f, 0.6f}, {-0.3f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.6f}};
    const float digitUv[4][2] = {{0.0f, 0.0f}, {0.0f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.0f}};
    for (const float turn : {0.0f, 180.0f})
        for (int step = 0; step <= 10; ++step)
        {
            const float x = -kGoalLine + 3.0f * static_cast<float>(step);
            const int tens = static_cast<int>(std::lround((kGoalLine - std::fabs(x)) / 3.0f));
            const float sign = turn == 0.0f ? 1.0f : -1.0f;
            for (const auto& [number, offset] : {std::pair<int, float>{0, 0.4f}, {tens, 0.4f - 0.48f}})
                prv_Add(_digits.at(static_cast<std::size_t>(number)),
                        prv_Corners(digit, turn, sign * (x + offset), sign * -5.9f), digitUv, lineColour);
        }
}
