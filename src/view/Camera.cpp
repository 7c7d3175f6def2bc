/*
 * Keeps one view state and turns it into a projection matrix, mirrored into GL while attached. In
 * perspective the focus, angles and distance are the source: UpdateLocation derives the eye from
 * them, then SetProjection builds the matrices. In the top views a pixel window and a zoom take
 * their place. Input such as drags, zooming and fitting changes the state first and ends in
 * SetProjection; UnProject reads the matrices that call left, so it sees a change only afterwards.
 */
#include "view/Camera.h"

#include "core/DebugString.h"
#include "performers/PerformerList.h"

#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// The perspective's vertical field of view, in degrees.
constexpr double kFieldOfView = 45.0;
// A fitted box leaves this share of the view around it.
constexpr float kFitMargin = 1.1f;

// Angle of the vector in degrees, in (-180, 180]; 90 or -90 when x is 0.
float Angle(float x, float y)
{
    if (x == 0.0f)
        return y >= 0.0f ? 90.0f : -90.0f;
    return std::atan2(y, x) / kDegreesToRadians;
}

// Turns the vector counterclockwise: (1, 0) by 90 degrees gives (0, 1).
VECTOR2 Rotated(const VECTOR2& v, float degrees)
{
    const float a = degrees * kDegreesToRadians;
    return VECTOR2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}
} // namespace

Camera::Camera()
{
    // The eye is worked out even though the camera starts in a top view, so a later switch to
    // perspective finds it in place: with the defaults about (0, -10.6, 10.6).
    UpdateLocation();
    SetProjection(false);
}

bool Camera::prv_IsPerspective() const
{
    return _state._mode == kModePerspective || _state._mode == kModePerspectiveFast;
}

bool Camera::prv_IsFollowing()
{
    return PerformerListSingleton::GetInstance()->IsFollowingPerformer();
}

float Camera::GetZoomFactor() const
{
    return prv_IsPerspective() ? _state._distance : _state._orthoZoom;
}

float Camera::GetZoomFraction() const
{
    // The span between the limits is the divisor, so the two must differ. A zoom of 0.04 between
    // 0.001 and 0.4 gives about 0.098.
    if (prv_IsPerspective())
        return (_state._distance - _state._distanceMin) / (_state._distanceMax - _state._distanceMin);
    return (_state._orthoZoom - _state._orthoZoomMin) / (_state._orthoZoomMax - _state._orthoZoomMin);
}

double Camera::GetMostPixelsPerUnit() const
{
    if (!prv_IsPerspective())
        return _state._orthoZoom > 0.0f ? 1.0 / _state._orthoZoom : 0.0;
    const double height = std::abs(_state._location.z);
    if (height <= 0.0 || _viewport[3] <= 0)
        return 0.0;
    // A length at depth z along the view's axis and distance d from the eye
    // covers at most focal * d / z^2 pixels, whatever its direction. Within
    // the window z >= d * cos(corner), the angle of the window's corner
    // from the axis, and no point of the field is nearer than the eye's
    // height above it.
    const double tanHalf = std::tan(kFieldOfView / 2.0 * kDegreesToRadians);
    const double aspect = static_cast<double>(_viewport[2]) / _viewport[3];
    const double focal = _viewport[3] / 2.0 / tanHalf;
    // The squared secant of the corner angle. Since d / z^2 equals (d / z)^2 / d, it is bounded by
    // this value over the eye's height. For a 720 by 320 viewport focal is about 386 and this
    // about 2.04, so an eye 10 units up gives at most about 79 pixels per unit.
    const double secantSquared = 1.0 + tanHalf * tanHalf * (1.0 + aspect * aspect);
    return focal * secantSquared / height;
}

void Camera::SetMaxZoom(float value, int mode)
{
    (mode == kModePerspective ? _state._distanceMax : _state._orthoZoomMax) = value;
}

void Camera::SetMinZoom(float value, int mode)
{
    (mode == kModePerspective ? _state._distanceMin : _state._orthoZoomMin) = value;
}

