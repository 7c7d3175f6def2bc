/*
 * Keeps the size, field type, grid, colours and floor image of one canvas and describes where a
 * point lies on it. A typical setter checks its value, stores it, recomputes the grid origin if
 * that depends on it, and then rebuilds: first the two grid iterators, then the optional hooks.
 * Half sizes, hash distance and grid origin are in field units of ten feet, but the distance
 * between major lines stays in feet. The stored pairs hold width at index 0 and depth at index 1,
 * whereas the iterators number depth as axis 0 and width as axis 1.
 */
#include "view/CanvasModel.h"

#include "app/GlobalSettings.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace
{
struct FieldPreset
{
    int type;
    const char* name; // null: written as "custom"
    float hash;       // field units
    float width;      // feet
    float depth;
};

// Widths and depths are full sizes in feet, which SetCanvasSize turns into half sizes: 360 by 160
// feet becomes 18 by 8 field units.
const FieldPreset kPresets[] = {
    {CanvasModel::kFieldCollege, "collegeFootball", 2.0f, 360.0f, 160.0f},
    {CanvasModel::kFieldHighSchool, "highSchoolFootball", 2.666f, 360.0f, 160.0f},
    {CanvasModel::kFieldPerfectCollege, "perfectCollegeFootball", 1.875f, 360.0f, 157.5f},
    {CanvasModel::kFieldPerfectHighSchool, "perfectHighSchoolFootball", 2.625f, 360.0f, 157.5f},
    {CanvasModel::kFieldWide, nullptr, 2.55f, 390.0f, 195.0f},
    {CanvasModel::kFieldNfl, "NFLFootball", 0.925f, 360.0f, 160.0f},
};

// Returns null for a type without a row, which includes kFieldCustom, so callers must test the
// result.
const FieldPreset* FindPreset(int type)
{
    for (const FieldPreset& preset : kPresets)
        if (preset.type == type)
            return &preset;
    return nullptr;
}

VECTOR4 Grey(int level)
{
    const float v = static_cast<float>(level) / 255.0f;
    return VECTOR4(v, v, v, 1.0f);
}

// Both bounds count as inside; NaN and the infinities fail, which a plain range test written the
// other way round would let through for NaN.
bool IsFiniteIn(float value, float low, float high)
{
    return std::isfinite(value) && value >= low && value <= high;
}
} // namespace

CanvasModel::CanvasModel()
{
    prv_MakeIterators();
}

CanvasModel::CanvasModel(const CanvasModel& other)
{
    // The iterators must exist before the assignment, because operator= ends by recalculating
    // them. Each model needs its own pair, since an iterator keeps a pointer to the model it
    // reads.
    prv_MakeIterators();
    *this = other;
}

// Copies the canvas; the hooks stay those of this model, so a canvas read
// into a copy can be put in place without losing the scene's rebuilds.
CanvasModel& CanvasModel::operator=(const CanvasModel& other)
{
    if (this == &other)
        return *this;
    _canvasPath = other._canvasPath;
    std::copy(other._canvasHalfSize, other._canvasHalfSize + 2, _canvasHalfSize);
    _hashDistance = other._hashDistance;
    _snapType = other._snapType;
    _snapToGrid = other._snapToGrid;
    std::copy(other._gridAlign, other._gridAlign + 2, _gridAlign);
    _gridAlignWidthType = other._gridAlignWidthType;
    _gridAlignDepthType = other._gridAlignDepthType;
    std::copy(other._minorDivisions, other._minorDivisions + 2, _minorDivisions);
    std::copy(other._majorDistance, other._majorDistance + 2, _majorDistance);
    _gridNumbering = other._gridNumbering;
    _paperColours = other._paperColours;
    _canvasColours = other._canvasColours;
    _printColours = other._printColours;
    _canvasImagePenWidth = other._canvasImagePenWidth;
    _gridType = other._gridType;
    _fieldType = other._fieldType;
    _marbleStyle = other._marbleStyle;
    _texturePath = other._texturePath;
    _usingTexture = other._usingTexture;
    std::copy(other._textureScale, other._textureScale + 2, _textureScale);
    _canvasScale = other._canvasScale;
    // The line lists are derived from the fields above, so they are recomputed last. No hook is
    // called here; a scene that shows this model has to be rebuilt separately.
    RecalculateIterators();
    return *this;
}

