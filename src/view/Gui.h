#pragma once
// The field scene: the process-wide object that owns what the field view
// draws besides the performers and forms themselves.

#include "core/InterfaceLanguage.h"
#include "models/ModelControl.h"
#include "view/Camera.h"
#include "view/CanvasModel.h"
#include "view/FieldBake.h"
#include "view/SceneTextures.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>
#include "core/Vector.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BullPen;
class StrideraSelection;
class VenueProps;
class wxDC;
class wxImage;
class wxWindow;
class EquipmentTexture;
class PerformerMarker;
class PerformerMarkerName;

class Gui : public ModelControl
{
public:
    // The scene, created on first use.
    friend Gui* GetGui();
    static void DestroyInstance();
    // The scene has been made (GetGui makes it on first use).
    static bool Exists() { return _instance != nullptr; }

    ~Gui();

    // Reads "bitmaps/Equipment/Equipment.cfg" into the equipment list; each
    // entry's picture is read when it is first drawn.
    void CreateEquipmentTextures();
    // Empties the list, freeing the pictures' GL names.
    void ClearEquipmentTextures();
    const std::vector<std::unique_ptr<EquipmentTexture>>& GetEquipmentTextureList() const { return _equipmentTextures; }

    // Name of the first entry with the id; "None" when no entry has it.
    wxString GetEquipmentName(int id) const;
    // Id of the first entry whose name equals the text exactly; 0 when none.
    int GetEquipmentId(const wxString& name) const;
    // The same for a name read from a JSON string value.
    int GetEquipmentId(const rapidjson::Value& name) const;