void Camera::SetMode(int mode)
{
    if (_modeLocked)
        return;
    _state._mode = mode;
    SetProjection(false);
}

void Camera::SetProjection(bool keepMatrix)
{
    if (prv_IsPerspective())
    {
        const double aspect =
            _viewport[3] == 0 ? 1.0 : static_cast<double>(_viewport[2]) / static_cast<double>(_viewport[3]);
        _projection = GlMatrix::Perspective(kFieldOfView, aspect, 0.1, 1000.0);
    }
    else
    {
        // The window's pixel edges times units per pixel give the field edges: x -360 and width
        // 720 at zoom 0.04 span -14.4 to 14.4.
        const int* w = _state._orthoLocation;
        const double z = _state._orthoZoom;
        _projection = GlMatrix::Ortho(w[0] * z, (w[0] + w[2]) * z, w[1] * z, (w[1] + w[3]) * z, -10.0, 50.0);
    }
    _modelView = GlMatrix();
    if (_glAttached)
    {
        glMatrixMode(GL_PROJECTION);
        if (!keepMatrix)
            glLoadIdentity();
        // With keepMatrix this lands on top of what GL already holds, such as a pick matrix, while
        // _projection stays without it. The matrix mode is then left at GL_PROJECTION for the
        // caller to change back.
        glMultMatrixd(_projection.Data());
    }
    ApplyView(true);
    if (_glAttached && !keepMatrix)
        glMatrixMode(GL_MODELVIEW);
}

// The view transform lives in the projection; the model-view is left to
// the draw passes.
void Camera::ApplyView(bool keepMatrix)
{
    if (!prv_IsPerspective())
        return;
    const GlMatrix view = GlMatrix::LookAt(_state._location, _state._focus, VECTOR3(0.0f, 0.0f, 1.0f));
    // The view goes on the right so that points pass through it before the projection;
    // glMultMatrixd below multiplies in the same order, on whichever GL matrix is current.
    _projection = (keepMatrix ? _projection : GlMatrix()) * view;
    if (_glAttached)
    {
        if (!keepMatrix)
            glLoadIdentity();
        glMultMatrixd(view.Data());
    }
}

void Camera::SetViewport(int width, int height)
{
    if (_glAttached)
        glViewport(0, 0, width, height);
    // Only the sizes are stored here; the matrices keep the old shape until the next
    // SetProjection.
    _viewport[2] = width;
    _viewport[3] = height;
    // The top view's window takes the new size from the corner it had.
    _state._orthoLocation[2] = width;
    _state._orthoLocation[3] = height;
}

void Camera::UpdateLocation()
{
    const float d = _state._distance;
    const float e = _state._elevation * kDegreesToRadians;
    const float a = _state._azimuth * kDegreesToRadians;
    const float flat = d * std::cos(e);
    _state._location = _state._focus + VECTOR3(flat * std::cos(a), flat * std::sin(a), d * std::sin(e));
    // Keeps the eye above the field, also when a followed performer allows negative elevations.
    if (_state._location.z <= 0.0f)
        _state._location.z = 0.1f;
}

void Camera::prv_CentreWindowOn(const VECTOR3& point)
{
    // The zoom is a divisor below, so a zero or negative one is replaced first. For point x 10,
    // zoom 0.04 and width 720 the corner becomes 250 - 360 = -110, and the window spans -4.4 to
    // 24.4.
    if (_state._orthoZoom <= 0.0f)
        _state._orthoZoom = 0.04f;
    int* window = _state._orthoLocation;
    window[0] = static_cast<int>(point.x / _state._orthoZoom - static_cast<float>(window[2]) / 2.0f);
    window[1] = static_cast<int>(point.y / _state._orthoZoom - static_cast<float>(window[3]) / 2.0f);
}

