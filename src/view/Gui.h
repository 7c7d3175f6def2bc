#pragma once
// The field scene: the process-wide object that owns what the field view
// draws besides the performers and forms themselves.

#include "models/ModelControl.h"
#include "view/Camera.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include "core/Vector.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class BullPen;
class wxDC;
class EquipmentTexture;
class PerformerMarker;

class Gui : public ModelControl
{
public:
    // The scene, created on first use.
    static Gui* GetInstance();
    static void DestroyInstance();

    ~Gui() override;

    // Reads "bitmaps/Equipment/Equipment.cfg" into the equipment list.
    void CreateEquipmentTextures();
    void ClearEquipmentTextures();
    const std::vector<std::unique_ptr<EquipmentTexture>>& GetEquipmentTextureList() const { return _equipmentTextures; }

    // Name of the first entry with the id; "None" when no entry has it.
    wxString GetEquipmentName(int id) const;
    // Id of the first entry whose name equals the text exactly; 0 when none.
    int GetEquipmentId(const wxString& name) const;

    // The performer marker image tinted with the colour; an empty bitmap
    // until the marker images are loaded.
    wxBitmap CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour);
    // The marker of that image name (bitmaps/Markers or one of its
    // sub-folders), made on first use; null when it cannot be made. Needs the
    // field view's GL context.
    PerformerMarker* GetPerformerMarker(const wxString& name);
    // The marker in the current GL colour at the point; without a marker
    // image, a square of the marker's size.
    void DrawPerformerMarker(const wxString& name, const VECTOR3& point);
    // The same in the colour given. Between BeginPerformerMarkers and
    // EndPerformerMarkers the markers are collected and then drawn with one
    // batch per marker image: hundreds of separate textured squares cost the
    // GL far more than a few batches.
    void DrawPerformerMarker(const wxString& name, const VECTOR3& point, const VECTOR4& colour);
    void BeginPerformerMarkers();
    void EndPerformerMarkers();
    // The marker file of a character: capitals in Upper/, small letters
    // (written twice) in lower/, digits in Numeric/, the signs by their
    // names, every other character "ast.png".
    static wxString GetCharacterMarkerName(wxUniChar character);
    // The text in character markers, in the current GL colour, starting at
    // the point and running along x.
    void DrawLabelText(const wxString& text, const VECTOR3& point);
    // Forgets the markers (their GL names belong to a context that is gone).
    void ClearPerformerMarkers();
    // Makes the model instance current and gives it the drum set ("James")
    // or flag ("Sally") of that name; nothing changes for a name not found.
    void SetModelEquipmentTexture(const wxString& model, int instance, const wxString& texture);
    // The time factor of the current model's animations (both body parts).
    void SetAnimationSpeed(float factor);
    // Advances the current model's animation of a part (912 upper, 913
    // lower, 15 both) while the animation setting is on.
    void UpdateModelAnimation(double seconds, int part);
    // Grid snapping: off, or to a full, half or quarter grid step.
    enum SnapMode { kSnapOff = 0, kSnapFull = 1, kSnapHalf = 2, kSnapQuarter = 4 };
    void SetSnapMode(int mode) { _snapMode = mode; }
    int GetSnapMode() const { return _snapMode; }
    // Major distance of an axis in feet and the lines between major lines.
    void SetGridSpacing(int axis, float majorDistance, int divisions);
    // The major distance of the axis divided by its divisions (the major
    // distance without divisions); a tenth of it is one grid step in field units.
    float GetGridMinorDistance(int axis) const;
    // The point on the grid by the snap mode; unchanged when snapping is off.
    VECTOR3 SnapToGrid(const VECTOR3& point) const;

    // ---- Canvas settings the canvas editor changes.
    // Grid axes.
    static constexpr int kAxisWidth = 16;
    static constexpr int kAxisDepth = 17;
    // Colour ids: scene colours of the field and three colours of the
    // printed canvas image.
    static constexpr int kColourYardLine = 401;
    static constexpr int kColourHash = 402;
    static constexpr int kColourMajorGrid = 403;
    static constexpr int kColourMinorGrid = 404;
    static constexpr int kColourCanvas = 409;
    static constexpr int kColourPrint1 = 411;
    static constexpr int kColourPrint2 = 412;
    static constexpr int kColourPrint3 = 413;
    // Field types; 419 is the custom field, the others presets.
    static constexpr int kFieldCollege = 417;
    static constexpr int kFieldCustom = 419;

    // The colour of the id; black for an id the scene does not keep.
    wxColour GetColour(int id) const;
    // Ids 401-405 and 409 are kept opaque; ids the scene does not keep are ignored.
    void SetColour(int id, const wxColour& colour);
    int GetFieldType() const { return _fieldType; }
    // A preset also brings its hash distance and canvas size and, with reset,
    // the preset grid spacing (7.5 feet in 4 divisions on both axes).
    void SetFieldType(int type, bool reset);
    float GetHashDistance() const { return _hashDistance; }
    void SetHashDistance(float distance) { _hashDistance = distance; }
    // Canvas size in feet, as last set; -1 keeps a value.
    float GetCanvasWidth() const { return _canvasFeet[0]; }
    float GetCanvasDepth() const { return _canvasFeet[1]; }
    void SetCanvasSize(float width, float depth);
    // Major grid-line distances in feet (width, depth).
    std::pair<float, float> GetMajorGridDistances() const { return {_gridMajorDistance[0], _gridMajorDistance[1]}; }
    void SetGridDistanceBetweenMajorLines(float distance, int axis);
    int GetMinorDivisionsWidth() const { return _gridDivisions[0]; }
    int GetMinorDivisionsDepth() const { return _gridDivisions[1]; }
    void SerGridDivisionsBetweenMajorLines(int divisions, int axis);

    // The canvas file the field comes from, or "NONE" when the drill file
    // keeps the field itself.
    const wxString& GetFieldPath() const { return _fieldPath; }
    void SetFieldPath(const wxString& path) { _fieldPath = path; }
    // The canvas texture image; empty or "NONE" for none.
    const wxString& GetTexturePath() const { return _texturePath; }
    void SetTexturePath(const wxString& path) { _texturePath = path; }

    // The "canvas" block of a production package: the grid of both axes
    // and, when a package path is given, the texture relative to its folder.
    void EmitCanvasJsonRapid(rapidjson::Value& object, const wxString& packagePath,
                             rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Reads the block; a texture is taken only from inside the package's
    // folder or the user's content folder.
    void ImportCanvasJsonRapid(const rapidjson::Value& object, const wxString& packagePath);

    // The red circle of a selected performer on a device context, its
    // top-left 26 pixels left of and above the point; nothing while the
    // highlighter image is missing.
    void DrawHighlightOnDC(wxDC& dc, const wxPoint& point);

    // The holding area of performers beside the field.
    BullPen* GetBullPen() const { return _bullPen.get(); }
    // The field view's camera.
    Camera* GetCamera() { return &_camera; }

    // Drawing primitives of the field view, at the current GL origin or at a point.
    static void DrawDot();
    static void DrawRedMarble(const VECTOR3& point);
    static void DrawGreenMarble(const VECTOR3& point);
    // The focus marker: a triangle pointing up at the origin, shifted down
    // by 0.05 and drawn over everything.
    static void DrawTriangleHighlighter();
    static constexpr float kMarbleSize = 0.09375f;

private:
    Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    bool prv_ApplyEquipmentKey(const wxString& key, const wxString& value, std::unique_ptr<EquipmentTexture>& entry);

    std::vector<std::unique_ptr<EquipmentTexture>> _equipmentTextures;
    // Five yards in eight steps on both axes.
    float _gridMajorDistance[2] = {15.0f, 15.0f};
    int _gridDivisions[2] = {8, 8};
    int _snapMode = kSnapOff;
    wxString _fieldPath = "NONE";
    // By image name; null for a name whose marker could not be made.
    std::map<wxString, std::unique_ptr<PerformerMarker>> _markers;
    struct MarkerBatch
    {
        PerformerMarker* marker = nullptr; // null: plain squares
        std::vector<float> vertices;       // x, y, z per corner
        std::vector<float> colours;        // r, g, b, a per corner
    };
    bool _batchingMarkers = false;
    std::vector<MarkerBatch> _markerBatches;
    wxString _texturePath;
    int _fieldType = kFieldCollege;
    float _hashDistance = 2.0f;
    float _canvasFeet[2] = {360.0f, 160.0f};
    // By colour id, with the grass look's and the printed image's defaults.
    std::map<int, wxColour> _colours;
    std::unique_ptr<BullPen> _bullPen;
    Camera _camera;
    // Made from the circle highlighter image on first use; tried once.
    wxBitmap _circleHighlighterBitmap;
    bool _circleHighlighterTried = false;

    static void prv_DrawSquare(const VECTOR3& point, float half);

    static Gui* _instance;
};

// The field scene (Gui::GetInstance).
Gui* GetGui();
