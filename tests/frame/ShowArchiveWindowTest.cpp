// A show archive through the real main window: a drill whose guard carries
// a flag of the user's, whose drummers play a drum set of the user's and
// whose marchers wear a uniform of the user's is exported (File > Export
// Production, File > Export Show), then opened by a fresh program in a home
// folder of its own, where the figures on the field carry and wear them.
// The field is kept as a build artefact (artefacts/ShowArchiveImported.png).
#include "MainFrameFixture.h"

#include "FigureChecks.h"

#include "app/ContentFolders.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Uniform.h"
#include "files/DialogExport.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEEquipmentTexture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "support/PixelCount.h"
#include "support/ScreenPixels.h"
#include "support/ShippedContent.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/view/ToolCEPanel.h"
#include "view/Gui.h"

#include <wx/checklst.h>
#include <wx/filename.h>
#include <wx/spinctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace showarchivewindow
{
namespace fs = std::filesystem;

constexpr int kExportProduction = 16015;
constexpr int kExportShow = 16016;
constexpr int kTrumpet = 1901;
constexpr int kSnare = 1801;
constexpr int kFlag = 2005;
constexpr int kCanvasEditor = 805;

// Nothing of the field, the sky or the shipped uniform is magenta.
bool Magenta(int r, int g, int b)
{
    return r > 120 && b > 120 && r > g + 70 && b > g + 70;
}

class ShowArchiveWindow : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        wxGetEnv("STRIDERA_HOME", &_home);
        testsupport::CopyShippedContent();
        MainFrameFixture::SetUp();
        prv_StartProgram();
        folder = testsupport::TempFolder(std::string("show-archive-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    void TearDown() override
    {
        MainFrameFixture::TearDown();
        SingletonRegistry::ResetAll();
        wxSetEnv("STRIDERA_HOME", _home);
        fs::remove_all(folder);
    }

    // The program ends; another starts in a new home folder.
    void RestartInFreshHome()
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        const wxString home = wxString::FromUTF8(testsupport::TempFolder(
            std::string("fresh-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(home.utf8_string());
        wxSetEnv("STRIDERA_HOME", home);
        SingletonRegistry::ResetAll();
        testsupport::CopyShippedContent();
        MainFrameFixture::SetUp();
        prv_StartProgram();
    }

    wxString Path(const std::string& name) const { return wxString::FromUTF8((folder / name).string()); }

    // A performer of the kind standing at x in both sets, in the shipped
    // uniform, carrying the equipment.
    boost::shared_ptr<Performer> Add(const char* kind, float x, int equipment)
    {
        auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(x, 0.0f, kind);
        for (int set = 1; set <= 2; ++set)
            performer->SetPositionFromVector(VECTOR3(x, 0.0f, 0.0f), set, 0);
        performer->AddEquipmentChangeEvent(1, 0, equipment);
        performer->SetBaseUniform("Stridera");
        return performer;
    }

    // Saves the drill as Show.drl without a show file.
    void SaveDrill()
    {
        prompts->files = {Path("Show.drl"), wxString()};
        ASSERT_TRUE(RunMenuCommand(wxID_SAVEAS));
        ASSERT_TRUE(fs::exists(folder / "Show.drl"));
    }

    // File > Open of the archive in the fresh program.
    void OpenArchive(const wxString& archive)
    {
        prompts->files = {archive};
        ASSERT_TRUE(RunMenuCommand(wxID_OPEN));
        ASSERT_FALSE(PerformerListSingleton::GetPerformers().empty());
    }

    // The 3D view in front of the performers, drawn once the figures show.
    wxImage ShotOfTheField(int figurePixels)
    {
        GL_Window* view = ShowTopView();
        frame->GetPanelMain()->SetDisplayMode(701);
        view->GetCamera().SetLocationAndFocus(VECTOR3(0.0f, -2.6f, 1.0f), VECTOR3(0.0f, 0.0f, 0.8f));
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        view->Refresh();
        return testsupport::CaptureWindowWhen(view, [figurePixels](const wxImage& image) {
            return figurecheck::FigurePixels(image) > figurePixels;
        });
    }

    // The figure the field built for the first performer of the kind.
    static const ModelSet* FigureOf(const wxString& kind)
    {
        for (const auto& performer : PerformerListSingleton::GetPerformers())
            if (performer->GetModel() == kind)
                return GetGui()->GetModelGroup(kind)->GetModelSet(performer->GetBuiltModelInstance());
        return nullptr;
    }

    fs::path folder;

private:
    void prv_StartProgram()
    {
        frame->UseOwnTimelineModel();
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(40);
    }

    wxString _home;
};

// The shipped flag and drum set given a name of the user's and saved into
// the content folder; the registries read the folders again.
void MakeCustomFlagAndDrumSet()
{
    Flag flag;
    ASSERT_TRUE(flag.LoadFlag(wxFileName(srd::misc::GetSrdFlagsDir(true) + "Flag1.flag"), true));
    flag.SetName("Tiger");
    ASSERT_TRUE(flag.Save());
    flag.Unload();
    DrumSet drums;
    ASSERT_TRUE(drums.LoadDrumSet(wxFileName(srd::misc::GetSrdDrumsDir(true) + "Brellum Blue.drum"), true));
    drums.SetName("Tiger Drums");
    ASSERT_TRUE(drums.Save());
    drums.Unload();
    FlagSingleton::DestroyInstance();
    DrumSetSingleton::DestroyInstance();
}

// The shipped uniform copied as "Parade", its shirt, arms and shako
// magenta; the kind lists its profiles again.
void MakeMagentaUniform()
{
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    fs::copy(kind / "Stridera", kind / "Parade", fs::copy_options::recursive);
    std::string profile = testsupport::ReadBytes(kind / "Stridera.uni");
    profile = std::regex_replace(profile, std::regex("Stridera/"), "Parade/");
    profile = std::regex_replace(profile, std::regex("Name = Stridera"), "Name = Parade");
    testsupport::WriteBytes(kind / "Parade.uni", profile);
    for (const char* part : {"ShirtFront", "ShirtBack", "ArmLeft", "ArmRight", "Shako"})
    {
        const fs::path material = kind / "Parade" / (std::string(part) + "_material.xrf");
        std::string text = testsupport::ReadBytes(material);
        text = std::regex_replace(text, std::regex("<(AMBIENT|DIFFUSE)>[^<]*<"), "<$1>240 20 240 255<");
        testsupport::WriteBytes(material, text);
        wxImage white(8, 8);
        white.SetRGB(wxRect(0, 0, 8, 8), 255, 255, 255);
        ASSERT_TRUE(white.SaveFile(wxString::FromUTF8((kind / "Parade" / (std::string(part) + ".png")).string()),
                                   wxBITMAP_TYPE_PNG));
    }
    GetGui()->GetModelGroup("James")->LoadUniformProfiles();
}

// Export Production lists the flag and the drum set the drill uses; checked,
// their packages go into the archive under their place in the content
// folder, and a fresh program that opens the archive shows the guard with
// the flag and the drummer with the drum set.
TEST_F(ShowArchiveWindow, AFlagAndADrumSetOfTheUsersTravelWithAnExportedProduction)
{
    MakeCustomFlagAndDrumSet();
    frame->AddSet();
    Add("Sally", 0.4f, kFlag)->AddCountEvent(1, 0, new CEEquipmentTexture("Tiger", 0));
    Add("James", -0.4f, kSnare)->AddCountEvent(1, 0, new CEEquipmentTexture("Tiger Drums", 1));
    SaveDrill();

    std::vector<wxString> lines;
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<DialogExport*>(top); dialog && dialog->IsModal())
            {
                wxCheckListBox* list = dialog->GetCheckList();
                for (unsigned int i = 0; i < list->GetCount(); ++i)
                {
                    lines.push_back(list->GetString(i));
                    const wxString line = list->GetString(i);
                    list->Check(i, line.StartsWith("Production") || line.StartsWith("Flag: ") ||
                                       line.StartsWith("Drum Set: "));
                }
                prompts->files = {Path("Show")};
                wxCommandEvent click(wxEVT_BUTTON);
                dialog->OnExport(click);
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
            }
    });
    ASSERT_TRUE(RunMenuCommand(kExportProduction));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Flag: Tiger"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Drum Set: Tiger Drums"), lines.end());
    const wxString archive = Path("Show.Stridera");
    ASSERT_TRUE(fs::exists(folder / "Show.Stridera"));
    EXPECT_EQ(testsupport::ZipEntryNames(archive),
              (std::vector<std::string>{"Flags/Tiger.flag", "Drums/Tiger Drums.drum", "Drills/Show.drl",
                                        "Drills/Show.Sdr"}));

    RestartInFreshHome();
    ASSERT_FALSE(FlagSingleton::GetInstance()->HasFlag("Tiger"));
    OpenArchive(archive);
    EXPECT_TRUE(FlagSingleton::GetInstance()->HasFlag("Tiger"));
    EXPECT_TRUE(DrumSetSingleton::GetInstance()->HasDrumSet("Tiger Drums"));
    const wxImage shot = ShotOfTheField(2000);
    EXPECT_GT(figurecheck::FigurePixels(shot), 2000);
    const ModelSet* guard = FigureOf("Sally");
    const ModelSet* drummer = FigureOf("James");
    ASSERT_TRUE(guard && drummer);
    EXPECT_EQ(guard->GetFlagName(), "Tiger");
    EXPECT_EQ(drummer->GetDrumSetName(), "Tiger Drums");
}

