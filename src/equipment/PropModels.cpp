/*
 * Finds or loads core models by configuration file. A static map of weak pointers lets props of
 * one model share it while some holder keeps it alive.
 */
#include "equipment/PropModels.h"

#include "models/CalCoreModelLoader.h"

#include <cal3d/coremodel.h>
#include <wx/filename.h>

#include <map>

std::shared_ptr<CalCoreModel> PropModels::Get(const wxString& path)
{
    // Held weakly: the props own their model, the list only finds it.
    static std::map<wxString, std::weak_ptr<CalCoreModel>> loaded;
    wxFileName file(path);
    // Otherwise a/../b.cfg and b.cfg would count as two models.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString key = file.GetFullPath();
    if (std::shared_ptr<CalCoreModel> shared = loaded[key].lock())
        return shared;
    std::shared_ptr<CalCoreModel> core = Load(path);
    if (!core)
    {
        loaded.erase(key);
        return nullptr;
    }
    // The new key's own entry is still expired here, so the sweep drops it too and the next line
    // adds it again.
    for (auto it = loaded.begin(); it != loaded.end();)
        it = it->second.expired() ? loaded.erase(it) : std::next(it);
    loaded[key] = core;
    return core;
}

std::shared_ptr<CalCoreModel> PropModels::Load(const wxString& path)
{
    std::shared_ptr<CalCoreModel> core = CalCoreModelLoader().LoadCalCoreModel(std::string(path.utf8_str()));
    return core && core->getCoreMeshCount() > 0 ? core : nullptr;
}
