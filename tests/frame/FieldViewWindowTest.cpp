// The field view in the real main window: a production opened from a drill
// package shows its performers where they stand, read back from the screen
// in the top view and in 3D, and playback moves them there; a curve form's
// handles keep their size on screen whatever the zoom.
#include "MainFrameFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "files/ProductionFiles.h"
#include "forms/FormBezier.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PlaybackClock.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "support/HeldInput.h"
#include "support/ScopedSeam.h"
#include "support/ScreenPixels.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <boost/make_shared.hpp>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

#include <cstdlib>

namespace
{
class HandClock : public PlaybackClock
{
public:
    long long now = 1700000000000LL;
    long long Now() const override { return now; }
};

// The window point (y downwards) of a field point under the camera.
wxPoint Project(const Camera& camera, const wxSize& size, const VECTOR3& point)
{
    const double* m = camera.GetProjection().Data();
    const double in[4] = {point.x, point.y, point.z, 1.0};
    double clip[4];
    for (int row = 0; row < 4; ++row)
        clip[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
    const double x = (clip[0] / clip[3] + 1.0) / 2.0 * size.x;
    const double y = (clip[1] / clip[3] + 1.0) / 2.0 * size.y;
    return wxPoint(static_cast<int>(x), size.y - 1 - static_cast<int>(y));
}

// Whether a pixel within two of the point differs between the shots.
bool DiffersNear(const wxImage& a, const wxImage& b, const wxPoint& at)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
        {
            const int x = at.x + dx, y = at.y + dy;
            if (x < 0 || y < 0 || x >= a.GetWidth() || y >= a.GetHeight())
                continue;
            const int d = std::abs(a.GetRed(x, y) - b.GetRed(x, y)) + std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) +
                          std::abs(a.GetBlue(x, y) - b.GetBlue(x, y));
            if (d > 30)
                return true;
        }
    return false;
}
} // namespace

class FieldViewWindowTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // Its pixels are read back from the screen: clear of the main
        // windows of the other frame tests (at 600, 420) and of the small
        // windows near the top-left corner.
        frame->SetSize(wxRect(0, 700, 590, 480));
        frame->Raise();
        panel = frame->GetPanelMain();
        view = panel->GetGLWindow();
        // The panel sets the view up at its first paint on screen.
        for (int i = 0; i < 500 && !panel->IsInitialized(); ++i)
        {
            view->Refresh(false);
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        ASSERT_TRUE(panel->IsInitialized());
    }
    void TearDown() override
    {
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        if (list->IsPlaying())
            list->StopPlayback();
        list->SetTimelineModel(nullptr);
        GetDrillSetList().SetTimelineModel(nullptr);
        MainFrameFixture::TearDown();
    }

    // Three sets; performers at (-4, 2), (0, -1) and (5, 1) in set 1, four
    // units further along x in set 2; written as a package and opened.
    void OpenPackage()
    {
        ProductionFiles& files = frame->GetFiles();
        files.NewDrill();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 3)
            sets.AddNewSet(8, -1, false, true);
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        for (const VECTOR3& p : places)
        {
            auto performer = list->AddNewPerformer(p.x, p.y, "James");
            performer->SetPositionFromVector(p + VECTOR3(4.0f, 0.0f, 0.0f), 2, 0);
            performer->SetPositionFromVector(p + VECTOR3(4.0f, 0.0f, 0.0f), 3, 0);
            performer->SetPositionToSubset(1, 0);
        }
        wxString path = wxFileName::CreateTempFileName("field");
        wxRemoveFile(path);
        path += ".drlx";
        ASSERT_TRUE(files.SaveDrlxRapid(path, 1, 3)) << (prompts->told.empty() ? wxString() : prompts->told.back());
        files.NewDrill();
        ASSERT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 0);
        files.LoadDrlxRapid(path);
        wxRemoveFile(path);
        // Opening a file exchanges the list.
        list = PerformerListSingleton::GetInstance();
        ASSERT_EQ(list->GetNumberOfPerformers(), 3);
        sets.SetTimelineModel(&timeline);
        list->SetTimelineModel(&timeline);
        sets.SetCurrentSetAndCount(1, 0);
    }

    // Shots of the view with the performers held back and shown.
    std::pair<wxImage, wxImage> Shots()
    {
        wxImage without;
        {
            // Held S draws everything but the performers.
            testsupport::ScopedSeam<InputState, testsupport::HeldInput> s(0, false, "S");
            without = testsupport::CaptureWindow(view);
        }
        const wxImage with = testsupport::CaptureWindowWhen(
            view, [&](const wxImage& shot) { return shot.IsOk() && DiffersNear(shot, without, Where(0)); });
        return {without, with};
    }

    wxPoint Where(int index) const
    {
        const auto& performer = PerformerListSingleton::GetPerformers().at(static_cast<std::size_t>(index));
        return Project(view->GetCamera(), view->GetClientSize(), performer->GetPosition());
    }

    void ExpectMarkersAtThePerformers(const char* viewName)
    {
        SCOPED_TRACE(viewName);
        const auto [without, with] = Shots();
        ASSERT_TRUE(with.IsOk());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(DiffersNear(without, with, Where(i))) << "performer " << i << " at " << Where(i).x << ", "
                                                              << Where(i).y;
        // Where nobody stands the performers change nothing.
        EXPECT_FALSE(DiffersNear(without, with, Project(view->GetCamera(), view->GetClientSize(),
                                                        VECTOR3(-4.0f, -3.0f, 0.0f))));
    }

    const VECTOR3 places[3] = {VECTOR3(-4.0f, 2.0f, 0.0f), VECTOR3(0.0f, -1.0f, 0.0f), VECTOR3(5.0f, 1.0f, 0.0f)};
    TimelineModel timeline;
    PanelMain* panel = nullptr;
    GL_Window* view = nullptr;
};

