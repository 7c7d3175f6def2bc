// An ensemble built by hand on the wizard's sections page of the real main
// window: amounts typed and added at once, a kind added twice, bass drums of
// three sizes and flags. The performers it makes carry their kind's drum
// set or flag, labels are unique, and in 3D the figures are dressed. A kind
// added twice is two sections, each dressed in its own uniform.
#include "tests/frame/MainFrameFixture.h"

#include "WizardDriving.h"

#include "app/AdministrationSettings.h"
#include "app/ContentMigration.h"
#include "app/GlobalSettings.h"
#include "core/BoundingBox.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "equipment/UniformProfiles.h"
#include "forms/BullPen.h"
#include "frame/NewDrillWizardRunner.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/EventState.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "support/LogCapture.h"
#include "support/ScreenPixels.h"
#include "tools/framework/mySpinCtrl.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"
#include "wizard/WizardCanvasSize.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardWardrobe.h"

#include <wx/listbox.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int kStartCommand = 337;
constexpr int kThreeDView = 701;

class WizardEnsembleWindowTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        SeamSlot<NewDrillWizardRunner>::Set(nullptr);
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->GetAdministrationSettings()->ClearRecentFiles();
        settings->SetAutoOpenLatest(false);
        wxArrayString shipped;
        shipped.Add(wxGetCwd() + "/");
        ContentMigration::Run(shipped);
        DrumSetSingleton::DestroyInstance();
        FlagSingleton::DestroyInstance();
    }

    // The kind chosen in the tree, the amount typed, and Add clicked
    // straight away.
    static void Add(WizardPerformerSections& page, const wxString& kind, const wxString& amount)
    {
        wizardtest::SelectItem(*page.GetPerformerTree(), kind);
        wizardtest::Type(page.GetAddCount()->GetTextCtrl(), amount);
        wizardtest::Click(page.GetAddButton());
    }

    static std::vector<wxString> Rows(const wxListBox& list)
    {
        std::vector<wxString> rows;
        for (unsigned i = 0; i < list.GetCount(); ++i)
            rows.push_back(list.GetString(i));
        return rows;
    }
};
} // namespace

