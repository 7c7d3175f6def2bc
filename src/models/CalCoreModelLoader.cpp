/*
 * Builds a core model by acting on the configuration's entries in file order, then gives every
 * material map a texture slot, scales the model and computes its bounding boxes. A failed
 * skeleton, animation, mesh or material ends the load without a model, while a failed texture only
 * leaves its map unbound. The two texture loaders pick a reader from the file's extension and turn
 * its pixels into a TextureSlot. They share _refusal, which each clears on entry, so the text
 * describes the latest request only.
 */
#include "models/CalCoreModelLoader.h"

#include "core/CNumericLocale.h"
#include "core/ImageFile.h"
#include "core/KeyValueFile.h"
#include "core/PictureDecoder.h"
#include "core/RawTexture.h"
#include "core/TextureSlot.h"
#include "core/Vector.h"
#include "models/MaterialTextures.h"
#include "models/ModelFileCheck.h"

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/error.h>

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace
{
// Debug numbers of the texture paths, logged when each texture is made.
enum Origin
{
    kRawColour = 1,
    kTgaColour = 2,
    kImageColour = 3,
    kRawAlpha = 4,
    kTgaAlpha = 5,
};

// Chooses the reader in both texture loaders. Other goes to the general picture reader for a
// colour map and is turned down for a transparency map.
enum class Extension
{
    Raw,
    Tga,
    Other,
};

// The text from the last "." on, compared without case.
Extension ExtensionOf(const std::string& fileName)
{
    // "maps/Skin.TGA" gives ".tga". A dot in a folder name counts too: "maps.v2/skin" gives
    // ".v2/skin", which matches neither extension and so falls to Other.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return Extension::Other;
    std::string ext = fileName.substr(dot);
    // The cast to unsigned char matters for UTF-8 names: std::tolower is undefined for negative
    // values other than EOF, which a plain char can hold.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".raw" ? Extension::Raw : ext == ".tga" ? Extension::Tga : Extension::Other;
}

// Cal3D's last error in the program's log, numbered by the kind of file
// that failed; all but an animation's also on the library's own output.
void LogCalError(int code)
{
    // The callers pass 1 for an animation, 3 for a skeleton, 4 for a mesh and 5 for a material;
    // the number appears in each log line to tell them apart.
    constexpr int kAnimation = 1;
    if (code != kAnimation)
        CalError::printLastError();
    wxLogError(" CalError Code%d: %d", code, static_cast<int>(CalError::getLastErrorCode()));
    wxLogError(" CalError Line%d: %d", code, CalError::getLastErrorLine());
    wxLogError(" CalError File%d: %s", code, CalError::getLastErrorFile());
}

// Takes the pixels by value so that callers can move a large buffer in without copying it.
std::unique_ptr<TextureSlot> Slot(TexturePixels pixels, int origin)
{
    return std::make_unique<TextureSlot>(std::move(pixels), origin);
}

// The depths must be the ones the file was read with, since they choose between the wording for a
// colour texture and the one for a transparency map.
wxString RawRefusal(const wxString& path, RawTexture::Depths depths)
{
    const wxString kind = depths == RawTexture::Depths::Colour ? _("a raw texture of 3 or 4 bytes a pixel")
                                                               : _("a raw transparency map");
    return PictureDecoder::Refusal(
        path, wxString::Format(_("it is not %s, at most %d pixels a side and %lld pixels in all, that holds every "
                                 "pixel it declares"),
                               kind, PictureBounds::kMaxSide, PictureBounds::kMaxPixels));
}
} // namespace

