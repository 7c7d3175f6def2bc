#include "equipment/PropTexture.h"

#include <GL/gl.h>
#include <wx/log.h>

void PropTexture::SetTextureId(unsigned int name)
{
    if (name == 0)
    {
        _texture.reset();
        return;
    }
    _texture = std::shared_ptr<const unsigned int>(new unsigned int(name),
                                                   [](const unsigned int* held)
                                                   {
                                                       const GLuint texture = *held;
                                                       glDeleteTextures(1, &texture);
                                                       delete held;
                                                   });
}

void PropTexture::Reset()
{
    wxLogDebug("PropTexture::Reset: deleting texture %u (%s)", GetTextureId(), _path);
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
        const wxScopedCharBuffer utf8 = _path.utf8_str();
        object.AddMember("path", rapidjson::Value(utf8.data(), static_cast<rapidjson::SizeType>(utf8.length()), allocator),
                         allocator);
    }
    if (_enabled)
        object.AddMember("enabled", true, allocator);
}