void Camera::SetLocationAndFocus(const VECTOR3& location, const VECTOR3& focus)
{
    if (prv_IsPerspective())
    {
        // Distance and angles are recovered from the two points, so that a later orbit or zoom
        // carries on from this eye. The top views use the focus alone.
        const VECTOR3 v = location - focus;
        _state._location = location;
        _state._focus = focus;
        _state._distance = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        _state._azimuth = Angle(v.x, v.y);
        _state._elevation = Angle(std::sqrt(v.x * v.x + v.y * v.y), v.z);
    }
    else
        prv_CentreWindowOn(focus);
    SetProjection(false);
}

void Camera::SetLocation(const VECTOR3& point)
{
    // Moves the eye without touching the angles or distance, so it holds only until UpdateLocation
    // next derives the eye from them.
    _state._location = point;
    SetProjection(false);
}

void Camera::MoveFocusTo(const VECTOR3& point)
{
    if (_state._mode == kModePerspective)
    {
        const float height = _state._focus.z;
        // Focus and eye shift by the same horizontal vector, which leaves distance and angles
        // valid. SetFocusHeight passes the focus itself: the delta is then zero, the eye stays,
        // and the height saved above is already the new one.
        VECTOR3 delta = point - _state._focus;
        delta.z = 0.0f;
        _state._focus = point;
        _state._location = _state._location + delta;
        _state._focus.z = height;
    }
    else
        prv_CentreWindowOn(point);
    SetProjection(false);
}

void Camera::SetFocusHeight(float z)
{
    _state._focus.z = z;
    MoveFocusTo(_state._focus);
}

void Camera::CenterView()
{
    VECTOR3 location = _state._location;
    // With eye and focus both at x 0, Angle returns exactly 90 or -90 for the azimuth, depending
    // on the side the eye is on.
    location.x = 0.0f;
    SetLocationAndFocus(location, VECTOR3(0.0f, 0.0f, 0.0f));
}

void Camera::ResetView()
{
    if (_state._mode == kModePerspective)
    {
        _state._focus = VECTOR3(0.0f, 0.0f, 0.0f);
        _state._direction = VECTOR3(0.0f, -1.0f, -1.0f);
        _state._elevation = 45.0f;
        _state._azimuth = -90.0f;
        _state._distance = 15.0f;
        UpdateLocation();
    }
    else
    {
        _state._orthoZoom = 0.04f;
        // Half of 720 and 320 pixels, which puts the field's origin at the centre of a window of
        // that size.
        _state._orthoLocation[0] = -360;
        _state._orthoLocation[1] = -160;
    }
    SetProjection(false);
}

void Camera::prv_ClampElevation()
{
    // The upper limit stops short of 90 degrees, where the line of sight would be parallel to the
    // up vector given to LookAt and the view would have no defined roll. The azimuth setters come
    // through here too, for the new eye and projection; the azimuth itself is not wrapped.
    const float lower = prv_IsFollowing() ? -45.0f : 6.5f;
    _state._elevation = std::clamp(_state._elevation, lower, 89.999f);
    UpdateLocation();
    SetProjection(false);
}

void Camera::SetElevation(float value)
{
    _state._elevation = value;
    prv_ClampElevation();
}

void Camera::AddElevation(float delta)
{
    _state._elevation += delta;
    prv_ClampElevation();
}

void Camera::SetAzimuth(float value)
{
    _state._azimuth = value;
    prv_ClampElevation();
}

void Camera::AddAzimuth(float delta)
{
    _state._azimuth += delta;
    prv_ClampElevation();
}

void Camera::Orbit(int x, int y)
{
    if (!prv_IsPerspective())
        return;
    // Half a degree per pixel: dragging 20 pixels down raises the elevation by 10 degrees, 20 to
    // the right lowers the azimuth by 10. The mouse position is then stored, so each call must
    // measure only the movement since the one before, and a drag has to begin with SetLastMouse.
    _state._elevation += (static_cast<float>(y) - _lastMouse.y) * 0.5f;
    _state._azimuth += (_lastMouse.x - static_cast<float>(x)) * 0.5f;
    SetLastMouse(x, y);
    prv_ClampElevation();
}

