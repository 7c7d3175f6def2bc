/*
 * Reads uniform profiles into records, loads their materials into an upper and a lower body model,
 * and keeps the loaded records in a list that owns them. A uniform's id ties the two sides
 * together: it is the material set under which each part's material is registered, and the key by
 * which the material is found again for release. Lookups by name or file name load a uniform when
 * a known profile matches. SetCoreModels has to come before a load, because parts loaded without a
 * model get no material.
 */
#include "equipment/LoadedUniforms.h"

#include "core/CNumericLocale.h"
#include "core/FileComponent.h"
#include "core/KeyValueFile.h"
#include "core/TextureSlot.h"
#include "equipment/UniformProfiles.h"
#include "models/CalCoreModelLoader.h"
#include "models/MaterialTextures.h"
#include "models/ModelFileCheck.h"

#include <cal3d/coremodel.h>
#include <cal3d/error.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

// Either pointer may be null. Material ids already handed out belong to the models set at the
// time, since release looks them up in the current ones.
void LoadedUniforms::SetCoreModels(CalCoreModel* upper, CalCoreModel* lower)
{
    _upper = upper;
    _lower = lower;
}

// Returns a record that is not yet in the list; the caller adds it or lets it go. Null means the
// profile itself was refused, with the reason in refusal, while a material that fails only adds
// its reason to leftOut. Both strings are optional.
std::unique_ptr<Uniform> LoadedUniforms::LoadUniform(const wxFileName& profile, wxString* leftOut,
                                                     wxString* refusal)
{
    const auto refuse = [refusal](const wxString& why) {
        if (refusal)
            *refusal = why;
        return nullptr;
    };
    const wxString path = profile.GetFullPath();
    if (!profile.FileExists())
        return refuse(_("the file does not exist"));
    wxLogDebug("ModelGroup::LoadUniform: Reading configuration file=%s", path);
    KeyValueFile file;
    switch (UniformProfiles::ReadEntries(path, file))
    {
    case KeyValueFile::Status::kOk:
        break;
    case KeyValueFile::Status::kCannotOpen:
        wxLogError("ModelGroup::LoadUniform: Failed to open Uniform configuration file '%s'", path);
        return refuse(_("the file cannot be opened"));
    case KeyValueFile::Status::kReadError:
        wxLogError("ModelGroup::LoadUniform: Error while reading from the uniform configuration file '%s'",
                   profile.GetFullName());
        // A stream whose read failed reports fail() whichever bit it set, and
        // fail() is asked first.
        wxLogError("ModelGroup::LoadUniform: rdstate: failbit");
        return refuse(_("the file cannot be read"));
    case KeyValueFile::Status::kSyntaxError:
        wxLogError("ModelGroup::LoadUniform %s (%i): Invalid syntax.", profile.GetFullName(), file.GetErrorLine());
        return refuse(wxString::Format(_("line %i of the file is not a uniform's"), file.GetErrorLine()));
    }
    if (leftOut)
        leftOut->clear();
    // Stays null until the directory entry is met, so a file without entries would give null.
    std::unique_ptr<Uniform> uniform;
    for (const KeyValueFile::Entry& entry : file.GetEntries())
    {
        const wxString value = UniformProfiles::TextOf(entry.value);
        // The profile's rules put the directory first: the record exists
        // for every other line.
        if (entry.key == "Directory")
        {
            uniform = std::make_unique<Uniform>();
            // Each load takes a new id, even of a file already loaded, which lets an old and a new
            // copy of one uniform stand side by side during a reload.
            uniform->SetId(++_idCounter);
            uniform->SetFolder(profile.GetPath());
            uniform->SetFileName(profile.GetFullName());
            uniform->SetDirectory(value);
        }
        else if (entry.key == "Editable")
        {
            if (value == "false")
                uniform->SetEditable(false);
        }
        else if (entry.key == "Name")
            uniform->SetName(value);
        else if (entry.key == "Creator")
            uniform->SetCreator(value);
        else if (entry.key == "Logo")
            uniform->SetLogo(value);
        else if (entry.key == "Preview")
            uniform->SetPreview(value);
        else if (entry.key == "Accessory")
            uniform->AddAccessory(value);
        else
        {
            // Any other key names a body part and its value a material. A value for which no file
            // is found leaves the part untouched and adds nothing to leftOut.
            const wxString folder = uniform->GetMaterialFolder();
            wxString material;
            if (!UniformProfiles::FindMaterialFile(folder, value, material))
                continue;
            const int partId = UniformProfiles::PartIdOf(entry.key);
            // Part ids up to kLastUpperBodyPart belong to the upper model and higher ones to the
            // lower. prv_ReleaseMaterials draws the same line, and the two must agree or materials
            // would be looked up in the wrong model.
            CalCoreModel* model = partId > Uniform::kLastUpperBodyPart ? _lower : _upper;
            UniformPart& part = uniform->GetPart(partId);
            // A material that cannot be read leaves its part without one;
            // the rest of the uniform is worn.
            wxString why;
            // The found path starts with the folder, which LoadCoreMaterial puts in front again,
            // so it is cut off here.
            const int materialId = LoadCoreMaterial(model, folder, material.Mid(folder.length()), &part, &why);
            if (leftOut && !why.empty())
                *leftOut += (leftOut->empty() ? wxString() : wxString("; ")) + why;
            // Registered with the part as thread and the uniform's id as set. A failed load
            // registers -1, which the release later skips.
            if (model)
                model->setCoreMaterialId(partId, uniform->GetId(), materialId);
            part.SetMaterial(value, materialId, true);
        }
    }
    return uniform;
}

