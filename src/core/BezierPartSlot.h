#pragma once
// One part of a curve path held in place: a node or a segment. A path keeps
// its parts in a list of these, so a usual path (node, line, node) lives in
// the path's own block instead of three of its own. It is used like a
// pointer to the part.

#include "core/BezierNode.h"
#include "core/BezierSegment.h"

#include <utility>
#include <variant>

class BezierPartSlot
{
public:
    // A node at the point.
    explicit BezierPartSlot(const VECTOR3& point) : _part(std::in_place_type<BezierNode>, point) {}
    // An empty segment of the type (line or curve).
    explicit BezierPartSlot(BezierPartType type) : _part(std::in_place_type<BezierSegment>, type) {}
    BezierPartSlot(const BezierNode& node) : _part(std::in_place_type<BezierNode>, node) {}
    BezierPartSlot(BezierSegment&& segment) : _part(std::in_place_type<BezierSegment>, std::move(segment)) {}

    BezierPart* get()
    {
        if (auto* node = std::get_if<BezierNode>(&_part))
            return node;
        return std::get_if<BezierSegment>(&_part);
    }
    const BezierPart* get() const { return const_cast<BezierPartSlot*>(this)->get(); }
    BezierPart* operator->() { return get(); }
    const BezierPart* operator->() const { return get(); }
    BezierPart& operator*() { return *get(); }
    const BezierPart& operator*() const { return *get(); }

private:
    std::variant<BezierNode, BezierSegment> _part;
};
