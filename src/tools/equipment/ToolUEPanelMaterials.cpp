// The uniform editor's region images and materials, its content folders and
// its saving: what reaches the kind's core models and the uniform's files.
#include "tools/equipment/ToolUEPanel.h"

#include "app/AtomicFileOutputStream.h"
#include "app/ContentFolders.h"
#include "core/FileFailure.h"
#include "core/PictureDecoder.h"
#include "core/TextureSlot.h"
#include "equipment/Uniform.h"
#include "equipment/UniformProfiles.h"
#include "equipment/UniformWriter.h"
#include "frame/DrillFrame.h"
#include "models/CalCoreModelLoader.h"
#include "models/CallyModel.h"
#include "models/MaterialTextures.h"
#include "models/ModelControl.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "tools/equipment/EditorSession.h"
#include "view/Gui.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <GL/gl.h>
#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace
{
constexpr int kUeFirstLowerBody = 4000;
constexpr float kUeNewShininess = 5.0f;
// The number of the debug line of a region's texture replaced by another.
constexpr int kReplacedRegionTexture = 11;

// The folder of the region's images: regions whose name begins with "Sash"
// share one.
wxString UeRegionFolder(const wxString& name)
{
    return name.StartsWith("Sash") ? wxString("Sash") : name;
}

// The texture of a region's colour or shape image; none, and why in
// `refusal`, when the file is refused. Only TGA and raw files give a
// transparency map: a picture of another kind taken as a shape gives an
// empty texture, which binds none (the region is drawn uncut).
std::unique_ptr<TextureSlot> ReadRegionImage(const wxString& path, bool isShape, wxString& refusal)
{
    CalCoreModelLoader loader;
    const std::string name = path.utf8_string();
    if (!isShape)
    {
        std::unique_ptr<TextureSlot> colour = loader.LoadTexture(name);
        refusal = loader.GetRefusal();
        return colour;
    }
    if (CalCoreModelLoader::ReadsTransparencyFrom(name))
    {
        std::unique_ptr<TextureSlot> shape = loader.LoadTextureAlpha(name);
        refusal = loader.GetRefusal();
        return shape;
    }
    wxImage picture;
    if (!PictureDecoder::DecodeFile(path, picture, &refusal))
        return nullptr;
    return std::make_unique<TextureSlot>();
}
// The texture on the material's map (0 the colour image, 1 the shape), in
// place of the one it had; the map names the file, the material its folder.
void PutOnMap(CalCoreMaterial& material, int map, std::unique_ptr<TextureSlot> texture, const wxString& folder,
              const wxString& fileName)
{
    if (material.getMapCount() <= map)
    {
        // Growing the list keeps map 0 and its texture.
        std::vector<CalCoreMaterial::Map>& maps = material.getVectorMap();
        maps.resize(static_cast<size_t>(map) + 1, CalCoreMaterial::Map{std::string(), nullptr});
    }
    if (const TextureSlot* old = MaterialTextures::GetMapTexture(material, map); old && old->IsMade())
    {
        wxLogDebug("ToolUEPanel::LoadTexture: glDeleteTextures=%u", old->GetMadeName());
        old->TellDeleted(kReplacedRegionTexture);
    }
    // A colour image's texture is made at its first bind, and names itself
    // then.
    if (map == 0)
        texture->TellWhenMade("ToolUEPanel::LoadTexture: textureId=%u", wxLOG_Debug);
    MaterialTextures::SetMapTexture(material, map, std::move(texture));
    material.getVectorMap()[static_cast<size_t>(map)].strFilename = fileName.utf8_string();
    material.setFilename(folder.utf8_string());
}
} // namespace

// ---- Materials

CalCoreMaterial* ToolUEPanel::GetCoreMaterial(int regionId, int materialIndex) const
{
    _gui.SetCurrentModel(_modelName, GetModelInstance());
    ModelGroup* group = GetModelGroup();
    CalCoreModel* core = !group ? nullptr
                         : regionId >= kUeFirstLowerBody ? group->GetLowerCoreModel()
                                                             : group->GetUpperCoreModel();
    if (!core || materialIndex < 0 || materialIndex >= core->getCoreMaterialCount())
        return nullptr;
    return core->getCoreMaterial(materialIndex);
}