// The model is held by a CoreModelPtr from the start, so each early return also releases whatever
// was already loaded into it.
CoreModelPtr CalCoreModelLoader::LoadCalCoreModel(const std::string& fileName)
{
    // Cal3D reads decimals with the C library's locale-dependent
    // conversions.
    CNumericLocale numbers;
    // The locale guard above must outlive every Cal3D load below as well as the strtod of the
    // scale, which is why it is declared first and lasts for the whole function.
    CoreModelPtr model(new CalCoreModel("dummy"));
    KeyValueFile file;
    const KeyValueFile::Status status = file.Read(wxString::FromUTF8(fileName.c_str()));
    if (status == KeyValueFile::Status::kCannotOpen)
    {
        wxLogWarning("Failed to open model configuration file '%s'", fileName);
        return nullptr;
    }
    if (status == KeyValueFile::Status::kReadError)
    {
        wxLogWarning("Error while reading from the model configuration file '%s'", fileName);
        return nullptr;
    }

    // A "path" entry affects the model files named after it, not those before. With "path = data/"
    // followed by "mesh = body.cmf" the file is "data/body.cmf"; no separator is inserted, so the
    // value has to bring its own.
    std::string prefix = _basePath;
    float scale = 1.0f;
    for (const KeyValueFile::Entry& entry : file.GetEntries())
    {
        const int lineNumber = entry.line;
        const std::string& key = entry.key;
        const std::string& value = entry.value;
        wxLogStatus("New reading line '%s'...", value);

        // The factor is only stored here and applied after the loop, so the entry may stand
        // anywhere in the file and the last one counts.
        if (key == "scale")
        {
            // Leading numeric text; none scales the model by 0.
            scale = static_cast<float>(std::strtod(value.c_str(), nullptr));
        }
        else if (key == "path")
        {
            // A base path that is not empty takes precedence over every "path" entry.
            if (_basePath.empty())
                prefix = value;
        }
        else if (key == "skeleton")
        {
            if (!ModelFileCheck::LoadSkeleton(*model, prefix + value))
            {
                LogCalError(3);
                return nullptr;
            }
        }
        else if (key == "animation")
        {
            wxLogStatus("Loading animation '%s'...", prefix + value);
            // The bare value goes along beside the full path. CallyMale and CallyFemale look
            // animations and meshes up by bare file names, so a folder written into the value
            // instead of the prefix would matter to them.
            if (ModelFileCheck::LoadAnimation(*model, prefix + value, value) == -1)
            {
                LogCalError(1);
                return nullptr;
            }
        }
        else if (key == "mesh")
        {
            wxLogStatus("Loading mesh '%s'...", value);
            if (ModelFileCheck::LoadMesh(*model, prefix + value, value) == -1)
            {
                LogCalError(4);
                return nullptr;
            }
        }
        else if (key == "material")
        {
            wxLogStatus("Loading material '%s'...", value);
            if (ModelFileCheck::LoadMaterial(*model, prefix + value) == -1)
            {
                LogCalError(5);
                return nullptr;
            }
        }
        else
        {
            // An unknown key is fatal rather than skipped, and so is one in another letter case,
            // such as "Mesh".
            wxLogError("CalCoreModelLoader::LoadCalCoreModel Invalid syntax in file %s (%i)", fileName, lineNumber);
            return nullptr;
        }
    }

    // The lines before a syntax error were acted on; the error ends the load.
    if (status == KeyValueFile::Status::kSyntaxError)
    {
        wxLogWarning("%s, (%i): Invalid syntax", fileName, file.GetErrorLine());
        return nullptr;
    }
    // Scaling and the bounding boxes need a skeleton; a configuration that
    // names none makes no model.
    if (!model->getCoreSkeleton())
    {
        wxLogWarning("CalCoreModelLoader::LoadCalCoreModel %s names no skeleton", fileName);
        return nullptr;
    }
    // The result is not tested because it is true in every case; failed textures are dealt with
    // map by map.
    prv_LoadTextures(*model, prefix);
    // Scaling comes before the bounding boxes, which are computed from the model's geometry and
    // would otherwise fit the unscaled size.
    model->scale(scale);
    model->getCoreSkeleton()->calculateBoundingBoxes(model.get());
    return model;
}

