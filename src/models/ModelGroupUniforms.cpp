// The uniforms of a model kind: its profiles and the uniforms loaded in full
// onto its core models, kept by the equipment classes that read and load
// them; the group forwards its named operations to them.
#include "models/ModelGroup.h"

#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelSet.h"

// Calls the class rather than this group's profile list; the uniform read belongs to the caller.
std::unique_ptr<Uniform> ModelGroup::LoadUniformProfile(const wxFileName& file)
{
    return UniformProfiles::LoadUniformProfile(file);
}

void ModelGroup::LoadUniformProfiles()
{
    _uniformProfiles->LoadUniformProfiles();
}

bool ModelGroup::RenameUniformInProfile(const wxString& path, const wxString& oldName, const wxString& newName)
{
    return UniformProfiles::RenameUniformInProfile(path, oldName, newName);
}

// The pointer is borrowed from the profile list, so don't keep it across ClearUniformProfiles or a
// new load.
Uniform* ModelGroup::GetUniformProfileByName(const wxString& name) const
{
    return _uniformProfiles->GetUniformProfileByName(name);
}

void ModelGroup::ClearUniformProfiles()
{
    _uniformProfiles->ClearUniformProfiles();
}

const std::vector<std::unique_ptr<Uniform>>& ModelGroup::GetUniformList() const
{
    return _uniformProfiles->GetProfiles();
}

// Profiles come first, so where a profile and a loaded uniform share a name, the profile's file is
// given. The text is empty when neither is found.
wxString ModelGroup::GetUniformFileName(const wxString& name) const
{
    const Uniform* uniform = GetUniformProfileByName(name);
    // Goes by id because GetUniformByName is not const and cannot be called from here.
    if (!uniform)
        uniform = GetUniformById(GetUniformIdByName(name));
    return uniform ? uniform->GetProfileFileName() : wxString();
}

// Operations that may need the core models go through here, so that they work with the group's
// present ones. The pointers are borrowed and handed over anew on each call, and may still be null
// before the kind's data is there. Plain look-ups use _loadedUniforms directly.
LoadedUniforms& ModelGroup::prv_Uniforms() const
{
    // The core models come with the kind's data, after the group is made.
    _loadedUniforms->SetCoreModels(_upperCoreModel.get(), _lowerCoreModel.get());
    return *_loadedUniforms;
}

std::unique_ptr<Uniform> ModelGroup::LoadUniform(const wxFileName& profile, wxString* leftOut, wxString* refusal)
{
    return prv_Uniforms().LoadUniform(profile, leftOut, refusal);
}

// The caller names the core model, so this serves either half and needs nothing from the group.
int ModelGroup::LoadCoreMaterial(CalCoreModel* model, const wxString& folder, const wxString& file, UniformPart* part)
{
    return LoadedUniforms::LoadCoreMaterial(model, folder, file, part);
}

void ModelGroup::LoadDefaultUniform()
{
    prv_Uniforms().LoadDefaultUniform();
}

// Ownership passes to the loaded uniforms, and the caller's pointer is null afterwards.
void ModelGroup::AddUniform(std::unique_ptr<Uniform> uniform)
{
    prv_Uniforms().AddUniform(std::move(uniform));
}

int ModelGroup::IndexOfUniformId(int id) const
{
    return _loadedUniforms->IndexOfUniformId(id);
}

// Looks only among what is already loaded, without handing over the core models first.
Uniform* ModelGroup::GetUniformById(int id) const
{
    return _loadedUniforms->GetUniformById(id);
}

int ModelGroup::GetUniformIdByName(const wxString& name) const
{
    return _loadedUniforms->GetUniformIdByName(name);
}

bool ModelGroup::IsUniformLoaded(const wxString& name) const
{
    return _loadedUniforms->IsUniformLoaded(name);
}

bool ModelGroup::IsUniformFileLoaded(const wxString& fileName) const
{
    return _loadedUniforms->IsUniformFileLoaded(fileName);
}

// Unlike the look-up by id, this hands over the core models before it asks.
Uniform* ModelGroup::GetUniformByName(const wxString& name)
{
    return prv_Uniforms().GetUniformByName(name);
}

Uniform* ModelGroup::GetUniformByFileName(const wxString& fileName)
{
    return prv_Uniforms().GetUniformByFileName(fileName);
}

bool ModelGroup::DeleteUniform(int id)
{
    return prv_Uniforms().DeleteUniform(id);
}

void ModelGroup::ReleaseUniform(const Uniform& uniform)
{
    prv_Uniforms().ReleaseUniform(uniform);
}

// A reload can give the uniform a new id, so the sets that wear the old one must be dressed again
// through the callback.
bool ModelGroup::ReloadUniform(const wxString& name)
{
    // The current set is put back at the end, whatever dressing the other sets does to it.
    const int current = _current;
    const bool reloaded = prv_Uniforms().ReloadUniform(name, [this](int oldId, int newId) {
        // With sets wearing 2, 5 and 2 and a reload that turns 2 into 7, the first and third are
        // given 7 and the second is left as it is.
        for (int index = 0; index < GetNumberOfModelSets(); ++index)
            if (GetModelSet(index)->uniformId == oldId)
                ApplyUniformById(index, newId);
    });
    _current = current;
    return reloaded;
}

bool ModelGroup::ExportUniform(const wxFileName& target, int id) const
{
    return _loadedUniforms->ExportUniform(target, id);
}

const std::vector<std::unique_ptr<Uniform>>& ModelGroup::GetLoadedUniforms() const
{
    return _loadedUniforms->GetLoadedUniforms();
}