// Gives the material's id in the model, or -1. The file is checked before the library parses it,
// and the textures are attached only once the material exists. A missing model gives -1 without a
// reason in why.
int LoadedUniforms::LoadCoreMaterial(CalCoreModel* model, const wxString& folder, const wxString& file,
                                     UniformPart* part, wxString* why)
{
    if (!model)
        return -1;
    std::string refusal;
    if (!ModelFileCheck::Material((folder + file).utf8_string(), refusal))
    {
        wxLogError("The material file '%s' is refused: %s.", folder + file, wxString::FromUTF8(refusal));
        if (why)
            *why = wxString::Format(_("its material file \"%s\" cannot be read (%s)"), folder + file,
                                    wxString::FromUTF8(refusal));
        return -1;
    }
    int id = -1;
    {
        // The library reads the shininess with the C library's locale.
        CNumericLocale numbers;
        id = model->loadCoreMaterial((folder + file).utf8_string());
    }
    if (id == -1)
    {
        CalError::printLastError();
        const wxString description = wxString::FromUTF8(CalError::getLastErrorDescription());
        wxLogError("ModelGroup::LoadCoreMaterial %s: %s", folder + file, description);
        if (why)
            *why = wxString::Format(_("its material file \"%s\" cannot be read (%s)"), folder + file, description);
        return -1;
    }
    CalCoreMaterial* material = model->getCoreMaterial(id);
    CalCoreModelLoader loader;
    // Map 0 is loaded as the colour texture and each later map as alpha. A map whose name is
    // turned down is passed over and the material still counts as loaded. The part remembers one
    // alpha path, so with maps 0, 1 and 2 it ends up with that of map 2.
    for (int map = 0; material && map < material->getMapCount(); ++map)
    {
        // A map names an image of the folder or of a folder below it,
        // nothing else.
        wxString name;
        if (!srd::path::RelativePathBelow(wxString::FromUTF8(material->getMapFilename(map)), name))
            continue;
        const wxString image = folder + name;
        if (map == 0)
        {
            MaterialTextures::SetMapTexture(*material, map, loader.LoadTexture(image.utf8_string()));
            if (part)
                part->SetTextureFilePath(wxFileName(image));
        }
        else
        {
            MaterialTextures::SetMapTexture(*material, map, loader.LoadTextureAlpha(image.utf8_string()));
            if (part)
                part->SetAlphaTextureFilePath(wxFileName(image));
        }
    }
    return id;
}

// On failure the list stays as it was, so a caller cannot count on a default being there.
void LoadedUniforms::LoadDefaultUniform()
{
    const wxFileName profile(GetUniformFolderPath(_kind, false), "Stridera.uni");
    std::unique_ptr<Uniform> uniform = LoadUniform(profile);
    if (!uniform)
    {
        wxLogError("ModelGroup::LoadDefaultUniform, Bad Uniform! '%s'", profile.GetFullName());
        return;
    }
    AddUniform(std::move(uniform));
}

// Takes ownership in every case: a uniform whose id is already listed is destroyed on return, and
// pointers to it go with it.
void LoadedUniforms::AddUniform(std::unique_ptr<Uniform> uniform)
{
    if (uniform && IndexOfUniformId(uniform->GetId()) == -1)
        _loaded.push_back(std::move(uniform));
}

// The index holds only until the next deletion, which moves later entries down by one.
int LoadedUniforms::IndexOfUniformId(int id) const
{
    for (size_t i = 0; i < _loaded.size(); ++i)
        if (_loaded[i]->GetId() == id)
            return static_cast<int>(i);
    return -1;
}

// The pointer stays good while the list grows, because the list holds owning pointers and not the
// records. It ends when the uniform is deleted.
Uniform* LoadedUniforms::GetUniformById(int id) const
{
    const int index = IndexOfUniformId(id);
    return index >= 0 ? _loaded[static_cast<size_t>(index)].get() : nullptr;
}

// With duplicate names the one loaded first wins.
int LoadedUniforms::GetUniformIdByName(const wxString& name) const
{
    for (const auto& uniform : _loaded)
        if (uniform->GetName() == name)
            return uniform->GetId();
    return -1;
}

bool LoadedUniforms::IsUniformLoaded(const wxString& name) const
{
    return GetUniformIdByName(name) != -1;
}

bool LoadedUniforms::IsUniformFileLoaded(const wxString& fileName) const
{
    return std::any_of(_loaded.begin(), _loaded.end(),
                       [&fileName](const auto& uniform) { return uniform->GetProfileFileName() == fileName; });
}

