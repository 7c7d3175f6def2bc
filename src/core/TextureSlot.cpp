/*
 * Makes a GL texture from the held pixels on first request and deletes it on release, both through
 * the installed uploader; the name 0 means no texture, so a failed upload is tried again at the
 * next request.
 */
#include "core/TextureSlot.h"

#include "core/SeamSlot.h"
#include "core/TextureUploader.h"

#include <wx/log.h>

#include <utility>

TextureSlot::TextureSlot(TexturePixels pixels, int origin) : _pixels(std::move(pixels)), _origin(origin) {}

TextureSlot::~TextureSlot()
{
    Release();
}

unsigned TextureSlot::GetName()
{
    if (_name == 0 && HasPixels())
    {
        _name = SeamSlot<TextureUploader>::Get().Upload(_pixels);
        if (_name != 0 && _origin == kUnnumbered)
            wxLogDebug("glGenTextures %u", _name);
        else if (_name != 0)
            wxLogDebug("glGenTextures%d %u", _origin, _name);
        if (_name != 0 && !_madeLine.empty())
            wxLogGeneric(_madeLevel, _madeLine, _name);
    }
    return _name;
}

void TextureSlot::TellDeleted(int number) const
{
    if (_name != 0)
        wxLogDebug("glDeleteTextures%d %u", number, _name);
}

void TextureSlot::Release()
{
    if (_name != 0)
        SeamSlot<TextureUploader>::Get().Delete(_name);
    // With the name back at 0 a second release deletes nothing, so the destructor may follow an
    // explicit call.
    _name = 0;
    _pixels = TexturePixels();
}
