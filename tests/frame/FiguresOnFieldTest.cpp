// Performers on the field of the real main window as figures: a drill of
// marchers and guard played in the 3D view, in uniform, with their
// instruments, sabres and flags; the same in the simple-model style; drums,
// cymbals and a lowered flag close up; the pose of a figure when playback
// stops.
#include "MainFrameFixture.h"

#include "FigureChecks.h"

#include "app/ContentFolders.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PlaybackClock.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ShippedContent.h"
#include "support/LogCapture.h"
#include "support/ScopedSeam.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <cal3d/bone.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>
#include <cal3d/skeleton.h>

#include <wx/filename.h>

#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

constexpr int kTrumpet = 1901;
constexpr int kSnare = 1801;
constexpr int kCymbal = 1820;
constexpr int kFlag = 2005;
constexpr int kSaber = 2040;
constexpr int kPlayRange = 104;

bool SaveShot(const wxImage& image, const wxString& name)
{
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return image.IsOk() && image.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG);
}

using figurecheck::FigurePixels;
using figurecheck::RightFootAhead;
using figurecheck::ShowClock;

// How far the point is from the path of straight legs.
float DistanceToPath(const VECTOR3& p, const std::vector<VECTOR3>& path)
{
    float best = 1e9f;
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const VECTOR3 a = path[i - 1], b = path[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length2 = dx * dx + dy * dy;
        float t = length2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

// The window point (y downwards) of a field point in the view as last drawn.
wxPoint ProjectInView(GL_Window& view, const VECTOR3& point)
{
    const wxSize size = view.GetClientSize();
    const GLint viewport[4] = {0, 0, size.x, size.y};
    double x = 0.0, y = 0.0, z = 0.0;
    gluProject(point.x, point.y, point.z, view.GetCamera().GetModelView().Data(),
               view.GetCamera().GetProjection().Data(), viewport, &x, &y, &z);
    return wxPoint(static_cast<int>(x), size.y - 1 - static_cast<int>(y));
}

class FiguresOnField : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        testsupport::CopyShippedContent();
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        list = PerformerListSingleton::GetInstance();
        Style(40);
    }

    static void Style(int style) { GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(style); }

    // A performer of the kind that walks from its place in set 1 by the step
    // to set 2, carrying the equipment.
    boost::shared_ptr<Performer> Add(const char* kind, float x, float y, int equipment, const VECTOR3& walk)
    {
        auto performer = list->AddNewPerformer(x, y, kind);
        performer->SetPositionFromVector(VECTOR3(x, y, 0.0f), 1, 0);
        performer->SetPositionFromVector(VECTOR3(x + walk.x, y + walk.y, 0.0f), 2, 0);
        performer->AddEquipmentChangeEvent(1, 0, equipment);
        performer->SetBaseUniform("Stridera");
        return performer;
    }

    // The 3D view looking at the point from the front and above.
    GL_Window* Show3D(const VECTOR3& focus, const VECTOR3& eye)
    {
        GL_Window* view = ShowTopView();
        frame->GetPanelMain()->SetDisplayMode(701);
        view->GetCamera().SetLocationAndFocus(eye, focus);
        return view;
    }

    // Plays from set 1 for the milliseconds on the playback clock.
    void Play(int milliseconds)
    {
        TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(GetDrillSetList().GetNumberOfSets(), 0, 0));
        timeline->SetPlaybackRange(range);
        list->StartPlayback();
        ASSERT_TRUE(list->IsPlaying());
        const long long start = wxGetLocalTimeMillis().GetValue();
        for (long long now = start; now - start < milliseconds; now = wxGetLocalTimeMillis().GetValue())
        {
            list->update(now);
            frame->GetPanelMain()->GetGLWindow()->display();
            testsupport::PumpFor(5);
        }
    }

    PerformerListSingleton* list = nullptr;
};

