/*
 * Keeps a guard flag as a cloth and a pole material on the guard model, and reads and writes it as
 * a zip package of XML documents and pictures. LoadProfile takes the profile alone and remembers
 * the file; LoadFlag later reads the whole package into a temporary flag, copies the result over
 * and registers the cloth with the model. Setters then replace the textures on the cloth's maps,
 * and SaveFlag writes everything back. Unload gives up the materials but keeps the file name, so
 * the flag can be loaded again.
 */
#include "equipment/Flag.h"

#include "app/ContentFolders.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "core/TextureSlot.h"
#include "equipment/EquipmentModels.h"
#include "equipment/EquipmentXml.h"
#include "equipment/ImageTexture.h"
#include "equipment/LoadedUniforms.h"
#include "equipment/MaterialXml.h"
#include "equipment/PackageZip.h"
#include "models/MaterialTextures.h"

#include <cal3d/coremodel.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace
{
// The numbers of the debug lines of a flag's deleted textures: replaced by
// a new scale, and released with the flag's materials.
constexpr int kRescaledFlagTexture = 4;
constexpr int kUnloadedFlagTexture = 5;

// An image file the user names; false when it is missing or unreadable.
bool ReadImageFile(const wxFileName& file, wxImage& image)
{
    return file.FileExists() && PictureDecoder::DecodeFile(file.GetFullPath(), image);
}

// LoadFlag looks entries up by these names and SaveFlag writes them, so a changed name would leave
// packages already saved partly unread.
const char* const kFlagProfileEntry = "Flag.flg";
const char* const kFlagClothEntry = "Flag.xrf";
const char* const kFlagPoleEntry = "Pole.xrf";
const char* const kFlagTextureEntry = "Texture.png";
const char* const kFlagShapeEntry = "Shape.png";
const char* const kFlagBannerEntry = "Banner.png";

wxFileName FlagResource(const wxString& name)
{
    return wxFileName("bitmaps/Equipment/" + name);
}


// "0" and "false" say no; any other text yes.
bool IsYes(const wxString& text)
{
    // The comparison is exact, case included: "False" or an empty text counts as yes.
    return text != "0" && text != "false";
}

// Looked up afresh at each use, because the model may have been loaded again in the meantime. The
// result can be null, and callers have to allow for that.
CalCoreModel* GuardModel()
{
    return SeamSlot<EquipmentModels>::Get().GetCoreModel(Flag::kModelKind);
}
} // namespace

Flag::Flag()
{
    Init();
}

Flag::~Flag()
{
    // The pole needs no such step here: it is registered with the model as soon as it is loaded.
    prv_ReleaseUnheldCloth();
}

void Flag::prv_ReleaseUnheldCloth()
{
    // A registered cloth is the model's to release with it.
    if (_flagMaterial && _flagMaterial->getRefCount() == 1)
        MaterialTextures::ReleaseMaterial(*_flagMaterial);
}

// Drops the material pointers without releasing their textures, so Unload must release them first.
// Name, creator, file name, shape and banner are left alone; the file name is what lets LoadFlag()
// read the package again.
void Flag::Init()
{
    _flagMaterialId = -1;
    _poleMaterialId = -1;
    _flagMaterial = CalCoreMaterialPtr();
    _poleMaterial = CalCoreMaterialPtr();
    _scaleX = 1.0f;
    _scaleY = 1.0f;
    _flagColour = wxColour(255, 255, 255, 255);
    _poleColour = wxColour(255, 255, 255, 255);
    _colourOverlay = false;
    _opacity = 255;
    _profileLoaded = false;
    _loaded = false;
    _editable = true;
}

void Flag::GetScale(float& x, float& y) const
{
    x = _scaleX;
    y = _scaleY;
}

TextureSlot* Flag::GetMapTexture(int map) const
{
    return _flagMaterial ? MaterialTextures::GetMapTexture(*_flagMaterial, map) : nullptr;
}

