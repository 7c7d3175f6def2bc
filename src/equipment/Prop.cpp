#include "equipment/Prop.h"

#include "core/Archives.h"

#include <wx/filename.h>

#include <cmath>

STRIDERA_EXPORT_IMPLEMENT(Prop)

namespace
{
const char* const kFaceNames[Prop::kFaces] = {"front", "back", "top", "left", "right", "bottom"};

VECTOR2 Turned(float x, float y, float degrees)
{
    const double a = degrees * 0.01745329251994329577;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return VECTOR2(static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c));
}
} // namespace

Prop::Prop() = default;

Prop::Prop(const VECTOR3& size, const VECTOR3& colour) : _size(size), _colour(colour)
{
}

Prop::Prop(const Prop& other)
    : PropBase(other), _size(other._size), _colour(other._colour), _type(other._type), _modelName(other._modelName),
      _textures(other._textures), _isStandable(other._isStandable), _angle(other._angle), _position(other._position)
{
}

Prop& Prop::operator=(const Prop& other)
{
    // The faces are copied with their shared textures and kept: the undo of a
    // prop change restores the previous prop through this assignment.
    if (&other == this)
        return *this;
    _textures = other._textures;
    _size = other._size;
    _colour = other._colour;
    _type = other._type;
    _modelName = other._modelName;
    _isStandable = other._isStandable;
    _angle = other._angle;
    _position = other._position;
    return *this;
}

void Prop::SetType(int type, bool force)
{
    if (type == _type && !force)
        return;
    _type = type;
    if (type != kPropModel)
        for (PropTexture& face : _textures)
            face.Reset();
}

wxString Prop::GetTypeName() const
{
    switch (_type)
    {
    case kPropRectangularPrism:
        return "rectangularPrism";
    case kPropModel:
        return "model";
    default:
        return "cutout";
    }
}

wxString Prop::BareModelName(const wxString& name)
{
    wxString normalized = name;
    normalized.Replace("\\", "/");
    if (!normalized.Contains("/"))
        return normalized == ".." || normalized == "." ? wxString() : normalized;
    const wxString bare = wxFileName(normalized, wxPATH_UNIX).GetName();
    return bare == "." || bare == ".." ? wxString() : bare;
}

float Prop::GetStandHeight(const VECTOR3& point, const VECTOR3& base, float rotation) const
{
    if (!_isStandable)
        return 0.0f;
    const VECTOR2 offset = Turned(_position.x, _position.y, rotation);
    const VECTOR2 d = Turned(point.x - (base.x + offset.x), point.y - (base.y + offset.y), -(rotation + _angle));
    if (-_size.x < d.x && d.x < _size.x && -_size.y < d.y && d.y < _size.y)
        return 2.0f * _size.z;
    return 0.0f;
}

// ---------------------------------------------------------------- JSON

void Prop::EmitPropObject(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    object.SetObject();
    rapidjson::Value size;
    (_size * 20.0f).EmitJsonRapid(size, allocator, true);
    object.AddMember("size", size, allocator);
    rapidjson::Value colour;
    _colour.EmitJsonRapid(colour, allocator, true);
    object.AddMember("color", colour, allocator);
    const wxString typeName = GetTypeName();
    const wxScopedCharBuffer type = typeName.utf8_str();
    object.AddMember("type", rapidjson::Value(type.data(), allocator), allocator);
    if (_type == kPropModel)
    {
        const wxScopedCharBuffer model = _modelName.utf8_str();
        object.AddMember("modelName", rapidjson::Value(model.data(), allocator), allocator);
    }
    else
    {
        rapidjson::Value images(rapidjson::kObjectType);
        for (int i = 0; i < kFaces; ++i)
        {
            rapidjson::Value face(rapidjson::kObjectType);
            _textures[i].EmitJsonRapid(face, allocator);
            images.AddMember(rapidjson::StringRef(kFaceNames[i]), face, allocator);
        }
        object.AddMember("images", images, allocator);
    }
    object.AddMember("isStandable", _isStandable, allocator);
    object.AddMember("angle", static_cast<double>(_angle), allocator);
    rapidjson::Value position;
    (_position * 10.0f).EmitJsonRapid(position, allocator, false);
    object.AddMember("position", position, allocator);
}

void Prop::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    rapidjson::Value props(rapidjson::kArrayType);
    rapidjson::Value own;
    EmitPropObject(own, allocator);
    props.PushBack(own, allocator);
    object.AddMember("props", props, allocator);
}