TEST_F(FiguresOnField, MarchersAndGuardWalkInUniformWithTheirEquipment)
{
    testsupport::LogCapture log;
    frame->AddSet();
    frame->AddSet();
    // Twelve trumpets in two ranks stepping forward, four guards beside
    // them: two sabres and two flags.
    for (int i = 0; i < 12; ++i)
        Add("James", -1.5f + 0.5f * static_cast<float>(i % 6), 0.6f * static_cast<float>(i / 6), kTrumpet,
            VECTOR3(0.0f, -2.0f, 0.0f));
    for (int i = 0; i < 4; ++i)
    {
        auto guard = Add("Sally", 1.8f + 0.55f * static_cast<float>(i % 2), 0.6f * static_cast<float>(i / 2),
                         i < 2 ? kSaber : kFlag, VECTOR3(0.0f, -2.0f, 0.0f));
        guard->AddCountEvent(1, 0, new CEInstrumentPose(1711, 0.0f, wxString(), true));
    }
    GL_Window* view = Show3D(VECTOR3(0.4f, -0.6f, 0.3f), VECTOR3(0.4f, -4.6f, 1.4f));
    Play(1300);
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())) > 2000; });
    list->StopPlayback();
    EXPECT_TRUE(SaveShot(shot, "FiguresOnField.png"));
    EXPECT_GT(FigurePixels(shot, wxRect(shot.GetSize())), 2000);
    EXPECT_EQ(0, log.Count(wxLOG_Error));
    EXPECT_EQ(12, GetGui()->GetModelGroup("James")->GetNumberOfModelSets());

    // The simple-model style: one tinted marker per performer.
    Style(41);
    const wxColour palette[] = {*wxRED, *wxBLUE, wxColour(240, 200, 0), wxColour(0, 160, 80)};
    for (std::size_t i = 0; i < list->GetPerformers().size(); ++i)
        list->GetPerformers()[i]->SetColour(palette[i % 4]);
    view->Refresh();
    const wxImage simple = testsupport::CaptureWindowWhen(view, [&](const wxImage& image) {
        return FigurePixels(image, wxRect(image.GetSize())) > 500;
    });
    EXPECT_TRUE(SaveShot(simple, "FiguresSimpleStyle.png"));
    EXPECT_GT(FigurePixels(simple, wxRect(simple.GetSize())), 500);
}

TEST_F(FiguresOnField, AUniformNotOnThisMachineIsToldOncePerFigure)
{
    frame->AddSet();
    frame->AddSet();
    for (int i = 0; i < 3; ++i)
        Add(i < 2 ? "James" : "Sally", -0.5f + 0.5f * static_cast<float>(i), 0.0f, i < 2 ? kTrumpet : kFlag,
            VECTOR3(0.0f, -1.0f, 0.0f))
            ->SetBaseUniform("Marching Plaid");
    testsupport::LogCapture log;
    Show3D(VECTOR3(0.0f, 0.0f, 0.4f), VECTOR3(0.0f, -3.0f, 1.0f));
    // Played, every figure is drawn many times; the log holds one line each.
    Play(800);
    list->StopPlayback();
    EXPECT_EQ(3, log.Count(wxLOG_Error)) << log.Messages(wxLOG_Error);
    EXPECT_TRUE(log.Contains("Uniform Marching Plaid doesn't exist for James", wxLOG_Error));
    EXPECT_TRUE(log.Contains("Uniform Marching Plaid doesn't exist for Sally", wxLOG_Error));
}