void CanvasModel::prv_MakeIterators()
{
    _depthIterator = std::make_unique<CanvasGridIterator>(this, 0);
    _widthIterator = std::make_unique<CanvasGridIterator>(this, 1);
}

// Compares what operator= copies except _canvasScale, so two canvases that differ in scale alone
// count as the same. Floats are compared exactly, without a tolerance. A field added to the model
// belongs both here and in operator=.
bool CanvasModel::SameCanvas(const CanvasModel& o) const
{
    return _canvasPath == o._canvasPath && std::equal(_canvasHalfSize, _canvasHalfSize + 2, o._canvasHalfSize) &&
           _hashDistance == o._hashDistance && _snapType == o._snapType && _snapToGrid == o._snapToGrid &&
           std::equal(_gridAlign, _gridAlign + 2, o._gridAlign) && _gridAlignWidthType == o._gridAlignWidthType &&
           _gridAlignDepthType == o._gridAlignDepthType &&
           std::equal(_minorDivisions, _minorDivisions + 2, o._minorDivisions) &&
           std::equal(_majorDistance, _majorDistance + 2, o._majorDistance) && _gridNumbering == o._gridNumbering &&
           _paperColours == o._paperColours && _canvasColours == o._canvasColours &&
           _printColours == o._printColours && _canvasImagePenWidth == o._canvasImagePenWidth &&
           _gridType == o._gridType && _fieldType == o._fieldType && _marbleStyle == o._marbleStyle &&
           _texturePath == o._texturePath && _usingTexture == o._usingTexture &&
           std::equal(_textureScale, _textureScale + 2, o._textureScale);
}

void CanvasModel::prv_Rebuild() const
{
    // The iterators come first so that the hooks find the new lines. The cast is needed because
    // this method is const while recalculating changes the iterators' state.
    const_cast<CanvasModel*>(this)->RecalculateIterators();
    if (_hooks.createGrid)
        _hooks.createGrid();
    prv_RebuildField();
}

void CanvasModel::prv_RebuildField() const
{
    if (_hooks.createField)
        _hooks.createField();
}

void CanvasModel::RecalculateIterators()
{
    _depthIterator->Recalculate();
    _widthIterator->Recalculate();
}

void CanvasModel::SetDefaults()
{
    _canvasPath = "NONE";
    _canvasHalfSize[0] = 18.0f;
    _canvasHalfSize[1] = 8.0f;
    _canvasScale = 1.0f;
    _gridType = 600;
    _majorDistance[0] = _majorDistance[1] = 7.5f;
    _minorDivisions[0] = _minorDivisions[1] = 4;
    // This also sets the hash distance and, through SetCanvasSize, recomputes the grid origin and
    // rebuilds. The scale, major distances and divisions are therefore set before it. The
    // alignment types are kept as they were.
    SetFieldType(kFieldCollege, true);
    _snapType = kSnapFull;
    _snapToGrid = true;
    ResetPrintColours();
    ResetColours();
    ResetPaperColours();
    _canvasImagePenWidth = 12;
}

void CanvasModel::ClearFloorImage()
{
    // Changes the fields without calling a hook, unlike SetUsingTexture, so the field is not
    // redrawn by this call.
    _texturePath.clear();
    _usingTexture = false;
    _textureScale[0] = _textureScale[1] = 1.0f;
}

// ---- Size and field type

void CanvasModel::SetCanvasSize(float width, float depth)
{
    const float sides[2] = {width, depth};
    for (int i = 0; i < 2; ++i)
    {
        // A side given as -1 keeps its present size, so one side can be changed alone.
        if (sides[i] == -1.0f)
            continue;
        // Halving and dividing by ten feet per field unit gives the factor 0.05: 360 feet becomes
        // 18.
        const float half = sides[i] * 0.05f;
        if (IsFiniteIn(half, 0.001f, kMaxHalfSize))
            _canvasHalfSize[i] = half;
        else
            wxLogWarning("CanvasModel::SetCanvasSize: %g feet is not a canvas size; kept", static_cast<double>(sides[i]));
    }
    // An origin on an edge moves with the size, so both origins must be recomputed before the
    // iterators read them in the rebuild.
    prv_CalculateGridAlignX();
    prv_CalculateGridAlignY();
    prv_Rebuild();
}

