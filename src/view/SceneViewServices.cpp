/*
 * Passes the calls of the ViewServices interface on to the scene that GetGui returns, with
 * arguments and results unchanged. The scene is looked up anew in each call that needs it, so no
 * pointer to it is held between calls and there is no state to keep in step. The camera calls go
 * one step further, to the scene's camera, and combine or choose values there. TextBoxPage is the
 * exception that asks the main window instead of the scene.
 */
#include "view/SceneViewServices.h"

#include "frame/DrillFrame.h"
#include "print/DrillPanel.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <rapidjson/document.h>

ModelControl& SceneViewServices::Figures()
{
    // The scene object itself serves as the ModelControl, so the caller gets a reference to it,
    // not a copy or an object to delete.
    return *GetGui();
}

void SceneViewServices::SetModelEquipment(const ModelName& model, int instance, int equipment)
{
    GetGui()->SetModelEquipment(model, instance, equipment);
}

void SceneViewServices::SetModelEquipmentTexture(const ModelName& model, int instance, const wxString& texture)
{
    GetGui()->SetModelEquipmentTexture(model, instance, texture);
}

void SceneViewServices::SetAnimationSpeed(float factor)
{
    GetGui()->SetAnimationSpeed(factor);
}

void SceneViewServices::UpdateModelAnimation(double seconds, int part)
{
    GetGui()->UpdateModelAnimation(seconds, part);
}

void SceneViewServices::DrawFigure(const VECTOR3& point, float lowerHeading, float upperHeading, float lift)
{
    GetGui()->DrawFigure(point, lowerHeading, upperHeading, lift);
}

void SceneViewServices::DrawMarkerFigure(const VECTOR3& point, float heading, const VECTOR4& colour)
{
    GetGui()->DrawMarkerFigure(point, heading, colour);
}

void SceneViewServices::DrawEquipmentTexture(int id)
{
    GetGui()->DrawEquipmentTexture(id);
}

wxBitmap SceneViewServices::CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour)
{
    return GetGui()->CreatePerformerMarkerBitmap(marker, colour);
}

PerformerMarker* SceneViewServices::GetPerformerMarker(const PerformerMarkerName& name)
{
    return GetGui()->GetPerformerMarker(name);
}

void SceneViewServices::DrawPerformerMarker(const PerformerMarkerName& name, const VECTOR3& point,
                                            const VECTOR4& colour)
{
    GetGui()->DrawPerformerMarker(name, point, colour);
}

void SceneViewServices::BeginPerformerMarkers()
{
    // Only forwarded: nothing here checks that EndPerformerMarkers follows, so the pairing is up
    // to the caller.
    GetGui()->BeginPerformerMarkers();
}

void SceneViewServices::EndPerformerMarkers()
{
    GetGui()->EndPerformerMarkers();
}

void SceneViewServices::DrawLabelText(const std::string& utf8, const VECTOR3& point, const VECTOR4& colour)
{
    GetGui()->DrawLabelText(utf8, point, colour);
}

void SceneViewServices::DrawSelectionBitmap(wxDC& dc, const wxPoint& point)
{
    GetGui()->DrawSelectionBitmap(dc, point);
}

void SceneViewServices::DrawDot()
{
    // A static function of Gui, as is the triangle's, so this call does not look up the scene; the
    // circle and the diamond are drawn through the scene object.
    Gui::DrawDot();
}

void SceneViewServices::DrawTriangleHighlighter()
{
    Gui::DrawTriangleHighlighter();
}

void SceneViewServices::DrawCircleHighlighter()
{
    GetGui()->DrawCircleHighlighter();
}

void SceneViewServices::DrawDiamondHighlighter()
{
    GetGui()->DrawDiamondHighlighter();
}

VECTOR3 SceneViewServices::SnapToGrid(const VECTOR3& point) const
{
    return GetGui()->SnapToGrid(point);
}

float SceneViewServices::GetGridMinorDistance(int axis) const
{
    return GetGui()->GetGridMinorDistance(axis);
}

float SceneViewServices::GetCanvasWidth() const
{
    return GetGui()->GetCanvasWidth();
}

float SceneViewServices::GetCanvasDepth() const
{
    return GetGui()->GetCanvasDepth();
}

int SceneViewServices::GetEquipmentId(const wxString& name) const
{
    return GetGui()->GetEquipmentId(name);
}

int SceneViewServices::GetEquipmentId(const rapidjson::Value& name) const
{
    return GetGui()->GetEquipmentId(name);
}

wxString SceneViewServices::GetEquipmentName(int id) const
{
    return GetGui()->GetEquipmentName(id);
}

BullPen* SceneViewServices::GetBullPen()
{
    return GetGui()->GetBullPen();
}

void SceneViewServices::FollowPerformerWithCamera(bool on)
{
    Camera* camera = GetGui()->GetCamera();
    // Switching off sets fixed values, focus height 0 and mouse enabled, rather than what was
    // there before switching on. A focus height set elsewhere in between is therefore overwritten.
    // The mouse flag is the reverse of `on`: while the camera follows, the mouse is disabled.
    camera->SetFocusHeight(on ? 0.4f : 0.0f);
    camera->SetMouseEnabled(!on);
}

bool SceneViewServices::PerspectiveCameraBelow(float height) const
{
    const Camera* camera = GetGui()->GetCamera();
    // Both conditions must hold, and the height is compared strictly. With a height of 2, a
    // perspective camera at z 1.5 gives true and one at z 2 gives false; in another camera mode
    // the answer is false at any height.
    return camera->GetLocation().z < height && camera->GetMode() == Camera::kModePerspective;
}

float SceneViewServices::CameraZoomFraction() const
{
    return GetGui()->GetCamera()->GetZoomFraction();
}

wxWindow* SceneViewServices::TextBoxPage()
{
    DrillFrame* frame = GetDrillFrame();
    // Null while there is no main window, so callers have to be ready for a missing page.
    return frame ? frame->GetDrillPanel() : nullptr;
}
