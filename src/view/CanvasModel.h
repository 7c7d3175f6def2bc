#pragma once
// The canvas the drill stands on, without any window or GL: its size and
// field type, the grid over it (spacing, alignment, numbering, snapping),
// its three colour sets, the floor image settings and the grid line
// iterators. The field scene owns one and draws it; every change that
// alters the drawing calls the scene's rebuild hooks.
//
// Units: field units of 10 feet, origin at the centre of the canvas, x to
// stage left, y to the back. Editor values (sizes, grid distances, offsets)
// are in feet.

#include "core/Vector.h"
#include "view/CanvasColourSet.h"
#include "view/CanvasGridIterator.h"
#include "view/CanvasGridNumbering.h"

#include <rapidjson/document.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <utility>

class CanvasModel
{
public:
    // Axis ids of the grid setters.
    static constexpr int kAxisWidth = 16;
    static constexpr int kAxisDepth = 17;
    // Field types; 419 is the custom canvas.
    static constexpr int kFieldCollege = 417;
    static constexpr int kFieldHighSchool = 418;
    static constexpr int kFieldCustom = 419;
    static constexpr int kFieldPerfectCollege = 420;
    static constexpr int kFieldPerfectHighSchool = 421;
    static constexpr int kFieldWide = 422;
    static constexpr int kFieldNfl = 423;
    // Snap steps.
    static constexpr int kSnapFull = 413;
    static constexpr int kSnapHalf = 414;
    static constexpr int kSnapQuarter = 415;
    static constexpr int kSnapNone = 416;
    // Colour ids.
    static constexpr int kColourYardLine = 401;
    static constexpr int kColourHash = 402;
    static constexpr int kColourMajorGrid = 403;
    static constexpr int kColourMinorGrid = 404;
    static constexpr int kColourAllLines = 405;
    static constexpr int kColourCanvas = 409;
    static constexpr int kColourPrint1 = 411;
    static constexpr int kColourPrint2 = 412;
    static constexpr int kColourPrint3 = 413;
    static constexpr int kColourPrintNumbers = 425;
    // Alignment types.
    static constexpr int kAlignLeft = 0, kAlignWidthCenter = 1, kAlignRight = 2, kAlignWidthCustom = 3;
    static constexpr int kAlignFront = 0, kAlignFrontHash = 1, kAlignDepthCenter = 2, kAlignBackHash = 3,
                         kAlignBack = 4, kAlignDepthCustom = 5;

    // Largest canvas side and grid distance accepted from a user or a file.
    // A grid may be as fine as anyone likes: the grid iterators bound the
    // lines the drawing makes of it.
    static constexpr float kMaxHalfSize = 500.0f; // field units (10,000 ft across)
    static constexpr float kMaxMajorDistance = 10000.0f;
    // The canvas editor offers up to 100 minor divisions.
    static constexpr int kMaxDivisions = 100;

    // What the scene does when the canvas changes; each may be empty.
    struct Hooks
    {
        std::function<void()> createGrid;
        std::function<void()> createField;
        std::function<void()> reloadSkybox;
        // Loads the floor image; false when it cannot be had.
        std::function<bool(const wxString& path)> loadFloorTexture;
    };

    CanvasModel();
    CanvasModel(const CanvasModel& other);
    CanvasModel& operator=(const CanvasModel& other);

    void SetHooks(const Hooks& hooks) { _hooks = hooks; }

    // The canvas of a new drill: a college field with a 7.5 ft grid of 4
    // divisions, snapping on, the default colours, no canvas file.
    void SetDefaults();
    // Forgets the floor image settings.
    void ClearFloorImage();

    // ---- Size and field type
    // Feet; exactly -1 keeps that side. Recomputes the grid origin, rebuilds.
    void SetCanvasSize(float width, float depth);
    // Half sizes in field units.
    VECTOR2 GetCanvasSize() const { return VECTOR2(_canvasHalfSize[0], _canvasHalfSize[1]); }
    float GetCanvasWidth() const { return _canvasHalfSize[0] * 20.0f; }
    float GetCanvasDepth() const { return _canvasHalfSize[1] * 20.0f; }
    float GetHashDistance() const { return _hashDistance; }
    void SetHashDistance(float distance);
    float GetCanvasScale() const { return _canvasScale; }
    int GetFieldType() const { return _fieldType; }
    bool IsCustom() const { return _fieldType == kFieldCustom; }
    void SetFieldType(int type, bool resetToDefaults);
    // The JSON name of the type; "custom" for 419, 422 and unknown ids.
    wxString GetFieldTypeName() const;
    // The type of a JSON name; custom for any name not in the table.
    static int FieldTypeFromName(const wxString& name);