TEST_F(FiguresOnField, DrumsCymbalsAndALoweredFlagCloseUp)
{
    testsupport::LogCapture log;
    frame->AddSet();
    auto snare = Add("James", -0.45f, 0.0f, kSnare, VECTOR3(0.0f, 0.0f, 0.0f));
    snare->AddCountEvent(1, 0, new CEEquipmentTexture("Brellum Blue", 1));
    auto cymbals = Add("James", 0.0f, 0.0f, kCymbal, VECTOR3(0.0f, 0.0f, 0.0f));
    cymbals->AddCountEvent(1, 0, new CEEquipmentTexture("Brellum Blue", 1));
    auto flag = Add("Sally", 0.45f, 0.0f, kFlag, VECTOR3(0.0f, 0.0f, 0.0f));
    flag->AddCountEvent(1, 0, new CEEquipmentTexture("Flag1", 0));
    GL_Window* view = Show3D(VECTOR3(0.0f, 0.0f, 0.4f), VECTOR3(0.0f, -2.6f, 0.9f));
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())) > 4000; });
    EXPECT_TRUE(SaveShot(shot, "EquipmentCloseUp.png"));
    EXPECT_GT(FigurePixels(shot, wxRect(shot.GetSize())), 4000);
    EXPECT_EQ(0, log.Count(wxLOG_Error));

    // The drums wear the drum set's drums, the guard the flag lowered.
    const ModelSet* guard = GetGui()->GetModelGroup("Sally")->GetModelSet(flag->GetModelInstance());
    EXPECT_EQ("Flag1", guard->GetFlagName());
    EXPECT_EQ("Brellum Blue",
              GetGui()->GetModelGroup("James")->GetModelSet(cymbals->GetModelInstance())->GetDrumSetName());
}

// Playback started and stopped with the Play command: while the drill plays
// the upper body's pose runs on; at the stop it stands at the pose's start
// again, as the legs do.
TEST_F(FiguresOnField, StoppingPlaybackRewindsTheUpperBodysPose)
{
    frame->AddSet();
    frame->AddSet();
    auto trumpet = Add("James", 0.0f, 0.0f, kTrumpet, VECTOR3(0.0f, -2.0f, 0.0f));
    Show3D(VECTOR3(0.0f, 0.0f, 0.4f), VECTOR3(0.0f, -3.0f, 1.0f));
    testsupport::ScopedSeam<PlaybackClock, ShowClock> clock;
    DrillTimeRange range;
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(2, 0, 0));
    GetDrillSetList().GetTimelineModel()->SetPlaybackRange(range);
    ASSERT_TRUE(RunMenuCommand(kPlayRange));
    ASSERT_TRUE(list->IsPlaying());
    for (int frames = 0; frames < 40; ++frames)
    {
        clock->now += 33;
        frame->GetPanelMain()->UpdateDisplay();
    }
    ASSERT_TRUE(list->IsPlaying());
    const ModelSet* figure = GetGui()->GetModelGroup("James")->GetModelSet(trumpet->GetBuiltModelInstance());
    ASSERT_NE(figure, nullptr);
    CalMixer* upper = figure->GetUpperModel()->GetMixer();
    ASSERT_GT(upper->getAnimationTime(), 0.05f) << "the pose ran while the drill played";

    ASSERT_TRUE(RunMenuCommand(kPlayRange));
    EXPECT_FALSE(list->IsPlaying());
    EXPECT_LT(upper->getAnimationTime(), 0.01f);
}

