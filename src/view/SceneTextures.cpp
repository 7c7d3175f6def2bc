/*
 * Turns image files into OpenGL textures and keeps their names, most of them made when first asked
 * for. Sky faces are replaced from outside, surfaces and line grains are made again when a finer
 * one is wanted, and the others are kept once made. A name of 0 marks a slot without a texture;
 * Release returns the slots to that state, so a later request starts afresh. Making and deleting
 * textures needs a current GL context.
 */
#include "view/SceneTextures.h"

#include "core/ImageFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>

namespace
{
// The position here is the face number used throughout, and kGroundFace points at the last entry,
// so the order and that constant must change together.
const char* const kSkyFaceFiles[SceneTextures::kSkyFaces] = {"posz.jpg", "negx.jpg", "negz.jpg",
                                                             "posx.jpg", "posy.jpg", "negy.jpg"};
constexpr int kGroundFace = 5;

bool LoadImage(const wxString& file, wxImage& image, wxBitmapType type = wxBITMAP_TYPE_ANY)
{
    ImageFile::EnsureHandlers();
    // Silences the library's own messages while loading; callers report a failure in their own
    // words.
    wxLogNull quiet;
    return wxFileName::FileExists(file) && image.LoadFile(file, type) && image.IsOk();
}

void SetParameters(GLint wrap, GLint magnify, GLint minify)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

// Rows are packed without padding, so the unpack alignment must be 1 at this call. With GL's
// default of 4, a row 5 pixels wide would be read as 16 bytes instead of 15.
void UploadRgb(const wxImage& image, int level = 0)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, image.GetWidth(), image.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.GetData());
}

// RGB and alpha interleaved; an image without alpha counts as opaque.
void UploadRgba(const wxImage& image)
{
    const int pixels = image.GetWidth() * image.GetHeight();
    std::vector<unsigned char> rgba(static_cast<std::size_t>(pixels) * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (int i = 0; i < pixels; ++i)
    {
        rgba[i * 4 + 0] = rgb[i * 3 + 0];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = alpha ? alpha[i] : 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.GetWidth(), image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
}

// Whether every pixel of the image is the same colour.
bool IsOneColour(const wxImage& image)
{
    const unsigned char* rgb = image.GetData();
    const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
    for (std::size_t i = 3; i < bytes; i += 3)
        if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2])
            return false;
    // A single pixel counts as one colour, an image without pixels does not.
    return bytes > 0;
}

} // namespace

unsigned int SceneTextures::prv_NewName()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    wxLogDebug("glGenTextures %d", name);
    return name;
}

// The smallest power of two that covers the pixels, held at full: 100 pixels with a full size of
// 1024 give 128, and 3000 give 1024. A size of zero or less asks for the full one.
int SceneTextures::TexelsFor(double pixels, int full)
{
    if (pixels <= 0.0)
        return full;
    int texels = 1;
    while (texels < full && texels < pixels)
        texels *= 2;
    return texels;
}

std::vector<unsigned int> SceneTextures::GetMade() const
{
    std::vector<unsigned int> names(_skyFaces.begin(), _skyFaces.end());
    for (const auto& looks : {_surfaces, _lineGrains})
        for (const Sized& texture : looks)
            names.push_back(texture.name);
    for (const Overlay& overlay : _overlays)
        names.push_back(overlay.name);
    names.push_back(_clouds.name);
    for (const auto& look : _digits)
        names.insert(names.end(), look.begin(), look.end());
    for (const auto& group : _marbles)
        names.insert(names.end(), group.begin(), group.end());
    for (const auto& image : _alphaImages)
        names.push_back(image.second);
    // Slots not yet made and images that could not be read hold 0, which is no texture.
    names.erase(std::remove(names.begin(), names.end(), 0u), names.end());
    return names;
}

void SceneTextures::Release()
{
    // This sets the face names to 0, so the list gathered next does not hold them a second time.
    ReleaseSkyFaces();
    for (const unsigned int name : GetMade())
        glDeleteTextures(1, &name);
    _surfaces.fill(Sized());
    _lineGrains.fill(Sized());
    // Resetting the overlays also clears their tried marks, so images that failed before are
    // looked for again.
    _overlays.fill(Overlay());
    _clouds = Overlay();
    for (auto& look : _digits)
        look.fill(0);
    for (auto& group : _marbles)
        group.fill(0);
    _alphaImages.clear();
}

