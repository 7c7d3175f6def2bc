#pragma once
// A single prop: a box, a model or a flat cut-out picture, with six picture
// faces, an offset and a turn relative to its carrier. Sizes are half extents
// in field units: the prop spans -x..x, -y..y and 0..2z. A model prop draws
// the Cal3D model named by its model name (a bare name is a pit model of
// data/Pit; a name with a folder is a configuration path, as the venues use);
// without a model it draws as its box. Props of one model share its core
// model.

#include "core/wxStringBoostSerialization.h"
#include "equipment/PropBase.h"
#include "equipment/PropTexture.h"

#include <boost/serialization/base_object.hpp>
#include <wx/string.h>

#include <array>
#include <memory>

class CalCoreModel;
class PropModel;
class wxColour;
class wxImage;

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
    // Copies every value and face; the faces share their textures and a
    // model prop shares the loaded model.
    Prop(const Prop& other);
    Prop& operator=(const Prop& other);
    ~Prop() override;

    void ImportJsonRapid(const rapidjson::Value& value) override;
    void Draw2D(wxDC& dc, bool noHighlight, bool selected, float facing, const wxPoint& origin) const override;
    void Draw3D(unsigned int renderMode, bool selected, const VECTOR3& highlight, float lineWidth) override;
    // The twelve edges of the box: black for a box, nothing for other types,
    // the colour and width when selected.
    void DrawEdges(bool selected, const VECTOR3& colour, float lineWidth) const;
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
    // Stores the type: a box or a cut-out has every face emptied, a model
    // prop loads its model. With force this happens also when the type stays.
    void SetType(int type, bool force);

    // Loads the model of the name (see above); false, with no model, when
    // the file is missing or does not load.
    bool LoadModel(const wxString& name);
    void UnloadModel();
    bool HasModel() const { return static_cast<bool>(_model); }
    // The loaded model's core model; null without one.
    CalCoreModel* GetCoreModel() const;
    // Every material of the loaded model becomes white with the alpha
    // (0..1), for this prop and its copies alone: a model shared with other
    // props is read again for it first. Nothing without a model.
    void SetModelTransparency(float alpha);

    // Loads the picture of the path into the face (0-5), looking at the path,
    // then in the Props folder, then asking the user (PropTextureLookup).
    // With mirror, a cut-out's front picture also goes mirrored onto its
    // back. Does not change whether the face is shown.
    bool LoadTexture(const wxString& path, int slot, bool mirror);
    // Puts the image on the face as it is, with no path.
    void SetTexture(const wxImage& image, int slot);
    // Makes the face's texture from its image: with alpha for a cut-out whose
    // image has it, opaque otherwise.
    void GenerateGLTexture(int slot);
    void ResetTextures();
    // Loads every face again from its path. A face whose picture cannot be
    // had shows none but keeps its path and flag; a cut-out keeps the
    // mirrored front on a back without a path.
    void ReloadTextures();
    // The colour as the page draws it.
    wxColour GetPageColour() const;
    wxString GetTypeName() const;
    const wxString& GetModelName() const { return _modelName; }
    void SetModelName(const wxString& name) { _modelName = name; }
    float GetAngle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }
    const VECTOR3& GetPosition() const { return _position; }
    void SetPosition(const VECTOR3& position) { _position = position; }
    // Whether the face (0-5) shows its picture (while the prop textures option is on).
    void SetTextureEnabled(int slot, bool enabled)
    {
        if (slot >= 0 && slot < kFaces)
            _textures[slot].SetEnabled(enabled);
    }
    bool IsTextureEnabled(int slot) const { return slot >= 0 && slot < kFaces && _textures[slot].IsEnabled(); }
    PropTexture& GetFace(int index) { return _textures[index]; }
    const PropTexture& GetFace(int index) const { return _textures[index]; }

    // A model name as a file holds it, with native separators.
    static wxString NativeModelName(const wxString& name);
    // A model name as an archive holds it: a name with a folder is cut to its
    // bare name, without folder and extension, unless it names a model file
    // that loads here.
    static wxString ArchivedModelName(const wxString& name);
    // The configuration file of a model name: a bare name is a pit model of
    // data/Pit; a name with a folder is used as given, but only inside the
    // program's data folder or the user's content folder (another is
    // refused, logged). Empty when there is no such file.
    static wxString ModelConfiguration(const wxString& name);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    // The model of the name on a core model shared with the other props of
    // that model, or on one of the prop's own.
    bool prv_LoadModel(const wxString& name, bool ownCore);
    static bool prv_LoadImage(const wxString& path, wxImage& image);
    void prv_DrawFace(int slot) const;

    VECTOR3 _size{0.375f, 0.025f, 0.5f};
    VECTOR3 _colour{1.0f, 1.0f, 0.0f};
    int _type = kPropRectangularPrism;
    wxString _modelName = "Marimba";
    std::array<PropTexture, kFaces> _textures;
    bool _isStandable = true;
    float _angle = 0.0f;
    VECTOR3 _position;
    // Shared with copies; released with the last of them.
    std::shared_ptr<PropModel> _model;
};

STRIDERA_ARCHIVE_CLASS(Prop, 4)
STRIDERA_EXPORT_KEY(Prop)
