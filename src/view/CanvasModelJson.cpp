// The "canvas" block of a production package.
#include "view/CanvasModel.h"

#include "core/ImportNotes.h"
#include "core/JsonNumber.h"
#include "core/StoredPath.h"

#include <wx/intl.h>

#include <cmath>

namespace
{
const char* const kDivisionKeys[2] = {"widthDivision", "depthDivision"};
constexpr float kDefaultMajorDistance = 5.0f;
constexpr int kDefaultDivisions = 4;
// Field units; a canvas must be wider and deeper than this.
constexpr double kMinHalfSize = 0.001;
const char* const kSizeNotes[2] = {
    wxTRANSLATE("the canvas's width %s is not more than %g and at most %g feet; it stays %g feet"),
    wxTRANSLATE("the canvas's depth %s is not more than %g and at most %g feet; it stays %g feet")};

const rapidjson::Value* Member(const rapidjson::Value& object, const char* key)
{
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

double Number(const rapidjson::Value& value)
{
    return value.IsDouble() ? value.GetDouble() : static_cast<double>(value.GetInt64());
}

} // namespace

void CanvasModel::EmitCanvasJsonRapid(rapidjson::Value& object, const wxString& productionPath,
                                      rapidjson::MemoryPoolAllocator<>& allocator) const
{
    object.SetObject();
    rapidjson::Value size(rapidjson::kArrayType);
    size.PushBack(static_cast<double>(GetCanvasWidth()), allocator);
    size.PushBack(static_cast<double>(GetCanvasDepth()), allocator);
    // Width and depth only: the canvas has no height, and a reader takes
    // the first two of however many it finds.
    object.AddMember("size", size, allocator);
    object.AddMember("type", rapidjson::Value(GetFieldTypeName().utf8_string().c_str(), allocator), allocator);
    if (!productionPath.empty())
    {
        const wxString path = _texturePath.empty() || _texturePath == "NONE"
                                  ? _texturePath
                                  : MakeRelativePath(_texturePath, productionPath);
        object.AddMember("texturePath", rapidjson::Value(path.utf8_string().c_str(), allocator), allocator);
    }
    rapidjson::Value grid(rapidjson::kObjectType);
    rapidjson::Value numbering[2];
    if (IsCustom())
        _gridNumbering.EmitJsonRapid(numbering[1], numbering[0], allocator);
    for (int axis = 0; axis < 2; ++axis)
    {
        rapidjson::Value division(rapidjson::kObjectType);
        division.AddMember("majorDistance", static_cast<double>(_majorDistance[axis]), allocator);
        division.AddMember("minorDivisions", _minorDivisions[axis], allocator);
        division.AddMember("alignment", static_cast<double>(_gridAlign[axis] * 10.0f), allocator);
        if (IsCustom())
            division.AddMember("numbering", numbering[axis], allocator);
        grid.AddMember(rapidjson::StringRef(kDivisionKeys[axis]), division, allocator);
    }
    object.AddMember("grid", grid, allocator);
    object.AddMember("isUsingTexture", _usingTexture, allocator);
    const std::pair<const char*, const CanvasColourSet*> sets[3] = {
        {"canvasColors", &_canvasColours}, {"paperColors", &_paperColours}, {"printColors", &_printColours}};
    for (const auto& set : sets)
    {
        rapidjson::Value colours(rapidjson::kObjectType);
        set.second->EmitJsonRapid(colours, allocator);
        object.AddMember(rapidjson::StringRef(set.first), colours, allocator);
    }
}

void CanvasModel::ImportCanvasJsonRapid(const rapidjson::Value& object, const wxString& productionPath)
{
    if (!object.IsObject())
        return;
    const rapidjson::Value* typeName = Member(object, "type");
    const int type = typeName && typeName->IsString()
                         ? FieldTypeFromName(wxString::FromUTF8(typeName->GetString(), typeName->GetStringLength()))
                         : kFieldCustom;

    const rapidjson::Value* size = Member(object, "size");
    if (size && size->IsArray() && size->Size() >= 2)
        for (rapidjson::SizeType i = 0; i < 2; ++i)
        {
            if (!(*size)[i].IsNumber())
                continue;
            const double half = Number((*size)[i]) / 20.0;
            if (std::isfinite(half) && half > kMinHalfSize && half <= kMaxHalfSize)
                _canvasHalfSize[i] = static_cast<float>(half);
            // A football field takes its own size whatever the block says;
            // a custom canvas keeps the size it had, which the note tells.
            else if (type == kFieldCustom)
                ImportNotes::Add(wxString::Format(wxGetTranslation(kSizeNotes[i]), srd::json::Written((*size)[i]),
                                                  20.0 * kMinHalfSize, 20.0 * kMaxHalfSize,
                                                  20.0 * _canvasHalfSize[i]));
        }

    const rapidjson::Value* grid = Member(object, "grid");
    if (!grid || !grid->IsObject())
    {
        _majorDistance[0] = _majorDistance[1] = kDefaultMajorDistance;
        _minorDivisions[0] = _minorDivisions[1] = kDefaultDivisions;
        _gridAlign[0] = _gridAlign[1] = 0.0f;
    }
    else
        prv_ApplyImportedGrid(*grid, type);
    // The package gives where the grid lies, not how it is aligned: on every
    // field type the grid stays where it was saved, aligned to the line that
    // gives that origin, instead of moving to the alignment the scene had
    // before.
    const float origin[2] = {_gridAlign[0], _gridAlign[1]};

    const rapidjson::Value* texture = Member(object, "texturePath");
    if (!productionPath.empty() && texture && texture->IsString())
    {
        // An empty path or "NONE" names no image and leaves the path as it
        // is. The image is shown only when it reads as a picture; a path
        // that leads to none is kept as written.
        const wxString stored = wxString::FromUTF8(texture->GetString(), texture->GetStringLength());
        const wxString resolved = MakeAbsolutePath(stored, productionPath);
        if (!stored.empty() && stored != "NONE" && (!_hooks.loadFloorTexture || !_hooks.loadFloorTexture(resolved)))
            _texturePath = resolved;
    }
    const rapidjson::Value* using_ = Member(object, "isUsingTexture");
    if (using_ && using_->IsBool())
        _usingTexture = using_->GetBool();
    const std::pair<const char*, CanvasColourSet*> sets[3] = {
        {"canvasColors", &_canvasColours}, {"paperColors", &_paperColours}, {"printColors", &_printColours}};
    for (const auto& set : sets)
        if (const rapidjson::Value* colours = Member(object, set.first); colours && colours->IsObject())
            set.second->ImportJsonRapid(*colours);

    SetFieldType(type, false);
    prv_AlignGridOn(origin);
    prv_Rebuild();
}

// Both divisions or nothing: half a grid is not a grid.
void CanvasModel::prv_ApplyImportedGrid(const rapidjson::Value& grid, int type)
{
    const rapidjson::Value* divisions[2] = {Member(grid, kDivisionKeys[0]), Member(grid, kDivisionKeys[1])};
    if (!divisions[0] || !divisions[1] || !divisions[0]->IsObject() || !divisions[1]->IsObject())
        return;
    for (int axis = 0; axis < 2; ++axis)
    {
        const rapidjson::Value& division = *divisions[axis];
        const rapidjson::Value* major = Member(division, "majorDistance");
        if (!major)
            _majorDistance[axis] = kDefaultMajorDistance;
        else if (major->IsNumber())
        {
            const double feet = Number(*major);
            const bool usable = std::fabs(feet) <= kMaxMajorDistance && IsGridDistance(static_cast<float>(feet));
            if (!usable)
                ImportNotes::Add(wxString::Format(_("the grid's distance between major lines %s is not more than 0 "
                                                    "and at most %g feet; it is %g feet"),
                                                  srd::json::Written(*major), kMaxMajorDistance,
                                                  kDefaultMajorDistance));
            _majorDistance[axis] = usable ? static_cast<float>(feet) : kDefaultMajorDistance;
        }
        // A count written as a decimal (6.0) is that count: taking the
        // default for it would change the grid the file describes.
        const rapidjson::Value* minor = Member(division, "minorDivisions");
        _minorDivisions[axis] = kDefaultDivisions;
        if (minor && !srd::json::WholeNumberIn(*minor, 0, kMaxDivisions, _minorDivisions[axis]))
            ImportNotes::Add(wxString::Format(_("the grid's minor divisions %s are not a whole number from 0 to "
                                                "%d; there are %d"),
                                              srd::json::Written(*minor), kMaxDivisions, kDefaultDivisions));
        const rapidjson::Value* alignment = Member(division, "alignment");
        double offset = alignment && alignment->IsNumber() ? Number(*alignment) / 10.0 : 0.0;
        if (!std::isfinite(offset) || std::fabs(offset) > 2.0 * kMaxHalfSize)
            offset = 0.0;
        _gridAlign[axis] = static_cast<float>(offset);
    }
    const rapidjson::Value* depthNumbering = Member(*divisions[1], "numbering");
    const rapidjson::Value* widthNumbering = Member(*divisions[0], "numbering");
    if (type == kFieldCustom && depthNumbering && widthNumbering)
        _gridNumbering.ImportJsonRapid(*depthNumbering, *widthNumbering);
}
