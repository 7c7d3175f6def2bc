#pragma once
// One face of a prop: the picture shown on it, how far the picture reaches
// across the face, and whether it is shown. The OpenGL texture made from the
// picture is held by a counted handle, so copies of a prop share it and it
// is deleted only when the last face holding it lets go. The texture itself
// is made at its first bind, inside a paint (TextureSlot).

#include "core/ArchiveSupport.h"
#include "core/TexturePixels.h"
#include "core/Vector.h"
#include "core/wxStringBoostSerialization.h"

#include <rapidjson/document.h>
#include <wx/image.h>
#include <wx/string.h>

#include <memory>

class TextureSlot;

class PropTexture
{
public:
    PropTexture() = default;

    const wxString& GetPath() const { return _path; }
    void SetPath(const wxString& path) { _path = path; }
    const wxImage& GetImage() const { return _image; }
    void SetImage(const wxImage& image) { _image = image; }
    const VECTOR2& GetScale() const { return _scale; }
    void SetScale(const VECTOR2& scale) { _scale = scale; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // The OpenGL texture name, made at the first call with a context
    // current; 0 for none.
    unsigned int GetTextureId() const;
    bool HasTexture() const { return static_cast<bool>(_texture); }
    // Takes over a texture name made from the image; it is deleted when no
    // face holds it any longer.
    void SetTextureId(unsigned int name);
    // Holds a new texture of the pixels, letting go of the one it held.
    void SetTexturePixels(TexturePixels pixels);

    // Empties the face: no path, no picture, scale (1, 1), not shown, and
    // this face's hold on its texture released.
    void Reset();

    // Reads "path" (a string) and "enabled" (a bool); absent members leave
    // the face as it is.
    void ImportJsonRapid(const rapidjson::Value& value);
    // "path" when there is one, "enabled": true when shown.
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        const unsigned int unused = 0;
        ar << boost::serialization::make_nvp("path", _path);
        ar << boost::serialization::make_nvp("scale", _scale);
        ar << boost::serialization::make_nvp("enabled", _enabled);
        ar << boost::serialization::make_nvp("texture", unused);
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        srd::archive::CheckVersion<PropTexture>(version, "PropTexture");
        unsigned int unused = 0;
        ar >> boost::serialization::make_nvp("path", _path);
        ar >> boost::serialization::make_nvp("scale", _scale);
        ar >> boost::serialization::make_nvp("enabled", _enabled);
        ar >> boost::serialization::make_nvp("texture", unused);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    wxString _path;
    wxImage _image;
    VECTOR2 _scale{1.0f, 1.0f};
    bool _enabled = false;
    std::shared_ptr<TextureSlot> _texture;
};

STRIDERA_ARCHIVE_CLASS(PropTexture, 0)
