#include "view/SceneTextures.h"

#include "core/ImageFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>

namespace
{
const char* const kSkyFaces[6] = {"posz.jpg", "negx.jpg", "negz.jpg", "posx.jpg", "posy.jpg", "negy.jpg"};
constexpr int kGroundFace = 5;

const char* const kCloudsFile = "bitmaps/Grass/DifClouds.tga";

bool LoadImage(const wxString& file, wxImage& image, wxBitmapType type = wxBITMAP_TYPE_ANY)
{
    ImageFile::EnsureHandlers();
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

void UploadRgb(const wxImage& image, int level = 0)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, image.GetWidth(), image.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.GetData());
}

// RGB and alpha interleaved; an image without alpha counts as opaque.
void UploadRgba(const wxImage& image, int level = 0)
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
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.GetWidth(), image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
}

// Grey with an alpha of its own: kept as luminance and alpha, it samples
// the same in half the memory.
bool IsGreyWithAlpha(const wxImage& image)
{
    if (!image.HasAlpha())
        return false;
    const unsigned char* rgb = image.GetData();
    const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
    for (std::size_t i = 0; i < bytes; i += 3)
        if (rgb[i] != rgb[i + 1] || rgb[i] != rgb[i + 2])
            return false;
    return true;
}

void UploadGreyAlpha(const wxImage& image, int level)
{
    const int pixels = image.GetWidth() * image.GetHeight();
    std::vector<unsigned char> greyAlpha(static_cast<std::size_t>(pixels) * 2);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < pixels; ++i)
    {
        greyAlpha[i * 2 + 0] = rgb[i * 3];
        greyAlpha[i * 2 + 1] = alpha[i];
    }
    glTexImage2D(GL_TEXTURE_2D, level, GL_LUMINANCE_ALPHA, image.GetWidth(), image.GetHeight(), 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, greyAlpha.data());
}

// Whether every pixel of the image is the same colour.
bool IsOneColour(const wxImage& image)
{
    const unsigned char* rgb = image.GetData();
    const std::size_t bytes = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
    for (std::size_t i = 3; i < bytes; i += 3)
        if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2])
            return false;
    return bytes > 0;
}

// The product of two images' colours, texel by texel, at the larger size
// (a smaller one is repeated texel by texel, as nearest sampling reads it).
wxImage Multiplied(const wxImage& a, const wxImage& b)
{
    const int width = std::max(a.GetWidth(), b.GetWidth());
    const int height = std::max(a.GetHeight(), b.GetHeight());
    const wxImage first = a.GetWidth() == width && a.GetHeight() == height ? a : a.Scale(width, height);
    const wxImage second = b.GetWidth() == width && b.GetHeight() == height ? b : b.Scale(width, height);
    wxImage product(width, height, false);
    const unsigned char* x = first.GetData();
    const unsigned char* y = second.GetData();
    unsigned char* out = product.GetData();
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height * 3; i < n; ++i)
        out[i] = static_cast<unsigned char>((x[i] * y[i] + 127) / 255);
    return product;
}
} // namespace

unsigned int SceneTextures::prv_NewName()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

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
    names.insert(names.end(), _overlays.begin(), _overlays.end());
    names.push_back(_clouds);
    for (const auto& look : _digits)
        for (const Sized& digit : look)
            names.push_back(digit.name);
    for (const auto& group : _marbles)
        names.insert(names.end(), group.begin(), group.end());
    for (const auto& image : _alphaImages)
        names.push_back(image.second);
    names.erase(std::remove(names.begin(), names.end(), 0u), names.end());
    return names;
}

void SceneTextures::Release()
{
    for (const unsigned int name : GetMade())
        glDeleteTextures(1, &name);
    _skyFaces.fill(0);
    _groundChecked = false;
    _surfaces.fill(Sized());
    _lineGrains.fill(Sized());
    _overlays.fill(0);
    _clouds = 0;
    for (auto& look : _digits)
        look.fill(Sized());
    for (auto& group : _marbles)
        group.fill(0);
    _alphaImages.clear();
}

void SceneTextures::UseSkyBox(const wxString& folder)
{
    if (folder == _skyBox)
        return;
    for (unsigned int& face : _skyFaces)
        if (face != 0)
        {
            glDeleteTextures(1, &face);
            face = 0;
        }
    _skyBox = folder;
    _groundChecked = false;
}

unsigned int SceneTextures::GetSkyFace(int face)
{
    unsigned int& name = _skyFaces.at(static_cast<std::size_t>(face));
    if (name != 0)
        return name;
    wxImage image;
    if (!prv_LoadSkyFace(face, image))
        return 0;
    name = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetParameters(GL_CLAMP, GL_NEAREST, GL_NEAREST);
    UploadRgb(image);
    return name;
}