// Gives every map of every material a slot, so later code finds a TextureSlot even where the image
// could not be read.
bool CalCoreModelLoader::prv_LoadTextures(CalCoreModel& model, const std::string& prefix)
{
    // The prefix in force after the whole file was read.
    for (int id = 0; id < model.getCoreMaterialCount(); ++id)
    {
        CalCoreMaterial* material = model.getCoreMaterial(id);
        if (!material)
            continue;
        // The material's file name field receives the folder prefix, not the name of the material
        // file.
        material->setFilename(prefix);
        for (int map = 0; map < material->getMapCount(); ++map)
        {
            // Maps Cal3D read carry no user data of ours yet.
            material->setMapUserData(map, nullptr);
            const std::string path = prefix + material->getMapFilename(map);
            // The map's position decides its role, not its content: a ".png" loads as map 0 but as
            // map 1 is refused by LoadTextureAlpha and gets an empty slot.
            std::unique_ptr<TextureSlot> slot = map == 0 ? LoadTexture(path) : LoadTextureAlpha(path);
            // A texture that does not load leaves an empty slot: the map
            // binds no texture.
            MaterialTextures::SetMapTexture(*material, map, slot ? std::move(slot) : std::make_unique<TextureSlot>());
        }
    }
    return true;
}

// Raw and TGA files return from inside the switch; other pictures leave it and continue below.
// Each failing path returns null with _refusal filled for GetRefusal.
std::unique_ptr<TextureSlot> CalCoreModelLoader::LoadTexture(const std::string& fileName)
{
    _refusal.clear();
    TexturePixels pixels;
    const wxString path = wxString::FromUTF8(fileName.c_str());
    switch (ExtensionOf(fileName))
    {
    case Extension::Raw:
    {
        RawTexture raw;
        const RawTexture::Result result = raw.Read(fileName);
        if (result == RawTexture::Result::NotFound)
        {
            wxLogWarning("Texture file '%s'' not found.", fileName);
            _refusal = PictureDecoder::Refusal(path, _("the file cannot be opened"));
            return nullptr;
        }
        if (result == RawTexture::Result::Refused)
        {
            wxLogWarning("Texture file '%s' is not a raw texture of 3 or 4 bytes a pixel.", fileName);
            _refusal = RawRefusal(path, RawTexture::Depths::Colour);
            return nullptr;
        }
        // Other depths were refused above, so whatever is not 3 bytes a pixel here is 4.
        pixels.format = raw.depth == 3 ? TexturePixels::Format::Rgb : TexturePixels::Format::Rgba;
        pixels.width = static_cast<int>(raw.width);
        pixels.height = static_cast<int>(raw.height);
        pixels.bytes = std::move(raw.pixels);
        return Slot(std::move(pixels), kRawColour);
    }
    case Extension::Tga:
    {
        wxImage image;
        PictureDecoder::Examined examined;
        // The decoder writes the reason into _refusal itself, so this branch only logs.
        if (!PictureDecoder::DecodeFile(path, image, &_refusal, &examined))
        {
            wxLogWarning("FAIL load tga: %s", fileName);
            return nullptr;
        }
        // A grey file becomes its grey in every channel; a colour file RGBA,
        // with alpha 255 where it has none.
        pixels.width = image.GetWidth();
        pixels.height = image.GetHeight();
        // Both factors are widened before multiplying, so the product is not computed in int.
        const std::size_t count = static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
        const unsigned char* rgb = image.GetData();
        if (examined.grey)
        {
            pixels.format = TexturePixels::Format::Rgb;
            pixels.bytes.assign(rgb, rgb + count * 3);
        }
        else
        {
            pixels.format = TexturePixels::Format::Rgba;
            pixels.bytes.resize(count * 4);
            // wxImage keeps colour and alpha in separate arrays, three bytes and one byte a pixel,
            // which the loop interleaves. Pixel 2 takes colour bytes 6 to 8 into bytes 8 to 10 and
            // its alpha into byte 11.
            const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
            for (std::size_t i = 0; i < count; ++i)
            {
                std::memcpy(&pixels.bytes[i * 4], &rgb[i * 3], 3);
                pixels.bytes[i * 4 + 3] = alpha ? alpha[i] : 255;
            }
        }
        return Slot(std::move(pixels), kTgaColour);
    }
    case Extension::Other:
        break;
    }

    wxImage image;
    // A missing file and an undecodable one are logged differently, but both leave the image not
    // OK and meet in the IsOk test below.
    if (!wxFileExists(path))
    {
        wxLogError("IMAGE %s Does Not Exist!!!", path);
        _refusal = PictureDecoder::Refusal(path, _("the file cannot be opened"));
    }
    else if (!PictureDecoder::DecodeFile(path, image, &_refusal))
        wxLogError("IMAGE %s exists but will not load.", path);
    if (!image.IsOk())
    {
        wxLogWarning("UNABLE TO LOAD Uniform Texture file");
        return nullptr;
    }
    VECTOR2 extent;
    // May change the image's size, so width, height and data must be read after this call. Only
    // the colour bytes are copied then: transparency in such a picture is dropped.
    ImageFile::SizeForGL(image, extent);
    pixels.format = TexturePixels::Format::Rgb;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    pixels.bytes.assign(image.GetData(), image.GetData() + static_cast<std::size_t>(pixels.width) * pixels.height * 3);
    return Slot(std::move(pixels), kImageColour);
}

