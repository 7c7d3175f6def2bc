// Region images as the uniform editor loads them onto a region's material:
// a file that does not decode is refused, leaves the region as it was and
// is told to the user by name.
#include "app/ContentFolders.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"
#include "tools/equipment/ToolUEPanel.h"
#include "view/Gui.h"

#include <cal3d/coremodel.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
wxString UniformTextureFolder()
{
    static const wxString folder = [] {
        wxInitAllImageHandlers();
        const wxString path = wxFileName::GetTempDir() + wxFileName::GetPathSeparator() +
                              wxString::Format("stridera-uniform-fuzz-%lu", wxGetProcessId());
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return path + wxFileName::GetPathSeparator();
    }();
    return folder;
}

// The editor on the musicians' kind and the shipped default uniform, made
// once: loading the kind costs far more than one input.
ToolUEPanel& Editor()
{
    static std::unique_ptr<ToolUEPanel> panel = [] {
        // The kind's data and the shipped uniforms are read from the working
        // folder, the build folder, as the program reads them from its own;
        // what the editor tells the user is answered silently.
        fuzzsupport::InstallSilentSeams();
        const std::filesystem::path uniforms(srd::misc::GetSrdUniformsDir().utf8_string());
        std::filesystem::create_directories(uniforms.parent_path());
        std::error_code ignored;
        std::filesystem::copy("Uniforms", uniforms,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                              ignored);
        return std::make_unique<ToolUEPanel>(*GetGui());
    }();
    return *panel;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString folder = UniformTextureFolder();
    const wxString path = folder + "region.img";
    {
        std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ToolUEPanel& panel = Editor();
    ModelGroup* group = panel.GetModelGroup();
    if (!group || !panel.GetUniform())
        return 0;
    // A region no uniform dresses: a refused image must create nothing.
    ModelPart region;
    region.name = "Fuzz";
    region.accessory = "No";
    region.bodyPartId = 3999;
    region.materialSet = panel.GetUniform()->GetId();
    const int materials = group->GetUpperCoreModel()->getCoreMaterialCount();
    // A shape is loaded only onto a region that has a colour image; before
    // that the editor would ask the user.
    // A refused picture is told, naming its file.
    fuzzsupport::SilentPrompts::LastAsked().clear();
    if (panel.LoadTexture(folder, "region.img", &region, false))
        panel.LoadTexture(folder, "region.img", &region, true);
    else if (region.materialId != -1 || group->GetUpperCoreModel()->getCoreMaterialCount() != materials ||
             !fuzzsupport::SilentPrompts::LastAsked().Contains(path))
        std::abort();
    wxRemoveFile(path);
    return 0;
}