void Camera::Pan(int x, int y)
{
    if (!_state._mouseEnabled)
    {
        Orbit(x, y);
        return;
    }
    if (_state._mode == kModePerspective)
    {
        // The rotation turns the drag into field directions for the current azimuth; at -90 it is
        // zero. The step grows with distance: at 15 a pixel is 0.03 units, so 100 pixels to the
        // right move the focus 3 units to the left and the field follows the mouse.
        const VECTOR2 d = Rotated(VECTOR2(_lastMouse.x - static_cast<float>(x), _lastMouse.y - static_cast<float>(y)),
                                  -(_state._azimuth + 90.0f)) *
                          (0.002f * _state._distance);
        _state._focus.x += d.x;
        _state._focus.y -= d.y;
        UpdateLocation();
    }
    else
    {
        // The window moves against the drag so that the field moves with it. The signs differ
        // because mouse y runs downwards and window y upwards.
        _state._orthoLocation[0] -= static_cast<int>(static_cast<float>(x) - _lastMouse.x);
        _state._orthoLocation[1] += static_cast<int>(static_cast<float>(y) - _lastMouse.y);
    }
    SetLastMouse(x, y);
    SetProjection(false);
}

void Camera::ZoomDistance(float amount)
{
    // One unit of amount is 4 percent: from 15, an amount of 1 gives 14.4 and -1 gives 15.6. Only
    // the limit in the direction of travel is applied, so zooming out from a close following
    // distance of 0.3 goes to 0.312 instead of jumping to the minimum. An amount of 25 or more
    // makes the factor zero or negative, which the lower limit catches.
    float distance = _state._distance * (1.0f - 0.04f * amount);
    if (amount < 0.0f)
        distance = std::min(distance, _state._distanceMax);
    else
        distance = std::max(distance, prv_IsFollowing() ? 0.01f : _state._distanceMin);
    _state._distance = distance;
}

void Camera::ZoomOrtho(float amount)
{
    float zoom = _state._orthoZoom * (1.0f - 0.04f * amount);
    zoom = amount < 0.0f ? std::min(zoom, _state._orthoZoomMax) : std::max(zoom, _state._orthoZoomMin);
    _state._orthoZoom = zoom;
}

void Camera::Zoom(float amount, int x, int y)
{
    const bool aboutCentre = x < 0 || y < 0;
    int* window = _state._orthoLocation;
    if (prv_IsPerspective())
    {
        double n[3], f[3];
        if (!aboutCentre)
        {
            UnProject(x, y, 0.0, n[0], n[1], n[2]);
            UnProject(x, y, 0.99, f[0], f[1], f[2]);
        }
        // The two points span the ray under the cursor. If it does not descend it never meets the
        // field ahead, and the zoom falls back to the focus.
        if (!aboutCentre && f[2] < n[2])
        {
            // The ground point under the cursor stays under it.
            const double t = n[2] / (n[2] - f[2]);
            const VECTOR3 ground(static_cast<float>(n[0] - (n[0] - f[0]) * t),
                                 static_cast<float>(n[1] - (n[1] - f[1]) * t), 0.0f);
            const float old = _state._distance;
            const VECTOR3 focus = _state._focus;
            ZoomDistance(amount);
            // Scaling the focus's offset from the ground point by the same ratio as the distance
            // scales the whole view about that point. From 15 to 14.4, k is 0.96 and the focus
            // moves 4 percent of the way there.
            const float k = _state._distance / old;
            _state._focus = focus + (ground - focus) * (1.0f - k);
        }
        else
            ZoomDistance(amount);
        UpdateLocation();
    }
    else if (aboutCentre)
    {
        const float z = _state._orthoZoom;
        const float cx = z * static_cast<float>(window[0] + window[2] / 2);
        const float cy = z * static_cast<float>(window[1] + window[3] / 2);
        ZoomOrtho(amount);
        const float zn = _state._orthoZoom;
        // Shifts the corner by the centre's drift in new pixels. With corner -110, width 720 and
        // zoom going from 0.04 to 0.0384, the centre was at 10 and would be at 9.6; 0.4 / 0.0384
        // truncates to 10, so the corner becomes -100.
        window[0] += static_cast<int>((cx - zn * static_cast<float>(window[0] + window[2] / 2)) / zn);
        window[1] += static_cast<int>((cy - zn * static_cast<float>(window[1] + window[3] / 2)) / zn);
    }
    else
    {
        double px, py, pz;
        UnProject(x, y, 0.0, px, py, pz);
        const double z = _state._orthoZoom;
        const double u = px / z, v = py / z;
        ZoomOrtho(amount);
        const double zn = _state._orthoZoom;
        // The field point under the cursor sits at pixel u before and px / zn after, and the
        // corner moves by the difference: 250 to 260.4 moves it by 10.
        window[0] -= static_cast<int>(u - px / zn);
        window[1] -= static_cast<int>(v - py / zn);
    }
    SetProjection(false);
}