    // ---- Grid
    void SetGridDistanceBetweenMajorLines(float feet, int axis);
    void SetGridDistanceBetweenMajorLinesByDivisions(int count, int axis);
    void SerGridDivisionsBetweenMajorLines(int divisions, int axis);
    // A distance between major lines the grid can be drawn with: more than
    // 0 and at most kMaxMajorDistance feet.
    static bool IsGridDistance(float feet);
    // Width and depth, feet.
    std::pair<float, float> GetMajorDistances() const { return {_majorDistance[0], _majorDistance[1]}; }
    int GetMinorDivisionsWidth() const { return _minorDivisions[0]; }
    int GetMinorDivisionsDepth() const { return _minorDivisions[1]; }
    // Feet: the major distance of the axis (0 width, 1 depth) over its
    // divisions, or the major distance itself without divisions.
    float GetGridMinorDistance(int axis) const;
    int GetGridType() const { return _gridType; }
    void SetGridType(int type);
    CanvasGridNumbering& GetGridNumbering() { return _gridNumbering; }
    const CanvasGridNumbering& GetGridNumbering() const { return _gridNumbering; }
    CanvasGridIterator& GetDepthIterator() { return *_depthIterator; }
    CanvasGridIterator& GetWidthIterator() { return *_widthIterator; }
    const CanvasGridIterator& GetDepthIterator() const { return *_depthIterator; }
    const CanvasGridIterator& GetWidthIterator() const { return *_widthIterator; }
    // Both iterators recompute their lines.
    void RecalculateIterators();

    // ---- Alignment: the grid origin of each axis
    void SetGridAlignWidthType(int type, bool rebuild);
    void SetGridAlignDepthType(int type, bool rebuild);
    void SetGridAlignWidthOffset(float feet, bool rebuild);
    void SetGridAlignDepthOffset(float feet, bool rebuild);
    int GetGridAlignWidthType() const { return _gridAlignWidthType; }
    int GetGridAlignDepthType() const { return _gridAlignDepthType; }
    // Feet from the centre of the canvas.
    float GetGridAlignWidthOffset() const { return _gridAlign[0] * 10.0f; }
    float GetGridAlignDepthOffset() const { return _gridAlign[1] * 10.0f; }
    // Field units, (width, depth).
    VECTOR2 GetGridOrigin() const { return VECTOR2(_gridAlign[0], _gridAlign[1]); }

    // ---- Snapping
    void SetSnapType(int type);
    int GetSnapType() const { return _snapType; }
    void SetSnapToGrid(bool snap) { _snapToGrid = snap; }
    bool GetSnapToGrid() const { return _snapToGrid; }
    // The point moved to the nearest whole, half or quarter minor division
    // counted from the grid origin (z becomes 0); unchanged while snapping
    // is off.
    VECTOR3 SnapToGrid(const VECTOR3& point) const;

    // ---- Colours
    wxColour GetColour(int id) const;
    void SetColour(int id, const wxColour& colour);
    void SetColourVector(int id, const VECTOR4& colour);
    // A colour of the field view (401 to 404, 409) as kept, without the
    // eight bits of a wxColour; black for other ids.
    VECTOR4 GetColourVector(int id) const;
    void ResetColours();
    void ResetPrintColours();
    void ResetPaperColours();
    const CanvasColourSet& GetCanvasColours() const { return _canvasColours; }
    const CanvasColourSet& GetPaperColours() const { return _paperColours; }
    const CanvasColourSet& GetPrintColours() const { return _printColours; }
    // The set the field is drawn with: paper for texture code 41, else grass.
    const CanvasColourSet& GetColoursForTexture(int textureCode) const;

