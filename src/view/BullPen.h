#pragma once
// The bull pen of the field scene. This source also holds the drawing of
// Bezier paths (segments, nodes and control points with their picking names)
// used by curve forms, curve motion paths and selection shapes; those are
// class-level operations that use no bull pen state.

class Bezier;

class BullPen
{
public:
    // Half size of a handle marble before the camera scaling.
    static constexpr float kHandleHalfSize = 0.09375f;

    // Picking names read (caller's names, 1, segment, control point) for a
    // control point and (caller's names, 3, segment) for a segment.
    static void DrawBezierControlPoints(const Bezier& path, bool showHandles, unsigned int renderMode);
    // Picking names read (caller's names, node); the end nodes are drawn only
    // when includeEnds is set.
    static void DrawBezierNodes(const Bezier& path, unsigned int renderMode, bool includeEnds);
    static void DrawBezierSegments(const Bezier& path, unsigned int renderMode);
    static void DrawBezierSegment(const Bezier& path, int segment, unsigned int renderMode);

private:
    // A handle square centred on the current origin.
    static void prv_DrawHandle();
};