// A drill package opened with File > Open while the field shows markers
// builds no figure; the 3D view builds one for every performer it draws, in
// the uniform and with the equipment of the moment.
TEST_F(FiguresOnField, FiguresAreBuiltWhenFirstDrawn)
{
    frame->NewDrill();
    list = PerformerListSingleton::GetInstance();
    frame->AddSet();
    Add("James", -0.5f, 0.0f, kTrumpet, VECTOR3(0.0f, -1.0f, 0.0f));
    Add("James", 0.0f, 0.0f, kSnare, VECTOR3(0.0f, -1.0f, 0.0f));
    Add("Sally", 0.5f, 0.0f, kFlag, VECTOR3(0.0f, -1.0f, 0.0f));
    const wxString path = wxString::FromUTF8(testsupport::TempFolder("lazyfigures")) + "/Three.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(path, 1, 2));
    frame->NewDrill();

    testsupport::LogCapture log;
    Style(42);
    GL_Window* view = ShowTopView();
    prompts->files = {path};
    wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
    ASSERT_TRUE(frame->ProcessWindowEvent(open));
    list = PerformerListSingleton::GetInstance();
    ASSERT_EQ(3u, list->GetPerformers().size());
    view->Refresh(false);
    view->Update();
    EXPECT_EQ(0, GetGui()->GetModelGroup("James")->GetNumberOfModelSets());
    EXPECT_EQ(0, GetGui()->GetModelGroup("Sally")->GetNumberOfModelSets());

    Style(40);
    view = Show3D(VECTOR3(0.0f, 0.0f, 0.4f), VECTOR3(0.0f, -3.0f, 1.0f));
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())) > 3000; });
    EXPECT_GT(FigurePixels(shot, wxRect(shot.GetSize())), 3000);
    EXPECT_EQ(2, GetGui()->GetModelGroup("James")->GetNumberOfModelSets());
    EXPECT_EQ(1, GetGui()->GetModelGroup("Sally")->GetNumberOfModelSets());
    const int equipment[] = {kTrumpet, kSnare, kFlag};
    for (std::size_t i = 0; i < 3; ++i)
    {
        Performer& performer = *list->GetPerformers()[i];
        const ModelSet* figure =
            GetGui()->GetModelGroup(performer.GetModel())->GetModelSet(performer.GetBuiltModelInstance());
        ASSERT_NE(figure, nullptr) << i;
        EXPECT_EQ("Stridera", figure->uniformRequest) << i;
        EXPECT_EQ(equipment[i], figure->dressedEquipment) << i;
    }
    EXPECT_EQ(0, log.Count(wxLOG_Error)) << log.Messages(wxLOG_Error);
}

} // namespace

namespace
{
// Where the performer's figure is in the view as drawn: the bounds of the
// pixels that change when it alone is hidden.
wxRect DrawnFigure(GL_Window& view, Performer& performer)
{
    view.Refresh(false);
    view.Update();
    const wxImage shown = testsupport::CaptureWindow(&view);
    performer.SetShown(false);
    view.Refresh(false);
    view.Update();
    const wxImage hidden = testsupport::CaptureWindow(&view);
    performer.SetShown(true);
    view.Refresh(false);
    view.Update();
    wxRect bounds;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
        {
            const int d = std::abs(shown.GetRed(x, y) - hidden.GetRed(x, y)) +
                          std::abs(shown.GetGreen(x, y) - hidden.GetGreen(x, y)) +
                          std::abs(shown.GetBlue(x, y) - hidden.GetBlue(x, y));
            if (d > 60)
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
        }
    return bounds;
}
} // namespace