wxImage Flag::prv_ScaledTexture(const wxImage& texture, wxImageResizeQuality quality) const
{
    // The texture zoomed to 512 x scale, of which the top-left 512 x 512
    // shows. Only the part that shows is scaled, so a large scale costs no
    // more than 512 x 512, and no side is ever below one pixel.
    const auto fit = [](double scale, int source, int& shown, int& used) {
        // The lower bound keeps a tiny scale at one pixel; the upper one keeps a huge scale within
        // what an int can hold when it is cast below.
        const double side = std::clamp(kTextureSize * static_cast<double>(scale), 1.0, 1e9);
        shown = std::max(1, std::min(kTextureSize, static_cast<int>(side)));
        // At scale 2 a 512 pixel source has a side of 1024, so its first 512 * 512 / 1024 = 256
        // pixels are stretched over all 512. At scale 0.5 the side is 256: the whole source is
        // used and shrunk to 256 pixels.
        used = side > kTextureSize ? std::max(1, static_cast<int>(std::ceil(kTextureSize * source / side))) : source;
        used = std::min(used, source);
    };
    int width = 0, usedWidth = 0, height = 0, usedHeight = 0;
    fit(_scaleX, texture.GetWidth(), width, usedWidth);
    fit(_scaleY, texture.GetHeight(), height, usedHeight);
    wxImage shown = texture.GetSubImage(wxRect(0, 0, usedWidth, usedHeight)).Scale(width, height, quality);
    // Pads a side shrunk below the full size without stretching it: the picture stays at the top
    // left and wxImage fills the rest with its mask colour.
    shown.Resize(wxSize(kTextureSize, kTextureSize), wxPoint(0, 0));
    return shown;
}

void Flag::SetScale(float x, float y)
{
    // Zero, negative, infinite and NaN scales become 1, which keeps the division in
    // prv_ScaledTexture meaningful. NaN fails the first comparison.
    _scaleX = x > 0.0f && std::isfinite(x) ? x : 1.0f;
    _scaleY = y > 0.0f && std::isfinite(y) ? y : 1.0f;
    // Without its image (a flag read for the figures only) the texture
    // on the cloth stays as it is.
    if (!_loaded || !_texture.IsOk() || !_flagMaterial)
        return;
    // The old texture has to be told before SetMapTexture puts another in its place.
    if (const TextureSlot* old = GetMapTexture(0))
        old->TellDeleted(kRescaledFlagTexture);
    // Scaled from the kept, unscaled image, so repeated changes do not add up: going from 2 to 0.5
    // gives 0.5 of the original, not of the enlarged picture.
    MaterialTextures::SetMapTexture(*_flagMaterial, 0,
                                    CreateGLTexture(prv_ScaledTexture(_texture, wxIMAGE_QUALITY_NEAREST)));
}

void Flag::SetTexture(const wxImage& image)
{
    // The image is stretched to a square whatever its proportions. An invalid image empties
    // _texture, and SetScale then leaves the cloth's present texture in place.
    _texture = image.IsOk() ? image.Scale(kTextureSize, kTextureSize, wxIMAGE_QUALITY_HIGH) : wxImage();
    // Besides resetting the scale, this call is what puts the new image on a loaded cloth.
    SetScale(1.0f, 1.0f);
}

void Flag::ClearTexture()
{
    // A flag loaded without its images has nothing to paint, so a full-size image is made first.
    if (!_texture.IsOk())
        _texture = wxImage(kTextureSize, kTextureSize);
    _texture.SetRGB(wxRect(0, 0, _texture.GetWidth(), _texture.GetHeight()), 255, 255, 255);
    SetScale(1.0f, 1.0f);
}

void Flag::SetShape(const wxImage& image)
{
    // The image is kept even when it is invalid or there is no cloth yet; SaveFlag checks it
    // later. Unlike the texture, the shape goes on the cloth at its own size and ignores the
    // scale.
    _shape = image;
    if (_flagMaterial && image.IsOk())
        MaterialTextures::SetMapTexture(*_flagMaterial, 1, CreateGLTextureAlpha(image));
}

bool Flag::LoadTexture(const wxFileName& file)
{
    wxImage image;
    if (!ReadImageFile(file, image))
        return false;
    SetTexture(image);
    return true;
}

bool Flag::LoadShape(const wxFileName& file)
{
    wxImage image;
    if (!ReadImageFile(file, image))
        return false;
    SetShape(image);
    return true;
}

bool Flag::LoadBanner(const wxFileName& file)
{
    // Decoded into a local image, so a failed read keeps the present banner. The banner is kept as
    // an image for the package and goes on no material.
    wxImage image;
    if (!ReadImageFile(file, image))
        return false;
    _banner = image.Scale(kBannerWidth, kBannerHeight, wxIMAGE_QUALITY_HIGH);
    return true;
}