TEST_F(FieldViewWindowTest, AnOpenedPackageShowsItsPerformersWhereTheyStand)
{
    OpenPackage();
    frame->SetViewMode(PanelMain::kTopView, false);
    Camera& camera = view->GetCamera();
    camera.SetOrthoZoom(0.05f);
    camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    ExpectMarkersAtThePerformers("top view");

    frame->SetViewMode(PanelMain::kPerspective, false);
    // Markers in 3D too (the view's other styles draw the character models).
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(42);
    camera.SetLocationAndFocus(VECTOR3(0.0f, -14.0f, 12.0f), VECTOR3(0.0f, 0.0f, 0.0f));
    ExpectMarkersAtThePerformers("3D view");
}

TEST_F(FieldViewWindowTest, PlaybackMovesTheMarkers)
{
    OpenPackage();
    frame->SetViewMode(PanelMain::kTopView, false);
    Camera& camera = view->GetCamera();
    camera.SetOrthoZoom(0.05f);
    camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    testsupport::ScopedSeam<PlaybackClock, HandClock> clock;
    DrillTimeRange range;
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(3, 0, 0));
    timeline.SetPlaybackRange(range);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->StartPlayback();
    ASSERT_TRUE(list->IsPlaying());
    // Half way through set 2's eight counts: two units along.
    for (int i = 0; i < 100 && list->IsPlaying() && list->GetPerformers()[0]->GetPosition().x < -2.5f; ++i)
    {
        clock->now += 100;
        panel->UpdateDisplay();
    }
    ASSERT_TRUE(list->IsPlaying());
    const VECTOR3 moved = list->GetPerformers()[0]->GetPosition();
    EXPECT_GT(moved.x, -3.5f);
    EXPECT_LT(moved.x, 0.0f);
    const auto [without, with] = Shots();
    EXPECT_TRUE(DiffersNear(without, with, Where(0)));
    list->StopPlayback();
}

namespace
{
void Key(wxWindow* window, int code)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.SetEventObject(window);
    event.m_keyCode = code;
    window->GetEventHandler()->ProcessEvent(event);
}
} // namespace

TEST_F(FieldViewWindowTest, BackspaceAsksToDeleteTheSelectedPerformersDeletePassesOn)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->AddNewPerformer(1.0f, 1.0f, "James")->SetPositionToSubset(1, 0);
    list->SelectPerformerByName("1", true);
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
    Key(view, WXK_DELETE);
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), 899);
    Key(view, WXK_BACK);
    ASSERT_EQ(prompts->asked.size(), 1u);
    // The prompt double cancels: nobody is deleted.
    EXPECT_EQ(list->GetNumberOfPerformers(), 1);
}

namespace
{
// The width in pixels of the widest run of the yellow node marble's pixels
// in the rows near the point.
int YellowWidthNear(const wxImage& shot, const wxPoint& at)
{
    int widest = 0;
    for (int y = std::max(0, at.y - 12); y <= std::min(shot.GetHeight() - 1, at.y + 12); ++y)
    {
        int run = 0;
        for (int x = std::max(0, at.x - 20); x <= std::min(shot.GetWidth() - 1, at.x + 20); ++x)
        {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            // Yellow, not the orange of the dots nor the grass.
            run = (r > 120 && g * 10 >= r * 7 && b * 2 < g) ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    return widest;
}
} // namespace

// The handles of a selected curve form are marbles of one size on screen,
// whether the view is zoomed in or out.
TEST_F(FieldViewWindowTest, CurveHandlesKeepTheirSizeOnScreenAtEveryZoom)
{
    auto curve = boost::make_shared<FormBezier>(3.0f);
    curve->AddNode(VECTOR3(-6.0f, 0.0f, 0.0f));
    curve->AddNode(VECTOR3(0.0f, 3.0f, 0.0f));
    curve->AddNode(VECTOR3(6.0f, 0.0f, 0.0f));
    curve->SetNumDots(2);
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(curve, false);
    curve->Select(false);
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kFormSelection);
    frame->SetViewMode(PanelMain::kTopView, false);
    Camera& camera = view->GetCamera();
    wxMkdir("artefacts");
    int widths[2] = {0, 0};
    const float zooms[2] = {0.05f, 0.2f};
    for (int i = 0; i < 2; ++i)
    {
        camera.SetOrthoZoom(zooms[i]);
        camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
        // The middle node: the two dots stand at the ends.
        const wxPoint node = Project(camera, view->GetClientSize(), VECTOR3(0.0f, 3.0f, 0.0f));
        view->Refresh(false);
        const wxImage shot = testsupport::CaptureWindowWhen(
            view, [&](const wxImage& image) { return image.IsOk() && YellowWidthNear(image, node) >= 6; });
        ASSERT_TRUE(shot.IsOk());
        shot.SaveFile(wxString::Format("artefacts/CurveHandles%d.png", i), wxBITMAP_TYPE_PNG);
        widths[i] = YellowWidthNear(shot, node);
    }
    EXPECT_GE(widths[0], 6) << "zoomed in";
    EXPECT_NEAR(widths[1], widths[0], 2) << "zoomed out four times";
}
