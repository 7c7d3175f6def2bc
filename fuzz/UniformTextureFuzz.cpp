// Region images as the uniform editor loads them onto a region's material:
// a file that does not decode is refused and leaves the region as it was.
#include "models/ModelPart.h"
#include "support/FuzzTarget.h"
#include "tools/equipment/ToolUEPanel.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString folder = UniformTextureFolder();
    const wxString path = folder + "region.img";
    {
        std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ToolUEPanel panel;
    ModelPart region;
    region.bodyPartId = 100;
    // A shape is loaded only onto a region that has a colour image; before
    // that the editor would ask the user.
    if (panel.LoadTexture(folder, "region.img", &region, false))
        panel.LoadTexture(folder, "region.img", &region, true);
    else if (panel.GetRegionMaterial(region) || region.materialId != -1)
        std::abort();
    wxRemoveFile(path);
    return 0;
}
