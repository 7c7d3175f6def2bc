#pragma once
// A texture of a material map, an editor or a prop: the decoded pixels and
// the GL texture made of them the first time the slot is bound, inside a
// paint with the field view's context current, through the TextureUploader
// seam. A slot without pixels binds the texture name 0, which draws that
// unit untextured. The slot deletes its texture when it goes.

#include "core/TexturePixels.h"

#include <wx/log.h>
#include <wx/string.h>

class TextureSlot
{
public:
    // An empty slot.
    TextureSlot() = default;
    // The origin of a slot whose debug line names the texture alone.
    static constexpr int kUnnumbered = -1;

    // A slot of the pixels; the origin numbers the loader that made them in
    // the debug line logged when the texture is made ("glGenTextures<origin>
    // <name>", or "glGenTextures <name>" for kUnnumbered).
    TextureSlot(TexturePixels pixels, int origin);
    ~TextureSlot();
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

    // The GL texture name, made from the pixels at the first call that finds
    // a context current; 0 while there are no pixels or no texture could be
    // made.
    unsigned GetName();
    bool HasPixels() const { return _pixels.IsComplete(); }
    bool IsMade() const { return _name != 0; }
    // The texture's name once made, else 0; never makes it.
    unsigned GetMadeName() const { return _name; }
    // A line logged at that level with the texture's name once it is made,
    // after the debug line ("...%u").
    void TellWhenMade(const wxString& line, wxLogLevel level = wxLOG_Status)
    {
        _madeLine = line;
        _madeLevel = level;
    }
    // Logs the debug line of the texture's deletion, "glDeleteTextures<number>
    // <name>", when there is a texture to delete.
    void TellDeleted(int number) const;
    const TexturePixels& GetPixels() const { return _pixels; }

    // Deletes the texture and drops the pixels: the slot is empty.
    void Release();
    // Takes over a texture made elsewhere, releasing what the slot held; it
    // is deleted with the slot.
    void Adopt(unsigned name)
    {
        Release();
        _name = name;
    }
    // Forgets the texture without deleting it (its context is gone); the
    // next bind makes it again from the pixels.
    void ForgetTexture() { _name = 0; }

private:
    TexturePixels _pixels;
    unsigned _name = 0;
    int _origin = 0;
    wxString _madeLine;
    wxLogLevel _madeLevel = wxLOG_Status;
};
