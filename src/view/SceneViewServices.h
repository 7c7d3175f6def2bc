#pragma once
// The field scene's face (core/ViewServices.h): each call forwards to the one
// scene, made on first use, and the page window is the main window's. It
// keeps nothing of its own, so any number of them answer alike; the seam's
// slot makes one by default.

#include "core/ViewServices.h"

class SceneViewServices : public ViewServices
{
public:
    ModelControl& Figures() override;
    void SetModelEquipment(const ModelName& model, int instance, int equipment) override;
    void SetModelEquipmentTexture(const ModelName& model, int instance, const wxString& texture) override;
    void SetAnimationSpeed(float factor) override;
    void UpdateModelAnimation(double seconds, int part) override;
    void DrawFigure(const VECTOR3& point, float lowerHeading, float upperHeading, float lift) override;
    void DrawMarkerFigure(const VECTOR3& point, float heading, const VECTOR4& colour) override;
    void DrawEquipmentTexture(int id) override;

    wxBitmap CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour) override;
    PerformerMarker* GetPerformerMarker(const PerformerMarkerName& name) override;
    void DrawPerformerMarker(const PerformerMarkerName& name, const VECTOR3& point, const VECTOR4& colour) override;
    void BeginPerformerMarkers() override;
    void EndPerformerMarkers() override;
    void DrawLabelText(const std::string& utf8, const VECTOR3& point, const VECTOR4& colour) override;
    void DrawSelectionBitmap(wxDC& dc, const wxPoint& point) override;

    void DrawDot() override;
    void DrawTriangleHighlighter() override;
    void DrawCircleHighlighter() override;
    void DrawDiamondHighlighter() override;

    VECTOR3 SnapToGrid(const VECTOR3& point) const override;
    float GetGridMinorDistance(int axis) const override;
    float GetCanvasWidth() const override;
    float GetCanvasDepth() const override;

    int GetEquipmentId(const wxString& name) const override;
    int GetEquipmentId(const rapidjson::Value& name) const override;
    wxString GetEquipmentName(int id) const override;

    BullPen* GetBullPen() override;
    void FollowPerformerWithCamera(bool on) override;
    bool PerspectiveCameraBelow(float height) const override;
    float CameraZoomFraction() const override;

    wxWindow* TextBoxPage() override;
};