std::unique_ptr<TextureSlot> Flag::CreateGLTexture(const wxImage& image)
{
    return ImageTexture::Colour(image, TextureSlot::kUnnumbered);
}

std::unique_ptr<TextureSlot> Flag::CreateGLTextureAlpha(const wxImage& image)
{
    return ImageTexture::Alpha(image, TextureSlot::kUnnumbered);
}

// The pole's material comes from the program's own equipment folder; a package's pole entry merely
// changes its values afterwards. False means that there is no guard model or the material did not
// load.
bool Flag::LoadPoleMaterial()
{
    CalCoreModel* model = GuardModel();
    if (!model)
        return false;
    // One pole a flag: one still registered is kept.
    if (_poleMaterial && _poleMaterialId >= 0 && _poleMaterialId < model->getCoreMaterialCount() &&
        model->getCoreMaterial(_poleMaterialId) == _poleMaterial.get())
        return true;
    _poleMaterialId = LoadedUniforms::LoadCoreMaterial(model, "bitmaps/Equipment/",
                                                       "guardFlagPole_material.xrf", nullptr);
    if (_poleMaterialId == -1)
        return false;
    _poleMaterial = model->getCoreMaterial(_poleMaterialId);
    return true;
}

bool Flag::Unload()
{
    if (!_loaded)
        return false;
    // Releases both materials while their ids and pointers are still known; Init then forgets them
    // and clears _loaded, so the order matters. A second call returns false and does nothing.
    CalCoreModel* model = GuardModel();
    if (_flagMaterialId >= 0)
    {
        UnloadCoreMaterial(model, _flagMaterialId, _flagMaterial);
        UnloadCoreMaterial(model, _poleMaterialId, _poleMaterial);
    }
    _texture = wxImage();
    Init();
    return true;
}

void Flag::UnloadCoreMaterial(CalCoreModel* model, int id, const CalCoreMaterialPtr& material)
{
    // The textures go first, whether or not the model still lists the material; the model's entry
    // is removed afterwards if it is this same material.
    if (material)
        MaterialTextures::ReleaseMaterialTelling(*material, kUnloadedFlagTexture);
    // A model loaded again since has its own material under that id.
    if (model && id >= 0 && id < model->getCoreMaterialCount() && model->getCoreMaterial(id) == material.get())
        model->unloadCoreMaterial(id);
}