void CanvasModel::SetHashDistance(float distance)
{
    // A value out of range is dropped silently. A negative distance is accepted, and nothing is
    // rebuilt here.
    if (IsFiniteIn(distance, -kMaxHalfSize, kMaxHalfSize))
        _hashDistance = distance;
}

void CanvasModel::SetFieldType(int type, bool resetToDefaults)
{
    const int old = _fieldType;
    // The new type is stored before anything else because prv_CalculateGridAlignY reads it to
    // decide whether hash alignment is allowed. The old one is kept to detect a change to or from
    // a custom canvas.
    _fieldType = type;
    if (type == kFieldCustom)
    {
        if (old != kFieldCustom)
        {
            if (_hooks.reloadSkybox)
                _hooks.reloadSkybox();
            // A custom canvas has no hashes to align to.
            SetGridAlignDepthType(kAlignFront, false);
        }
        // A custom canvas has no preset, so its size and grid distances stay as they are.
        prv_Rebuild();
        return;
    }
    const FieldPreset* preset = FindPreset(type);
    if (!preset)
    {
        wxLogWarning("Gui::SetFieldType DEFAULTED, INVALID TYPE");
        return;
    }
    // The wide field skips this whole block: it keeps the floor image, path and grid even when a
    // reset is asked for, and does not reload the skybox.
    if (type != kFieldWide)
    {
        if (resetToDefaults)
        {
            SetUsingTexture(false);
            _texturePath.clear();
            _canvasPath = "NONE";
            _majorDistance[0] = _majorDistance[1] = 7.5f;
            _minorDivisions[0] = _minorDivisions[1] = 4;
        }
        if (old == kFieldCustom && _hooks.reloadSkybox)
            _hooks.reloadSkybox();
    }
    // The hash distance must be in place before SetCanvasSize, which recomputes the depth origin
    // and may put it on a hash.
    _hashDistance = preset->hash;
    SetCanvasSize(preset->width, preset->depth);
}

wxString CanvasModel::GetFieldTypeName() const
{
    const FieldPreset* preset = FindPreset(_fieldType);
    // Types without a preset and the wide preset, whose name is null, all give "custom";
    // FieldTypeFromName turns that name back into kFieldCustom.
    return preset && preset->name ? wxString(preset->name) : wxString("custom");
}

int CanvasModel::FieldTypeFromName(const wxString& name)
{
    for (const FieldPreset& preset : kPresets)
        if (preset.name && name == preset.name)
            return preset.type;
    return kFieldCustom;
}

// ---- Grid

int CanvasModel::prv_AxisIndex(int axis)
{
    // Maps the public axis constants to the index of the stored pairs; -1 marks an unknown axis,
    // which callers must test before indexing.
    return axis == kAxisWidth ? 0 : axis == kAxisDepth ? 1 : -1;
}

bool CanvasModel::IsGridDistance(float feet)
{
    // Zero is refused because the distance is a divisor and a loop step in the grid iterator.
    return std::isfinite(feet) && feet > 0.0f && feet <= kMaxMajorDistance;
}

void CanvasModel::SetGridDistanceBetweenMajorLines(float feet, int axis)
{
    const int i = prv_AxisIndex(axis);
    if (i >= 0 && IsGridDistance(feet))
        _majorDistance[i] = feet;
    else if (i >= 0)
        wxLogWarning("CanvasModel: %g feet between major lines is refused", static_cast<double>(feet));
    // The rebuild runs even when the value was refused or the axis is unknown.
    prv_Rebuild();
}