void ToolUEPanel::SetMaterialColour(CalCoreMaterial& material, const wxColour& colour)
{
    const unsigned char rgba[4] = {colour.Red(), colour.Green(), colour.Blue(), 255};
    SetMaterialColour(material, rgba);
}

void ToolUEPanel::SetMaterialColour(CalCoreMaterial& material, const unsigned char rgba[4])
{
    const CalCoreMaterial::Color colour{rgba[0], rgba[1], rgba[2], rgba[3]};
    material.setDiffuseColor(colour);
    material.setSpecularColor(colour);
    material.setAmbientColor(colour);
}

int ToolUEPanel::prv_MaterialOf(const ModelPart& region) const
{
    ModelGroup* group = GetModelGroup();
    CalCoreModel* core = !group ? nullptr
                         : region.bodyPartId >= kUeFirstLowerBody ? group->GetLowerCoreModel()
                                                                      : group->GetUpperCoreModel();
    return core ? core->getCoreMaterialId(region.bodyPartId, region.materialSet) : -1;
}

CalCoreMaterial* ToolUEPanel::prv_CreateMaterial(ModelPart& region)
{
    ModelGroup* group = GetModelGroup();
    const bool lower = region.bodyPartId >= kUeFirstLowerBody;
    CalCoreModel* core = lower ? group->GetLowerCoreModel() : group->GetUpperCoreModel();
    CalCoreMaterialPtr material(new CalCoreMaterial);
    SetMaterialColour(*material, wxColour(255, 255, 255));
    material->setShininess(kUeNewShininess);
    material->reserve(1);
    material->setMap(0, CalCoreMaterial::Map{std::string(), nullptr});
    const int id = core->addCoreMaterial(material.get());
    region.materialId = id;
    core->createCoreMaterialThread(region.bodyPartId);
    core->setCoreMaterialId(region.bodyPartId, region.materialSet, id);

    // The preview figure wears it at once: a body region on its submesh, an
    // accessory through its mesh's material set.
    _gui.SetCurrentModel(_modelName, GetModelInstance());
    ModelSet* set = group->GetModelSet(GetModelInstance());
    CalModel* model = !set ? nullptr : lower ? set->GetLowerModel()->GetCalModel() : set->GetUpperModel()->GetCalModel();
    CalMesh* mesh = model ? model->getMesh(region.coreMeshId) : nullptr;
    if (mesh && region.accessory == "No")
    {
        if (CalSubmesh* submesh = mesh->getSubmesh(region.submeshIndex))
            submesh->setCoreMaterialId(id);
    }
    else if (mesh)
        mesh->setMaterialSet(region.materialSet);
    return core->getCoreMaterial(id);
}

bool ToolUEPanel::LoadTexture(const wxString& folder, const wxString& fileName, ModelPart* region, bool isShape)
{
    const wxString path = folder + fileName;
    if (!wxFileExists(path))
    {
        wxLogWarning("ToolUEPanel::LoadTexture: file '%s' doesn't exist.", path);
        return false;
    }
    ModelGroup* group = GetModelGroup();
    if (!region || !group || !_currentUniform)
        return false;
    std::optional<wxBusyCursor> busy;
    if (GetHandle())
        busy.emplace();

    int id = prv_MaterialOf(*region);
    if (id == -1 && isShape)
    {
        wxLogError("ToolUEPanel::LoadTexture: Could not load Shape because a texture has not been loaded yet.");
        EditorSession::Tell(_("You must choose a texture image before changing the shape."));
        return false;
    }
    // The image is read before anything changes: one that does not read
    // leaves the region as it was.
    wxString refusal;
    std::unique_ptr<TextureSlot> texture = ReadRegionImage(path, isShape, refusal);
    if (!texture)
    {
        wxLogError("ToolUEPanel::LoadTexture: image '%s' could not be read.", path);
        EditorSession::Tell(refusal);
        return false;
    }
    CalCoreMaterial* material = nullptr;
    if (id == -1)
    {
        material = prv_CreateMaterial(*region);
        id = region->materialId;
    }
    else
    {
        CalCoreModel* core = region->bodyPartId >= kUeFirstLowerBody ? group->GetLowerCoreModel()
                                                                          : group->GetUpperCoreModel();
        material = core->getCoreMaterial(id);
    }
    if (!material)
        return false;
    PutOnMap(*material, isShape ? 1 : 0, std::move(texture), folder, fileName);
    UniformPart& part = _currentUniform->GetPart(region->bodyPartId);
    if (isShape)
        part.SetAlphaTextureFilePath(wxFileName(folder, fileName));
    else
        part.SetTextureFilePath(wxFileName(folder, fileName));
    part.SetMaterial(part.GetMaterialFile(), id, false);
    return true;
}

