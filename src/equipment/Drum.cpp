/*
 * Carries one drum between a nested zip, a material with texture slots on its maps, and the core
 * model that wears it. LoadDrum unpacks the zip, fills a new material through
 * ParseXmlDocumentMaterial and the element readers below it, then puts the textures on that
 * material. Register hands the finished material to the model and Unload takes it back; in
 * between, the material's reference count tells whether the drum or the model has to release the
 * textures. Saving runs the other way, from AddDrumToZip through a freshly built document and the
 * kept image, so a texture is written only if an image was kept or set.
 */
#include "equipment/Drum.h"

#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "core/TextureSlot.h"
#include "equipment/EquipmentModels.h"
#include "equipment/EquipmentXml.h"
#include "equipment/ImageTexture.h"
#include "equipment/MaterialXml.h"
#include "equipment/PackageZip.h"
#include "models/MaterialTextures.h"

#include <cal3d/coremodel.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <utility>

namespace
{
// The numbers of the debug lines of a drum's deleted textures: the alpha
// texture replaced, the colour texture replaced, and both released with the
// drum's material.
constexpr int kReplacedDrumAlpha = 1;
constexpr int kReplacedDrumColour = 2;
constexpr int kUnloadedDrumTexture = 3;

} // namespace

Drum::Drum(const wxString& name) : _name(name) {}

Drum::~Drum()
{
    prv_ReleaseUnheldMaterial();
}

// A count of 1 means the drum's own pointer is the last one, so the textures have no other user.
// Registration raises the count, and so does a copy obtained from GetCoreMaterial; the textures
// are then left alone. The pointer itself is not cleared here.
void Drum::prv_ReleaseUnheldMaterial()
{
    // A registered material is the model's to release with it.
    if (_coreMaterial && _coreMaterial->getRefCount() == 1)
        MaterialTextures::ReleaseMaterial(*_coreMaterial);
}

void Drum::TakeFrom(Drum& other)
{
    // This has to run before _coreMaterial is overwritten, since the count can only be asked of
    // the material the drum still points to.
    prv_ReleaseUnheldMaterial();
    _coreMaterialId = std::exchange(other._coreMaterialId, -1);
    _coreMaterial = other._coreMaterial;
    // The other drum must let go of the pointer: its destructor then finds nothing to release, and
    // the count falls back to what it was. With two drums holding it, an unregistered material
    // would look as if a model held it.
    other._coreMaterial = CalCoreMaterialPtr();
    _numMaps = std::exchange(other._numMaps, 0);
    _texture = std::exchange(other._texture, wxImage());
}

TextureSlot* Drum::GetMapTexture(int map) const
{
    return _coreMaterial ? MaterialTextures::GetMapTexture(*_coreMaterial, map) : nullptr;
}

bool Drum::LoadDrum(wxInputStream& in, bool keepImages)
{
    wxLogStatus("Drum::LoadDrum");
    std::string bytes;
    // The nested zip is unpacked into memory first, which gives the zip stream a seekable source,
    // so the total number of entries is known before the first one is read. The memory stream does
    // not copy the bytes, so they have to outlive both streams.
    if (!PackageZip::ReadEntry(in, bytes))
    {
        wxLogError("Cannot open Drum stream '%s'.", _name);
        return false;
    }
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxZipInputStream zip(memory, wxConvUTF8);
    wxLogStatus("Drum::LoadDrum archive file opened.  nFiles: %i", zip.GetTotalEntries());
    int entries = 0;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString name = entry->GetName(wxPATH_UNIX);
        wxLogStatus("Drum::LoadDrum entry name: %s", name);
        std::string data;
        // The count is raised before the entry is read, so an entry beyond the limit is refused
        // without being unpacked. Entries with unknown names count too, and are read and then
        // ignored.
        if (++entries > PackageZip::kMaxEntries || !PackageZip::ReadEntry(zip, data))
        {
            wxLogError("Cannot read archive entry '%s'.", name);
            return false;
        }
        if (name == kMaterialEntry)
        {
            wxLogStatus("Drum::LoadDrum entry Drum.xrf loading Material");
            // A second material replaces the first, its textures with it.
            prv_ReleaseUnheldMaterial();
            wxXmlDocument document;
            if (!EquipmentXml::Load(data, document))
            {
                wxLogError("Drum::LoadDrum the material of %s is not a document", _name);
                return false;
            }
            // The document is read into a separate material, which becomes the drum's only once it
            // has parsed. The textures are still missing from it then; they follow with the
            // texture entry.
            CalCoreMaterialPtr material = MaterialXml::NewMaterial();
            if (!ParseXmlDocumentMaterial(document, material))
            {
                wxLogError("Drum::LoadDrum the material of %s cannot be read", _name);
                return false;
            }
            _coreMaterial = material;
        }
        else if (name == kTextureEntry)
        {
            // Its texture goes on a map of the material.
            if (!_coreMaterial)
            {
                wxLogError("Drum::LoadDrum the texture of %s comes before its material", _name);
                return false;
            }
            if (!LoadTexture(data, keepImages))
            {
                wxLogError("Drum::LoadDrum texture for %s would not load", _name);
                return false;
            }
            // The tenor's alpha picture is not in the package but among the program's own files,
            // under a relative path. It is loaded only along with the colour texture, when the
            // material is known to exist.
            if (_name == "Tenor" &&
                !LoadTextureAlpha(wxFileName(wxString("bitmaps/Equipment/") + kTenorAlphaMap)))
            {
                wxLogError("Drum::LoadDrum alpha texture would not load for Tenor");
                return false;
            }
        }
    }
    // GetNextEntry returns null at the end of the archive as well as on a damaged one; only the
    // stream's last error tells the two apart.
    if (zip.GetLastError() == wxSTREAM_READ_ERROR)
    {
        wxLogError("Cannot read the zip of drum '%s'.", _name);
        return false;
    }
    if (!_coreMaterial)
    {
        wxLogError("Drum::LoadDrum %s has no material", _name);
        return false;
    }
    return true;
}