// Any count divides the canvas, however fine the grid it gives: the canvas
// is never larger than kMaxMajorDistance, so only a broken size could give a
// distance the grid cannot be drawn with.
void CanvasModel::SetGridDistanceBetweenMajorLinesByDivisions(int count, int axis)
{
    const int i = prv_AxisIndex(axis);
    // Half size times 20 is the full side in feet: 18 * 20 = 360, and 48 divisions give 7.5 feet.
    // A count below 1 is taken as 1, which avoids a division by zero.
    if (i >= 0)
        SetGridDistanceBetweenMajorLines(_canvasHalfSize[i] * 20.0f / static_cast<float>(std::max(count, 1)), axis);
    else
        prv_Rebuild();
}

void CanvasModel::SerGridDivisionsBetweenMajorLines(int divisions, int axis)
{
    const int i = prv_AxisIndex(axis);
    // Zero is allowed and means no minor lines. Other values out of range leave the count
    // unchanged, yet the rebuild still follows.
    if (i >= 0 && divisions >= 0 && divisions <= kMaxDivisions)
        _minorDivisions[i] = divisions;
    prv_Rebuild();
}

float CanvasModel::GetGridMinorDistance(int axis) const
{
    // The axis here is directly the pair index, 1 for depth and anything else for width, not one
    // of the constants prv_AxisIndex maps. The result is in feet: 7.5 with 4 divisions gives
    // 1.875. Without divisions it is the major distance.
    const int a = axis == 1 ? 1 : 0;
    return _minorDivisions[a] > 0 ? _majorDistance[a] / static_cast<float>(_minorDivisions[a]) : _majorDistance[a];
}

void CanvasModel::SetGridType(int type)
{
    // Type 0 acts as a switch: it turns 600 into 0 and 0 back into 600, but leaves 601 alone. No
    // rebuild follows.
    if (type == 600 || type == 601)
        _gridType = type;
    else if (type == 0)
        _gridType = _gridType == 600 ? 0 : _gridType == 0 ? 600 : _gridType;
    else
        wxLogError(" Gui::SetGridType: Wrong grid type=%i", type);
}

// ---- Alignment

float CanvasModel::prv_WidthOrigin(int type) const
{
    switch (type)
    {
    case kAlignLeft:
        return -_canvasHalfSize[0];
    case kAlignWidthCenter:
        return 0.0f;
    case kAlignRight:
        return _canvasHalfSize[0];
    default:
        // A custom alignment has no computed place, so the stored origin is returned and
        // recalculating leaves it unchanged.
        return _gridAlign[0];
    }
}

float CanvasModel::prv_DepthOrigin(int type) const
{
    switch (type)
    {
    case kAlignFront:
        return -_canvasHalfSize[1];
    case kAlignFrontHash:
        return -_hashDistance;
    case kAlignDepthCenter:
        return 0.0f;
    case kAlignBackHash:
        return _hashDistance;
    case kAlignBack:
        return _canvasHalfSize[1];
    default:
        return _gridAlign[1];
    }
}

void CanvasModel::prv_CalculateGridAlignX()
{
    _gridAlign[0] = prv_WidthOrigin(_gridAlignWidthType);
}

void CanvasModel::prv_CalculateGridAlignY()
{
    // The hash types are replaced by the front edge here, so every path that recomputes the depth
    // origin keeps a custom canvas off the hashes.
    if (_fieldType == kFieldCustom && (_gridAlignDepthType == kAlignFrontHash || _gridAlignDepthType == kAlignBackHash))
    {
        wxLogWarning("Gui::prv_CalculateGridAlignY: Custom canvas cannot have depth grid alignment on a hash.");
        _gridAlignDepthType = kAlignFront;
    }
    _gridAlign[1] = prv_DepthOrigin(_gridAlignDepthType);
}

