// The equipment list ("bitmaps/Equipment/Equipment.cfg" under the working
// folder) as the field scene reads it at start; every entry read is then
// looked up by id, by name and for its model, as the count event editors and
// the field view do, and put under its headings as the groups tool does.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "equipment/EquipmentTexture.h"
#include "tools/forms/GroupTree.h"
#include "view/Gui.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <fstream>
#include <vector>

namespace
{
// The target's working folder holds the list where the scene looks for it.
const std::string& ListFile()
{
    static const std::string file = [] {
        const wxString folder = wxFileName::CreateTempFileName("stridera-fuzz-equipment");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder + "/bitmaps/Equipment", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxSetWorkingDirectory(folder);
        return (folder + "/bitmaps/Equipment/Equipment.cfg").utf8_string();
    }();
    return file;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::ofstream(ListFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzzsupport::ResetSingletons();
    Gui* gui = GetGui();
    gui->CreateEquipmentTextures();
    std::vector<GroupTree::Equipment> headings;
    for (const auto& entry : gui->GetEquipmentTextureList())
    {
        gui->GetEquipmentId(gui->GetEquipmentName(entry->DrillEnum));
        gui->GetEquipmentTextureByName(entry->name);
        headings.push_back({entry->name.utf8_string(), entry->root1.utf8_string(), entry->root2.utf8_string()});
    }
    for (const char* model : {"James", "Sally", "Bob"})
        gui->GetEquipmentTexturesForModel(model);
    GroupTree::Build(headings, nullptr, nullptr).Leaves();
    return 0;
}
