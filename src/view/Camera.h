#pragma once
// The field view's camera: a perspective view orbiting a focus point at a
// distance (modes 701 and 704), or a top view, an orthographic window onto
// the field measured in pixels with a zoom in field units per pixel (702,
// 703). It computes its projection and view in software, as GLU would, and
// loads them into GL only while a field view has attached it; so every
// move, zoom and unprojection runs without a GL context.
//
// Lengths are field units, angles degrees; the field lies in z = 0, z up.

#include "core/Vector.h"
#include "core/GlMatrix.h"

#include <wx/string.h>

#include <vector>

class PerformerListSingleton;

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

    // ---- Queries
    VECTOR3 GetLocation() const { return _state._location; }
    VECTOR3 GetFocus() const { return _state._focus; }
    VECTOR3 GetDirection() const { return _state._direction; }
    int GetMode() const { return _state._mode; }
    float GetElevation() const { return _state._elevation; }
    float GetAzimuth() const { return _state._azimuth; }
    float GetDistance() const { return _state._distance; }
    float GetOrthoZoom() const { return _state._orthoZoom; }
    // Distance in perspective, the ortho zoom in the top views.
    float GetZoomFactor() const;
    // Where the zoom lies between its limits, 0 to 1.
    float GetZoomFraction() const;
    // The most pixels a unit of length on the field (z = 0) covers anywhere
    // in the window: the textures drawn on it need no more texels. Exact in
    // the top views, an upper bound in perspective; 0 when there is none
    // (an eye in the field's plane).
    double GetMostPixelsPerUnit() const;
    bool IsMouseEnabled() const { return _state._mouseEnabled; }
    double GetContentScale() const { return _contentScale; }
    // x and y of the top view window's lower-left corner, in pixels.
    int GetOrthoX() const { return _state._orthoLocation[0]; }
    int GetOrthoY() const { return _state._orthoLocation[1]; }
    const CameraState& GetState() const { return _state; }
    // The projection (with the view transform) and model-view as last set.
    const GlMatrix& GetProjection() const { return _projection; }
    const GlMatrix& GetModelView() const { return _modelView; }

    // ---- Setters without side effects
    void SetOrthoZoom(float zoom) { _state._orthoZoom = zoom; }
    void SetContentScale(double scale) { _contentScale = scale; }
    // Right-button drags pan while enabled; while disabled they orbit in
    // perspective and do nothing in the top views.
    void SetMouseEnabled(bool enabled) { _state._mouseEnabled = enabled; }
    void SetModeLocked(bool locked) { _modeLocked = locked; }
    void SetMaxZoom(float value, int mode);
    void SetMinZoom(float value, int mode);
    // While attached, every projection change is loaded into the current GL
    // context (the field view attaches its camera once it has one).
    void SetGlAttached(bool attached) { _glAttached = attached; }

    // ---- Operations
    // Nothing while the mode is locked (the equipment editors lock it).
    void SetMode(int mode);
    // Computes the projection (with keepMatrix it is multiplied onto the
    // current GL projection, such as a pick matrix) and the view.
    void SetProjection(bool keepMatrix);
    void ApplyView(bool keepMatrix);
    void SetViewport(int width, int height);
    void SetLocationAndFocus(const VECTOR3& location, const VECTOR3& focus);
    void SetLocation(const VECTOR3& point);
    // Perspective: the focus moves horizontally to the point and the eye with
    // it, keeping the focus's height. Top views: the window is centred on it.
    void MoveFocusTo(const VECTOR3& point);
    void SetFocus(const VECTOR3& point) { MoveFocusTo(point); }
    // The height of the point looked at; the view follows it.
    void SetFocusHeight(float z);
    void CenterView();
    void ResetView();
    // The eye from the focus, the angles and the distance.
    void UpdateLocation();
    void SetElevation(float value);
    void AddElevation(float delta);
    void SetAzimuth(float value);
    void AddAzimuth(float delta);
    // Mouse drags with the window position of the mouse.
    void Orbit(int x, int y);
    void Pan(int x, int y);
    // The drag starts at the window position.
    void SetLastMouse(int x, int y) { _lastMouse = VECTOR3(static_cast<float>(x), static_cast<float>(y), 0.0f); }
    // Positive amounts zoom in; x or y negative zooms about the view centre.
    void Zoom(float amount, int x, int y);
    void ZoomDistance(float amount);
    void ZoomOrtho(float amount);
    // The world point under a window point (y downwards; depth 0 near).
    void UnProject(double x, double y, double depth, double& outX, double& outY, double& outZ) const;
    VECTOR2 ToPhysicalPixels(double x, double y) const;
    void PushView();
    void PopView();
    // Eases the view a tenth of the way towards the performers (the
    // selection, else all); false without performers to fit.
    bool AutoFit(PerformerListSingleton& performers, int width, int height);
    // The same towards the bounds given.
    bool AutoFitBounds(const VECTOR3& min, const VECTOR3& max, int width, int height);
    // Puts the whole box in view at once, centred, with a small margin, the
    // angles kept; nothing while the viewport has no size.
    void FitBounds(const VECTOR3& min, const VECTOR3& max);
    void UpdateAutoFitRatio(bool playing);
    void ResetAutoFit();
    // ---- Diagnostics: the viewport to the debug log under the label; the
    // state to the debug trace text.
    void LogViewport(const wxString& label) const;
    void LogState() const;

private:
    bool prv_IsPerspective() const;
    void prv_ClampElevation();
    void prv_CentreWindowOn(const VECTOR3& point);
    static bool prv_IsFollowing();

    CameraState _state;
    std::vector<CameraState> _savedViews;
    bool _modeLocked = false;
    double _contentScale = 1.0;
    VECTOR3 _lastMouse{0.0f, 0.0f, 0.0f};
    float _autoFitOrthoZoom = 0.0f;
    float _autoFitDistance = 0.0f;
    float _autoFitRatio = 1.0f;
    bool _autoFitActive = false;
    bool _glAttached = false;
    int _viewport[4] = {0, 0, 720, 320};
    GlMatrix _projection;
    GlMatrix _modelView;
};
