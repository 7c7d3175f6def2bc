// The field view as a user first sees it, in the maximised main window: the
// whole field in view and filling it, at the start behind the wizard and
// after the wizard has put a band in the bull pen above the field; the
// stadium around the field, read only once a view can show it.
#include "ProgramStartFixture.h"

#include "tests/wizard/WizardDriving.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/FrameReadback.h"
#include "support/WindowManager.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"
#include "view/VenueProps.h"
#include "wizard/WizardCanvasSize.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardWardrobe.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class FirstViewTest : public ProgramStartFixture
{
protected:
    GL_Window& FieldView() { return *frame->GetPanelMain()->GetGLWindow(); }

    // The window point (y downwards) where the view draws a field point.
    wxRealPoint WindowPoint(const VECTOR3& p)
    {
        const Camera& camera = FieldView().GetCamera();
        const GlMatrix clip = camera.GetProjection() * camera.GetModelView();
        double out[4];
        for (int row = 0; row < 4; ++row)
            out[row] = clip.At(row, 0) * p.x + clip.At(row, 1) * p.y + clip.At(row, 2) * p.z + clip.At(row, 3);
        const wxSize size = FieldView().GetClientSize();
        return wxRealPoint((out[0] / out[3] + 1.0) / 2.0 * size.x, (1.0 - out[1] / out[3]) / 2.0 * size.y);
    }

    // Every point lies inside the view, and together they reach across at
    // least that share of its width or its height.
    void ExpectInViewAndFilling(const std::vector<VECTOR3>& points, const std::string& what, double share = 0.75)
    {
        const wxSize size = FieldView().GetClientSize();
        double left = size.x, right = 0.0, top = size.y, bottom = 0.0;
        for (const VECTOR3& p : points)
        {
            const wxRealPoint at = WindowPoint(p);
            EXPECT_TRUE(at.x >= 0.0 && at.x <= size.x && at.y >= 0.0 && at.y <= size.y)
                << what << ": (" << p.x << ", " << p.y << ") is drawn at (" << at.x << ", " << at.y
                << ") in a view of " << size.x << " x " << size.y;
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        EXPECT_GT(std::max((right - left) / size.x, (bottom - top) / size.y), share)
            << what << " spans " << right - left << " x " << bottom - top << " of " << size.x << " x " << size.y;
    }

    static std::vector<VECTOR3> FieldCorners()
    {
        const Gui& gui = *GetGui();
        const float x = gui.GetCanvasWidth() / 20.0f;
        const float y = gui.GetCanvasDepth() / 20.0f;
        return {VECTOR3(-x, -y, 0.0f), VECTOR3(x, -y, 0.0f), VECTOR3(x, y, 0.0f), VECTOR3(-x, y, 0.0f)};
    }

    void KeepShot(const wxString& name)
    {
        testsupport::SettleWindows();
        const wxImage shot = testsupport::CaptureAsShown(frame);
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG)) << name;
    }
};
} // namespace

TEST_F(FirstViewTest, TheStartShowsTheWholeFieldBehindTheWizard)
{
    bool seen = false;
    WhenShown<Wizard>([this, &seen](Wizard& wizard) {
        testsupport::SettleWindows();
        EXPECT_EQ(FieldView().GetCamera().GetMode(), Camera::kModeTop);
        ExpectInViewAndFilling(FieldCorners(), "the field");
        KeepShot("FirstViewAtStart.png");
        seen = true;
        wizard.EndModal(wxID_CANCEL);
    });
    StartProgram();
    EXPECT_TRUE(YieldUntil([&seen] { return seen; }, 60000));
}

TEST_F(FirstViewTest, AfterTheWizardTheCameraSettlesOnTheBand)
{
    bool finished = false;
    wizardtest::DriveWizard({
        [](Wizard& wizard) { wizardtest::Click(wizardtest::On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            wizardtest::Next(wizard);
            wizardtest::Next(wizard);
        },
        [](Wizard& wizard) {
            wizardtest::Choose(wizardtest::On<WizardPerformerSections>(wizard)->GetPresetChoice(), "Band Medium (94)");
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
    StartProgram();
    ASSERT_TRUE(YieldUntil([&finished] { return finished && wizardtest::Wizards().empty(); }, 60000));

    const auto& performers = PerformerListSingleton::GetPerformers();
    ASSERT_GT(performers.size(), 40u);
    std::vector<VECTOR3> seen;
    for (const auto& performer : performers)
    {
        ASSERT_TRUE(performer->GetFormName(1, 0).StartsWith("BullPen")) << performer->GetTag();
        seen.push_back(performer->GetPosition());
    }
    testsupport::SettleWindows();
    EXPECT_EQ(FieldView().GetCamera().GetMode(), Camera::kModeTop);
    // The wait stops at the first step that changes the zoom by less than a
    // thousandth of a unit per pixel, short of the band's fit: the band is in
    // view without filling it.
    ExpectInViewAndFilling(seen, "the band in the bull pen", 0.35);
    KeepShot("FirstViewAfterWizard.png");
}

namespace
{
// The view drawn with and without the scenery: how many pixels the scenery
// changes.
int SceneryPixels(GL_Window& view, const wxString& shot)
{
    DisplaySettings& display = *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    const wxImage with = testsupport::ReadFrame(view);
    display.SetShowScenery(false);
    const wxImage without = testsupport::ReadFrame(view);
    display.SetShowScenery(true);
    EXPECT_TRUE(with.IsOk() && without.IsOk() && with.GetSize() == without.GetSize());
    if (!with.IsOk() || !without.IsOk() || with.GetSize() != without.GetSize())
        return 0;
    testsupport::KeepShot(with, shot);
    const std::size_t bytes = static_cast<std::size_t>(with.GetWidth()) * with.GetHeight() * 3;
    int changed = 0;
    for (std::size_t i = 0; i < bytes; i += 3)
        if (!std::equal(with.GetData() + i, with.GetData() + i + 3, without.GetData() + i))
            ++changed;
    return changed;
}
} // namespace

// The stadium's models are read once a view can show some of it: the start's
// view of the whole field cannot; the 3D view that shows the stadium reads
// them and draws it in its first frame.
TEST_F(FirstViewTest, TheStadiumIsReadOnlyOnceAViewCanShowIt)
{
    GlobalSettings::GetInstance()->SetSceneryType(2);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowScenery(true);
    bool started = false;
    WhenShown<Wizard>([this, &started](Wizard& wizard) {
        testsupport::SettleWindows();
        EXPECT_FALSE(GetGui()->GetVenueProps().HasStadium()) << "the start read the stadium";
        started = true;
        wizard.EndModal(wxID_CANCEL);
    });
    StartProgram();
    ASSERT_TRUE(YieldUntil([&started] { return started && FindOpen<Wizard>() == nullptr; }, 60000));
    testsupport::SettleWindows();
    EXPECT_FALSE(GetGui()->GetVenueProps().HasStadium());

    RunMenuCommand(701);
    testsupport::SettleWindows();
    Camera& camera = FieldView().GetCamera();
    ASSERT_EQ(camera.GetMode(), Camera::kModePerspective);
    // Drawn from above the near stand, the far one in view.
    camera.SetMaxZoom(1000.0f, Camera::kModePerspective);
    camera.SetLocationAndFocus(VECTOR3(0.0f, -40.0f, 30.0f), VECTOR3(0.0f, 0.0f, 0.0f));
    EXPECT_GT(SceneryPixels(FieldView(), "StadiumFirst3DView.png"), 1000);
    EXPECT_TRUE(GetGui()->GetVenueProps().HasStadium());
}