wxString SceneTextures::GetSkyFacePath(const wxString& folder, int face)
{
    return "bitmaps/Skybox/" + folder + kSkyFaceFiles[face];
}

bool SceneTextures::LoadSkyFace(const wxString& path, wxImage& image)
{
    return LoadImage(path, image, wxBITMAP_TYPE_JPEG);
}

// The image must already be loaded, since the old texture is deleted first and the pixels are read
// unchecked. A face number out of range throws.
void SceneTextures::ReplaceSkyFace(int face, const wxImage& image)
{
    unsigned int& name = _skyFaces.at(static_cast<std::size_t>(face));
    wxLogDebug("glDeleteTextures%d %d", 8, name);
    if (name != 0)
        glDeleteTextures(1, &name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    name = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, name);
    SetParameters(GL_CLAMP, GL_NEAREST, GL_NEAREST);
    UploadRgb(image);
    if (face == kGroundFace)
    {
        _plainGround = IsOneColour(image);
        const unsigned char* rgb = image.GetData();
        // The first pixel stands for the whole face, which holds only when the ground is plain; a
        // byte of 51 becomes 0.2.
        _groundColour = VECTOR4(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    }
}

void SceneTextures::ReleaseSkyFaces()
{
    for (int face = 0; face < kSkyFaces; ++face)
    {
        unsigned int& name = _skyFaces[static_cast<std::size_t>(face)];
        wxLogDebug("glDeleteTextures%d %d", face, name);
        if (name != 0)
            glDeleteTextures(1, &name);
        name = 0;
    }
    _plainGround = false;
}

// The colour is written even when the answer is false, so only a true result makes it usable.
bool SceneTextures::IsPlainGround(VECTOR4& colour) const
{
    colour = _groundColour;
    return _skyFaces[kGroundFace] != 0 && _plainGround;
}

// Builds the levels by halving: 4 texels give images of 4, 2 and 1 as levels 0, 1 and 2. The
// mipmap filter needs them all, down to 1.
void SceneTextures::prv_MakeChain(Sized& texture, const wxString& prefix, const wxString& suffix, int texels)
{
    // A finer chain goes into the same texture, so names handed out earlier stay valid.
    if (texture.name == 0)
        texture.name = prv_NewName();
    // Noted before reading, so a chain whose largest image cannot be read is tried again only when
    // a finer one is asked for.
    texture.texels = texels;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    std::vector<wxImage> levels;
    for (int size = texels; size > 0; size /= 2)
    {
        wxImage image;
        // A missing level is made from the largest one read, so the chain
        // stays complete.
        if (!LoadImage(wxString::Format("bitmaps/%s%d%s", prefix, size, suffix), image) ||
            image.GetWidth() != size || image.GetHeight() != size)
        {
            if (levels.empty())
            {
                wxLogError("SceneTextures: the image %s%d%s cannot be read", prefix, size, suffix);
                return;
            }
            image = levels.front().Scale(size, size, wxIMAGE_QUALITY_BOX_AVERAGE);
        }
        levels.push_back(image);
    }
    // Uploaded only once all levels are at hand, so a failed read leaves the texture's former
    // levels in place.
    for (std::size_t level = 0; level < levels.size(); ++level)
        UploadRgb(levels[level], static_cast<int>(level));
}

// A chain also serves coarser requests: one made at 128 is returned for 64 and made again for 256.
// Zero or less means the full grain, which is also the upper limit.
unsigned int SceneTextures::GetSurface(Look look, int texels)
{
    Sized& texture = _surfaces[look];
    texels = texels > 0 ? std::min(texels, kFullGrain) : kFullGrain;
    if (texture.name == 0 || texture.texels < texels)
        prv_MakeChain(texture, look == kGrass ? "Grass/GrassGreen_" : "Grass/Paper_", look == kGrass ? ".bmp" : ".png",
                      texels);
    return texture.name;
}

unsigned int SceneTextures::GetLineGrain(Look look, int texels)
{
    Sized& texture = _lineGrains[look];
    texels = texels > 0 ? std::min(texels, kFullGrain) : kFullGrain;
    if (texture.name == 0 || texture.texels < texels)
        prv_MakeChain(texture, look == kGrass ? "Grass/GrassWhite_" : "Grass/PaperBlack_", ".bmp", texels);
    return texture.name;
}

unsigned int SceneTextures::GetOverlay(Look look)
{
    Overlay& overlay = _overlays[look];
    if (!prv_MakeOverlay(overlay, look == kGrass ? "bitmaps/Grass/DiffuseFieldGrass.tga"
                                                 : "bitmaps/Grass/DiffuseFieldPaper.tga"))
        wxLogError("Diffuse field texture did not load");
    return overlay.name;
}

unsigned int SceneTextures::GetClouds()
{
    if (!prv_MakeOverlay(_clouds, "bitmaps/Grass/DifClouds.tga"))
        wxLogError("Diffuse Clouds Image did not load");
    return _clouds.name;
}

// Every frame asks for the overlays: an image that cannot be read is read,
// and told, once.
bool SceneTextures::prv_MakeOverlay(Overlay& overlay, const wxString& file)
{
    // True here means there is nothing new to report; the name may still be 0 from an earlier
    // failure.
    if (overlay.tried)
        return true;
    overlay.tried = true;
    wxImage image;
    if (!LoadImage(file, image, wxBITMAP_TYPE_TGA))
    {
        wxLogError("Gui::CreateGLTexture could not load texture %s", file);
        return false;
    }
    unsigned int& name = overlay.name;
    name = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetParameters(GL_CLAMP, GL_NEAREST, GL_NEAREST);
    wxLogStatus("Gui::CreateGLTexture image %s loaded successfully", file);
    UploadRgb(image);
    return true;
}

// The driver makes the smaller levels from the image as it uploads it.
unsigned int SceneTextures::GetDigit(Look look, int digit)
{
    unsigned int& name = _digits[look].at(static_cast<std::size_t>(digit));
    if (name != 0)
        return name;
    // The name is kept even if the image cannot be read, so the file is not looked for at each
    // later call.
    name = prv_NewName();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, name);
    SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
    // Must be set before the upload, as it takes effect when the base level is specified.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    wxImage image;
    if (LoadImage(wxString::Format("bitmaps/FieldNumbers/%d_1024%s", digit, look == kGrass ? ".png" : "B.png"), image))
        UploadRgba(image);
    return name;
}