bool ToolUEPanel::LoadDefaultMaterial(ModelPart* region)
{
    const wxString prefix = "ToolUEPanel::LoadDefaultMaterial(" + region->name + ") ";
    const wxFileName texture(GetDefaultTexturePath(*region));
    if (!texture.FileExists())
    {
        wxLogError("%s", prefix + "texture doesn't exist.");
        return false;
    }
    const wxString sep = wxFileName::GetPathSeparator();
    if (!LoadTexture(texture.GetPath() + sep, texture.GetFullName(), region, false))
    {
        wxLogError("%s", prefix + "texture couldn't be loaded.");
        return false;
    }
    const wxFileName shape(GetDefaultShapePath(*region));
    if (!shape.FileExists())
    {
        wxLogStatus("%s", prefix + "shape doesn't exist.");
        return true;
    }
    if (!LoadTexture(shape.GetPath() + sep, shape.GetFullName(), region, true))
        wxLogError("%s", prefix + "texture couldn't be loaded.");
    return true;
}

// ---- Content folders

wxString ToolUEPanel::GetKindUniformsFolder(bool withSeparator) const
{
    return srd::misc::GetSrdUniformsDir(true) + _modelName + (withSeparator ? "/" : "");
}

wxString ToolUEPanel::GetBasicsFolder(const wxString& name, bool withSeparator) const
{
    return GetKindUniformsFolder(true) + "Basics/" + UeRegionFolder(name) + (withSeparator ? "/" : "");
}

wxString ToolUEPanel::GetShapesFolder(const wxString& name, bool withSeparator) const
{
    return GetKindUniformsFolder(true) + "Shapes/" + UeRegionFolder(name) + (withSeparator ? "/" : "");
}

wxString ToolUEPanel::GetDefaultTexturePath(const ModelPart& region) const
{
    return GetBasicsFolder(region.name, true) + region.defaultTexture;
}

wxString ToolUEPanel::GetDefaultShapePath(const ModelPart& region) const
{
    return GetShapesFolder(region.name, true) + region.name + "_Default.tga";
}

// ---- Saving

bool ToolUEPanel::SaveUniform(const wxString& folder, const wxString& fileName)
{
    return prv_WriteUniform(folder, fileName, true);
}

bool ToolUEPanel::prv_WriteUniform(const wxString& folder, const wxString& fileName, bool withPreview)
{
    if (!_currentUniform)
        return false;
    UniformWriter writer(_modelName);
    writer.SetRegions(GetRegions());
    writer.SetAccessories(_accessories);
    writer.SetMaterialLookup([this](const ModelPart& region, int index) {
        return GetCoreMaterial(region.bodyPartId, index);
    });
    // Without the main window there is no view to capture.
    if (withPreview && GetDrillFrame())
        writer.SetPreviewWriter([this](const wxString& path) { return SavePreviewImage(path); });
    return writer.Save(folder, fileName, *_currentUniform);
}

bool ToolUEPanel::prv_SaveChecked(const wxString& folder, const wxString& fileName)
{
    const FileFailure::Watch failure;
    const bool written = SaveUniform(folder, fileName);
    return _session->CheckWrite(
        written, FileFailure::SaveMessage(_("The uniform could not be saved to"),
                                          folder + wxFileName::GetPathSeparator() + fileName, failure));
}