void Camera::UnProject(double x, double y, double depth, double& outX, double& outY, double& outZ) const
{
    // Mouse positions are in logical units while the viewport is in physical pixels, hence the
    // division: a height of 640 at scale 2 counts as 320, and y 20 from the top becomes 300 from
    // the bottom.
    const int scaled[4] = {_viewport[0], _viewport[1], static_cast<int>(_viewport[2] / _contentScale),
                           static_cast<int>(_viewport[3] / _contentScale)};
    outX = outY = outZ = 0.0;
    GlMatrix::UnProject(x, scaled[3] - y, depth, _modelView, _projection, scaled, outX, outY, outZ);
}

VECTOR2 Camera::ToPhysicalPixels(double x, double y) const
{
    return VECTOR2(static_cast<float>(x * _contentScale), static_cast<float>(y * _contentScale));
}

void Camera::PushView()
{
    _savedViews.push_back(_state);
}

void Camera::PopView()
{
    if (_savedViews.empty())
        return;
    _state = _savedViews.back();
    _savedViews.pop_back();
    // The mode is already restored with the state; the call is there to rebuild the projection,
    // which it does unless the mode is locked.
    SetMode(_state._mode);
}

bool Camera::AutoFit(PerformerListSingleton& performers, int width, int height)
{
    VECTOR3 min, max;
    // The bounds of the performers are asked for only when the selection yields none.
    if (!performers.GetSelectionBounds(min, max) && !performers.GetPerformerBounds(min, max, false))
        return false;
    return AutoFitBounds(min, max, width, height);
}

bool Camera::AutoFitBounds(const VECTOR3& min, const VECTOR3& max, int width, int height)
{
    if (!_autoFitActive)
    {
        if (_state._mode == kModeTop)
            _autoFitOrthoZoom = 0.04f;
        else if (prv_IsPerspective())
            _autoFitDistance = _state._distance;
        _autoFitRatio = 1.0f;
        _autoFitActive = true;
    }
    const VECTOR3 centre = (min + max) * 0.5f;
    const VECTOR3 extent = (max - min) * 1.2f;
    if (_state._mode == kModeTop)
    {
        if (width <= 0 || height <= 0)
            return false;
        // The larger of the two ratios makes both sides fit. The two factors of 1.2 combine: a box
        // 20 wide becomes 24, and 24 / 720 * 1.2 gives a zoom of 0.04.
        const float zoom = std::max(extent.x / static_cast<float>(width) * 1.2f,
                                    extent.y / static_cast<float>(height) * 1.2f);
        const float target = std::max(0.01f, std::min(_state._orthoZoomMax, zoom * _autoFitRatio));
        _state._orthoZoom = 0.9f * _state._orthoZoom + 0.1f * target;
        // Stored without the user's ratio, so that UpdateAutoFitRatio gets the same ratio back
        // unless the zoom was changed in between. Halving the zoom by hand halves the ratio, and
        // with it the next target before its limits.
        _autoFitOrthoZoom = _state._orthoZoom / _autoFitRatio;
        MoveFocusTo(VECTOR3(centre.x, centre.y, 0.0f));
    }
    else if (prv_IsPerspective())
    {
        float r = std::max(extent.x, extent.y);
        if (extent.z > 0.0f)
            r = std::max(r, 2.0f * extent.z);
        const float target = std::max(10.0f, std::min(_state._distanceMax, r * _autoFitRatio));
        const float current = _state._distance;
        const float next = 0.9f * current + 0.1f * target;
        const VECTOR3 focus = _state._focus;
        MoveFocusTo(VECTOR3(0.9f * focus.x + 0.1f * centre.x, 0.9f * focus.y + 0.1f * centre.y, 0.0f));
        if (current > 0.0f && std::fabs(next - current) > 0.1f)
        {
            Zoom(1.0f - next / current, -1, -1);
            _autoFitDistance = next / _autoFitRatio;
        }
    }
    return true;
}