// Works backwards from an origin to the alignment types: each named type whose computed origin
// matches is preferred over the custom one, so the grid will follow later size changes.
void CanvasModel::prv_AlignGridOn(const float (&origin)[2])
{
    // The tolerance grows with the candidate's size but never drops below 0.0001: an edge at 18
    // matches within 0.0018.
    const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b)); };
    _gridAlign[0] = origin[0];
    _gridAlign[1] = origin[1];
    _gridAlignWidthType = kAlignWidthCustom;
    for (int type : {kAlignLeft, kAlignWidthCenter, kAlignRight})
        if (near(origin[0], prv_WidthOrigin(type)))
        {
            _gridAlignWidthType = type;
            break;
        }
    _gridAlignDepthType = kAlignDepthCustom;
    // The first match wins, so the order matters where two candidates coincide: with a hash
    // distance of 0, an origin of 0 on a preset field becomes kAlignFrontHash, not
    // kAlignDepthCenter.
    for (int type : {kAlignFront, kAlignFrontHash, kAlignDepthCenter, kAlignBackHash, kAlignBack})
    {
        // A custom canvas has no hashes to align to.
        const bool hash = type == kAlignFrontHash || type == kAlignBackHash;
        if (!(hash && _fieldType == kFieldCustom) && near(origin[1], prv_DepthOrigin(type)))
        {
            _gridAlignDepthType = type;
            break;
        }
    }
    // Replaces a nearly matching origin by the exact one of the type found; a custom origin stays
    // as given.
    prv_CalculateGridAlignX();
    prv_CalculateGridAlignY();
}

void CanvasModel::SetGridAlignWidthType(int type, bool rebuild)
{
    // An unchanged type returns before the rebuild, even if the caller asked for one.
    if (type == _gridAlignWidthType)
    {
        wxLogStatus("Gui::SetGridAlignWidthType: type not changing (%i).", type);
        return;
    }
    _gridAlignWidthType = type;
    prv_CalculateGridAlignX();
    if (rebuild)
        prv_Rebuild();
}

void CanvasModel::SetGridAlignDepthType(int type, bool rebuild)
{
    if (type == _gridAlignDepthType)
    {
        wxLogStatus("Gui::SetGridAlignDepthType: type not changing (%i).", type);
        return;
    }
    _gridAlignDepthType = type;
    // This may replace the type just stored, as a hash is not accepted on a custom canvas.
    prv_CalculateGridAlignY();
    if (rebuild)
        prv_Rebuild();
}

void CanvasModel::SetGridAlignWidthOffset(float feet, bool rebuild)
{
    // The limit is in feet and equals two maximal half sizes in field units, the range
    // CheckLoadedValues accepts for the origin.
    if (!IsFiniteIn(feet, -20.0f * kMaxHalfSize, 20.0f * kMaxHalfSize))
        return;
    _gridAlign[0] = feet * 0.1f;
    // Marking the alignment as custom keeps later recalculations, such as one after a size change,
    // from overwriting the offset.
    _gridAlignWidthType = kAlignWidthCustom;
    if (rebuild)
        prv_Rebuild();
}

void CanvasModel::SetGridAlignDepthOffset(float feet, bool rebuild)
{
    if (!IsFiniteIn(feet, -20.0f * kMaxHalfSize, 20.0f * kMaxHalfSize))
        return;
    _gridAlign[1] = feet * 0.1f;
    _gridAlignDepthType = kAlignDepthCustom;
    if (rebuild)
        prv_Rebuild();
}

// ---- Snapping

void CanvasModel::SetSnapType(int type)
{
    // The range test relies on kSnapFull being the lowest snap constant and kSnapNone the highest.
    if (type >= kSnapFull && type <= kSnapNone)
        _snapType = type;
}

// Rounds x and y to the nearest multiple of a minor step, or of a half or quarter of it, counted
// from the grid origin. With 7.5 feet and 4 divisions a step is 0.1875 units; from origin 0, x =
// 1.0 is 5.33 steps and snaps to 0.9375. A snapped point has z = 0, while a point returned early
// keeps its own z.
VECTOR3 CanvasModel::SnapToGrid(const VECTOR3& point) const
{
    if (!_snapToGrid || _snapType == kSnapNone)
        return point;
    const int parts = _snapType == kSnapFull ? 1 : _snapType == kSnapHalf ? 2 : _snapType == kSnapQuarter ? 4 : 0;
    if (parts == 0)
        return point;
    VECTOR3 snapped(0.0f, 0.0f, 0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        const float step =
            _minorDivisions[axis] > 0 ? _majorDistance[axis] / (static_cast<float>(_minorDivisions[axis]) * 10.0f) : 0.0f;
        const float increment = step / static_cast<float>(parts);
        float whole = 0.0f;
        float fraction = 0.0f;
        if (increment != 0.0f)
        {
            const float steps = (point[axis] - _gridAlign[axis]) / increment;
            whole = std::trunc(steps);
            fraction = steps - whole;
        }
        float value = whole * increment;
        // The truncation above goes towards zero, so the fraction carries the sign of the offset
        // and both directions need a test. A point exactly halfway stays on the line nearer the
        // origin.
        if (fraction > 0.5f)
            value += increment;
        else if (fraction < -0.5f)
            value -= increment;
        snapped[axis] = value + _gridAlign[axis];
    }
    return snapped;
}

