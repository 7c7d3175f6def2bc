#pragma once
// The uniforms of one model kind loaded in full, so that performers can
// wear them: every body part's material is loaded into the kind's
// upper-body model (parts up to 3999) or lower-body model with its
// textures, under the uniform's id, which is the material set that selects
// those materials on a model. Ids count up from 1 for the kind and are never
// reused. A uniform is loaded the first time it is asked for by name or by
// profile file name; the kind's default, "Stridera.uni", when the kind is
// built.

#include "equipment/Uniform.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class CalCoreModel;
class UniformProfiles;

class LoadedUniforms
{
public:
    // Material threads of the upper-body model that belong to equipment:
    // a uniform's release never unloads them.
    static constexpr int kFirstEquipmentThread = 1800;
    static constexpr int kLastEquipmentThread = 2099;

    LoadedUniforms(const wxString& kind, const UniformProfiles& profiles) : _kind(kind), _profiles(profiles) {}
    // The kind's two core models (either may be null).
    void SetCoreModels(CalCoreModel* upper, CalCoreModel* lower);

    // Loads the profile's uniform in full and gives it the next id; owned by
    // the caller, not listed. Null, logged, when the profile cannot be read;
    // why goes to refusal when given. A material file that cannot be loaded
    // (one that does not pass the character-model check included) leaves
    // its part with material -1 and the rest of the uniform loads; why,
    // naming each such file, goes to leftOut when given (empty when every
    // material loaded).
    std::unique_ptr<Uniform> LoadUniform(const wxFileName& profile, wxString* leftOut = nullptr,
                                         wxString* refusal = nullptr);
    // Loads a material file of the folder (with its separator) into the core
    // model with the textures of its maps: map 0 the colour texture, later
    // maps the alpha texture. The part, when given, learns the images'
    // paths. The material's id, or -1 (logged, and why, naming the file, in
    // why when given), also for a file that does not pass the
    // character-model check.
    static int LoadCoreMaterial(CalCoreModel* model, const wxString& folder, const wxString& file,
                                UniformPart* part, wxString* why = nullptr);
    // Loads and lists "Stridera.uni" of the kind's uniform folder.
    void LoadDefaultUniform();
    // Lists the uniform unless one of its id is listed.
    void AddUniform(std::unique_ptr<Uniform> uniform);

    int IndexOfUniformId(int id) const;
    Uniform* GetUniformById(int id) const;
    // The id of the first loaded uniform of that name, or -1.
    int GetUniformIdByName(const wxString& name) const;
    bool IsUniformLoaded(const wxString& name) const;
    bool IsUniformFileLoaded(const wxString& fileName) const;
    // The loaded uniform of that name, loading it from the first profile of
    // that name that loads; null when none does.
    Uniform* GetUniformByName(const wxString& name);
    // The uniform of the first profile whose file name is that (a folder
    // before it, written with either separator, is passed over).
    Uniform* GetUniformByFileName(const wxString& fileName);
    // Releases the uniform's materials that no other loaded uniform wears,
    // with their textures, and forgets it. False, logged, for an id not
    // loaded.
    bool DeleteUniform(int id);
    // Releases the materials of a uniform that is not listed (a working
    // copy) that no listed uniform wears, with their textures.
    void ReleaseUniform(const Uniform& uniform);
    // Loads the listed uniform of that name again from its profile: the sets
    // of the kind that wore it wear the new one, the old one is released.
    // False, with the old one kept, when none is listed or the profile does
    // not load.
    bool ReloadUniform(const wxString& name, const std::function<void(int oldId, int newId)>& rewear);
    // Writes the loaded uniform's package; false, logged, for an id not
    // loaded.
    bool ExportUniform(const wxFileName& target, int id) const;

    // In load order.
    const std::vector<std::unique_ptr<Uniform>>& GetLoadedUniforms() const { return _loaded; }

private:
    void prv_ReleaseMaterials(const Uniform& uniform);

    wxString _kind;
    const UniformProfiles& _profiles;
    CalCoreModel* _upper = nullptr;
    CalCoreModel* _lower = nullptr;
    std::vector<std::unique_ptr<Uniform>> _loaded;
    int _idCounter = 0;
};