// Judges by the name alone without opening the file, so true does not promise that
// LoadTextureAlpha will succeed.
bool CalCoreModelLoader::ReadsTransparencyFrom(const std::string& fileName)
{
    return ExtensionOf(fileName) != Extension::Other;
}

// Reduces each accepted file to one byte a pixel in the Alpha format. It follows the same steps as
// LoadTexture, including how _refusal is set.
std::unique_ptr<TextureSlot> CalCoreModelLoader::LoadTextureAlpha(const std::string& fileName)
{
    _refusal.clear();
    const wxString path = wxString::FromUTF8(fileName.c_str());
    TexturePixels pixels;
    pixels.format = TexturePixels::Format::Alpha;
    switch (ExtensionOf(fileName))
    {
    case Extension::Raw:
    {
        // A transparency map takes one byte a pixel, whatever the depth.
        RawTexture raw;
        const RawTexture::Result result = raw.Read(fileName, RawTexture::Depths::Any);
        if (result == RawTexture::Result::NotFound)
        {
            wxLogWarning("Texture file '%s' not found", fileName);
            _refusal = PictureDecoder::Refusal(path, _("the file cannot be opened"));
            return nullptr;
        }
        if (result == RawTexture::Result::Refused)
        {
            wxLogWarning("Texture file '%s' is not a raw transparency map.", fileName);
            _refusal = RawRefusal(path, RawTexture::Depths::Any);
            return nullptr;
        }
        pixels.width = static_cast<int>(raw.width);
        pixels.height = static_cast<int>(raw.height);
        // The first byte of each pixel.
        const std::size_t count = static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
        // The stride is the file's own depth: at 4 bytes a pixel, pixel 2 is taken from byte 8; at
        // 1 byte a pixel, from byte 2.
        pixels.bytes.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            pixels.bytes[i] = raw.pixels[i * raw.depth];
        return Slot(std::move(pixels), kRawAlpha);
    }
    case Extension::Tga:
    {
        wxImage image;
        if (!PictureDecoder::DecodeFile(path, image, &_refusal))
        {
            wxLogWarning("FAIL load tga: %s", fileName);
            return nullptr;
        }
        // The red channel: the grey of a grey file.
        pixels.width = image.GetWidth();
        pixels.height = image.GetHeight();
        const std::size_t count = static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
        pixels.bytes.resize(count);
        const unsigned char* rgb = image.GetData();
        // wxImage data has three bytes a pixel, red first, so i * 3 lands on red. Alpha stored in
        // the TGA is not consulted.
        for (std::size_t i = 0; i < count; ++i)
            pixels.bytes[i] = rgb[i * 3];
        return Slot(std::move(pixels), kTgaAlpha);
    }
    case Extension::Other:
        break;
    }
    // Reached only for other extensions, since both cases above return; the file itself is not
    // touched.
    _refusal = PictureDecoder::Refusal(path, _("a transparency map is read from TGA and raw files only"));
    return nullptr;
}
