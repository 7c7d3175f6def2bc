#pragma once
// What the document asks of the field scene: the figures it poses, the
// markers, labels and handles it draws, the field's grid and size, the
// equipment names, the bull pen, the camera and the page window text boxes
// live in. Telling the windows that something changed goes through
// ViewRefresh instead.
//
// Held by SeamSlot<ViewServices> as every seam is: the default is the
// scene's face (view/SceneViewServices), for the program, its tests, the
// benchmarks and the fuzz targets alike. The quiet face
// (models/QuietViewServices) keeps the figures as data and draws nothing; a
// test of the document without any window installs it for itself.
//
// A slot is emptied between tests and at exit, so nothing keeps the face it
// was made under: performers and props read the slot each time they need it.

#include "core/NameLookup.h"
#include "core/Vector.h"

#include <rapidjson/fwd.h>
#include <wx/string.h>

#include <memory>
#include <string>

class BullPen;
class ModelControl;
class ModelGroup;
class PerformerMarker;
class PerformerMarkerName;
class wxBitmap;
class wxColour;
class wxDC;
class wxPoint;
class wxWindow;

using ModelName = NameLookup<ModelGroup>;

class ViewServices
{
public:
    virtual ~ViewServices() = default;

    // ------------------------------------------------------------ figures
    // The character models the performers are posed and drawn with.
    virtual ModelControl& Figures() = 0;
    virtual void SetModelEquipment(const ModelName& model, int instance, int equipment) = 0;
    virtual void SetModelEquipmentTexture(const ModelName& model, int instance, const wxString& texture) = 0;
    virtual void SetAnimationSpeed(float factor) = 0;
    virtual void UpdateModelAnimation(double seconds, int part) = 0;
    virtual void DrawFigure(const VECTOR3& point, float lowerHeading, float upperHeading, float lift) = 0;
    virtual void DrawMarkerFigure(const VECTOR3& point, float heading, const VECTOR4& colour) = 0;
    virtual void DrawEquipmentTexture(int id) = 0;

    // ------------------------------------------------------------ markers and labels
    virtual wxBitmap CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour) = 0;
    virtual PerformerMarker* GetPerformerMarker(const PerformerMarkerName& name) = 0;
    virtual void DrawPerformerMarker(const PerformerMarkerName& name, const VECTOR3& point,
                                     const VECTOR4& colour) = 0;
    // Between these two the markers and labels are collected and drawn in
    // one batch at the end.
    virtual void BeginPerformerMarkers() = 0;
    virtual void EndPerformerMarkers() = 0;
    virtual void DrawLabelText(const std::string& utf8, const VECTOR3& point, const VECTOR4& colour) = 0;
    virtual void DrawSelectionBitmap(wxDC& dc, const wxPoint& point) = 0;

    // ------------------------------------------------------------ handles
    // A dot of a form at the origin of the current matrix.
    virtual void DrawDot() = 0;
    // The highlighter of a selected form's label at the origin.
    virtual void DrawTriangleHighlighter() = 0;
    // The ring around a selected performer and the diamond around one with
    // chosen events, at the origin in the current colour.
    virtual void DrawCircleHighlighter() = 0;
    virtual void DrawDiamondHighlighter() = 0;

    // ------------------------------------------------------------ the field
    // The point moved to the grid when the field snaps.
    virtual VECTOR3 SnapToGrid(const VECTOR3& point) const = 0;
    // The distance (feet) between minor grid lines along the axis (0 width, 1 depth).
    virtual float GetGridMinorDistance(int axis) const = 0;
    // The field's width and depth in feet.
    virtual float GetCanvasWidth() const = 0;
    virtual float GetCanvasDepth() const = 0;

    // ------------------------------------------------------------ equipment names
    // The id of the equipment texture of that name; 0 (none) when unknown.
    virtual int GetEquipmentId(const wxString& name) const = 0;
    // The same for a name read from JSON, compared without making a string.
    virtual int GetEquipmentId(const rapidjson::Value& name) const = 0;
    virtual wxString GetEquipmentName(int id) const = 0;

    // ------------------------------------------------------------ bull pen and camera
    // The bull pen of the field; null when there is none.
    virtual BullPen* GetBullPen() = 0;
    // The camera looks at a followed performer's chest, and the mouse leaves
    // it alone, while a performer is followed.
    virtual void FollowPerformerWithCamera(bool on) = 0;
    // Whether the perspective camera stands lower than the height (field units).
    virtual bool PerspectiveCameraBelow(float height) const = 0;
    // How far the camera is zoomed out, from 0 to 1.
    virtual float CameraZoomFraction() const = 0;

    // ------------------------------------------------------------ the printed page
    // The window the text boxes' controls are made in; null without one.
    virtual wxWindow* TextBoxPage() = 0;

    // The scene's face (defined in the start-up wiring).
    static std::unique_ptr<ViewServices> MakeDefault();
};
