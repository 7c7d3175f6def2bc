#pragma once
// The field scene's face for the document without any window: the figures
// are kept as data (models load and pose), and nothing is drawn.
// Points are not snapped, there is no bull pen, no camera and no page, and
// the field is the standard one.

#include "core/ViewServices.h"
#include "models/ModelControl.h"

class QuietViewServices : public ViewServices
{
public:
    ModelControl& Figures() override { return _figures; }
    void SetModelEquipment(const ModelName&, int, int) override {}
    void SetModelEquipmentTexture(const ModelName&, int, const wxString&) override {}
    void SetAnimationSpeed(float) override {}
    void UpdateModelAnimation(double, int) override {}
    void DrawFigure(const VECTOR3&, float, float, float) override {}
    void DrawMarkerFigure(const VECTOR3&, float, const VECTOR4&) override {}
    void DrawEquipmentTexture(int) override {}

    wxBitmap CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour) override;
    PerformerMarker* GetPerformerMarker(const PerformerMarkerName&) override { return nullptr; }
    void DrawPerformerMarker(const PerformerMarkerName&, const VECTOR3&, const VECTOR4&) override {}
    void BeginPerformerMarkers() override {}
    void EndPerformerMarkers() override {}
    void DrawLabelText(const std::string&, const VECTOR3&, const VECTOR4&) override {}
    void DrawSelectionBitmap(wxDC&, const wxPoint&) override {}

    void DrawDot() override {}
    void DrawTriangleHighlighter() override {}
    void DrawCircleHighlighter() override {}
    void DrawDiamondHighlighter() override {}

    VECTOR3 SnapToGrid(const VECTOR3& point) const override { return point; }
    // A football field's: 360 by 160 feet, four steps of 1.875 feet between
    // the lines 7.5 feet apart.
    float GetGridMinorDistance(int) const override { return 1.875f; }
    float GetCanvasWidth() const override { return 360.0f; }
    float GetCanvasDepth() const override { return 160.0f; }

    // No equipment textures are known: every name is none.
    int GetEquipmentId(const wxString&) const override { return 0; }
    int GetEquipmentId(const rapidjson::Value&) const override { return 0; }
    wxString GetEquipmentName(int) const override { return wxS("None"); }

    BullPen* GetBullPen() override { return nullptr; }
    void FollowPerformerWithCamera(bool) override {}
    bool PerspectiveCameraBelow(float) const override { return false; }
    float CameraZoomFraction() const override { return 0.0f; }

    wxWindow* TextBoxPage() override { return nullptr; }

private:
    ModelControl _figures;
};