bool SceneTextures::prv_LoadSkyFace(int face, wxImage& image)
{
    const wxString path = "bitmaps/Skybox/" + _skyBox + kSkyFaces[face];
    if (!LoadImage(path, image, wxBITMAP_TYPE_JPEG))
    {
        wxLogError("SceneTextures::GetSkyFace: UNABLE TO LOAD Skybox file: %s", path);
        return false;
    }
    if (face == kGroundFace)
    {
        _groundChecked = true;
        _plainGround = IsOneColour(image);
        const unsigned char* rgb = image.GetData();
        _groundColour = VECTOR4(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    }
    return true;
}

bool SceneTextures::IsPlainGround(VECTOR4& colour)
{
    // Only read: a plain ground is cleared to, and its face never drawn.
    if (!_groundChecked)
    {
        wxImage image;
        prv_LoadSkyFace(kGroundFace, image);
    }
    colour = _groundColour;
    return _groundChecked && _plainGround;
}

void SceneTextures::prv_MakeChain(Sized& texture, const wxString& prefix, const wxString& suffix, int texels,
                                  bool alpha)
{
    if (texture.name == 0)
        texture.name = prv_NewName();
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
    // Every level in one format, or the chain is incomplete.
    const bool grey = alpha && std::all_of(levels.begin(), levels.end(), IsGreyWithAlpha);
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        const int index = static_cast<int>(level);
        if (grey)
            UploadGreyAlpha(levels[level], index);
        else if (alpha)
            UploadRgba(levels[level], index);
        else
            UploadRgb(levels[level], index);
    }
}

unsigned int SceneTextures::GetSurface(Look look, int texels)
{
    Sized& texture = _surfaces[look];
    texels = texels > 0 ? std::min(texels, kFullGrain) : kFullGrain;
    if (texture.name == 0 || texture.texels < texels)
        prv_MakeChain(texture, look == kGrass ? "Grass/GrassGreen_" : "Grass/Paper_", look == kGrass ? ".bmp" : ".png",
                      texels, false);
    return texture.name;
}

unsigned int SceneTextures::GetLineGrain(Look look, int texels)
{
    Sized& texture = _lineGrains[look];
    texels = texels > 0 ? std::min(texels, kFullGrain) : kFullGrain;
    if (texture.name == 0 || texture.texels < texels)
        prv_MakeChain(texture, look == kGrass ? "Grass/GrassWhite_" : "Grass/PaperBlack_", ".bmp", texels, false);
    return texture.name;
}

unsigned int SceneTextures::GetOverlay(Look look)
{
    unsigned int& name = _overlays[look];
    if (name != 0)
        return name;
    wxImage mottling;
    wxImage clouds;
    const wxString file = look == kGrass ? "bitmaps/Grass/DiffuseFieldGrass.tga" : "bitmaps/Grass/DiffuseFieldPaper.tga";
    const bool hasMottling = LoadImage(file, mottling, wxBITMAP_TYPE_TGA);
    const bool hasClouds = LoadImage(kCloudsFile, clouds, wxBITMAP_TYPE_TGA);
    if (!hasMottling)
        wxLogError("Diffuse field texture did not load");
    if (!hasClouds)
        wxLogError("Diffuse Clouds Image did not load");
    if (!hasMottling && !hasClouds)
        return 0;
    const wxImage overlay = hasMottling && hasClouds ? Multiplied(mottling, clouds) : hasMottling ? mottling : clouds;
    // The lines drawn over the surface take the same clouds: the image is
    // read once for both.
    if (hasClouds && _clouds == 0)
        prv_MakeClouds(clouds);
    name = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetParameters(GL_CLAMP, GL_NEAREST, GL_NEAREST);
    UploadRgb(overlay);
    return name;
}

unsigned int SceneTextures::GetClouds()
{
    if (_clouds != 0)
        return _clouds;
    wxImage clouds;
    if (LoadImage(kCloudsFile, clouds, wxBITMAP_TYPE_TGA))
        prv_MakeClouds(clouds);
    return _clouds;
}

void SceneTextures::prv_MakeClouds(const wxImage& clouds)
{
    _clouds = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, _clouds);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Outside the field the lines are not shaded: the border is white.
    SetParameters(GL_CLAMP_TO_BORDER, GL_NEAREST, GL_NEAREST);
    static const GLfloat kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kWhite);
    UploadRgb(clouds);
}

unsigned int SceneTextures::GetDigit(Look look, int digit, int texels)
{
    Sized& texture = _digits[look].at(static_cast<std::size_t>(digit));
    texels = texels > 0 ? std::min(texels, kFullDigit) : kFullDigit;
    if (texture.name == 0 || texture.texels < texels)
        prv_MakeChain(texture, wxString::Format("FieldNumbers/%d_", digit), look == kGrass ? ".png" : "B.png", texels,
                      true);
    return texture.name;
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
    if (!LoadImage(wxString::Format("bitmaps/Marbles/M%s_%s.png", kColours[group], kStyles[style]), image))
        return 0;
    name = prv_NewName();
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR);
    UploadRgba(image);
    return name;
}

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
