// The field scene's canvas block of the production package.
#include "view/Gui.h"

#include "core/StoredPath.h"
#include "sets/ProductionSegment.h"

#include <wx/log.h>

#include <algorithm>

namespace
{
// Indexed by axis, 0 for width and 1 for depth, like the grid arrays.
const char* const kDivisionKeys[2] = {"widthDivision", "depthDivision"};
constexpr float kDefaultMajorDistance = 5.0f;
constexpr int kDefaultDivisions = 4;
// More lines than this between two major lines cannot be drawn anyway.
constexpr int kMaxDivisions = 1000;

// Each member falls back to its default on its own, so one bad value does not spoil the other. The
// division must be an object, which the caller checks before FindMember is used on it.
void ReadDivision(const rapidjson::Value& division, float& majorDistance, int& divisions)
{
    majorDistance = kDefaultMajorDistance;
    divisions = kDefaultDivisions;
    auto member = division.FindMember("majorDistance");
    if (member != division.MemberEnd() && member->value.IsNumber())
    {
        const double value = member->value.GetDouble();
        // Zero, negative and huge distances keep the default, and so does NaN, which fails both
        // comparisons.
        if (value > 0.0 && value < 1.0e6)
            majorDistance = static_cast<float>(value);
    }
    member = division.FindMember("minorDivisions");
    // A fraction such as 2.5 is no integer and leaves 4; -3 becomes 0 and 5000 becomes 1000.
    if (member != division.MemberEnd() && member->value.IsInt())
        divisions = std::clamp(member->value.GetInt(), 0, kMaxDivisions);
}
} // namespace

void Gui::EmitCanvasJsonRapid(rapidjson::Value& object, const wxString& packagePath,
                              rapidjson::MemoryPoolAllocator<>& allocator) const
{
    object.SetObject();
    // With no package to be relative to, the texture is left out and only the grid is written.
    // Empty and "NONE" are markers rather than paths and are stored unchanged.
    if (!packagePath.empty())
    {
        const wxString path = _texturePath.empty() || _texturePath == "NONE"
                                  ? _texturePath
                                  : MakeRelativePath(_texturePath, packagePath);
        const std::string text = path.utf8_string();
        // The allocator makes the value copy the text, whose local string ends with this block.
        object.AddMember("texturePath", rapidjson::Value(text.c_str(), allocator), allocator);
    }
    rapidjson::Value grid(rapidjson::kObjectType);
    for (int axis = 0; axis < 2; ++axis)
    {
        rapidjson::Value division(rapidjson::kObjectType);
        division.AddMember("majorDistance", static_cast<double>(_gridMajorDistance[axis]), allocator);
        division.AddMember("minorDivisions", _gridDivisions[axis], allocator);
        // The key is referenced, not copied, which suits literals that live as long as the
        // program.
        grid.AddMember(rapidjson::StringRef(kDivisionKeys[axis]), division, allocator);
    }
    object.AddMember("grid", grid, allocator);
}

// Anything but an object changes nothing. A missing grid resets both axes to the defaults, while a
// grid lacking one axis keeps the present spacing.
void Gui::ImportCanvasJsonRapid(const rapidjson::Value& object, const wxString& packagePath)
{
    if (!object.IsObject())
        return;
    const auto grid = object.FindMember("grid");
    if (grid == object.MemberEnd() || !grid->value.IsObject())
    {
        for (int axis = 0; axis < 2; ++axis)
            SetGridSpacing(axis, kDefaultMajorDistance, kDefaultDivisions);
    }
    else
    {
        const auto width = grid->value.FindMember(kDivisionKeys[0]);
        const auto depth = grid->value.FindMember(kDivisionKeys[1]);
        // Both axes or neither: half a grid is not a grid.
        if (width != grid->value.MemberEnd() && width->value.IsObject() && depth != grid->value.MemberEnd() &&
            depth->value.IsObject())
        {
            const rapidjson::Value* divisions[2] = {&width->value, &depth->value};
            for (int axis = 0; axis < 2; ++axis)
            {
                float majorDistance = kDefaultMajorDistance;
                int count = kDefaultDivisions;
                ReadDivision(*divisions[axis], majorDistance, count);
                SetGridSpacing(axis, majorDistance, count);
            }
        }
    }
    const auto texture = object.FindMember("texturePath");
    // Without a package path or a texture string the current texture stays.
    if (!packagePath.empty() && texture != object.MemberEnd() && texture->value.IsString())
    {
        const wxString stored = wxString::FromUTF8(texture->value.GetString(), texture->value.GetStringLength());
        wxString resolved;
        if (stored.empty() || stored == "NONE")
            _texturePath = stored;
        else if (ProductionSegment::ResolveConfinedPath(stored, packagePath, true, resolved))
            _texturePath = resolved;
        else
        {
            wxLogWarning("Gui::ImportCanvasJsonRapid texture '%s' is not beside the package; not loaded", stored);
            // A refused path clears the texture instead of keeping the previous one.
            _texturePath.clear();
        }
    }
}