    // ---- Floor image and canvas file
    void SetUsingTexture(bool use);
    bool IsUsingTexture() const { return _usingTexture; }
    const wxString& GetTexturePath() const { return _texturePath; }
    void SetTexturePath(const wxString& path) { _texturePath = path; }
    VECTOR2 GetTextureScale() const { return VECTOR2(_textureScale[0], _textureScale[1]); }
    void SetTextureScale(const VECTOR2& scale);
    // The canvas file the canvas was last saved to; "NONE" when the drill
    // keeps the canvas itself.
    const wxString& GetCanvasPath() const { return _canvasPath; }
    void SetCanvasPath(const wxString& path) { _canvasPath = path; }
    void ClearCanvasPath() { _canvasPath = "NONE"; }
    int GetOutlineThickness() const { return _canvasImagePenWidth; }
    void SetOutlineThickness(int width) { _canvasImagePenWidth = width; }
    short GetMarbleStyle() const { return _marbleStyle; }
    // The pixel of the field origin in the canvas image (100 pixels per
    // field unit, the depth major distance as room above the field).
    std::pair<int, int> GetCanvasImageCenter() const;

    // ---- Position read-out
    // The width text of the point; the depth text is appended to depthText.
    wxString GetFieldPositionText(const VECTOR3& point, wxString& depthText, bool shortLabels) const;

    // ---- The "canvas" block of a production package
    void EmitCanvasJsonRapid(rapidjson::Value& object, const wxString& productionPath,
                             rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Reads the block; never fails (missing or wrong values fall back). The
    // floor image is shown only when its file reads as a picture; a path
    // that leads to none is kept as written.
    void ImportCanvasJsonRapid(const rapidjson::Value& object, const wxString& productionPath);

    // ---- The archive body (without the bull pen, which the scene owns)
    // Fields 1 to 14 and 16 to 19; the caller writes field 15 between them.
    template <class Archive>
    void SaveHead(Archive& ar) const;
    template <class Archive>
    void SaveTail(Archive& ar) const;
    template <class Archive>
    void LoadHead(Archive& ar, unsigned int version);
    template <class Archive>
    void LoadTail(Archive& ar, unsigned int version);
    // Throws srd::archive::Error when a value read cannot be drawn or
    // would flood the drawing (size, grid distances, divisions, hash
    // distance).
    void CheckLoadedValues() const;

    bool SameCanvas(const CanvasModel& other) const;

private:
    friend class CanvasGridIterator;

    void prv_Rebuild() const;
    void prv_RebuildField() const;
    void prv_CalculateGridAlignX();
    void prv_CalculateGridAlignY();
    // The origin an alignment type gives the axis; its present origin for a
    // custom type.
    float prv_WidthOrigin(int type) const;
    float prv_DepthOrigin(int type) const;
    // Puts the grid origin there, each axis with the alignment type that
    // gives it (custom when none does).
    void prv_AlignGridOn(const float (&origin)[2]);
    // Index 0 for axis 16 (width), 1 for 17 (depth), -1 for other ids.
    static int prv_AxisIndex(int axis);
    // The numbering is read only for a custom canvas.
    void prv_ApplyImportedGrid(const rapidjson::Value& grid, int type);
    void prv_MakeIterators();

    Hooks _hooks;
    wxString _canvasPath = "NONE";
    float _canvasHalfSize[2] = {18.0f, 8.0f};
    float _hashDistance = 2.0f;
    int _snapType = kSnapFull;
    bool _snapToGrid = true;
    // Origin and alignment type, interleaved as stored: x, width type, y, depth type.
    float _gridAlign[2] = {0.0f, 0.0f};
    int _gridAlignWidthType = kAlignWidthCenter;
    int _gridAlignDepthType = kAlignFront;
    int _minorDivisions[2] = {4, 4};
    float _majorDistance[2] = {7.5f, 7.5f};
    CanvasGridNumbering _gridNumbering;
    CanvasColourSet _paperColours;
    CanvasColourSet _canvasColours;
    CanvasColourSet _printColours;
    int _canvasImagePenWidth = 12;
    int _gridType = 600;
    int _fieldType = kFieldCollege;
    short _marbleStyle = 1;
    wxString _texturePath;
    bool _usingTexture = false;
    float _textureScale[2] = {1.0f, 1.0f};
    float _canvasScale = 1.0f;
    std::unique_ptr<CanvasGridIterator> _depthIterator;
    std::unique_ptr<CanvasGridIterator> _widthIterator;
};
