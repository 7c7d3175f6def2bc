#pragma once
// Lines of many paths gathered for one frame and drawn with one vertex array
// per line width, instead of a begin and end of their own per segment. Only
// for drawing: picking needs every path under its own name.

#include "core/Vector.h"

#include <vector>

class LineBatch
{
public:
    void AddLine(const VECTOR3& a, const VECTOR3& b, const VECTOR4& colour, float width);
    // The points joined in order, as a line strip draws them.
    void AddStrip(const std::vector<VECTOR3>& points, const VECTOR4& colour, float width);
    void AddStrip(const std::vector<VECTOR2>& points, const VECTOR4& colour, float width);

    // Draws every line gathered and empties the batch (keeping its room).
    void Draw();
    bool IsEmpty() const;

private:
    struct Run
    {
        float width = 1.0f;
        std::vector<float> vertices; // x, y, z per vertex
        std::vector<float> colours;  // r, g, b, a per vertex
    };
    Run& prv_Run(float width);
    static void prv_AddVertex(Run& run, float x, float y, float z, const VECTOR4& colour);

    std::vector<Run> _runs;
    // The colour of the line added last: drawing one by one left it current.
    VECTOR4 _lastColour{1.0f, 1.0f, 1.0f, 1.0f};
};
