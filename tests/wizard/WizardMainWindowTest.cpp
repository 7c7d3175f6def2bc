// A new user's first minute on the real main window: with no recent
// production the start opens the wizard; the user names the show, chooses
// the "Band Medium" preset, a uniform and a 360 x 160 field, and finishes.
// The drill then holds the preset's performers in the bull pen, each
// section in its figure and uniform. The wizard runs modally, as for the
// user; the test acts from inside its loop.
#include "tests/frame/MainFrameFixture.h"

#include "WizardDriving.h"
#include "WizardTestSupport.h"

#include "app/AdministrationSettings.h"
#include "app/ContentMigration.h"
#include "app/DisplaySettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "core/BoundingBox.h"
#include "platform/InterfaceBitmaps.h"
#include "equipment/UniformProfiles.h"
#include "forms/Dot.h"
#include "forms/Form.h"
#include "frame/NewDrillWizardRunner.h"
#include "models/ModelGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/LogCapture.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "forms/BullPen.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"
#include "wizard/WizardCanvasSize.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardWardrobe.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/listbox.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using wizardtest::Choose;
using wizardtest::Click;
using wizardtest::Type;
using wizardtest::DriveWizard;
using wizardtest::KeepShot;
using wizardtest::Next;
using wizardtest::On;
using wizardtest::Step;
using wizardtest::Wizards;

constexpr int kInitCommand = 337;
constexpr int kWizardCommand = 335;
constexpr int kPerspectiveView = 701;

// The screen shows the current page's own backdrop at a point that no
// control covers, not the wizard's plain window colour: the page painted.
void ExpectBackdropOnScreen(Wizard& wizard, const wxImage& shot, const wxPoint& at)
{
    ASSERT_TRUE(shot.IsOk());
    const wxImage backdrop = InterfaceBitmaps::GetInstance()->_wizardBackground.ConvertToImage();
    ASSERT_TRUE(backdrop.IsOk());
    auto html = [](const wxImage& image, const wxPoint& p) {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y))
            .GetAsString(wxC2S_HTML_SYNTAX)
            .ToStdString();
    };
    const std::string painted = html(backdrop, at);
    ASSERT_NE(painted, wizard.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString())
        << "the backdrop cannot be told from the window colour there";
    EXPECT_EQ(html(shot, at), painted) << typeid(*wizard.GetCurrentPage()).name() << " at " << at.x << "," << at.y;
}

class WizardMainWindowTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The wizard the program runs, not the fixture's stand-in.
        SeamSlot<NewDrillWizardRunner>::Set(nullptr);
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->GetAdministrationSettings()->ClearRecentFiles();
        settings->SetAutoOpenLatest(false);
        // The shipped content that a start copies into the user's folders,
        // from the build folder the tests run in.
        wxArrayString shipped;
        shipped.Add(wxGetCwd() + "/");
        ContentMigration::Run(shipped);
        wizardtest::WriteNavyUniform(GetUniformFolderPath("James", true).utf8_string());
    }
};
} // namespace

