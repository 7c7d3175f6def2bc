#pragma once
// The slant frame of a selection: four corners fitted around the selection's
// bounding box and moved with it. Its handles sit at the middles of the four
// edges; dragging one slides that edge along its own direction (the top and
// bottom edges sideways, the left and right edges up and down), which
// slants the frame and every point inside it with the frame.
//
// Corners: c0 the first corner of the box (its right top), c1 (left, top),
// c2 (right, bottom), c3 the second corner (left bottom).

#include "core/Vector.h"

#include <array>
#include <vector>

class WidgetSlant
{
public:
    // The picking name of the widget; each handle is picked under its
    // number below it.
    static constexpr int kNameWidget = 916;
    enum Handle
    {
        kHandleTop = 0,
        kHandleBottom = 1,
        kHandleLeft = 2,
        kHandleRight = 3
    };

    WidgetSlant();
    virtual ~WidgetSlant() = default;

    // Corners (1, 1), (-1, 1), (1, -1), (-1, -1); the other points and the
    // last handle 0.
    void Reset();
    // a becomes the first corner and b the last; the other two mix them.
    void FitToBox(const VECTOR2& a, const VECTOR2& b);
    // Moves the four corners; z is ignored.
    void Offset(const VECTOR3& delta);
    // Slides the handle's edge towards the point and carries the listed
    // points with the frame (their place within the frame is kept; z stays).
    // An unknown handle changes nothing.
    void Drag(const VECTOR3& point, int handle, const std::vector<VECTOR3*>* points);
    // The outline (render pass only) and the four handles under their names.
    void Draw(unsigned int renderMode) const;

    const VECTOR2& GetCorner(int i) const { return _points[i]; }
    // The middle of the handle's edge.
    const VECTOR2& GetHandlePoint(int handle) const { return _points[4 + handle]; }
    int GetLastHandle() const { return _lastHandle; }

private:
    void prv_PlaceHandles();

    // The four corners, then the four handles (middles of the top, bottom,
    // left and right edges).
    std::array<VECTOR2, 8> _points;
    int _lastHandle = 0;
};
