/*
 * Keeps a face's picture state and its hold on a shared GL texture: a setter swaps in a new slot
 * instead of altering the one held, so copies of the face keep what they had. The JSON form
 * carries only the path and the shown flag, so the picture, scale and texture are not restored
 * from it.
 */
#include "equipment/PropTexture.h"

#include "core/TextureSlot.h"

#include <wx/log.h>

#include <utility>

namespace
{
// Textures made for prop faces are numbered 10 in the debug log.
constexpr int kPropTextureOrigin = 10;
} // namespace

unsigned int PropTexture::GetTextureId() const
{
    return _texture ? _texture->GetName() : 0u;
}

void PropTexture::SetTextureId(unsigned int name)
{
    // Name 0 is no texture in OpenGL, so it drops the hold instead of being adopted.
    if (name == 0)
    {
        _texture.reset();
        return;
    }
    auto slot = std::make_shared<TextureSlot>();
    slot->Adopt(name);
    _texture = std::move(slot);
}

void PropTexture::SetTexturePixels(TexturePixels pixels)
{
    _texture = std::make_shared<TextureSlot>(std::move(pixels), kPropTextureOrigin);
}

void PropTexture::Reset()
{
    // The texture's name once made (0 before its first bind).
    const unsigned name = _texture ? _texture->GetMadeName() : 0u;
    // Logged while the path is still there, as it is cleared below.
    wxLogDebug("glDeleteTextures%d %u, filename: %s", kPropTextureOrigin, name, _path);
    wxLogDebug("%s", _path);
    _path.clear();
    _image = wxImage();
    _scale = VECTOR2(1.0f, 1.0f);
    _enabled = false;
    _texture.reset();
}

void PropTexture::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!value.IsObject())
        return;
    auto path = value.FindMember("path");
    if (path != value.MemberEnd() && path->value.IsString())
        _path = wxString::FromUTF8(path->value.GetString(), path->value.GetStringLength());
    auto enabled = value.FindMember("enabled");
    if (enabled != value.MemberEnd() && enabled->value.IsBool())
        _enabled = enabled->value.GetBool();
}

void PropTexture::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    if (!object.IsObject())
        object.SetObject();
    if (!_path.empty())
    {
        // The allocator argument makes the value copy the bytes, which is needed because this
        // buffer ends with the block.
        const wxScopedCharBuffer utf8 = _path.utf8_str();
        object.AddMember("path", rapidjson::Value(utf8.data(), static_cast<rapidjson::SizeType>(utf8.length()), allocator),
                         allocator);
    }
    if (_enabled)
        object.AddMember("enabled", true, allocator);
}
