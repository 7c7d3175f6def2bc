#include "view/Camera.h"

#include <cmath>

namespace
{
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

Camera::Camera()
{
    UpdateLocation();
}

bool Camera::prv_IsPerspective() const
{
    return _state._mode == kModePerspective || _state._mode == kModePerspectiveFast;
}

void Camera::SetMode(int mode)
{
    if (!_modeLocked)
        _state._mode = mode;
}

void Camera::UpdateLocation()
{
    const float d = _state._distance;
    const float e = _state._elevation * kDegreesToRadians;
    const float a = _state._azimuth * kDegreesToRadians;
    const float flat = d * std::cos(e);
    _state._location = _state._focus + VECTOR3(flat * std::cos(a), flat * std::sin(a), d * std::sin(e));
    if (_state._location.z <= 0.0f)
        _state._location.z = 0.1f;
}

void Camera::MoveFocusTo(const VECTOR3& point)
{
    if (prv_IsPerspective())
    {
        const float height = _state._focus.z;
        VECTOR3 delta = point - _state._focus;
        delta.z = 0.0f;
        _state._focus = point;
        _state._location = _state._location + delta;
        _state._focus.z = height;
        return;
    }
    if (_state._orthoZoom <= 0.0f)
        _state._orthoZoom = 0.04f;
    int* window = _state._orthoLocation;
    window[0] = static_cast<int>(point.x / _state._orthoZoom - window[2] / 2.0f);
    window[1] = static_cast<int>(point.y / _state._orthoZoom - window[3] / 2.0f);
}

void Camera::SetFocusHeight(float z)
{
    _state._focus.z = z;
    MoveFocusTo(_state._focus);
}
