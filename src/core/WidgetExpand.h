#pragma once
// The on-canvas scaling handles: two corners of a box. Dragging a corner maps
// the handed points from the old box to the new one.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <vector>

class WidgetExpand
{
public:
    static constexpr int kNameWidget = 909;
    // 905 the first (larger) corner, 907 the second (smaller) one; 906 and
    // 908 the two mixed corners.
    static constexpr int kNameMax = 905;
    static constexpr int kNameMinXMaxY = 906;
    static constexpr int kNameMin = 907;
    static constexpr int kNameMaxXMinY = 908;

    WidgetExpand() = default;

    // Moves the corner to the point; with a list, maps the listed points
    // from the old corners' box to the new one.
    void DragHandle(const VECTOR3& point, int corner, const std::vector<VECTOR3*>* points, bool flag = false);
    VECTOR3 GetMin() const { return VECTOR3(_second); }
    VECTOR3 GetMax() const { return VECTOR3(_first); }
    VECTOR2 GetCentre() const { return (_first + _second) * 0.5f; }
    void SetMin(const VECTOR2& corner) { _second = corner; }
    void SetMaxXY(float x, float y) { _first.Set(x, y); }
    void SetMinXY(float x, float y) { _second.Set(x, y); }
    // Touching edges overlap.
    bool Overlaps(const WidgetExpand& other) const;
    void Reset();
    void Draw(unsigned int renderMode) const;

private:
    VECTOR2 _first{1.0f, 1.0f};
    VECTOR2 _second{-1.0f, -1.0f};

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "WidgetExpand");
        ar & _first & _second;
    }
};

STRIDERA_ARCHIVE_CLASS(WidgetExpand, 0)
