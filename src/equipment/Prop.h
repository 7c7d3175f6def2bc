#pragma once
// A single prop: a box, a model or a flat cut-out picture, with six picture
// faces, an offset and a turn relative to its carrier. Sizes are half extents
// in field units: the prop spans -x..x, -y..y and 0..2z.

#include "core/wxStringBoostSerialization.h"
#include "equipment/PropBase.h"
#include "equipment/PropTexture.h"

#include <boost/serialization/base_object.hpp>
#include <wx/string.h>

#include <array>

enum PropType
{
    kPropRectangularPrism = 0,
    kPropModel = 1,
    kPropCutout = 2
};

class Prop : public PropBase
{
public:
    static constexpr int kFaces = 6; // front, back, top, left, right, bottom

    Prop();
    Prop(const VECTOR3& size, const VECTOR3& colour);
    // Copies every value and face; the faces share their textures.
    Prop(const Prop& other);
    Prop& operator=(const Prop& other);
    ~Prop() override = default;

    void ImportJsonRapid(const rapidjson::Value& value) override;
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const override;
    int GetKind() const override { return 0; }
    float GetStandHeight(const VECTOR3& point, const VECTOR3& base, float rotation) const override;
    bool IsMulti() const override { return false; }
    bool IsStandable() const override { return _isStandable; }
    void SetStandable(bool standable) override { _isStandable = standable; }

    // The prop's own JSON object (one element of "props").
    void EmitPropObject(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;

    const VECTOR3& GetSize() const { return _size; }
    void SetSize(const VECTOR3& size) { _size = size; }
    const VECTOR3& GetColour() const { return _colour; }
    void SetColour(const VECTOR3& colour) { _colour = colour; }
    int GetType() const { return _type; }
    // For a box or a cut-out every face is emptied; stores the type. With
    // force the faces are emptied also when the type stays.
    void SetType(int type, bool force);
    wxString GetTypeName() const;
    const wxString& GetModelName() const { return _modelName; }
    void SetModelName(const wxString& name) { _modelName = name; }
    float GetAngle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }
    const VECTOR3& GetPosition() const { return _position; }
    void SetPosition(const VECTOR3& position) { _position = position; }
    PropTexture& GetFace(int index) { return _textures[index]; }
    const PropTexture& GetFace(int index) const { return _textures[index]; }

    // A model name from a file is only ever a bare name, looked up inside the
    // folder of prop models: folders and the extension are cut off.
    static wxString BareModelName(const wxString& name);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    VECTOR3 _size{0.375f, 0.025f, 0.5f};
    VECTOR3 _colour{1.0f, 1.0f, 0.0f};
    int _type = kPropRectangularPrism;
    wxString _modelName = "Marimba";
    std::array<PropTexture, kFaces> _textures;
    bool _isStandable = true;
    float _angle = 0.0f;
    VECTOR3 _position;
};

STRIDERA_ARCHIVE_CLASS(Prop, 4)
STRIDERA_EXPORT_KEY(Prop)
