#pragma once
// The on-canvas rotation handle: a centre and a handle point at a distance
// from it in the direction of the angle minus 90 degrees. Dragging the
// centre moves the handed points with it; dragging the handle turns them.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <wx/string.h>

#include <cmath>

#include <vector>

class PageCoordinates;
class wxDC;
class wxPoint;

class WidgetRotate
{
public:
    static constexpr int kNameWidget = 902;
    static constexpr int kNameCentre = 903;
    static constexpr int kNameHandle = 904;
    // Distance of the handle from the centre, in field units, before the
    // camera's scaling keeps it about the same size on screen.
    static constexpr float kHandleDistance = 0.75f;

    explicit WidgetRotate(double angle = 0.0);

    double GetAngle() const { return _angle; }
    VECTOR2 GetCenter() const { return _centre; }
    VECTOR2 GetHandlePoint() const { return _handle; }
    // Stores the angle, places the handle, returns the change of angle.
    virtual double SetAngle(double degrees);
    virtual ~WidgetRotate() = default;
    // Moves the centre and re-applies the angle.
    void SetCenter(const VECTOR2& point);
    void OffsetCenter(const VECTOR2& offset);

    // Handle 903 moves the centre to the point and the listed points by the
    // same offset (the points stay while Ctrl alone is held); any other
    // handle turns the widget towards the point and the listed points about
    // the centre, to a multiple of 45 degrees while Ctrl alone is held (the
    // keys held now, SeamSlot<InputState>). A turn towards the centre itself
    // has no direction and changes nothing. Returns the change of angle.
    virtual double Drag(const VECTOR3& point, int handle, const std::vector<VECTOR3*>* points);
    // Turns the listed points (none: only the widget) about the centre.
    void RotatePoints(double degrees, const std::vector<VECTOR3*>* points);
    void Mirror(int axis, const VECTOR3* centre);
    wxString GetAngleText() const;
    void Reset();
    // The centre marble (orange while Ctrl alone is held) and, with
    // showHandle, the handle placed anew for the view's zoom.
    void Draw(unsigned int renderMode, bool showHandle);
    // The centre (and with showHandle the handle) as squares on a printed
    // page, in its canvas-image pixels.
    void DrawOnPage(wxDC& dc, const PageCoordinates* page, bool showHandle) const;
    // The centre (903) or, with withHandle, the handle (904) under the page
    // pixel; 0 and false when neither is.
    bool HitTestPage(const wxPoint& point, int& code, const PageCoordinates* page, bool withHandle) const;

private:
    double _angle = 0.0;
    VECTOR2 _centre;
    VECTOR2 _handle;

    void prv_PlaceHandle();
    void prv_RotateAboutCentre(double degrees, const std::vector<VECTOR3*>& points) const;
    static float prv_HandleLength();
    // Ctrl held with no other modifier.
    static bool prv_ControlAlone();

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const double angle = srd::archive::Finite(_angle, "WidgetRotate::angle");
        ar & angle & _centre & _handle;
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "WidgetRotate");
        ar & _angle & _centre & _handle;
        if (!std::isfinite(_angle))
            _angle = 0.0;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(WidgetRotate, 0)