// Reads a whole package. Returning false leaves this flag's own data as it was, apart from the
// pole, which is fetched first. With keepImages the decoded pictures are kept for editing and
// saving; without it they only become textures, and SaveFlag will refuse a flag that has no images
// from elsewhere.
bool Flag::LoadFlag(const wxFileName& file, bool keepImages)
{
    // The result is ignored: a flag without a pole still loads, and the package's pole entry is
    // then not applied.
    LoadPoleMaterial();
    std::unique_ptr<wxFFileInputStream> in;
    {
        // The silence ends with this block, so the messages logged below are shown.
        wxLogNull quiet;
        in = std::make_unique<wxFFileInputStream>(file.GetFullPath(), "rb");
    }
    if (!in->IsOk())
    {
        wxLogError("Cannot open file '%s'.", file.GetFullPath());
        return false;
    }
    // The package's entries by name (the last of a name counts).
    std::map<wxString, std::string> entries;
    int count = 0;
    {
        wxZipInputStream zip(*in, wxConvUTF8);
        for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        {
            const wxString name = entry->GetName(wxPATH_UNIX);
            std::string bytes;
            // The count is compared before it goes up, so kMaxEntries entries pass and the next
            // one refuses the package. Entries repeating a name count too.
            if (count++ >= PackageZip::kMaxEntries || !PackageZip::ReadEntry(zip, bytes))
            {
                wxLogError("Cannot read archive entry '%s'.", name);
                return false;
            }
            entries[name] = std::move(bytes);
        }
        // GetNextEntry returns null at the end of the archive and also after a failure; the
        // stream's last error tells the two apart.
        if (zip.GetLastError() == wxSTREAM_READ_ERROR)
        {
            wxLogError("Cannot read the package '%s'.", file.GetFullPath());
            return false;
        }
    }
    const auto document = [&entries](const wxString& name, wxXmlDocument& read) {
        // Indexing the map would add an empty entry for an absent name, so callers check count()
        // first.
        if (EquipmentXml::Load(entries[name], read))
            return true;
        wxLogError("LoadFlag: %s is not an XML document", name);
        return false;
    };

    // Read into a flag of its own: only a package read whole changes this.
    Flag read;
    // Values that a package may lack start from this flag's own, so a package without a profile
    // keeps the name, creator and scale. Colours, opacity, overlay and editability start from
    // Init's defaults instead.
    read._name = _name;
    read._creator = _creator;
    read._scaleX = _scaleX;
    read._scaleY = _scaleY;
    read._banner = _banner;
    wxXmlDocument profile, cloth, pole;
    CalCoreMaterialPtr material = MaterialXml::NewMaterial();
    // A package without a cloth entry wears the plain new material; one
    // whose cloth cannot be read is damaged.
    if (entries.count(kFlagClothEntry) &&
        (!document(kFlagClothEntry, cloth) || !read.ReadXmlDocumentMaterial(cloth, kCloth, material)))
    {
        wxLogError("LoadFlag: %s has no cloth material", file.GetFullPath());
        return false;
    }
    // After the cloth: the colour the profile keeps wins over the cloth's,
    // which is white while the overlay is off.
    if (entries.count(kFlagProfileEntry))
    {
        if (!document(kFlagProfileEntry, profile))
            return false;
        // Must run before the texture is scaled below, since the scale comes from the profile. The
        // opacity is not in the profile and stays as the cloth gave it.
        read.ReadXmlDocumentFlag(profile);
    }
    // Parsed here, though applied much later, so that a damaged pole document refuses the package
    // while this flag is still untouched.
    if (entries.count(kFlagPoleEntry) && !document(kFlagPoleEntry, pole))
        return false;

    // Every entry is at hand by name: the pictures go on the cloth's maps
    // whatever their place in the package.
    read._flagMaterial = material;
    wxImage image;
    if (entries.count(kFlagTextureEntry))
    {
        // A picture that cannot be decoded is logged but does not fail the load: that map simply
        // gets no texture.
        if (!PackageZip::DecodePng(entries[kFlagTextureEntry], image))
            wxLogError("LoadFlag: loaded image is not okay");
        else
        {
            if (keepImages)
                read._texture = image;
            // The unscaled image is what was kept above; the scaled copy serves the texture alone,
            // so SetScale can start again from the full picture.
            const wxImage scaled = read.prv_ScaledTexture(image, wxIMAGE_QUALITY_HIGH);
            wxLogStatus("Flag texture opened sucessfully");
            wxLogStatus("Loaded image Size: (%d, %d)", scaled.GetWidth(), scaled.GetHeight());
            MaterialTextures::SetMapTexture(*material, 0, CreateGLTexture(scaled));
        }
    }
    // Packages may hold the shape under either name; "Shape.png" wins when both are there.
    const wxString shapeEntry = entries.count(kFlagShapeEntry) ? kFlagShapeEntry : "Alpha.png";
    if (entries.count(shapeEntry))
    {
        if (!PackageZip::DecodePng(entries[shapeEntry], image))
            wxLogError("LoadFlag() Shape image did not load okay");
        else
        {
            if (keepImages)
                read._shape = image;
            MaterialTextures::SetMapTexture(*material, 1, CreateGLTextureAlpha(image));
            wxLogStatus("Flag shape image opened sucessfully");
            wxLogStatus("Loaded shape image Size: (%d, %d)", image.GetWidth(), image.GetHeight());
        }
    }
    if (keepImages && entries.count(kFlagBannerEntry) && PackageZip::DecodePng(entries[kFlagBannerEntry], image))
        read._banner = image;

    // From here on this flag changes, and no later step returns false.
    prv_TakeFrom(read, keepImages);
    // Applied to this flag's pole directly, not through the temporary flag, so _poleColour is set
    // here and prv_TakeFrom need not carry it.
    if (entries.count(kFlagPoleEntry) && _poleMaterial)
        ReadXmlDocumentMaterial(pole, kPole, _poleMaterial);
    if (CalCoreModel* model = GuardModel())
    {
        // Must come before _flagMaterial is overwritten, or the textures of a previous cloth that
        // no model holds would be left with no owner to release them.
        prv_ReleaseUnheldCloth();
        _flagMaterialId = model->addCoreMaterial(material.get());
        _flagMaterial = material;
        _fileName = file;
        _loaded = _flagMaterialId >= 0;
    }
    else
    {
        // No model takes the cloth, so the textures just made for it are released at once. The
        // file name is not updated in this case.
        _loaded = false;
        MaterialTextures::ReleaseMaterial(*material);
    }
    // The temporary flag outlives the local material pointer. Left holding the cloth, its
    // destructor could find itself the last holder and release the same textures a second time.
    read._flagMaterial = CalCoreMaterialPtr();
    // Used when neither this flag nor the package had a banner; SaveFlag needs one.
    if (keepImages && !_banner.IsOk())
        LoadBanner(FlagResource("Banner.jpg"));
    // True says that the package was read, even when no model took the cloth; _loaded says whether
    // one did.
    return true;
}