unsigned int SceneTextures::GetMarble(int group, int style)
{
    static const char* const kColours[5] = {"Blue", "Green", "Orange", "Red", "Yellow"};
    static const char* const kStyles[3] = {"Solid", "T1", "T2"};
    if (group < 0 || group >= 5 || style < 0 || style >= 3)
        return 0;
    unsigned int& name = _marbles.at(static_cast<std::size_t>(group)).at(static_cast<std::size_t>(style));
    if (name != 0)
        return name;
    wxImage image;
    // A failure leaves the slot at 0, so the next call tries the file again, unlike the overlays
    // and alpha images.
    if (!LoadImage(wxString::Format("bitmaps/Marbles/M%s_%s.png", kColours[group], kStyles[style]), image))
        return 0;
    name = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR);
    UploadRgba(image);
    return name;
}

// Keeps only the alpha of an image, one byte a pixel, so the colour comes from the drawing state.
// An image without alpha is treated as unreadable and gives 0, on which the scene makes no display
// list.
unsigned int SceneTextures::GetAlphaImage(const wxString& file)
{
    for (const auto& image : _alphaImages)
        if (image.first == file)
            return image.second;
    wxImage image;
    unsigned int name = 0;
    if (LoadImage(file, image) && image.HasAlpha())
    {
        name = prv_NewName();
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, image.GetWidth(), image.GetHeight(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                     image.GetAlpha());
    }
    // An image that cannot be read is not looked for again.
    _alphaImages.emplace_back(file, name);
    return name;
}