bool Drum::LoadTexture(const std::string& png, bool keepImages)
{
    wxLogStatus("Drum::LoadTexture");
    wxImage image;
    if (!PackageZip::DecodePng(png, image))
    {
        wxLogError("Drum::LoadTexture texture did not open successfully");
        return false;
    }
    // The image is kept at the size it has in the package, whereas SetTexture rescales. Without
    // keepImages, an image the drum already had stays as it is.
    if (keepImages)
        _texture = image;
    wxLogStatus("Drum::LoadTexture texture opened sucessfully");
    if (_coreMaterial)
        MaterialTextures::SetMapTexture(*_coreMaterial, 0, CreateGLTexture(image));
    return true;
}

bool Drum::LoadTexture(const wxFileName& file)
{
    wxImage image;
    if (!file.FileExists() || !PictureDecoder::DecodeFile(file.GetFullPath(), image))
        return false;
    SetTexture(image);
    return true;
}

bool Drum::LoadTextureAlpha(const wxFileName& file)
{
    wxLogStatus("Drum::LoadTextureAlpha %s", file.GetFullPath());
    wxImage image;
    if (!file.FileExists() || !PictureDecoder::DecodeFile(file.GetFullPath(), image))
        return false;
    // Without a material there is no map to put the texture on, so true says only that the file
    // was decoded.
    if (!_coreMaterial)
        return true;
    // The old slot is told before SetMapTexture replaces it, while the pointer to it is still
    // good.
    if (const TextureSlot* old = GetMapTexture(1))
        old->TellDeleted(kReplacedDrumAlpha);
    MaterialTextures::SetMapTexture(*_coreMaterial, 1, CreateGLTextureAlpha(image));
    return true;
}

// The picture is stretched to the square without keeping its proportions: one of 1024 x 256
// becomes 512 x 512. Scale returns a new image, so the caller's is not altered.
void Drum::SetTexture(const wxImage& image)
{
    // A drum read without keeping its images has none; giving that back
    // must not rescale an empty image.
    _texture = image.IsOk() ? image.Scale(kTextureSize, kTextureSize, wxIMAGE_QUALITY_HIGH) : wxImage();
    // A drum without a material still keeps the image, so it no longer counts as empty and can be
    // saved.
    if (!_coreMaterial)
        return;
    std::unique_ptr<TextureSlot> texture = _texture.IsOk() ? CreateGLTexture(_texture) : nullptr;
    if (const TextureSlot* old = GetMapTexture(0))
        old->TellDeleted(kReplacedDrumColour);
    MaterialTextures::SetMapTexture(*_coreMaterial, 0, std::move(texture));
}

std::unique_ptr<TextureSlot> Drum::CreateGLTexture(const wxImage& image)
{
    wxLogStatus("Drum::CreateGLTexture");
    std::unique_ptr<TextureSlot> slot = ImageTexture::Colour(image, TextureSlot::kUnnumbered);
    // No GL texture exists yet at this point, so the message is left with the slot instead of
    // being logged here.
    slot->TellWhenMade("Drum::CreateGLTexture Texture created successfully: %i");
    return slot;
}

std::unique_ptr<TextureSlot> Drum::CreateGLTextureAlpha(const wxImage& image)
{
    wxLogStatus("Drum::CreateGLTextureAlpha");
    return ImageTexture::Alpha(image, TextureSlot::kUnnumbered);
}