TEST_F(WizardEnsembleWindowTest, HandMadeSectionsGiveDressedPerformersWithUniqueLabels)
{
    testsupport::LogCapture log;
    std::vector<wxString> rows;
    bool finished = false;
    wizardtest::DriveWizard({
        [](Wizard& wizard) { wizardtest::Click(wizardtest::On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            wizardtest::Next(wizard);
            wizardtest::Next(wizard);
        },
        [&rows](Wizard& wizard) {
            auto* page = wizardtest::On<WizardPerformerSections>(wizard);
            Add(*page, "snare", "12");
            Add(*page, "bass18", "1");
            Add(*page, "bass20", "1");
            Add(*page, "bass22", "1");
            Add(*page, "Flag", "1");
            Add(*page, "Flag", "10");
            rows = Rows(*page->GetSectionList());
            wizardtest::KeepShot(&wizard, "WizardHandMadeSections.png");
            wizardtest::Next(wizard);
        },
        [](Wizard& wizard) {
            ASSERT_NE(wizardtest::On<WizardWardrobe>(wizard), nullptr);
            wizardtest::Next(wizard);
        },
        [&finished](Wizard& wizard) {
            ASSERT_NE(wizardtest::On<WizardCanvasSize>(wizard), nullptr);
            wizardtest::Next(wizard);
            finished = true;
        },
    });
    wxCommandEvent init(wxEVT_MENU, kStartCommand);
    frame->ProcessWindowEvent(init);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished && wizardtest::Wizards().empty(); }, 60000));

    EXPECT_EQ(rows, (std::vector<wxString>{"12  snare", "1  bass18", "1  bass20", "1  bass22", "1  Flag", "10  Flag"}));
    const auto& performers = PerformerListSingleton::GetPerformers();
    ASSERT_EQ(performers.size(), 26u);

    // Every label once; the bass drums share a letter and count on.
    std::set<std::string> tags;
    std::vector<std::string> basses;
    for (const auto& performer : performers)
    {
        EXPECT_TRUE(tags.insert(performer->GetTag()).second) << performer->GetTag();
        if (performer->GetInstrument().StartsWith("bass"))
            basses.push_back(performer->GetTag());
    }
    EXPECT_EQ(basses, (std::vector<std::string>{"D1", "D2", "D3"}));

    // Drummers start the drill with the shipped default drum set, the guard
    // with the default flag.
    const wxString drums = DrumSetSingleton::GetInstance()->GetDefaultDrumSetProfile()->GetName();
    const wxString flag = FlagSingleton::GetInstance()->GetDefaultFlagProfile()->GetName();
    for (const auto& performer : performers)
    {
        const CEEquipmentTexture& carried = performer->GetSetData(1)->GetStartState().GetEquipmentTexture();
        const bool drummer = performer->GetModel() == "James";
        EXPECT_EQ(carried.name, drummer ? drums : flag) << performer->GetTag();
        EXPECT_EQ(carried.eqType, drummer ? 1 : 0) << performer->GetTag();
    }
    EXPECT_FALSE(log.Contains("doesn't exist")) << log.Messages(wxLOG_Warning);

    // From above, the main view shows what the wizard made.
    testsupport::PumpFor(300);
    const wxImage topView = testsupport::CaptureWindow(frame);
    EXPECT_TRUE(topView.IsOk() && topView.SaveFile("artefacts/WizardEnsembleTopView.png", wxBITMAP_TYPE_PNG));

    // In 3D, in front of the bull pen's rows, the figures wear them.
    frame->SetViewMode(kThreeDView, true);
    BoundingBox bounds(false);
    for (const auto& performer : performers)
        bounds.AddPoint(performer->GetPosition());
    const VECTOR3 centre = bounds.GetCentre();
    testsupport::PumpFor(300);
    const wxImage before = testsupport::CaptureWindow(frame);
    Camera& camera = frame->GetPanelMain()->GetGLWindow()->GetCamera();
    camera.SetLocationAndFocus(VECTOR3(centre.x, centre.y - 5.0f, 4.0f), VECTOR3(centre.x, centre.y, 0.8f));
    frame->UpdateDisplay();
    const wxImage shot = testsupport::CaptureWindowWhen(frame, [&](const wxImage& now) {
        return now.IsOk() && now.GetSize() == before.GetSize() &&
               !std::equal(now.GetData(), now.GetData() + now.GetWidth() * now.GetHeight() * 3, before.GetData());
    });
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/WizardEnsemble3D.png", wxBITMAP_TYPE_PNG));
    Gui& gui = *GetGui();
    for (const auto& performer : performers)
    {
        const bool drummer = performer->GetModel() == "James";
        const ModelSet* set = gui.GetModelGroup(performer->GetModel())->GetModelSet(performer->GetModelInstance());
        ASSERT_NE(set, nullptr) << performer->GetTag();
        EXPECT_EQ(drummer ? set->GetDrumSetName() : set->GetFlagName(), drummer ? drums : flag) << performer->GetTag();
    }
}