// A drill package of 200 performers opened with File > Open and played in 3D
// through two sets: every figure walks its path, where the scene draws it, and
// a marcher's legs swap at every count.
TEST_F(FiguresOnField, TwoHundredPerformersOfAPackageWalkTheirPaths)
{
    constexpr int kPerformers = 200;
    // A new drill of one set, and two more sets.
    frame->NewDrill();
    list = PerformerListSingleton::GetInstance();
    frame->AddSet();
    frame->AddSet();
    ASSERT_EQ(3, GetDrillSetList().GetNumberOfSets());
    // A block of 20 files and 10 ranks, a flag guard to every four
    // trumpets, stepping forward in set 2 and to the side in set 3.
    std::vector<std::vector<VECTOR3>> paths;
    for (int i = 0; i < kPerformers; ++i)
    {
        const float x = -5.7f + 0.6f * static_cast<float>(i % 20), y = 0.6f * static_cast<float>(i / 20);
        const bool guard = i % 5 == 4;
        auto performer = Add(guard ? "Sally" : "James", x, y, guard ? kFlag : kTrumpet, VECTOR3(0.0f, -1.5f, 0.0f));
        performer->SetPositionFromVector(VECTOR3(x + 1.5f, y - 1.5f, 0.0f), 3, 0);
        paths.push_back({VECTOR3(x, y, 0.0f), VECTOR3(x, y - 1.5f, 0.0f), VECTOR3(x + 1.5f, y - 1.5f, 0.0f)});
    }
    const wxString package = wxString::FromUTF8(testsupport::TempFolder("twohundred")) + "/Block.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 3));
    frame->NewDrill();

    testsupport::LogCapture log;
    prompts->files = {package};
    wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
    ASSERT_TRUE(frame->ProcessWindowEvent(open));
    list = PerformerListSingleton::GetInstance();
    ASSERT_EQ(3, GetDrillSetList().GetNumberOfSets());
    ASSERT_EQ(static_cast<std::size_t>(kPerformers), list->GetPerformers().size());
    for (int i = 0; i < kPerformers; ++i)
    {
        const Performer& performer = *list->GetPerformers()[i];
        ASSERT_EQ(3, performer.GetNumberOfSets()) << "performer " << i;
        EXPECT_NEAR(paths[i][2].x, performer.GetPositionAtSubset(3, 0).x, 1e-4f) << "performer " << i;
    }

    // The camera stays where it is put, so that the scene is read back
    // through the view it was drawn with.
    GL_Window* view = Show3D(VECTOR3(0.75f, 1.0f, 0.0f), VECTOR3(0.75f, -11.0f, 5.0f));
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetAutoFitCamera(false);
    testsupport::ScopedSeam<PlaybackClock, ShowClock> clock;
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    DrillTimeRange range;
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(3, 0, 0));
    timeline->SetPlaybackRange(range);
    list->StartPlayback();
    ASSERT_TRUE(list->IsPlaying());

    // A frame every quarter count of the show until it ends; the legs of
    // one marcher read at every frame, with the set and count shown.
    const long long quarter = std::lround(15000.0f / GetDrillSetList().GetTempo(1));
    const ModelSet& marcher = *GetGui()->GetModelGroup("James")->GetModelSet(list->GetPerformers()[0]->GetModelInstance());
    struct Stride
    {
        int set;
        int count;
        float feet;
    };
    std::vector<Stride> strides;
    std::vector<float> progress(kPerformers, 0.0f);
    float worstOffPath = 0.0f;
    wxImage midway;
    // Performers' positions half way along set 2 and where their figures
    // were drawn then.
    std::vector<std::pair<VECTOR3, wxRect>> drawn;
    double seconds = 0.0;
    int frames = 0;
    for (long long t = 0; list->IsPlaying() && t < 40000; t += quarter)
    {
        clock->now = 1700000000000LL + t;
        const auto started = std::chrono::steady_clock::now();
        frame->GetPanelMain()->UpdateDisplay();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ++frames;
        if (!list->IsPlaying())
            break;
        strides.push_back({GetDrillSetList().GetCurrentSet(), GetDrillSetList().GetCurrentCount(), RightFootAhead(marcher)});
        for (int i = 0; i < kPerformers; ++i)
        {
            const VECTOR3 p = list->GetPerformers()[i]->GetPosition();
            worstOffPath = std::max(worstOffPath, DistanceToPath(p, paths[i]));
            const float along = std::fabs(p.y - paths[i][0].y) + std::fabs(p.x - paths[i][0].x);
            progress[i] = std::max(progress[i], along);
        }
        if (midway.IsOk() || GetDrillSetList().GetCurrentSet() != 2 || GetDrillSetList().GetCurrentCount() != 4)
            continue;
        midway = testsupport::CaptureWindow(view);
        for (int i : {0, 27, 64, 109, 133, 176, 199})
        {
            Performer& performer = *list->GetPerformers()[i];
            drawn.push_back({performer.GetPosition(), DrawnFigure(*view, performer)});
        }
    }
    list->StopPlayback();
    testsupport::PumpFor(50);
    const double fps = frames / seconds;
    RecordProperty("frames_per_second", std::to_string(fps));
    std::cout << "200 figures in 3D: " << frames << " frames at " << fps << " frames a second\n";

    // Every figure was drawn on its path and went the whole way.
    EXPECT_LT(worstOffPath, 0.01f);
    for (int i = 0; i < kPerformers; ++i)
        EXPECT_GT(progress[i], 2.9f) << "performer " << i;
    // Half way along set 2 each figure stood where its performer was.
    ASSERT_TRUE(midway.IsOk());
    EXPECT_TRUE(SaveShot(midway, "TwoHundredFigures.png"));
    for (const auto& [position, figure] : drawn)
    {
        const wxPoint foot = ProjectInView(*view, position);
        const wxPoint head = ProjectInView(*view, position + VECTOR3(0.0f, 0.0f, 0.55f));
        EXPECT_FALSE(figure.IsEmpty());
        EXPECT_NEAR(figure.GetX() + figure.GetWidth() / 2, foot.x, figure.GetWidth() / 2 + 2) << position.x;
        EXPECT_NEAR(figure.GetBottom(), foot.y, 4) << position.x << ", " << position.y;
        EXPECT_NEAR(figure.GetTop(), head.y, (foot.y - head.y) / 4 + 2) << position.x << ", " << position.y;
    }

    // Half a walk cycle (a count) apart the legs mirror each other while the
    // figure walks. At count 1 of a set playback moves the walk on by half a
    // cycle: pairs are taken after it.
    int swapped = 0, same = 0;
    for (std::size_t a = 0; a + 4 < strides.size(); ++a)
    {
        const Stride& now = strides[a];
        const Stride& later = strides[a + 4];
        if (now.set != later.set || now.count < 1 || std::fabs(now.feet) < 0.03f || std::fabs(later.feet) < 0.03f)
            continue;
        (now.feet * later.feet < 0.0f ? swapped : same) += 1;
    }
    EXPECT_GT(swapped, 30);
    EXPECT_EQ(0, same);
    EXPECT_EQ(0, log.Count(wxLOG_Error));
}