bool ToolUEPanel::SaveUniformAs(const wxString& name)
{
    ModelGroup* group = GetModelGroup();
    if (!group)
    {
        wxLogError("ToolUEPanel::SaveUniformAs: ModelGroup %s does not exist", _modelName);
        return false;
    }
    // The name becomes the profile's and the uniform folder's file name.
    if (!_session->CheckNewName(name))
        return false;
    const wxString folder = GetUniformFolderPath(_modelName, false);
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    const wxString fileName = UniformWriter::NextFreeProfileName(folder, name);
    if (!prv_SaveChecked(folder, fileName))
        return false;
    group->LoadUniformProfiles();
    // The files carry the tints now: the saved uniform is edited from here
    // without them. Kept on the regions, which every uniform of the kind
    // shares, they would show on the next uniform chosen and go into its
    // files at its next save.
    if (LoadUniformFile(folder + wxFileName::GetPathSeparator() + fileName))
        ResetPartColours();
    _session->ItemReplaced();
    return true;
}

bool ToolUEPanel::Save()
{
    if (!_currentUniform || !_currentUniform->IsEditable())
        return false;
    const wxString folder = _currentUniform->GetFolder();
    const wxString fileName = _currentUniform->GetProfileFileName();
    const wxString name = _currentUniform->GetName();
    if (!prv_SaveChecked(folder, fileName))
        return false;
    ModelGroup* group = GetModelGroup();
    group->LoadUniformProfiles();
    // Performers wearing the uniform see what was saved.
    group->ReloadUniform(name);
    // The tints are in the files now (see SaveUniformAs).
    if (LoadUniformFile(folder + wxFileName::GetPathSeparator() + fileName))
        ResetPartColours();
    _session->ItemReplaced();
    return true;
}

void ToolUEPanel::SetPreviewCamera()
{
    if (!Gui::Exists())
        return;
    Camera* camera = GetGui()->GetCamera();
    camera->SetMode(Camera::kModePerspective);
    camera->SetMaxZoom(3.0f, Camera::kModePerspective);
    camera->SetMode(Camera::kModePerspectiveFast);
    camera->SetModeLocked(true);
    camera->SetMouseEnabled(false);
    camera->SetLocationAndFocus(VECTOR3(-0.45f, -0.5f, 0.5f), VECTOR3(0.0f, 0.0f, 0.0f));
    prv_Redraw();
}

bool ToolUEPanel::SavePreviewImage(const wxString& path)
{
    if (_currentUniform)
        _currentUniform->SetPreview(UniformWriter::kPreviewFile);
    SetPreviewCamera();
    const wxImage image = CapturePreview();
    if (!image.IsOk())
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    // Replaced whole or not at all, as every file the program writes.
    AtomicFileOutputStream file(path);
    return file.IsOk() && image.SaveFile(file, wxBITMAP_TYPE_JPEG) && file.Commit();
}

wxImage ToolUEPanel::CapturePreview()
{
    DrillFrame* frame = GetDrillFrame();
    GL_Window* view = frame && frame->GetPanelMain() ? frame->GetPanelMain()->GetGLWindow() : nullptr;
    // The frame is drawn now, into the back buffer, and read before it is
    // shown: a refresh would draw it some time later.
    if (!view || !view->DrawFrame())
        return wxImage();
    glFinish();
    const double scale = view->GetContentScaleFactor();
    const wxSize client = view->GetClientSize();
    const wxRect strip = UniformWriter::PreviewRect(
        wxSize(static_cast<int>(client.x * scale), static_cast<int>(client.y * scale)));
    if (strip.width <= 0 || strip.height <= 0)
        return wxImage();
    const size_t row = static_cast<size_t>(strip.width) * 3;
    auto* pixels = static_cast<unsigned char*>(std::malloc(row * static_cast<size_t>(strip.height)));
    if (!pixels)
        return wxImage();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(strip.x, strip.y, strip.width, strip.height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    view->SwapBuffers();
    // GL's rows run from the bottom up.
    std::vector<unsigned char> swap(row);
    for (int r = 0; r < strip.height / 2; ++r)
    {
        unsigned char* top = pixels + row * static_cast<size_t>(r);
        unsigned char* bottom = pixels + row * static_cast<size_t>(strip.height - 1 - r);
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return wxImage(strip.width, strip.height, pixels, false);
}