// Two trumpet sections, the second dressed in another uniform on the
// wardrobe page: the drill's trumpets wear the uniform of their section, and
// their labels count on from one section into the next.
TEST_F(WizardEnsembleWindowTest, AKindAddedTwiceIsTwoSectionsInTheirOwnUniforms)
{
    // Written as the uniform editor or an import writes one: the kind reads
    // its list again.
    wizardtest::WriteNavyUniform(GetUniformFolderPath("James", true).utf8_string());
    GetGui()->GetModelGroup("James")->LoadUniformProfiles();
    std::vector<wxString> rows;
    std::vector<wxString> dressed;
    bool finished = false;
    wizardtest::DriveWizard({
        [](Wizard& wizard) { wizardtest::Click(wizardtest::On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            wizardtest::Next(wizard);
            wizardtest::Next(wizard);
        },
        [&rows](Wizard& wizard) {
            auto* page = wizardtest::On<WizardPerformerSections>(wizard);
            Add(*page, "trumpet", "4");
            Add(*page, "trumpet", "3");
            rows = Rows(*page->GetSectionList());
            wizardtest::Next(wizard);
        },
        [&dressed](Wizard& wizard) {
            auto* wardrobe = wizardtest::On<WizardWardrobe>(wizard);
            ASSERT_NE(wardrobe, nullptr);
            wxTheApp->ProcessPendingEvents();
            wizardtest::Choose(wardrobe->GetSectionList(), wardrobe->GetSectionList()->GetString(1));
            wizardtest::Choose(wardrobe->GetUniformList(), "Navy");
            wizardtest::Click(wardrobe->FindWindow(WizardWardrobe::kApplyButton));
            dressed = Rows(*wardrobe->GetSectionList());
            wizardtest::Next(wizard);
        },
        [&finished](Wizard& wizard) {
            wizardtest::Next(wizard);
            finished = true;
        },
    });
    wxCommandEvent init(wxEVT_MENU, kStartCommand);
    frame->ProcessWindowEvent(init);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished && wizardtest::Wizards().empty(); }, 60000));

    EXPECT_EQ(rows, (std::vector<wxString>{"4  trumpet", "3  trumpet"}));
    ASSERT_EQ(dressed.size(), 2u);
    EXPECT_FALSE(dressed[0].Contains("Navy")) << dressed[0];
    EXPECT_TRUE(dressed[1].Contains("Navy")) << dressed[1];
    const auto& performers = PerformerListSingleton::GetPerformers();
    ASSERT_EQ(performers.size(), 7u);
    std::vector<std::string> tags;
    std::vector<wxString> uniforms;
    for (const auto& performer : performers)
    {
        tags.push_back(performer->GetTag());
        uniforms.push_back(performer->GetBaseUniform());
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
    EXPECT_EQ(uniforms, (std::vector<wxString>{"Stridera", "Stridera", "Stridera", "Stridera", "Navy", "Navy", "Navy"}));
    EXPECT_EQ(GetGui()->GetBullPen()->GetForms().size(), 2u);
}

// The wardrobe offers the uniforms the kind knows, in its order: a profile
// copied into the folder behind the program's back is not offered, since no
// figure could put it on until the kind reads its list again.
TEST_F(WizardEnsembleWindowTest, TheWardrobeOffersTheUniformsTheKindHasRead)
{
    // No Navy a test before left behind: the kind reads its list without it.
    const std::string folder = GetUniformFolderPath("James", true).utf8_string();
    std::filesystem::remove_all(folder + "Navy");
    std::filesystem::remove(folder + "Navy.uni");
    ModelGroup* group = GetGui()->GetModelGroup("James");
    group->LoadUniformProfiles();
    std::vector<wxString> offered;
    std::vector<wxString> known;
    for (const auto& uniform : group->GetUniformList())
        known.push_back(uniform->GetName());
    wizardtest::WriteNavyUniform(folder);
    bool finished = false;
    wizardtest::DriveWizard({
        [](Wizard& wizard) { wizardtest::Click(wizardtest::On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            wizardtest::Next(wizard);
            wizardtest::Next(wizard);
        },
        [](Wizard& wizard) {
            Add(*wizardtest::On<WizardPerformerSections>(wizard), "trumpet", "4");
            wizardtest::Next(wizard);
        },
        [&offered](Wizard& wizard) {
            auto* wardrobe = wizardtest::On<WizardWardrobe>(wizard);
            ASSERT_NE(wardrobe, nullptr);
            wxTheApp->ProcessPendingEvents();
            wizardtest::Choose(wardrobe->GetSectionList(), wardrobe->GetSectionList()->GetString(0));
            offered = Rows(*wardrobe->GetUniformList());
            wizardtest::Next(wizard);
        },
        [&finished](Wizard& wizard) {
            wizardtest::Next(wizard);
            finished = true;
        },
    });
    wxCommandEvent init(wxEVT_MENU, kStartCommand);
    frame->ProcessWindowEvent(init);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished && wizardtest::Wizards().empty(); }, 60000));

    EXPECT_FALSE(known.empty());
    EXPECT_EQ(offered, known);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), wxString("Navy")), 0);
}