TEST_F(FiguresOnField, ACrowdStandingStillIsDrawnWhole)
{
    testsupport::LogCapture log;
    // More figures than the view hands the rasteriser at once: three ranks
    // of trumpets with flags at their ends, still at set 1.
    frame->AddSet();
    for (int i = 0; i < 30; ++i)
    {
        const bool flag = i % 10 == 9;
        auto performer = Add(flag ? "Sally" : "James", -2.25f + 0.5f * static_cast<float>(i % 10),
                             0.7f * static_cast<float>(i / 10), flag ? kFlag : kTrumpet, VECTOR3(0.0f, 0.0f, 0.0f));
        if (flag)
            performer->AddCountEvent(1, 0, new CEInstrumentPose(1711, 0.0f, wxString(), true));
    }
    GL_Window* view = Show3D(VECTOR3(0.0f, 0.7f, 0.3f), VECTOR3(0.0f, -4.5f, 2.2f));
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())) > 6000; });
    EXPECT_TRUE(SaveShot(shot, "FiguresCrowdStill.png"));
    // Each figure stands where its performer does, the last drawn as the first.
    for (const auto& performer : list->GetPerformers())
    {
        const VECTOR3 position = performer->GetPosition();
        const wxPoint foot = ProjectInView(*view, position);
        const wxPoint head = ProjectInView(*view, position + VECTOR3(0.0f, 0.0f, 0.5f));
        const wxRect body(foot.x - 3, head.y, 7, std::max(1, foot.y - head.y));
        EXPECT_GT(FigurePixels(shot, body.Intersect(wxRect(shot.GetSize()))), body.GetHeight())
            << position.x << ", " << position.y;
    }
    EXPECT_EQ(0, log.Count(wxLOG_Error));
}