// Copies the values but not the materials, their ids, the pole colour or the file name, which
// LoadFlag sets itself.
void Flag::prv_TakeFrom(Flag& read, bool keepImages)
{
    _name = read._name;
    _creator = read._creator;
    _scaleX = read._scaleX;
    _scaleY = read._scaleY;
    _flagColour = read._flagColour;
    _opacity = read._opacity;
    _colourOverlay = read._colourOverlay;
    // A package without a profile does not undo one read earlier.
    _profileLoaded = _profileLoaded || read._profileLoaded;
    _editable = read._editable;
    // Without keepImages the images this flag already holds stay as they are.
    if (keepImages)
    {
        _texture = read._texture;
        _shape = read._shape;
        _banner = read._banner;
    }
}

bool Flag::LoadFlag()
{
    // Needs a file name from an earlier LoadProfile, LoadFlag or SaveFlag; a file gone since then
    // gives false with no message.
    if (!_fileName.FileExists())
        return false;
    return LoadFlag(_fileName, false);
}

bool Flag::LoadProfile(const wxFileName& file)
{
    std::string bytes;
    const PackageZip::Entry read = PackageZip::ReadNamedEntry(file.GetFullPath(), kFlagProfileEntry, bytes);
    if (read == PackageZip::Entry::kFailed)
        return false;
    // A package that opens but has no profile entry skips this block and still returns true, with
    // _profileLoaded unchanged. The registry's Add therefore asks IsProfileLoaded and does not go
    // by this result.
    if (read == PackageZip::Entry::kRead)
    {
        wxXmlDocument profile;
        if (!EquipmentXml::Load(bytes, profile))
        {
            wxLogError("LoadFlag: %s is not an XML document", kFlagProfileEntry);
            return false;
        }
        ReadXmlDocumentFlag(profile);
    }
    // Set after the failure exits, so an unreadable package does not replace the file remembered
    // before.
    _fileName = file;
    return true;
}

bool Flag::SaveFlag(const wxFileName& file)
{
    // A flag loaded without its images would otherwise overwrite its package with one that has
    // lost its pictures.
    if (!_texture.IsOk() || !_shape.IsOk() || !_banner.IsOk())
    {
        wxLogError("Flag::SaveFlag the flag '%s' lacks its texture, shape or banner: %s not written", _name,
                   file.GetFullPath());
        return false;
    }
    const PackageZip::Written written =
        PackageZip::WriteAtomically(file.GetFullPath(), [this](wxZipOutputStream& zip) {
            bool ok = PackageZip::PutXml(zip, kFlagProfileEntry, GetXmlDocumentFlag());
            // The call stands to the left of && so that each entry is attempted even after a
            // failure, while one failure still makes the end result false.
            ok = PackageZip::PutXml(zip, kFlagClothEntry, GetXmlDocumentMaterial(kCloth)) && ok;
            ok = PackageZip::PutXml(zip, kFlagPoleEntry, GetXmlDocumentMaterial(kPole)) && ok;
            ok = PackageZip::PutPng(zip, kFlagTextureEntry, _texture) && ok;
            ok = PackageZip::PutPng(zip, kFlagShapeEntry, _shape) && ok;
            return PackageZip::PutPng(zip, kFlagBannerEntry, _banner) && ok;
        });
    if (written != PackageZip::Written::kWritten)
    {
        wxLogError("Flag::SaveFlag %s could not be written", file.GetFullPath());
        return false;
    }
    // From now on LoadFlag() reads from the file just written.
    _fileName = file;
    return true;
}