// A loaded uniform is preferred; otherwise the profiles of that name are tried in turn, and one
// that fails to load gives way to the next. The plain pointer is taken before the move, and stays
// valid because the new id cannot already be in the list.
Uniform* LoadedUniforms::GetUniformByName(const wxString& name)
{
    if (Uniform* loaded = GetUniformById(GetUniformIdByName(name)))
        return loaded;
    for (const auto& profile : _profiles.GetProfiles())
    {
        if (profile->GetName() != name)
            continue;
        if (std::unique_ptr<Uniform> uniform = LoadUniform(profile->GetFileName()))
        {
            Uniform* added = uniform.get();
            AddUniform(std::move(uniform));
            return added;
        }
    }
    return nullptr;
}

// AfterLast returns the whole text when the separator is absent, so both path styles work:
// "C:\Band\Red.uni" passes the first cut unchanged and the second leaves "Red.uni".
Uniform* LoadedUniforms::GetUniformByFileName(const wxString& fileName)
{
    // Drills store the profile's path as it was where they were made: only
    // its file name counts.
    const wxString name = fileName.AfterLast('/').AfterLast('\\');
    for (const auto& profile : _profiles.GetProfiles())
        if (profile->GetProfileFileName() == name)
            return GetUniformByName(profile->GetName());
    return nullptr;
}

// Walks the uniform's parts and unloads each material registered under its id, unless it is
// equipment or still worn. The uniform itself is left out of the comparison, so it may be in the
// list or not.
void LoadedUniforms::prv_ReleaseMaterials(const Uniform& uniform)
{
    for (const auto& entry : uniform.GetParts())
    {
        const int thread = entry.first;
        const bool lower = thread > Uniform::kLastUpperBodyPart;
        CalCoreModel* model = lower ? _lower : _upper;
        // Equipment keeps its materials whatever uniform is released.
        if (!model || (!lower && thread >= kFirstEquipmentThread && thread <= kLastEquipmentThread))
            continue;
        const int material = model->getCoreMaterialId(thread, uniform.GetId());
        // Covers a part whose load failed (-1), an id past the end, and a slot that holds no
        // material any more, as when two parts share one.
        if (material < 0 || material >= model->getCoreMaterialCount() || !model->getCoreMaterial(material))
            continue;
        // A material another loaded uniform wears stays, on either model.
        const bool worn = std::any_of(_loaded.begin(), _loaded.end(), [&](const auto& other) {
            // Comparing within one thread also keeps the models apart: material 5 of the upper
            // model is not material 5 of the lower.
            return other.get() != &uniform && other->HasMaterial(thread) && other->GetMaterialIndex(thread) == material;
        });
        if (worn)
            continue;
        // The textures go first, while the material can still be reached through the model.
        MaterialTextures::ReleaseMaterial(*model->getCoreMaterial(material));
        model->unloadCoreMaterial(material);
    }
}

bool LoadedUniforms::DeleteUniform(int id)
{
    const int index = IndexOfUniformId(id);
    if (index == -1)
    {
        wxLogError("ModelGroup::DeleteUniform: Uniform with id %d doesn't exist.", id);
        return false;
    }
    // Must come before the erase, which destroys the record whose parts and id are read here.
    prv_ReleaseMaterials(*_loaded[static_cast<size_t>(index)]);
    _loaded.erase(_loaded.begin() + index);
    return true;
}

bool LoadedUniforms::ExportUniform(const wxFileName& target, int id) const
{
    const Uniform* uniform = GetUniformById(id);
    if (!uniform)
    {
        wxLogError("ModelGroup::ExportUniform uniform with id %i doesn't exist", id);
        return false;
    }
    return uniform->ExportUniform(target, _kind);
}

// Releases the materials only; a listed uniform stays in the list with its record unchanged.
void LoadedUniforms::ReleaseUniform(const Uniform& uniform)
{
    prv_ReleaseMaterials(uniform);
}

// Loads the uniform's file again and swaps the copies. Nothing changes when the name is not loaded
// or the file is refused, so the old one stays worn. If the old id is 4 and the new one 9, rewear
// is called with (4, 9) while both are loaded, and then 4 is deleted.
bool LoadedUniforms::ReloadUniform(const wxString& name, const std::function<void(int, int)>& rewear)
{
    const int index = IndexOfUniformId(GetUniformIdByName(name));
    if (index == -1)
        return false;
    const Uniform& old = *_loaded[static_cast<size_t>(index)];
    std::unique_ptr<Uniform> fresh = LoadUniform(old.GetFileName());
    if (!fresh)
        return false;
    // Both ids are copied now: fresh is empty after the move below, and the old record is gone
    // after the deletion.
    const int oldId = old.GetId();
    const int newId = fresh->GetId();
    // The new one is worn before the old one goes, so no figure is left
    // pointing at released materials.
    _loaded.push_back(std::move(fresh));
    if (rewear)
        rewear(oldId, newId);
    return DeleteUniform(oldId);
}