// A uniform of the user's travels in a show archive (File > Export Show);
// a fresh program that opens the archive reads the uniform profiles again,
// so the marchers wear it on the field at once.
TEST_F(ShowArchiveWindow, AnImportedUniformIsWornOnTheFieldAtOnce)
{
    MakeMagentaUniform();
    frame->AddSet();
    for (int i = 0; i < 3; ++i)
        Add("James", -0.5f + 0.5f * static_cast<float>(i), kTrumpet)->SetBaseUniform("Parade");
    SaveDrill();
    prompts->files = {Path("Parade")};
    ASSERT_TRUE(RunMenuCommand(kExportShow));
    const wxString archive = Path("Parade.Stridera");
    const std::vector<std::string> entries = testsupport::ZipEntryNames(archive);
    ASSERT_NE(std::find(entries.begin(), entries.end(), "Uniforms/James/Parade.uniform"), entries.end());

    RestartInFreshHome();
    ASSERT_FALSE(GetGui()->GetModelGroup("James")->GetUniformProfileByName("Parade"));
    OpenArchive(archive);
    const wxImage field = ShotOfTheField(2000);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(field.SaveFile("artefacts/ShowArchiveImported.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(testsupport::CountPixels(field, Magenta), 300);
    ModelGroup* james = GetGui()->GetModelGroup("James");
    const ModelSet* figure = FigureOf("James");
    ASSERT_TRUE(figure);
    ASSERT_NE(figure->uniformId, -1);
    EXPECT_EQ(james->GetUniformById(figure->uniformId)->GetName(), "Parade");
}

// File > Export Show while the canvas editor holds changes to the canvas
// file that the user keeps (Cancel): the drill cannot be opened for the
// archive, so the export stops. The window says which drill and why, writes
// no archive and keeps the production bound to its own files.
TEST_F(ShowArchiveWindow, AnExportOverAnEditorKeptOpenStopsAndSaysWhy)
{
    frame->AddSet();
    ShowTopView();
    ASSERT_TRUE(GetGui()->SaveField(Path("Field.cnv")));
    ASSERT_TRUE(RunMenuCommand(kCanvasEditor));
    auto* panel = dynamic_cast<ToolCEPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    auto* spin = dynamic_cast<mySpinCtrl*>(panel->FindWindow(ToolCEPanel::kMinorWidth));
    ASSERT_NE(spin, nullptr);
    spin->SetValue(spin->GetValue() + 1);
    wxSpinEvent entered(wxEVT_SPINCTRL, ToolCEPanel::kMinorWidth);
    entered.SetEventObject(spin);
    entered.SetInt(spin->GetValue());
    spin->ProcessWindowEvent(entered);
    prompts->files = {Path("Show.drl"), Path("Show.Sdr")};
    ASSERT_TRUE(RunMenuCommand(wxID_SAVEAS));
    ASSERT_TRUE(fs::exists(folder / "Show.drl"));
    ASSERT_TRUE(panel->GetEditor().HasUnsavedChanges());
    prompts->told.clear();

    // The editor asks about its changes; the fixture's prompts answer Cancel.
    prompts->files = {Path("Kept")};
    ASSERT_TRUE(RunMenuCommand(kExportShow));

    EXPECT_FALSE(fs::exists(folder / "Kept.Stridera"));
    ASSERT_EQ(prompts->told.size(), 1u);
    const wxString& told = prompts->told[0];
    EXPECT_TRUE(told.Contains(Path("Show.drl")) && told.Contains("editor")) << told;
    EXPECT_TRUE(told.Contains("No archive was written.")) << told;
    for (const wxString& asked : prompts->asked)
        EXPECT_FALSE(asked.Contains("completed successfully")) << asked;
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), kCanvasEditor);
    const ProductionInfo& show = frame->GetProductionInfo();
    EXPECT_EQ(show.GetPath(), Path("Show.Sdr"));
    ASSERT_EQ(show.GetNumSegments(), 1);
    EXPECT_EQ(show.GetSegment(-1)->GetFullPath(), Path("Show.drl"));
    EXPECT_EQ(show.GetSegment(-1)->GetProductionPath(), Path("Show.Sdr"));
    EXPECT_EQ(GetGui()->GetCanvasPath(), Path("Field.cnv"));
}
} // namespace showarchivewindow
