#pragma once
// The on-canvas scaling handles: two corners of a box. Dragging a corner
// keeps the handed points at their share of the box measured from the max
// corner, so they scale about the opposite corner on each axis separately.
// Nothing keeps max above min but Normalize: a drag may cross them.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <wx/string.h>

#include <vector>

class PageCoordinates;
class wxDC;
class wxPoint;

class WidgetExpand
{
public:
    static constexpr int kNameWidget = 909;
    // 905 the first (larger) corner, 907 the second (smaller) one; 906 and
    // 908 the two mixed corners.
    static constexpr int kNameMax = 905;
    static constexpr int kNameMaxXMinY = 906;
    static constexpr int kNameMin = 907;
    static constexpr int kNameMinXMaxY = 908;

    WidgetExpand() = default;
    virtual ~WidgetExpand() = default;
    WidgetExpand(const WidgetExpand& other) = default;
    // Copies the corners only: the saved corners belong to the drag under way.
    WidgetExpand& operator=(const WidgetExpand& other);

    // Moves the corner to the point; with a list, keeps the listed points at
    // their share of the box, measured in the saved box when relativeToSaved
    // is set (the points are then those of the moment SaveState was called).
    virtual void Drag(const VECTOR3& point, int corner, const std::vector<VECTOR3*>* points,
                      bool relativeToSaved = false);
    void SaveState();
    void Offset(const VECTOR3& delta);
    // Per axis, the larger value to max and the smaller to min.
    void Normalize();
    float GetWidth() const { return _first.x - _second.x; }
    float GetHeight() const { return _first.y - _second.y; }
    float GetSavedWidth() const { return _savedFirst.x - _savedSecond.x; }
    float GetSavedHeight() const { return _savedFirst.y - _savedSecond.y; }
    // "x: 100.00%  y: 100.00%": the size against the saved size.
    wxString GetScaleText() const;
    VECTOR3 GetMin() const { return VECTOR3(_second); }
    VECTOR3 GetMax() const { return VECTOR3(_first); }
    VECTOR3 GetCenter() const { return VECTOR3((_first + _second) * 0.5f); }
    void SetMax(const VECTOR2& corner) { _first = corner; }
    void SetMin(const VECTOR2& corner) { _second = corner; }
    void SetMax(float x, float y) { _first.Set(x, y); }
    void SetMin(float x, float y) { _second.Set(x, y); }
    // Touching edges overlap; both boxes are normalised first.
    bool Intersects(const WidgetExpand& other) const;
    void Reset();
    void Draw(unsigned int renderMode) const;
    // The size of a handle on the printed page, in field units.
    static constexpr float kPageHandleSize = 0.4f;
    // The four corner handles as black squares inside the box at its
    // corners on a printed page, in its canvas-image pixels.
    void DrawOnPage(wxDC& dc, const PageCoordinates* page) const;
    // The first handle (905 to 908) whose square holds the page pixel; 0
    // and false when none does.
    bool HitTestPage(const wxPoint& point, int& code, const PageCoordinates* page) const;

private:
    VECTOR2 _first{1.0f, 1.0f};
    VECTOR2 _second{-1.0f, -1.0f};
    VECTOR2 _savedFirst;
    VECTOR2 _savedSecond;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "WidgetExpand");
        ar & _first & _second;
    }
};

STRIDERA_ARCHIVE_CLASS(WidgetExpand, 0)