void Camera::FitBounds(const VECTOR3& min, const VECTOR3& max)
{
    const float width = static_cast<float>(_viewport[2]);
    const float height = static_cast<float>(_viewport[3]);
    if (width <= 0.0f || height <= 0.0f)
        return;
    const VECTOR3 centre = (min + max) * 0.5f;
    const VECTOR3 extent = (max - min) * kFitMargin;
    if (prv_IsPerspective())
    {
        // The box's enclosing sphere inside the narrower of the two angles
        // of view.
        const double half = kFieldOfView / 2.0 * kDegreesToRadians;
        // In a viewport wider than high the vertical angle is the narrower and stays as it is;
        // otherwise it shrinks with the width. A radius of 5 in a square viewport needs 5 /
        // sin(22.5 degrees), about 13.1 units.
        const double across = std::atan(std::tan(half) * std::min(1.0, width / static_cast<double>(height)));
        const double radius = std::sqrt(extent.x * extent.x + extent.y * extent.y + extent.z * extent.z) / 2.0;
        _state._distance =
            std::clamp(static_cast<float>(radius / std::sin(across)), _state._distanceMin, _state._distanceMax);
        _state._focus = centre;
        UpdateLocation();
    }
    else
    {
        // The larger ratio lets both sides fit: a 20 by 10 box in 720 by 320 pixels gives 22 / 720
        // = 0.031 and 11 / 320 = 0.034, and 0.034 is used. The zoom must be set before the
        // centring, which divides by it.
        _state._orthoZoom = std::clamp(std::max(extent.x / width, extent.y / height), _state._orthoZoomMin,
                                       _state._orthoZoomMax);
        prv_CentreWindowOn(centre);
    }
    SetProjection(false);
}

void Camera::UpdateAutoFitRatio(bool playing)
{
    if (!playing || !_autoFitActive)
        return;
    if (_state._mode == kModeTop)
    {
        if (_autoFitOrthoZoom > 0.0f)
            _autoFitRatio = _state._orthoZoom / _autoFitOrthoZoom;
    }
    else if (_autoFitDistance > 0.0f)
        _autoFitRatio = _state._distance / _autoFitDistance;
}

void Camera::ResetAutoFit()
{
    _autoFitActive = false;
    _autoFitRatio = 1.0f;
}

void Camera::LogViewport(const wxString& label) const
{
    wxLogDebug("#### LogViewport: %s (%d, %d )", label, _viewport[2], _viewport[3]);
}

void Camera::LogState() const
{
    DebugPrintVector3("_state._location", _state._location);
    DebugPrintVector3("_state._focus", _state._focus);
    DebugPrintVector3("_state._direction", _state._direction);
    DebugString() << _state._distance << " _state._distance\n";
    DebugString() << _state._orthoLocation[0] << " : " << _state._orthoLocation[1] << " _state._orthoLocation\n";
    DebugString() << _state._orthoZoom << " _state._orthoZoom\n\n";
}
