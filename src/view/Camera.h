#pragma once
// The field view's camera: where the eye is, what it looks at, and whether
// the mouse may move it. Perspective modes (701, 704) place the eye from the
// focus, two angles and a distance; the top views (702, 703) show a window of
// the field in pixels at a zoom of field units per pixel.

#include "core/Vector.h"

class Camera
{
public:
    static constexpr int kModePerspective = 701;
    static constexpr int kModeTop = 702;
    static constexpr int kModeTopFast = 703;
    static constexpr int kModePerspectiveFast = 704;

    // The state a saved view copies whole.
    struct CameraState
    {
        VECTOR3 _location;
        VECTOR3 _focus{0.0f, 0.0f, 0.0f};
        VECTOR3 _direction{0.0f, -1.0f, -1.0f};
        float _elevation = 45.0f;
        float _azimuth = -90.0f;
        float _distance = 15.0f;
        // x, y of the lower-left corner, width and height, in pixels.
        int _orthoLocation[4] = {-360, -160, 720, 320};
        float _orthoZoom = 0.04f;
        float _orthoZoomMin = 0.001f;
        float _orthoZoomMax = 0.4f;
        float _distanceMin = 0.65f;
        float _distanceMax = 500.0f;
        int _mode = kModeTop;
        bool _mouseEnabled = true;
    };

    Camera();

    VECTOR3 GetLocation() const { return _state._location; }
    VECTOR3 GetFocus() const { return _state._focus; }
    int GetMode() const { return _state._mode; }
    float GetOrthoZoom() const { return _state._orthoZoom; }
    // x and y of the top view window's lower-left corner, in pixels.
    int GetOrthoX() const { return _state._orthoLocation[0]; }
    int GetOrthoY() const { return _state._orthoLocation[1]; }
    // Nothing while the mode is locked (the equipment editors lock it).
    void SetMode(int mode);
    void SetModeLocked(bool locked) { _modeLocked = locked; }
    bool IsMouseEnabled() const { return _state._mouseEnabled; }
    // Right-button drags pan while enabled; while disabled they orbit in
    // perspective and do nothing in the top views.
    void SetMouseEnabled(bool enabled) { _state._mouseEnabled = enabled; }

    // Perspective: the focus moves horizontally to the point and the eye with
    // it, keeping the focus's height. Top views: the window is centred on it.
    void MoveFocusTo(const VECTOR3& point);
    // The height of the point looked at; the view follows it.
    void SetFocusHeight(float z);
    // The eye from the focus, the angles and the distance (perspective).
    void UpdateLocation();

private:
    bool prv_IsPerspective() const;

    CameraState _state;
    bool _modeLocked = false;
};