// True also covers the cases with nothing to do: no colour texture on map 0, or a material that is
// already registered. Calling it twice therefore does not add the material twice, and an unread
// drum does not make its set fail.
bool Drum::Register()
{
    if (!GetMapTexture(0) || _coreMaterialId >= 0)
        return true;
    EquipmentModels& models = SeamSlot<EquipmentModels>::Get();
    CalCoreModel* model = models.GetCoreModel(kModelKind);
    if (!model)
    {
        // A missing kind and a kind without a model both give a null model; they differ only in
        // what is logged.
        if (!models.HasKind(kModelKind))
            wxLogError("Drum::LoadTexture modelGroup James doesn't exist");
        else
            wxLogError("Drum::LoadTexture Model doesn't exist");
        return false;
    }
    _coreMaterialId = model->addCoreMaterial(_coreMaterial.get());
    return _coreMaterialId >= 0;
}

bool Drum::Unload()
{
    // A registered material is released and taken off the model by its id. For a drum that was
    // never registered this step is skipped, and prv_ReleaseUnheldMaterial does the releasing.
    // Init comes last because it clears the id and the pointer that both steps need.
    if (_coreMaterialId >= 0)
        UnloadCoreMaterial(SeamSlot<EquipmentModels>::Get().GetCoreModel(kModelKind), _coreMaterialId, _coreMaterial);
    prv_ReleaseUnheldMaterial();
    _texture = wxImage();
    Init();
    return true;
}

// The textures are released even when the model is gone or the id no longer fits; only the removal
// from the model depends on those checks. The range is tested before the id is used to look up a
// material.
void Drum::UnloadCoreMaterial(CalCoreModel* model, int id, const CalCoreMaterialPtr& material)
{
    if (material)
        MaterialTextures::ReleaseMaterialTelling(*material, kUnloadedDrumTexture);
    // A model loaded again since has its own material under that id.
    if (model && id >= 0 && id < model->getCoreMaterialCount() && model->getCoreMaterial(id) == material.get())
        model->unloadCoreMaterial(id);
}

// This only drops the pointer and does not release textures, so a caller holding a material has to
// release it first, as Unload does.
void Drum::Init()
{
    _coreMaterialId = -1;
    _coreMaterial = CalCoreMaterialPtr();
    _numMaps = 0;
    _texture = wxImage();
}

bool Drum::AddDrumToZip(wxZipOutputStream& zip) const
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream inner(memory, -1, wxConvUTF8);
        AddMaterialToZip(inner);
        // Close writes the zip's directory at its end, so it must come before the length of the
        // memory stream is taken.
        inner.Close();
    }
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return PackageZip::PutBytes(zip, _name + ".zip", bytes);
}

// The material goes first because LoadDrum refuses a texture that comes before its material. The
// texture is then written whether or not the material succeeded, and the result is false for a
// drum that has no image.
bool Drum::AddMaterialToZip(wxZipOutputStream& zip) const
{
    const bool material = PackageZip::PutXml(zip, kMaterialEntry, GetXmlDocumentMaterial());
    return AddTextureToZip(zip) && material;
}

bool Drum::AddTextureToZip(wxZipOutputStream& zip) const
{
    return _texture.IsOk() && PackageZip::PutPng(zip, kTextureEntry, _texture);
}

wxXmlDocument Drum::GetXmlDocumentMaterial() const
{
    wxLogStatus("Drum::GetXmlDocumentMaterial");
    // The map count is written as 1 for the tenor too. Its alpha map needs no entry of its own: on
    // reading, ParseXmlDocumentMaterial raises the 1 to 2 and the map's name comes from
    // kTenorAlphaMap.
    wxXmlDocument document = MaterialXml::NewDocument(1);
    const float shininess = _coreMaterial ? _coreMaterial->getShininess() : 0.0f;
    MaterialXml::AppendColours(document.GetRoot(), GetColourString("AMBIENT"), GetColourString("DIFFUSE"),
                               GetColourString("SPECULAR"), shininess);
    document.GetRoot()->AddChild(CreateTextNode("MAP", kTextureEntry));
    return document;
}

wxXmlNode* Drum::CreateTextNode(const wxString& name, const wxString& content)
{
    return EquipmentXml::CreateTextNode(name, content);
}

wxString Drum::GetColourString(const wxString& label) const
{
    wxLogStatus("Drum::GetColourString %s", label);
    // A drum that was never read has no material: it is written white.
    const CalCoreMaterialPtr material = _coreMaterial ? _coreMaterial : MaterialXml::NewMaterial();
    if (label == "AMBIENT")
        return MaterialXml::ColourString(material->getAmbientColor());
    if (label == "DIFFUSE")
        return MaterialXml::ColourString(material->getDiffuseColor());
    // A label other than the first two gets the specular colour.
    return MaterialXml::ColourString(material->getSpecularColor());
}