TEST_F(WizardMainWindowTest, ANewUsersFirstDrillFromTheWizard)
{
    const wxString showName = "Autumn Show";
    bool finished = false;
    DriveWizard({
        [](Wizard& wizard) {
            ASSERT_NE(On<WizardStart>(wizard), nullptr);
            KeepShot(&wizard, "WizardStart.png");
            // The wizard command while it runs opens no second one.
            wxCommandEvent again(wxEVT_MENU, kWizardCommand);
            GetDrillFrame()->ProcessWindowEvent(again);
            EXPECT_EQ(Wizards().size(), 1u);
            Click(On<WizardStart>(wizard)->GetStartButton());
        },
        [showName](Wizard& wizard) {
            // The first page the start leads to is painted.
            ExpectBackdropOnScreen(wizard, KeepShot(&wizard, "WizardInfo.png"), wxPoint(8, 300));
            Type(On<WizardProductionInfo>(wizard)->GetShowTitleText(), showName);
            Next(wizard);
            Next(wizard);
        },
        [](Wizard& wizard) {
            auto* sections = On<WizardPerformerSections>(wizard);
            Choose(sections->GetPresetChoice(), "Band Medium (94)");
            ExpectBackdropOnScreen(wizard, KeepShot(&wizard, "WizardSections.png"), wxPoint(8, 400));
            Next(wizard);
        },
        [](Wizard& wizard) {
            auto* wardrobe = On<WizardWardrobe>(wizard);
            wxTheApp->ProcessPendingEvents();
            Choose(wardrobe->GetUniformList(), "Navy");
            Click(wardrobe->FindWindow(WizardWardrobe::kApplyToAllButton));
            Next(wizard);
        },
        [&finished](Wizard& wizard) {
            auto* field = On<WizardCanvasSize>(wizard);
            Choose(field->GetPresetChoice(), "Custom");
            Type(field->GetNumberField(0), "360");
            Type(field->GetNumberField(1), "160");
            Next(wizard);
            finished = true;
        },
    });
    wxCommandEvent init(wxEVT_MENU, kInitCommand);
    frame->ProcessWindowEvent(init);
    // The pump runs the wizard's modal loop, and returns once it has ended
    // and the wizard is gone.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished && Wizards().empty(); }, 60000));

    EXPECT_EQ(frame->GetProductionInfo().GetName(), showName);
    Gui& gui = *GetGui();
    EXPECT_EQ(gui.GetFieldType(), 419);
    EXPECT_FLOAT_EQ(gui.GetCanvasWidth(), 360.0f);
    EXPECT_FLOAT_EQ(gui.GetCanvasDepth(), 160.0f);

    // The preset's sections whose kind the equipment list has, each a row of
    // the bull pen, its performers in its figure and uniform.
    int expected = 0;
    int sections = 0;
    for (const auto& [count, code] : std::vector<std::pair<int, int>>{
             {10, 1940}, {12, 1930}, {10, 1961}, {10, 1901}, {6, 1902}, {10, 1905}, {6, 1906}, {4, 1801},
             {2, 1802}, {1, 1812}, {1, 1813}, {1, 1814}, {1, 1815}, {10, 2005}, {6, 2030}})
        if (gui.GetEquipmentTexture(code))
        {
            expected += count;
            ++sections;
        }
    const auto& performers = PerformerListSingleton::GetPerformers();
    ASSERT_EQ(static_cast<int>(performers.size()), expected);
    EXPECT_EQ(static_cast<int>(gui.GetBullPen()->GetForms().size()), sections);
    std::map<wxString, int> byUniform;
    for (const auto& performer : performers)
    {
        EXPECT_TRUE(performer->GetFormName(1, 0).StartsWith("BullPen")) << performer->GetTag();
        EXPECT_EQ(performer->GetModel(), gui.GetEquipmentId(performer->GetInstrument()) < 2000 ? "James" : "Sally");
        ++byUniform[performer->GetModel() + "/" + performer->GetBaseUniform()];
    }
    EXPECT_EQ(byUniform["Sally/Stridera"], gui.GetEquipmentTexture(2030) ? 16 : 10);
    EXPECT_EQ(byUniform["James/Navy"], expected - byUniform["Sally/Stridera"]);
    EXPECT_EQ(performers.front()->GetTag(), "F1");
    // The figure has the chosen uniform to wear, read from its profile.
    EXPECT_TRUE(gui.GetModelGroup("James")->IsUniformLoaded("Navy"));

    // The new drill in 3D, the camera in front of the bull pen's rows.
    frame->SetViewMode(kPerspectiveView, true);
    BoundingBox rows(false);
    for (const auto& performer : performers)
        rows.AddPoint(performer->GetPosition());
    const VECTOR3 centre = rows.GetCentre();
    testsupport::PumpFor(300);
    const wxImage before = testsupport::CaptureWindow(frame);
    Camera& camera = frame->GetPanelMain()->GetGLWindow()->GetCamera();
    camera.SetLocationAndFocus(VECTOR3(centre.x, centre.y - 9.0f, 16.0f), VECTOR3(centre.x, centre.y - 2.0f, 0.0f));
    frame->UpdateDisplay();
    // The server may show the new frame some time after it was drawn.
    const wxImage shot = testsupport::CaptureWindowWhen(frame, [&](const wxImage& now) {
        return now.IsOk() && now.GetSize() == before.GetSize() &&
               !std::equal(now.GetData(), now.GetData() + now.GetWidth() * now.GetHeight() * 3, before.GetData());
    });
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/WizardNewDrill3D.png", wxBITMAP_TYPE_PNG));
}

