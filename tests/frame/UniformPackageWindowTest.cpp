// A uniform shared as a package through the real main window: a uniform
// with its plume-topped shako recoloured is saved and exported from the
// uniform editor, then imported by a fresh program in a home folder of its
// own, where performers wear it on the field. The field is kept as a build
// artefact (artefacts/UniformImported.png).
#include "MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "core/SingletonRegistry.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ControlInput.h"
#include "support/PixelCount.h"
#include "support/ShippedContent.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/equipment/ToolUniformEditor.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

constexpr int kPackageEditorTool = 850;
constexpr int kPackageCameraTool = 806;
const wxColour kPlumeMagenta(240, 20, 240);

// Nothing of the field, the stands or the default uniform is magenta.
bool Magenta(int r, int g, int b)
{
    return r > 120 && b > 120 && r > g + 70 && b > g + 70;
}

class UniformPackageWindow : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        wxGetEnv("STRIDERA_HOME", &_home);
        testsupport::CopyShippedContent();
        MainFrameFixture::SetUp();
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(40);
    }

    void TearDown() override
    {
        MainFrameFixture::TearDown();
        SingletonRegistry::ResetAll();
        wxSetEnv("STRIDERA_HOME", _home);
    }

    // The program ends; another starts in a new home folder.
    void RestartInFreshHome(const wxString& name)
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        const wxString home = wxString::FromUTF8(testsupport::TempFolder(name));
        wxSetEnv("STRIDERA_HOME", home);
        SingletonRegistry::ResetAll();
        testsupport::CopyShippedContent();
        MainFrameFixture::SetUp();
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(40);
    }

    void Command(int id)
    {
        RunMenuCommand(id);
        testsupport::PumpFor(50);
    }

    ToolUEPanel* OpenEditor()
    {
        Command(kPackageEditorTool);
        auto* tool = dynamic_cast<ToolUniformEditor*>(ToolSingleton::GetInstance()->GetTool());
        return tool ? tool->GetUEPanel() : nullptr;
    }

    static void Click(wxWindow* button)
    {
        testsupport::PressButton(button);
        testsupport::PumpFor(20);
    }

    static void PickColour(ToolUEPanel& panel, const wxColour& colour)
    {
        wxColourPickerCtrl* picker = panel.GetColourPicker();
        picker->SetColour(colour);
        wxColourPickerEvent event(picker, picker->GetId(), colour);
        picker->GetEventHandler()->ProcessEvent(event);
    }

private:
    wxString _home;
};

TEST_F(UniformPackageWindow, AnExportedUniformWithAPlumeIsWornAfterItsImportInAFreshHome)
{
    frame->AddSet();
    ShowTopView();
    ToolUEPanel* panel = OpenEditor();
    ASSERT_TRUE(panel);
    // The shako with its white plume put on again through the head slot,
    // its plume turned magenta.
    testsupport::Choose(panel->GetAccessoryChoice("Head"), "Busby");
    testsupport::Choose(panel->GetAccessoryChoice("Head"), "Shako");
    testsupport::Choose(panel->GetRegionChoice(), "Shako");
    PickColour(*panel, kPlumeMagenta);

    // Save As through the name entry.
    Click(panel->GetSaveAsButton());
    EXPECT_FALSE(panel->GetAcceptButton()->IsEnabled());
    EXPECT_TRUE(panel->GetNameExistsWarning()->IsShown());
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(testsupport::CaptureWindow(frame).SaveFile("artefacts/UniformNameEntry.png", wxBITMAP_TYPE_PNG));
    panel->GetNameText()->SetValue("Plumed");
    panel->GetCreatorText()->SetValue("Band Dept");
    EXPECT_TRUE(panel->GetAcceptButton()->IsEnabled());
    EXPECT_FALSE(panel->GetNameExistsWarning()->IsShown());
    Click(panel->GetAcceptButton());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Plumed");
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    ASSERT_TRUE(fs::exists(kind / "Plumed.uni"));
    EXPECT_NE(testsupport::ReadBytes(kind / "Plumed.uni").find("Accessory = shako_mesh.xmf"), std::string::npos);

    // Export asks nothing for the saved uniform; the package lies outside
    // the home folder.
    const fs::path package = fs::temp_directory_path() / ("stridera-plumed-" + std::to_string(::getpid()) + ".uniform");
    prompts->files = {wxString::FromUTF8(package.string())};
    Click(panel->GetExportButton());
    EXPECT_TRUE(prompts->asked.empty());
    ASSERT_TRUE(fs::exists(package));
    const std::vector<std::string> entries = testsupport::ZipEntryNames(wxString::FromUTF8(package.string()));
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Uniforms/James/Plumed/Shako_material.xrf"), entries.end());
    Command(kPackageCameraTool);

    // A fresh program in a home of its own imports the package.
    RestartInFreshHome("FreshHome");
    const fs::path freshKind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    ASSERT_FALSE(fs::exists(freshKind / "Plumed.uni"));
    frame->AddSet();
    GL_Window* view = ShowTopView();
    panel = OpenEditor();
    ASSERT_TRUE(panel);
    prompts->files = {wxString::FromUTF8(package.string())};
    Click(panel->GetImportButton());
    fs::remove(package);
    ASSERT_TRUE(fs::exists(freshKind / "Plumed.uni"));
    EXPECT_EQ(panel->GetUniform()->GetName(), "Plumed");
    EXPECT_EQ(panel->GetUniformList()->GetStringSelection(), "Plumed");
    EXPECT_TRUE(prompts->asked.empty()) << "no file to replace, nothing unsaved";
    Command(kPackageCameraTool);

    // Five performers on the field, first in the default uniform, then in
    // the imported one (loaded as the performer editor loads it): magenta
    // plumes.
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 0; i < 5; ++i)
    {
        const float x = -1.0f + 0.5f * static_cast<float>(i);
        auto performer = list->AddNewPerformer(x, 0.0f, "James");
        performer->SetPositionFromVector(VECTOR3(x, 0.0f, 0.0f), 1, 0);
    }
    frame->GetPanelMain()->SetDisplayMode(701);
    view->GetCamera().SetLocationAndFocus(VECTOR3(0.0f, -2.4f, 1.2f), VECTOR3(0.0f, 0.0f, 0.9f));
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage plain = testsupport::CaptureWindowWhen(view, [](const wxImage& image) { return image.IsOk(); });
    EXPECT_LT(testsupport::CountPixels(plain, Magenta), 10);
    ASSERT_TRUE(GetGui()->GetModelGroup("James")->GetUniformByName("Plumed"));
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        performer->SetBaseUniform("Plumed");
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage field = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return testsupport::CountPixels(image, Magenta) > 150; });
    EXPECT_TRUE(field.SaveFile("artefacts/UniformImported.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(testsupport::CountPixels(field, Magenta), 150);
    ModelGroup* james = GetGui()->GetModelGroup("James");
    const int plumed = james->GetUniformIdByName("Plumed");
    ASSERT_NE(plumed, -1);
    for (const auto& performer : PerformerListSingleton::GetPerformers())
    {
        const ModelSet* figure = james->GetModelSet(performer->GetModelInstance());
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->uniformId, plumed);
    }
}
} // namespace