    // The performer marker image tinted with the colour; an empty bitmap
    // until the marker images are registered.
    wxBitmap CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour);
    // Registers the file name of every marker image under bitmaps/Markers/
    // and the user's PerformerMarkers folder (sub-folders included); each is
    // built the first time it is asked for. Entries already there stay.
    void LoadPerformerMarkers();
    // Builds the marker of that file name from the marker folders in turn
    // (bitmaps/Markers/, its Upper/, lower/ and Numeric/, then the user's
    // folder), so a later folder's image replaces an earlier one; an image
    // that cannot be built leaves the map. False when none was built.
    bool LoadPerformerMarker(const wxString& fileName);
    // The marker of that file name, built on first use; null when it cannot
    // be had. Needs the field view's GL context.
    PerformerMarker* GetPerformerMarker(const wxString& name);
    // The same, kept with the name until the name or the markers change.
    PerformerMarker* GetPerformerMarker(const PerformerMarkerName& name);
    // Every registered marker by file name; null entries are not built yet.
    using PerformerMarkerMap = std::map<wxString, std::unique_ptr<PerformerMarker>>;
    const PerformerMarkerMap& GetPerformerMarkerMap() const { return mapPerformerMarkers; }
    // The marker in the current GL colour at the point, lowered by half a
    // marker when its image is taller than 64 pixels; a name without a
    // marker logs a warning and draws nothing.
    void DrawPerformerMarker(const wxString& name, const VECTOR3& point);
    // The same in the colour given. Between BeginPerformerMarkers and
    // EndPerformerMarkers the markers are collected and then drawn with one
    // batch per marker image: hundreds of separate textured squares cost the
    // GL far more than a few batches.
    void DrawPerformerMarker(const wxString& name, const VECTOR3& point, const VECTOR4& colour);
    void DrawPerformerMarker(const PerformerMarkerName& name, const VECTOR3& point, const VECTOR4& colour);
    void BeginPerformerMarkers();
    void EndPerformerMarkers();
    // The marker file of a character: capitals and digits by themselves,
    // small letters written twice ("qq.png"), the signs by their names,
    // every other character "ast.png".
    static wxString GetCharacterMarkerName(wxUniChar character);
    // The text in character markers, in the current GL colour, starting at
    // the point and running along x.
    void DrawLabelText(const wxString& text, const VECTOR3& point);
    // The same for text in UTF-8, as performers keep their labels.
    void DrawLabelText(const std::string& utf8, const VECTOR3& point);
    // The same in the colour given, collected with the markers between
    // BeginPerformerMarkers and EndPerformerMarkers.
    void DrawLabelText(const std::string& utf8, const VECTOR3& point, const VECTOR4& colour);
    // Forgets the markers (their GL names belong to a context that is gone).
    void ClearPerformerMarkers();
    // ---- Models and equipment in the field view
    // Renders the current model's upper body (912) or, for any other part,
    // its lower body, lit while the lighting type is 40, with the texels
    // under alpha 0.1 left out.
    void RenderModel(int part);
    // Draws the current model set standing at the point: its lower half
    // turned to the lower heading, its upper half, lifted by the lift, to
    // the upper heading (degrees counter-clockwise from facing -y).
    void DrawFigure(const VECTOR3& point, float lowerHeading, float upperHeading, float lift);
    // The simple model: the low-poly marker in the colour at the point,
    // turned to the heading.
    void DrawMarkerFigure(const VECTOR3& point, float heading, const VECTOR4& colour);
    // 40 lights the models, 0 draws them unlit.
    static constexpr int kLightingLit = 40;
    void SetLightingType(int type) { _lightingType = type; }
    int GetLightingType() const { return _lightingType; }
    // The picture of the first equipment entry with that id, in black,
    // hanging from the current origin (made when first drawn); nothing for
    // an id no entry has or an entry without a picture.
    void DrawEquipmentTexture(int id);
    // The venue around the field while the current view shows scenery.
    void DrawProps(unsigned int renderMode);
    // The gradient room behind the equipment editors' model previews,
    // whatever the camera (the render mode is not used).
    void DrawEditorBackdrop(unsigned int renderMode);
    // Makes the model set current and puts on it the equipment of that id
    // (none for an id the equipment list lacks).
    void SetModelEquipment(const wxString& model, int instance, int equipment);
    void SetModelEquipment(const ModelName& model, int instance, int equipment);
    // Makes the model set current and gives it the drum set ("James") or
    // flag ("Sally") of that name; nothing changes for a name not found.
    void SetModelEquipmentTexture(const wxString& model, int instance, const wxString& texture);
    void SetModelEquipmentTexture(const ModelName& model, int instance, const wxString& texture);
    // The time factor of the current model's animations (both body parts).
    void SetAnimationSpeed(float factor);
    // Advances the current model's animation of a part (912 upper, 913
    // lower, 15 both) while the animation setting is on.
    void UpdateModelAnimation(double seconds, int part);
    // ---- The canvas (the windowless model; every change rebuilds the
    // field's display lists once the GL side is set up).
    CanvasModel& GetCanvas() { return _canvas; }
    const CanvasModel& GetCanvas() const { return _canvas; }

    static constexpr int kAxisWidth = CanvasModel::kAxisWidth;
    static constexpr int kAxisDepth = CanvasModel::kAxisDepth;
    static constexpr int kColourYardLine = CanvasModel::kColourYardLine;
    static constexpr int kColourHash = CanvasModel::kColourHash;
    static constexpr int kColourMajorGrid = CanvasModel::kColourMajorGrid;
    static constexpr int kColourMinorGrid = CanvasModel::kColourMinorGrid;
    static constexpr int kColourCanvas = CanvasModel::kColourCanvas;
    static constexpr int kColourPrint1 = CanvasModel::kColourPrint1;
    static constexpr int kColourPrint2 = CanvasModel::kColourPrint2;
    static constexpr int kColourPrint3 = CanvasModel::kColourPrint3;
    static constexpr int kFieldCollege = CanvasModel::kFieldCollege;
    static constexpr int kFieldCustom = CanvasModel::kFieldCustom;

    void SetCanvasSize(float width, float depth) { _canvas.SetCanvasSize(width, depth); }
    VECTOR2 GetCanvasSize() const { return _canvas.GetCanvasSize(); }
    float GetCanvasWidth() const { return _canvas.GetCanvasWidth(); }
    float GetCanvasDepth() const { return _canvas.GetCanvasDepth(); }
    float GetHashDistance() const { return _canvas.GetHashDistance(); }
    void SetHashDistance(float distance) { _canvas.SetHashDistance(distance); }
    int GetFieldType() const { return _canvas.GetFieldType(); }
    // The printed page's scale of a new drill's first set: 0.1 on a custom
    // canvas, 0.07 on every standard field.
    double GetNewDrillPrintScale() const { return GetFieldType() == CanvasModel::kFieldCustom ? 0.1 : 0.07; }
    void SetFieldType(int type, bool resetToDefaults) { _canvas.SetFieldType(type, resetToDefaults); }
    wxString GetFieldTypeName() const { return _canvas.GetFieldTypeName(); }
    void SetGridDistanceBetweenMajorLines(float feet, int axis) { _canvas.SetGridDistanceBetweenMajorLines(feet, axis); }
    void SetGridDistanceBetweenMajorLinesByDivisions(int count, int axis)
    {
        _canvas.SetGridDistanceBetweenMajorLinesByDivisions(count, axis);
    }
    void SerGridDivisionsBetweenMajorLines(int divisions, int axis)
    {
        _canvas.SerGridDivisionsBetweenMajorLines(divisions, axis);
    }
    std::pair<float, float> GetMajorDistances() const { return _canvas.GetMajorDistances(); }
    int GetMinorDivisionsWidth() const { return _canvas.GetMinorDivisionsWidth(); }
    int GetMinorDivisionsDepth() const { return _canvas.GetMinorDivisionsDepth(); }
    float GetGridMinorDistance(int axis) const { return _canvas.GetGridMinorDistance(axis); }
    void SetGridType(int type) { _canvas.SetGridType(type); }
    void SetGridAlignWidthType(int type, bool rebuild) { _canvas.SetGridAlignWidthType(type, rebuild); }
    void SetGridAlignDepthType(int type, bool rebuild) { _canvas.SetGridAlignDepthType(type, rebuild); }
    void SetGridAlignWidthOffset(float feet, bool rebuild) { _canvas.SetGridAlignWidthOffset(feet, rebuild); }
    void SetGridAlignDepthOffset(float feet, bool rebuild) { _canvas.SetGridAlignDepthOffset(feet, rebuild); }
    int GetGridAlignWidthType() const { return _canvas.GetGridAlignWidthType(); }
    int GetGridAlignDepthType() const { return _canvas.GetGridAlignDepthType(); }
    float GetGridAlignWidthOffset() const { return _canvas.GetGridAlignWidthOffset(); }
    float GetGridAlignDepthOffset() const { return _canvas.GetGridAlignDepthOffset(); }
    void SetSnapType(int type) { _canvas.SetSnapType(type); }
    int GetSnapType() const { return _canvas.GetSnapType(); }
    void SetSnapToGrid(bool snap) { _canvas.SetSnapToGrid(snap); }
    bool GetSnapToGrid() const { return _canvas.GetSnapToGrid(); }
    VECTOR3 SnapToGrid(const VECTOR3& point) const { return _canvas.SnapToGrid(point); }
    wxColour GetColour(int id) const { return _canvas.GetColour(id); }
    void SetColour(int id, const wxColour& colour) { _canvas.SetColour(id, colour); }
    void SetColourVector(int id, const VECTOR4& colour) { _canvas.SetColourVector(id, colour); }
    void ResetColours() { _canvas.ResetColours(); }
    void ResetPrintColours() { _canvas.ResetPrintColours(); }
    void ResetPaperColours() { _canvas.ResetPaperColours(); }
    void SetUsingTexture(bool use) { _canvas.SetUsingTexture(use); }
    bool IsUsingTexture() const { return _canvas.IsUsingTexture(); }
    const wxString& GetTexturePath() const { return _canvas.GetTexturePath(); }
    void SetTexturePath(const wxString& path) { _canvas.SetTexturePath(path); }
    const wxString& GetCanvasPath() const { return _canvas.GetCanvasPath(); }
    void SetCanvasPath(const wxString& path) { _canvas.SetCanvasPath(path); }
    void ClearCanvasPath() { _canvas.ClearCanvasPath(); }
    int GetOutlineThickness() const { return _canvas.GetOutlineThickness(); }
    void SetOutlineThickness(int width) { _canvas.SetOutlineThickness(width); }
    std::pair<int, int> GetCanvasImageCenter() const { return _canvas.GetCanvasImageCenter(); }
    wxString GetFieldPositionText(const VECTOR3& point, wxString& depthText, bool shortLabels) const
    {
        return _canvas.GetFieldPositionText(point, depthText, shortLabels);
    }
    void EmitCanvasJsonRapid(rapidjson::Value& object, const wxString& productionPath,
                             rapidjson::MemoryPoolAllocator<>& allocator) const
    {
        _canvas.EmitCanvasJsonRapid(object, productionPath, allocator);
    }
    void ImportCanvasJsonRapid(const rapidjson::Value& object, const wxString& productionPath)
    {
        _canvas.ImportCanvasJsonRapid(object, productionPath);
    }

    // ---- Canvas files
    // Reads a canvas file (found at the path, else by its name in the user's
    // Canvases folder, else chosen by the user). The canvas is replaced only
    // by a complete read; a refused file is reported and changes nothing.
    bool LoadField(const wxString& path, wxWindow* parent);
    bool LoadFieldFromDialog(wxWindow* parent);
    // Whether the file reads whole as a canvas file; nothing is changed and
    // nothing reported.
    static bool IsCanvasFile(const wxString& path);
    // Writes the canvas file atomically; false, with the error reported,
    // when it could not be written (the old file then stays).
    bool SaveField(const wxString& path);
    bool SaveFieldAs(wxWindow* parent);
    // Fits an image for a texture: padded to power-of-two sides (at most
    // 2048, larger images are scaled to 2048 square); scale is the share of
    // the texture the picture covers.
    static void SizeImageForGL(wxImage& image, VECTOR2& scale);
    static bool LoadAndSizeTextureForGL(const wxString& path, wxImage& image, VECTOR2& scale);
    // Loads the user's floor image; false, changing nothing, when it cannot
    // be had. The GL texture is made when the GL side is set up.
    bool LoadFloorTexture(const wxString& path);
    const wxBitmap& GetFloorBitmap() const { return _floorBitmap; }
    // Puts a canvas read aside in place, with its bull pen when it has one
    // (arranged beyond the canvas's edge), and reads the floor image it
    // shows.
    void TakeCanvas(const CanvasModel& canvas, std::unique_ptr<BullPen> bullPen);
    // The canvas a production starts from before its own is read: a new
    // canvas's size, type, grid and colours, no floor image and no canvas
    // file. The floor image's picture is kept until MatchFloorImageToCanvas.
    void ResetCanvas();
    // The floor image held stays only while the canvas names it; an image
    // the canvas names and the scene does not hold is read when its file is
    // there.
    void MatchFloorImageToCanvas();

    // ---- The GL side (the field view's context current)
    // Sets up the canvas defaults and generates the field's display lists;
    // once per scene, registers the equipment and the marker files. Every
    // texture is made from its image when a frame first draws it.
    void Initialize();
    // Back to a new canvas: new display lists and fonts, no floor image;
    // the textures stay.
    void Reset();
    bool IsInitialized() const { return _glReady; }
    void CreateTextures();
    // Chooses the sky box of the canvas look (paper, indoor or grass); its
    // faces are read when a frame first shows them.
    void CreateSkyboxTextures();
    // Recompiles the grid list from the iterators, and the field list (the
    // surface in one pass, the grid and the football markings).
    void CreateGrid();
    void CreateField();
    // Before anything of a frame is drawn, with the view's matrices set:
    // where the view shows the field flat and opaque, keeps its picture for
    // the frames to come once the view held still (see FieldBake).
    void PrepareFieldFrame();
    // The field (its kept picture where that is the field shown, else its
    // list with the textures made at the size the camera shows them), and
    // the bull pen.
    void DrawField();
    // The field's kept picture, for checks.
    const FieldBake& GetFieldBake() const { return _fieldBake; }
    void DrawGrid();
    // A row of character markers centred on the current origin.
    void DrawGLChars(const wxString& text);
    // Forgets the floor image's texture and path.
    void ClearFloorTexture();
    unsigned int GetFieldList() const { return _fieldList; }
    unsigned int GetGridList() const { return _gridList; }
    unsigned int GetHashList() const { return _hashList; }
    // Every texture name the scene made from its images so far, for checks.
    std::vector<unsigned int> GetSceneTextures() const { return _textures.GetMade(); }
    SceneTextures& GetTextures() { return _textures; }
    // The lettering of the printed canvas (made by Initialize).
    const wxFont* GetLargeFont() const { return _largeFont.get(); }
    const wxFont* GetSmallFont() const { return _smallFont.get(); }
    // Draws the canvas of the printed page onto the device context in
    // canvas-image pixels (10 per foot, y towards the front).
    void CreateCanvasImage(wxDC& dc, bool pdf);
    // The face of the canvas image's words in the Chinese interface; where
    // the system lacks it, its glyphs come from the CJK face in Fonts/.
    static constexpr const char* kChineseFace = InterfaceLanguage::kChineseFace;

    // The red circle of a selected performer on a device context, its
    // top-left 26 pixels left of and above the point; nothing while the
    // highlighter image is missing.
    void DrawSelectionBitmap(wxDC& dc, const wxPoint& point);

    // The selection shape: 1150 rectangle, 1151 lasso, 1152 proximity. An
    // unknown type is stored and logged, and the current shape stays.
    static constexpr int kSelectRectangle = 1150;
    static constexpr int kSelectLasso = 1151;
    static constexpr int kSelectProximity = 1152;
    void SetSelectionType(int type);
    int GetSelectionType() const { return _selectionType; }
    // The current shape, made on first use (a rectangle for a new scene).
    StrideraSelection* GetSelection();

    // The grandstands, stadium or arena around the field.
    VenueProps& GetVenueProps() { return *_venueProps; }

    // The holding area of performers beside the field.
    BullPen* GetBullPen() const { return _bullPen.get(); }
    // Puts this bull pen in place and hands back the one that was there.
    std::unique_ptr<BullPen> ExchangeBullPen(std::unique_ptr<BullPen> bullPen);
    // The field view's camera.
    Camera* GetCamera() { return &_camera; }

    // Drawing primitives of the field view, at the current GL origin or at a point.
    static void DrawDot();
    // Handle marbles at the point: textured squares turned to the camera
    // and scaled with it once the scene is set up, plain squares before.
    static void DrawBlueMarble(const VECTOR3& point);
    static void DrawGreenMarble(const VECTOR3& point);
    static void DrawOrangeMarble(const VECTOR3& point);
    static void DrawRedMarble(const VECTOR3& point);
    static void DrawYellowMarble(const VECTOR3& point);
    // Marble groups and their sizes before the camera scaling.
    enum MarbleGroup { kMarbleBlue = 0, kMarbleGreen, kMarbleOrange, kMarbleRed, kMarbleYellow };
    static constexpr float kMarbleSizes[5] = {0.1875f, 0.12375f, 0.253125f, 0.09375f, 0.09375f};
    static constexpr float kMarbleSize = 0.09375f;
    // Half the side of a marble of the size, and how far it is lifted
    // towards the viewer, by the camera's zoom.
    float GetMarbleHalfSide(float size) const;
    float GetMarbleLift() const;
    void DrawMarble(const VECTOR3& position, unsigned int texture, float size);
    // The focus marker: a triangle pointing up at the origin, shifted down
    // by 0.05 and drawn over everything.
    static void DrawTriangleHighlighter();
    void DrawCircleHighlighter();
    void DrawDiamondHighlighter();
    // The sky box around the eye in the perspective view, else the ground
    // face as the full-screen background.
    void DrawSkybox(unsigned int renderMode);
    // The marker of a character's image (qq.png for q, Q.png for Q, ast.png
    // for signs without a name of their own); null when it cannot be had.
    PerformerMarker* GetPerformerMarkerForCharacter(wxUniChar character)
    {
        return prv_CharacterMarker(character);
    }

    // Equipment entries by id, by name, and those a model can carry (ids
    // below 2000 for James, above 2000 for Sally).
    const EquipmentTexture* GetEquipmentTexture(int id) const;
    const EquipmentTexture* GetEquipmentTextureByName(const wxString& name) const;
    std::vector<const EquipmentTexture*> GetEquipmentTexturesForModel(const wxString& model) const;