// A user who closes the wizard at start keeps working on a drill as File >
// New makes it: its first set is there, and print mode shows its page.
TEST_F(WizardMainWindowTest, ClosingTheWizardAtStartLeavesANewDrill)
{
    bool closed = false;
    DriveWizard({
        [&closed](Wizard& wizard) {
            ASSERT_NE(On<WizardStart>(wizard), nullptr);
            Click(wizard.FindWindow(myWizardPageSimple::kButtonCancel));
            closed = true;
        },
    });
    wxCommandEvent init(wxEVT_MENU, kInitCommand);
    frame->ProcessWindowEvent(init);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return closed && Wizards().empty(); }, 60000));

    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 1);
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 1);
    testsupport::LogCapture log;
    frame->SetViewMode(PanelMain::kPrintedPage, true);
    testsupport::PumpFor(100);
    frame->SetViewMode(kPerspectiveView, true);
    EXPECT_EQ(log.Count(wxLOG_Error), 0);
    EXPECT_FALSE(log.Contains("out of range") || log.Contains("Set list was EMPTY"));
}

// The "Band Medium" preset on the default field fills the bull pen with more
// rows than lie between the field and the stadium. In the view the program
// opens on after the wizard (looking straight down), every row shows over
// the scenery: no stadium is seen inside the bull pen, and each row's first
// performer is drawn.
TEST_F(WizardMainWindowTest, TheBullPensFartherRowsShowOverTheStadium)
{
    bool finished = false;
    DriveWizard({
        [](Wizard& wizard) { Click(On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            Next(wizard);
            Next(wizard);
        },
        [](Wizard& wizard) {
            Choose(On<WizardPerformerSections>(wizard)->GetPresetChoice(), "Band Medium (94)");
            Next(wizard);
        },
        [](Wizard& wizard) { Next(wizard); },
        [&finished](Wizard& wizard) {
            Next(wizard);
            finished = true;
        },
    });
    wxCommandEvent init(wxEVT_MENU, kInitCommand);
    frame->ProcessWindowEvent(init);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished && Wizards().empty(); }, 60000));
    ASSERT_TRUE(GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetShowScenery());
    GL_Window& view = *frame->GetPanelMain()->GetGLWindow();
    ASSERT_EQ(view.GetCamera().GetMode(), Camera::kModeTop);

    const BullPen& pen = *GetGui()->GetBullPen();
    ASSERT_GT(pen.GetForms().size(), 10u);
    testsupport::PumpFor(300);
    const wxImage shot = testsupport::CaptureWindow(&view);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile("artefacts/WizardBullPenFirstView.png", wxBITMAP_TYPE_PNG));

    // The stadium's side is red and white; the bull pen white with black marks.
    const auto red = [&shot](int x, int y) {
        return shot.GetRed(x, y) > 150 && shot.GetGreen(x, y) < 110 && shot.GetBlue(x, y) < 110;
    };
    const wxRect window(wxPoint(0, 0), shot.GetSize());
    const BoundingBox& bounds = pen.GetBounds();
    const wxRect area = wxRect(TopViewPoint(view, bounds.GetLeftmost().x - 0.2f, bounds.GetTopmost().y + 0.2f),
                               TopViewPoint(view, bounds.GetRightmost().x + 0.2f, bounds.GetBottommost().y - 0.2f))
                            .Intersect(window);
    ASSERT_GT(area.GetHeight(), 100);
    int redInPen = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            redInPen += red(x, y) ? 1 : 0;
    EXPECT_EQ(redInPen, 0);

    for (const FormPtr& row : pen.GetForms())
    {
        const VECTOR3 first = row->GetDot(0)->GetPosition();
        const wxPoint at = TopViewPoint(view, first.x, first.y);
        ASSERT_TRUE(window.Contains(at)) << row->GetName();
        int dark = 0;
        for (int y = at.y - 4; y <= at.y + 4; ++y)
            for (int x = at.x - 4; x <= at.x + 4; ++x)
                if (window.Contains(x, y) && shot.GetRed(x, y) < 90 && shot.GetGreen(x, y) < 90 &&
                    shot.GetBlue(x, y) < 90)
                    ++dark;
        EXPECT_GT(dark, 0) << row->GetName() << " at " << at.x << "," << at.y;
    }
}