bool Drum::ParseXmlDocumentMaterial(const wxXmlDocument& document, const CalCoreMaterialPtr& material)
{
    if (!MaterialXml::IsMaterial(document) || !material)
        return false;
    wxXmlNode* root = document.GetRoot();
    // The attributes are read before the child elements because a MAP element sizes the material's
    // maps by _numMaps. A document without NUMMAPS leaves the count as it was.
    for (const wxXmlAttribute* attribute = root->GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() != "NUMMAPS")
            continue;
        long count = 0;
        // The value is clamped while it is still a long, so the cast cannot cut off a large one:
        // "-2" gives 0. On the tenor a "1" is first stored and then replaced by 2.
        if (EquipmentXml::ParseInteger(attribute->GetValue(), count))
            _numMaps = static_cast<int>(std::clamp(count, 0L, MaterialXml::kMaxMaps));
        else
            wxLogWarning("Drum::ParseXmlDocumentMaterial NUMMAPS '%s' is not a number", attribute->GetValue());
        // The tenor always has its alpha map, whatever the document says.
        if (_name == "Tenor")
            _numMaps = 2;
    }
    ReadXmlNodeMaterial(root->GetChildren(), material);
    return true;
}

void Drum::ReadXmlNodeMaterial(wxXmlNode* node, const CalCoreMaterialPtr& material)
{
    prv_ReadXmlNodes(node, material, 0);
}

// Siblings are handled by the loop and only nesting recurses, so the depth limit bounds the stack
// however long a list is. In <X><AMBIENT>1 2 3 4</AMBIENT><MAP>a</MAP></X>, X is not known and its
// first child has content, so the call for depth 1 starts at AMBIENT and goes on to MAP.
void Drum::prv_ReadXmlNodes(wxXmlNode* node, const CalCoreMaterialPtr& material, int depth)
{
    wxLogStatus("Drum::ReadXmlNodeMaterial starting");
    if (depth > EquipmentXml::kMaxDepth)
        return;
    for (; node; node = node->GetNext())
    {
        wxXmlNode* child = node->GetChildren();
        if (child)
            wxLogStatus("Drum::ReadXmlNodeMaterial name: %s, content: %s", child->GetName(), child->GetContent());
        // An element read here is not searched; another is, through its
        // first child, when that has content of its own.
        if (node->GetType() == wxXML_ELEMENT_NODE && !prv_ReadElement(*node, material) && child &&
            child->GetChildren())
            prv_ReadXmlNodes(child, material, depth + 1);
    }
}

bool Drum::prv_ReadElement(const wxXmlNode& element, const CalCoreMaterialPtr& material)
{
    const wxString name = element.GetName();
    const bool known =
        name == "AMBIENT" || name == "DIFFUSE" || name == "SPECULAR" || name == "SHININESS" || name == "MAP";
    wxString text;
    // The result says whether the name is known, not whether a value was taken: a known element
    // without text changes nothing and is still not searched.
    if (!known || !EquipmentXml::GetText(&element, text))
        return known;
    if (name == "SHININESS")
    {
        // Text that is no number says nothing; a number no float holds is
        // held at the largest float, and the drum is read.
        float shininess = material->getShininess();
        MaterialXml::ParseShininess(text, shininess);
        material->setShininess(shininess);
    }
    else if (name == "MAP")
    {
        // The maps must be sized before one can be set. Their user data stays null here, as the
        // texture slots are put on later.
        material->reserve(_numMaps);
        material->setMap(0, CalCoreMaterial::Map{text.utf8_string(), nullptr});
        if (_numMaps > 1)
            material->setMap(1, CalCoreMaterial::Map{kTenorAlphaMap, nullptr});
    }
    else
        ParseColourString(text, name, material);
    return true;
}

void Drum::ParseColourString(const wxString& colour, const wxString& label, const CalCoreMaterialPtr& material)
{
    wxLogWarning("Drum::ParseColourString");
    wxLogWarning("Drum::ParseColourString Colour: %s, label: %s", colour, label);
    long values[4] = {};
    // All four numbers have to parse before a colour is set, so a bad string cannot leave a colour
    // half changed. Calls from prv_ReadElement pass only the three known labels; the last branch
    // below serves other callers.
    if (!MaterialXml::ParseColourValues(colour, values))
    {
        wxLogWarning("Drum::ParseColourString '%s' is not four numbers", colour);
        return;
    }
    wxLogMessage("Drum::ParseColourString Colour after being Parsed: (%li, %li, %li, %li)", values[0], values[1],
                 values[2], values[3]);
    const CalCoreMaterial::Color parsed = MaterialXml::ColourOfValues(values);
    if (label == "AMBIENT")
        material->setAmbientColor(parsed);
    else if (label == "DIFFUSE")
        material->setDiffuseColor(parsed);
    else if (label == "SPECULAR")
        material->setSpecularColor(parsed);
    else
        wxLogWarning("Drum::ParseColourString Unknown label type: %s", label);
}