void Prop::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!value.IsObject())
        return;
    auto it = value.FindMember("size");
    if (it != value.MemberEnd() && it->value.IsArray())
    {
        VECTOR3 size;
        size.ImportJsonRapid(it->value);
        _size = size / 20.0f;
    }
    else
        _size = VECTOR3();

    wxString typeText;
    it = value.FindMember("type");
    if (it != value.MemberEnd() && it->value.IsString())
        typeText = wxString::FromUTF8(it->value.GetString(), it->value.GetStringLength());
    const int type = typeText == "rectangularPrism" ? kPropRectangularPrism
                     : typeText == "model"          ? kPropModel
                                                    : kPropCutout;

    if (type != kPropModel)
    {
        _type = type;
        it = value.FindMember("images");
        if (it != value.MemberEnd() && it->value.IsObject())
            for (int i = 0; i < kFaces; ++i)
            {
                auto face = it->value.FindMember(kFaceNames[i]);
                if (face != it->value.MemberEnd() && face->value.IsObject())
                    _textures[i].ImportJsonRapid(face->value);
            }
    }
    else
    {
        it = value.FindMember("modelName");
        if (it != value.MemberEnd() && it->value.IsString())
            _modelName = BareModelName(wxString::FromUTF8(it->value.GetString(), it->value.GetStringLength()));
    }
    SetType(type, false);

    it = value.FindMember("color");
    if (it != value.MemberEnd() && it->value.IsArray())
        _colour.ImportJsonRapid(it->value);
    it = value.FindMember("isStandable");
    if (it != value.MemberEnd() && it->value.IsBool())
        SetStandable(it->value.GetBool());
    it = value.FindMember("angle");
    if (it != value.MemberEnd() && it->value.IsNumber())
    {
        if (it->value.IsDouble())
            _angle = static_cast<float>(it->value.GetDouble());
        else if (it->value.IsInt())
            _angle = static_cast<float>(it->value.GetInt());
    }
    it = value.FindMember("position");
    if (it != value.MemberEnd() && it->value.IsArray())
    {
        VECTOR3 position;
        position.ImportJsonRapid(it->value);
        _position = position / 10.0f;
    }
}

// ---------------------------------------------------------------- archive

template <class Archive>
void Prop::save(Archive& ar, unsigned int) const
{
    const float angle = srd::archive::Finite(_angle, "Prop angle");
    ar << boost::serialization::make_nvp("size", _size);
    ar << boost::serialization::make_nvp("colour", _colour);
    ar << boost::serialization::make_nvp("type", _type);
    ar << boost::serialization::make_nvp("modelName", _modelName);
    for (const PropTexture& face : _textures)
        ar << boost::serialization::make_nvp("face", face);
    ar << boost::serialization::make_nvp("isStandable", _isStandable);
    ar << boost::serialization::make_nvp("angle", angle);
    ar << boost::serialization::make_nvp("position", _position);
    ar << boost::serialization::make_nvp("PropBase", boost::serialization::base_object<PropBase>(*this));
}

template <class Archive>
void Prop::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<Prop>(version, "Prop");
    // Old archives kept three faces, read before the type; they survive the
    // type being applied below.
    std::array<PropTexture, 3> oldFaces;
    if (version < 2)
    {
        for (PropTexture& face : oldFaces)
        {
            VECTOR2 scale;
            ar >> boost::serialization::make_nvp("scale", scale);
            face.SetScale(scale);
        }
        for (PropTexture& face : oldFaces)
        {
            bool enabled = false;
            ar >> boost::serialization::make_nvp("enabled", enabled);
            face.SetEnabled(enabled);
        }
    }
    ar >> boost::serialization::make_nvp("size", _size);
    ar >> boost::serialization::make_nvp("colour", _colour);
    if (version < 2)
        for (PropTexture& face : oldFaces)
        {
            std::string path;
            ar >> boost::serialization::make_nvp("path", path);
            face.SetPath(srd::archive::BytesToText(path));
        }

    int type = kPropRectangularPrism;
    if (version >= 1)
    {
        if (version < 3)
        {
            bool isModel = false;
            ar >> boost::serialization::make_nvp("type", isModel);
            type = isModel ? kPropModel : kPropRectangularPrism;
        }
        else
            ar >> boost::serialization::make_nvp("type", type);
        wxString model;
        ar >> boost::serialization::make_nvp("modelName", model);
        _modelName = BareModelName(model);
    }
    else
        _size.x /= 2.0f;
    if (type < kPropRectangularPrism || type > kPropCutout)
        throw srd::archive::Error("Prop: unknown prop type");
    SetType(type, true);

    if (version < 2)
        for (int i = 0; i < 3; ++i)
            _textures[i] = oldFaces[i];
    else
    {
        const int faces = version >= 4 ? kFaces : kFaces - 1;
        for (int i = 0; i < faces; ++i)
            ar >> boost::serialization::make_nvp("face", _textures[i]);
    }

    if (version < 4)
    {
        _isStandable = false;
        _angle = 0.0f;
        _position = VECTOR3();
        return;
    }
    ar >> boost::serialization::make_nvp("isStandable", _isStandable);
    ar >> boost::serialization::make_nvp("angle", _angle);
    ar >> boost::serialization::make_nvp("position", _position);
    ar >> boost::serialization::make_nvp("PropBase", boost::serialization::base_object<PropBase>(*this));
}

template void Prop::save(srd::archive::OutputArchive&, unsigned int) const;
template void Prop::load(srd::archive::InputArchive&, unsigned int);
