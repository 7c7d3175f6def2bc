/*
 * Gathers line segments in client memory, grouped into runs by width, and hands each run to OpenGL
 * in one call. The Add methods store lines and strips alike as separate pairs of vertices, so
 * unconnected paths can share a run. Draw empties the runs but keeps them, so the next frame
 * reuses their memory.
 */
#include "core/LineBatch.h"

#include "core/AppendFloats.h"

#include <GL/gl.h>

// The reference holds only until the next call, which may add a run and move the others.
LineBatch::Run& LineBatch::prv_Run(float width)
{
    // Paths use one or two widths: a short search beats a map.
    for (Run& run : _runs)
        if (run.width == width)
            return run;
    _runs.emplace_back();
    _runs.back().width = width;
    return _runs.back();
}

void LineBatch::prv_AddVertex(Run& run, float x, float y, float z, const VECTOR4& colour)
{
    float* vertex = AppendFloats(run.vertices, 3);
    vertex[0] = x;
    vertex[1] = y;
    vertex[2] = z;
    float* tint = AppendFloats(run.colours, 4);
    tint[0] = colour.r;
    tint[1] = colour.g;
    tint[2] = colour.b;
    tint[3] = colour.a;
}

void LineBatch::AddLine(const VECTOR3& a, const VECTOR3& b, const VECTOR4& colour, float width)
{
    _lastColour = colour;
    Run& run = prv_Run(width);
    prv_AddVertex(run, a.x, a.y, a.z, colour);
    prv_AddVertex(run, b.x, b.y, b.z, colour);
}

void LineBatch::AddStrip(const std::vector<VECTOR3>& points, const VECTOR4& colour, float width)
{
    if (points.size() < 2)
        return;
    _lastColour = colour;
    Run& run = prv_Run(width);
    // Inner points are stored twice: 4 points give 3 segments, so 6 vertices.
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        prv_AddVertex(run, points[i - 1].x, points[i - 1].y, points[i - 1].z, colour);
        prv_AddVertex(run, points[i].x, points[i].y, points[i].z, colour);
    }
}

void LineBatch::AddStrip(const std::vector<VECTOR2>& points, const VECTOR4& colour, float width)
{
    if (points.size() < 2)
        return;
    _lastColour = colour;
    Run& run = prv_Run(width);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        prv_AddVertex(run, points[i - 1].x, points[i - 1].y, 0.0f, colour);
        prv_AddVertex(run, points[i].x, points[i].y, 0.0f, colour);
    }
}

bool LineBatch::IsEmpty() const
{
    // Runs outlive a Draw, so having runs does not mean having lines.
    for (const Run& run : _runs)
        if (!run.vertices.empty())
            return false;
    return true;
}

void LineBatch::Draw()
{
    if (IsEmpty())
        return;
    // Restores the caller's array pointers and switches at the end; the line width is not covered
    // and stays at the last run's.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (Run& run : _runs)
    {
        if (run.vertices.empty())
            continue;
        glLineWidth(run.width);
        glVertexPointer(3, GL_FLOAT, 0, run.vertices.data());
        glColorPointer(4, GL_FLOAT, 0, run.colours.data());
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(run.vertices.size() / 3));
        run.vertices.clear();
        run.colours.clear();
    }
    glPopClientAttrib();
    // Drawing with a colour array leaves the current colour undefined, so it is set anew.
    glColor4f(_lastColour.r, _lastColour.g, _lastColour.b, _lastColour.a);
}