bool Flag::Save()
{
    const wxString path = PackageZip::PathInFolder(_name, srd::misc::GetSrdFlagsDir(false), "flag");
    // An empty path ends the save here, before SaveFlag is asked.
    return !path.empty() && SaveFlag(wxFileName(path));
}

wxXmlDocument Flag::GetXmlDocumentFlag() const
{
    wxXmlDocument document = EquipmentXml::NewDocument("FLAG");
    wxXmlNode* root = document.GetRoot();
    root->AddAttribute("NAME", _name);
    root->AddAttribute("CREATOR", _creator);
    root->AddChild(CreateTextNode("SCALEX", EquipmentXml::FormatNumber(_scaleX)));
    root->AddChild(CreateTextNode("SCALEY", EquipmentXml::FormatNumber(_scaleY)));
    // Written as "1" or "0", which IsYes reads back as the same choice.
    root->AddChild(CreateTextNode("COLOUR_OVERLAY", _colourOverlay ? "1" : "0"));
    // The chosen colour, which the cloth's material holds only while the
    // overlay is on.
    root->AddChild(CreateTextNode("FLAG_COLOUR", MaterialXml::ColourString({_flagColour.Red(), _flagColour.Green(),
                                                                           _flagColour.Blue(), 255})));
    return document;
}

wxXmlDocument Flag::GetXmlDocumentMaterial(int which) const
{
    wxXmlDocument document = MaterialXml::NewDocument(which == kCloth ? 2 : 1);
    const CalCoreMaterialPtr& material = which == kCloth ? _flagMaterial : _poleMaterial;
    const wxString colour = GetColourString(wxString(), which);
    // Ambient, diffuse and specular get the same colour, which is why reading the diffuse one back
    // is enough to restore the flag's own colour.
    MaterialXml::AppendColours(document.GetRoot(), colour, colour, colour, material ? material->getShininess() : 0.0f);
    if (which == kCloth)
    {
        // The order matters: ReadXmlNodeMaterial takes whatever element follows MAP as the second
        // map.
        document.GetRoot()->AddChild(CreateTextNode("MAP", kFlagTextureEntry));
        document.GetRoot()->AddChild(CreateTextNode("MAP_ALPHA", kFlagShapeEntry));
    }
    return document;
}

bool Flag::ReadXmlDocumentFlag(const wxXmlDocument& document)
{
    // A different root changes nothing and leaves _profileLoaded as it was.
    if (!EquipmentXml::HasRoot(document, "FLAG"))
        return false;
    wxXmlNode* root = document.GetRoot();
    for (const wxXmlAttribute* attribute = root->GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() == "NAME")
            _name = attribute->GetValue();
        else if (attribute->GetName() == "CREATOR")
            _creator = attribute->GetValue();
    }
    // The walk starts at the root, which the visitor declines because of its name, and so descends
    // to the values below it.
    ReadXmlNodeFlag(root);
    _profileLoaded = true;
    return true;
}

void Flag::ReadXmlNodeFlag(wxXmlNode* node)
{
    EquipmentXml::Walk(node, [this](wxXmlNode*& element) {
        const wxString name = element->GetName();
        if (name != "EDITABLE" && name != "SCALEX" && name != "SCALEY" && name != "COLOUR_OVERLAY" &&
            name != "FLAG_COLOUR")
            return false;
        wxString text;
        double scale = 0.0;
        CalCoreMaterial::Color colour{};
        // Returning true marks the element as dealt with: a known element without text, or with
        // text that does not parse, leaves the present value in place.
        if (!EquipmentXml::GetText(element, text))
            return true;
        if (name == "EDITABLE")
            _editable = IsYes(text);
        else if (name == "COLOUR_OVERLAY")
            _colourOverlay = IsYes(text);
        else if (name == "FLAG_COLOUR")
        {
            // The text's alpha is dropped; the flag's transparency lives in _opacity, which is
            // read from the cloth.
            if (MaterialXml::ParseColourString(text, colour))
                _flagColour = wxColour(colour.red, colour.green, colour.blue, 255);
        }
        else if (EquipmentXml::ParseNumber(text, scale))
            name == "SCALEX" ? SetScaleX(static_cast<float>(scale)) : SetScaleY(static_cast<float>(scale));
        return true;
    });
}