private:
    Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    bool prv_ApplyEquipmentKey(const wxString& key, const wxString& value, std::unique_ptr<EquipmentTexture>& entry);

    // What the current model set was last dressed in; the dressing is
    // done again only when it changes (drawing dresses every set each frame).
    void prv_DressEquipment(const wxString& kind, int equipment);
    void prv_DressEquipmentTexture(const wxString& kind, const wxString& texture);
    std::vector<std::unique_ptr<EquipmentTexture>> _equipmentTextures;
    PerformerMarkerMap mapPerformerMarkers;
    // The markers of the ASCII characters as the labels ask for them, so a
    // label is drawn without building a file name per character.
    struct CharacterMarker
    {
        bool resolved = false;
        PerformerMarker* marker = nullptr;
    };
    std::array<CharacterMarker, 128> _characterMarkers;
    // The marker found last by name: the performers nearly all ask for the
    // same one, one after the other, every frame.
    wxString _lastMarkerName;
    PerformerMarker* _lastMarker = nullptr;
    PerformerMarker* prv_CharacterMarker(wxUniChar character);
    // Changes with every change to the markers: a marker kept with a
    // performer's marker name stands while the generation is the same.
    unsigned _markerGeneration;
    // Forgets every marker found before (by character, by name last, or kept
    // with a marker name).
    void prv_ForgetResolvedMarkers();
    // The marker drawn, or collected, in the colour; a warning for none.
    void prv_DrawPerformerMarker(PerformerMarker* marker, const VECTOR3& point, const VECTOR4& colour);
    // The markers of a label's characters into _labelMarkers (null for a
    // blank).
    void prv_LabelMarkers(const wxString& text);
    void prv_LabelMarkers(const std::string& utf8);
    // The label's markers along x from the point: collected in the colour
    // when one is given, else each drawn by its list.
    void prv_DrawCharacters(const std::vector<PerformerMarker*>& markers, const VECTOR3& point,
                            const VECTOR4* colour = nullptr);
    // The marker's list at the point, lowered when its image is tall.
    static void prv_CallMarker(const PerformerMarker& marker, const VECTOR3& point);
    // Adds the marker's square at the point to the batch of its image.
    void prv_AddMarker(const PerformerMarker& marker, const VECTOR3& point, const VECTOR4& colour);
    static void prv_EnsureImageHandlers();
    // Kept between frames so that drawing allocates nothing once warm.
    std::vector<PerformerMarker*> _labelMarkers;
    std::vector<float> _markerTexCoords;
    struct MarkerBatch
    {
        const PerformerMarker* marker = nullptr;
        std::vector<float> vertices; // x, y, z per corner
        std::vector<float> colours;  // r, g, b, a per corner
    };
    bool _batchingMarkers = false;
    std::vector<MarkerBatch> _markerBatches;
    // The batch added to last.
    size_t _lastBatch = 0;
    std::unique_ptr<BullPen> _bullPen;
    int _selectionType = kSelectRectangle;
    std::unique_ptr<StrideraSelection> _selection;
    std::unique_ptr<VenueProps> _venueProps;
    CanvasModel _canvas;
    wxBitmap _floorBitmap;
    // The floor image fitted for its texture.
    wxImage _floorImage;
    // The file the floor image held was read from; empty when none is held.
    wxString _floorImagePath;

    // GL names; 0 until made.
    bool _glReady = false;
    static bool texturesPending;
    unsigned int _hashList = 0;
    unsigned int _gridList = 0;
    unsigned int _fieldList = 0;
    // Counts the field list's and the grid list's rebuilds: the field's
    // kept picture is that of one generation.
    unsigned _fieldGeneration = 0;
    FieldBake _fieldBake;
    unsigned int _floorTexture = 0;
    SceneTextures _textures;
    unsigned int _highlighterLists[3] = {};
    unsigned int _dotList = 0;
    std::unique_ptr<wxFont> _largeFont;
    std::unique_ptr<wxFont> _smallFont;
    int _lightingType = 40;
    // Figures drawn since the GL commands were last flushed.
    int _figuresSinceFlush = 0;

    void prv_MakeFonts();
    void prv_FreeGlNames();
    void prv_UploadFloorTexture();
    // The display list of a highlighter (0 circle, 1 square, 2 triangle),
    // made with its texture when first drawn; 0 without its image.
    unsigned int prv_HighlighterList(int index);
    // The display list of the form and performer dot, made the same way.
    unsigned int prv_DotList();
    // The display list drawing the image's alpha in the current colour on a
    // square of side 2 × half about the origin, made into `list` with its
    // texture when first asked for; 0 without the image.
    unsigned int prv_AlphaSquareList(unsigned int& list, const char* file, float half);
    // The texels a field texture needs across one repeat of `units` field
    // units in the current view (0: the whole image).
    int prv_TexelsFor(float units, int full) const;
    // The look whose textures the field draws (grass or paper).
    static SceneTextures::Look prv_Look(int textureCode);
    // The textures the field list binds, made (or made larger) for the
    // current view; 0 for those the canvas does not show.
    struct FieldTextureNames
    {
        unsigned int surface = 0, overlay = 0, clouds = 0, lineGrain = 0;
        unsigned int digits[6] = {};
    };
    FieldTextureNames prv_FieldTextureNames(bool textures);
    void prv_CompileSurface(const CanvasColourSet& colours, bool grain, const FieldTextureNames& names);
    void prv_CompileMarkings(const CanvasColourSet& colours, bool textured, const FieldTextureNames& names);
    Camera _camera;
    // Made from the circle highlighter image on first use; tried once.
    wxBitmap _circleHighlighterBitmap;
    bool _circleHighlighterTried = false;

    static void prv_DrawSquare(const VECTOR3& point, float half);
    static void prv_DrawMarbleAt(const VECTOR3& point, int group);
    void prv_BeginBillboard(const VECTOR3& position);
    void prv_EndBillboard();
    static void prv_DrawTexturedSquare(float half);

    // The field surface as its list draws it: half its width and depth, and
    // whether it covers what lies under it (its colour fully opaque).
    VECTOR2 _fieldHalf;
    bool _fieldOpaque = false;
    // Where the field's surface lies in the window, when the view shows it
    // upright; false otherwise or without a field list.
    bool prv_FieldPlacement(FieldBake::Placement& field) const;
    void prv_CallFieldList();
    void prv_DrawGroundFace() const;
    void prv_DrawFlatBackdrop();
    bool prv_OpaqueFieldOnScreen(int (&rect)[4]) const;

    static Gui* _instance;
};

// The field scene, created on first use.
Gui* GetGui();