// ---- Colours

wxColour CanvasModel::GetColour(int id) const
{
    switch (id)
    {
    case kColourYardLine:
    case kColourHash:
    case kColourMajorGrid:
    case kColourMinorGrid:
    case kColourCanvas:
    {
        const VECTOR4 screen = GetColourVector(id);
        // The cast truncates instead of rounding: 0.45 * 255 = 114.75 becomes 114. The result is
        // made opaque whatever the stored alpha.
        const auto channel = [](float v) { return static_cast<unsigned char>(static_cast<int>(v * 255.0f)); };
        return wxColour(channel(screen.r), channel(screen.g), channel(screen.b), 255);
    }
    case kColourPrint1:
        return _printColours.majorColor.GetWxColour();
    case kColourPrint2:
        return _printColours.minorColor.GetWxColour();
    case kColourPrint3:
        return _printColours.stepColor.GetWxColour();
    case kColourPrintNumbers:
        return _printColours.fieldNumbersColor.GetWxColour();
    default:
        // Unlisted ids below 410 give black; the others give a default wxColour, which is not a
        // valid colour.
        return id < 410 ? wxColour(0, 0, 0) : wxColour();
    }
}

// The ids and the members are named one level apart: the major grid id reads minorColor, the minor
// grid id stepColor, and majorColor belongs to the yard lines. SetColourVector uses the same
// mapping, and both must change together. Print ids are not handled here and give black.
VECTOR4 CanvasModel::GetColourVector(int id) const
{
    switch (id)
    {
    case kColourYardLine:
        return _canvasColours.majorColor;
    case kColourHash:
        return _canvasColours.hashColor;
    case kColourMajorGrid:
        return _canvasColours.minorColor;
    case kColourMinorGrid:
        return _canvasColours.stepColor;
    case kColourCanvas:
        return _canvasColours.canvasColor;
    default:
        return VECTOR4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

void CanvasModel::SetColour(int id, const wxColour& colour)
{
    switch (id)
    {
    case kColourYardLine:
    case kColourHash:
    case kColourMajorGrid:
    case kColourMinorGrid:
    case kColourAllLines:
    case kColourCanvas:
        // Screen colours go through SetColourVector and so trigger a rebuild, with alpha set to 1.
        // The print colours below are stored without one.
        SetColourVector(id, VECTOR4(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, 1.0f));
        break;
    case kColourPrint1:
        _printColours.majorColor.SetFromWxColour(colour);
        break;
    case kColourPrint2:
        _printColours.minorColor.SetFromWxColour(colour);
        break;
    case kColourPrint3:
        _printColours.stepColor.SetFromWxColour(colour);
        break;
    case kColourPrintNumbers:
        _printColours.fieldNumbersColor.SetFromWxColour(colour);
        break;
    default:
        break;
    }
}

void CanvasModel::SetColourVector(int id, const VECTOR4& colour)
{
    CanvasColourSet& set = _canvasColours;
    switch (id)
    {
    case kColourYardLine:
        set.majorColor = colour;
        break;
    case kColourHash:
        set.hashColor = colour;
        break;
    case kColourMajorGrid:
        set.minorColor = colour;
        break;
    case kColourMinorGrid:
        set.stepColor = colour;
        break;
    case kColourAllLines:
        // Sets the four line colours at once; the canvas surface and the field numbers keep
        // theirs.
        set.majorColor = set.hashColor = set.minorColor = set.stepColor = colour;
        break;
    case kColourCanvas:
        set.canvasColor = colour;
        break;
    default:
        break;
    }
    prv_Rebuild();
}

void CanvasModel::ResetColours()
{
    _canvasColours.canvasColor = VECTOR4(0.45f, 0.5f, 0.12f, 1.0f);
    _canvasColours.hashColor = VECTOR4(1.0f, 1.0f, 1.0f, 1.0f);
    _canvasColours.majorColor = VECTOR4(1.0f, 1.0f, 1.0f, 1.0f);
    _canvasColours.minorColor = VECTOR4(0.055f, 0.29f, 0.043f, 1.0f);
    _canvasColours.stepColor = VECTOR4(0.176f, 0.36f, 0.094f, 1.0f);
    prv_Rebuild();
}

void CanvasModel::ResetPrintColours()
{
    _printColours.majorColor = Grey(110);
    _printColours.minorColor = Grey(140);
    _printColours.stepColor = Grey(170);
    _printColours.fieldNumbersColor = Grey(140);
}

void CanvasModel::ResetPaperColours()
{
    _paperColours.canvasColor = VECTOR4(1.0f, 0.957f, 0.902f, 1.0f);
    _paperColours.majorColor = VECTOR4(0.594f, 0.614f, 0.661f, 1.0f);
    _paperColours.hashColor = VECTOR4(0.544f, 0.564f, 0.611f, 1.0f);
    _paperColours.minorColor = VECTOR4(0.65f, 0.65f, 0.792f, 1.0f);
    _paperColours.stepColor = VECTOR4(0.65f, 0.65f, 0.792f, 1.0f);
    prv_Rebuild();
}

const CanvasColourSet& CanvasModel::GetColoursForTexture(int textureCode) const
{
    return textureCode == 41 ? _paperColours : _canvasColours;
}

// ---- Floor image

void CanvasModel::SetUsingTexture(bool use)
{
    _usingTexture = use;
    // The floor image does not affect the grid lines, so only the field hook runs and the
    // iterators are left alone.
    prv_RebuildField();
}

void CanvasModel::SetTextureScale(const VECTOR2& scale)
{
    _textureScale[0] = scale.x;
    _textureScale[1] = scale.y;
}

std::pair<int, int> CanvasModel::GetCanvasImageCenter() const
{
    return {static_cast<int>(_canvasHalfSize[0] * 200.0 / 2.0),
            static_cast<int>(_canvasHalfSize[1] * 200.0 / 2.0 + _majorDistance[1] * 10.0)};
}

// Applies the setters' ranges to values that were stored without passing through them, and throws
// at the first one that fails. The model is not corrected, so the caller has to discard it.
void CanvasModel::CheckLoadedValues() const
{
    const auto refuse = [](const char* what) { throw srd::archive::Error(std::string("canvas: bad ") + what); };
    for (int i = 0; i < 2; ++i)
    {
        if (!IsFiniteIn(_canvasHalfSize[i], 0.001f, kMaxHalfSize))
            refuse("canvas size");
        if (!IsGridDistance(_majorDistance[i]))
            refuse("grid distance");
        if (_minorDivisions[i] < 0 || _minorDivisions[i] > kMaxDivisions)
            refuse("grid divisions");
        if (!IsFiniteIn(_gridAlign[i], -2.0f * kMaxHalfSize, 2.0f * kMaxHalfSize))
            refuse("grid origin");
        if (!std::isfinite(_textureScale[i]))
            refuse("texture scale");
    }
    if (!IsFiniteIn(_hashDistance, -kMaxHalfSize, kMaxHalfSize))
        refuse("hash distance");
}

// ---- Position read-out

namespace
{
// Minor steps from `distance` field units, to the nearest quarter step.
float QuarterSteps(float distance, float quarter)
{
    // A zero quarter means the axis has no divisions; returning 0 avoids the division and makes
    // the text read as "On" the line.
    if (quarter == 0.0f)
        return 0.0f;
    const float quarters = std::fabs(distance / quarter);
    const float whole = std::trunc(quarters);
    // With a quarter of 0.046875, a distance of 0.4 is 8.53 quarters: 8 / 4 = 2, and the remainder
    // above one half adds 0.25, giving 2.25 steps.
    return whole / 4.0f + (quarters - whole > 0.5f ? 0.25f : 0.0f);
}

wxString StepsText(float steps, const wxString& word)
{
    return wxString::Format("%4.2f", static_cast<double>(steps)) + " " + word + " ";
}
} // namespace

// Returns the width text and appends the depth text to depthText, which is not cleared first.
// Custom canvases use the grid iterators and their labels; the presets use yard lines, hashes and
// sidelines.
wxString CanvasModel::GetFieldPositionText(const VECTOR3& point, wxString& depthText, bool shortLabels) const
{
    if (_fieldType == kFieldCustom)
    {
        wxString widthText;
        _widthIterator->GetHumanReadable(point.x, widthText, shortLabels);
        _depthIterator->GetHumanReadable(point.y, depthText, shortLabels);
        return widthText;
    }
    const GlobalSettings* settings = GlobalSettings::GetInstance();
    const auto label = [&](int index) { return settings->GetDirectionLabel(index, shortLabels); };
    const auto quarterStep = [this](int axis) {
        return _minorDivisions[axis] > 0
                   ? _majorDistance[axis] / (static_cast<float>(_minorDivisions[axis]) * 10.0f) / 4.0f
                   : 0.0f;
    };

    // Across the yard lines, every 1.5 units (5 yards) from the 50.
    const float x = std::fabs(point.x);
    const wxString side = point.x > 0.0f   ? label(GlobalSettings::kLabelStageLeft)
                          : point.x < 0.0f ? label(GlobalSettings::kLabelStageRight)
                                           : wxString();
    // Yards are counted outwards from the centre. For x = 4.0 this is 2.67 lines, so the nearest
    // is the third, 15 yards out at 4.5 units. The spot lies inside it by 0.5 units, 2.75 steps on
    // the default grid, and the line is labelled 50 - 15 = 35.
    const float lines = x / 1.5f;
    const int whole = static_cast<int>(lines);
    bool inside = lines - static_cast<float>(whole) > 0.5f;
    int yards = 5 * (inside ? whole + 1 : whole);
    // There is no yard line beyond the goal line: a spot out there (the bull
    // pen's rows, an end zone) is so many steps outside the goal line.
    if (yards > 50)
    {
        yards = 50;
        inside = false;
    }
    const float widthSteps = QuarterSteps(x - static_cast<float>(yards) * 0.3f, quarterStep(0));
    wxString widthText = widthSteps != 0.0f
                             ? StepsText(widthSteps, label(inside ? GlobalSettings::kLabelInside
                                                                  : GlobalSettings::kLabelOutside))
                             : _("On") + " ";
    widthText << (50 - yards) << " " << side;

    // Along the depth, from the nearer hash or sideline of the half.
    const bool back = point.y >= 0.0f;
    const float y = std::fabs(point.y);
    const float half = _canvasHalfSize[1];
    // Halfway between hash and sideline decides the reference: with 2 and 8 it lies at 5, so y = 3
    // is measured from the hash and y = 6 from the sideline.
    const float mid = (half - _hashDistance) / 2.0f + _hashDistance;
    const bool nearHash = y < mid;
    const float line = nearHash ? _hashDistance : half;
    const float reference = back ? line : -line;
    // Between the line and the centre: in front of a back line, behind a front one.
    const bool between = y < line;
    // The two flags agree for a spot before a back line or beyond a front line, both nearer the
    // front than the line itself; otherwise the spot is behind it.
    const int word = between == back ? GlobalSettings::kLabelInFront : GlobalSettings::kLabelBehind;
    const int lineLabel = nearHash ? (back ? GlobalSettings::kLabelBackHash : GlobalSettings::kLabelFrontHash)
                                   : (back ? GlobalSettings::kLabelSidelineBack : GlobalSettings::kLabelSidelineFront);
    const float depthSteps = QuarterSteps(reference - point.y, quarterStep(1));
    depthText << (depthSteps != 0.0f ? StepsText(depthSteps, label(word)) : wxString("On ")) << label(lineLabel);
    return widthText;
}