bool Flag::ReadXmlDocumentMaterial(const wxXmlDocument& document, int which, const CalCoreMaterialPtr& material)
{
    // The null check matters for the pole, which may not have loaded.
    return MaterialXml::IsMaterial(document) && material &&
           ReadXmlNodeMaterial(document.GetRoot(), which, material);
}

// Fills the material from the elements found and, through ParseColourString, updates this flag's
// colours. False marks a document that cannot be kept as read; LoadFlag refuses a package for that
// in its cloth but ignores it for the pole.
bool Flag::ReadXmlNodeMaterial(wxXmlNode* node, int which, const CalCoreMaterialPtr& material)
{
    bool complete = true;
    EquipmentXml::Walk(node, [&](wxXmlNode*& element) {
        const wxString name = element->GetName();
        if (name != "AMBIENT" && name != "DIFFUSE" && name != "SPECULAR" && name != "SHININESS" && name != "MAP")
            return false;
        wxString text;
        const bool hasText = EquipmentXml::GetText(element, text);
        float shininess = material->getShininess();
        if (name == "MAP")
        {
            // The element after MAP names the second map, whatever it is.
            wxXmlNode* second = EquipmentXml::NextElement(element);
            // MAP as the last element leaves the second map unnamed, which makes the document
            // incomplete.
            if (!second)
            {
                complete = false;
                return true;
            }
            wxString alpha;
            EquipmentXml::GetText(second, alpha);
            // Both map places must exist before setMap can fill them. They get names with no
            // texture yet, so LoadFlag has to put the pictures on after this, or they would be
            // replaced.
            material->reserve(2);
            material->setMap(0, CalCoreMaterial::Map{text.utf8_string(), nullptr});
            material->setMap(1, CalCoreMaterial::Map{alpha.utf8_string(), nullptr});
            // Moves the walk past the second map's element, so it is not visited again as an
            // element of its own.
            element = second;
        }
        else if (!hasText)
            return true;
        else if (name == "SHININESS")
        {
            // A number no float holds would not be saved as it was read.
            if (MaterialXml::ParseShininess(text, shininess) == MaterialXml::Shininess::kBeyondFloat)
                complete = false;
            material->setShininess(shininess);
        }
        else
            ParseColourString(text, name, which, material);
        return true;
    });
    return complete;
}

wxString Flag::GetColourString(const wxString&, int which) const
{
    if (which == kPole)
        return wxString::Format("%d %d %d 255", _poleColour.Red(), _poleColour.Green(), _poleColour.Blue());
    // A red flag of opacity 128 gives "255 0 0 128" with the overlay on and "255 255 255 128" with
    // it off: the overlay changes the colour but not the transparency.
    const wxColour colour = _colourOverlay ? _flagColour : wxColour(255, 255, 255);
    return wxString::Format("%d %d %d %d", colour.Red(), colour.Green(), colour.Blue(), int(_opacity));
}

void Flag::ParseColourString(const wxString& colour, const wxString& element, int which,
                             const CalCoreMaterialPtr& material)
{
    CalCoreMaterial::Color parsed{};
    // Text that is not a colour leaves both the material and the flag's own colour unchanged.
    if (!MaterialXml::ParseColourString(colour, parsed))
        return;
    if (element == "AMBIENT")
        material->setAmbientColor(parsed);
    else if (element == "SPECULAR")
        material->setSpecularColor(parsed);
    else if (element == "DIFFUSE")
    {
        material->setDiffuseColor(parsed);
        // For the cloth, "255 0 0 128" is split into an opaque red in _flagColour and 128 in
        // _opacity, the two parts GetColourString joins again. The pole has no opacity of its own,
        // so its alpha stays on the material alone.
        if (which == kCloth)
        {
            _flagColour = wxColour(parsed.red, parsed.green, parsed.blue, 255);
            _opacity = parsed.alpha;
        }
        else
            _poleColour = wxColour(parsed.red, parsed.green, parsed.blue, 255);
    }
}

wxXmlNode* Flag::CreateTextNode(const wxString& name, const wxString& content)
{
    return EquipmentXml::CreateTextNode(name, content);
}
