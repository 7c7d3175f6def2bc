// Whole frames of the field view as the main panel draws them (sky box,
// field, overlays, the performers' draw functions, props, edge strips and the
// buffer swap) for the large production of 400 performers in the top view:
// with the markers alone, with the paths into and out of the current set,
// and each with a playback step before it; and the floor of the same frame
// without the performers. Each result carries
// "frame_percent": its wall time as a percentage of one 60 Hz frame
// (16.7 ms). Run under a display (Xvfb) for the GL context.
#include "LargeProduction.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "performers/PlaybackClock.h"
#include "timeline/TimelineModel.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <GL/gl.h>

namespace
{
constexpr double kFrameSeconds = 1.0 / 60.0;

// A clock the benchmark advances by one 60 Hz frame per step.
class FrameClock : public PlaybackClock
{
public:
    long long now = 1000000000000LL;
    long long Now() const override { return now; }
};

struct Scene
{
    TimelineModel timeline;
    FrameClock* clock = nullptr;
    wxFrame* frame = nullptr;
    PanelMain* panel = nullptr;

    Scene()
    {
        benchsupport::BuildLargeProduction([](const boost::shared_ptr<Performer>&, int) {});
        wxInitAllImageHandlers();
        DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
        sets.SetTimelineModel(&timeline);
        PerformerListSingleton::GetInstance()->SetTimelineModel(&timeline);
        auto services = std::make_unique<FrameClock>();
        clock = services.get();
        SeamSlot<PlaybackClock>::Set(std::move(services));
        sets.SetCurrentSetAndCount(2, 0);
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(benchsupport::kLargeSets, 0, 0));
        timeline.SetPlaybackRange(range);
        timeline.SetLoopPlayback(true);

        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1024, 640));
        panel = new PanelMain(frame);
        frame->Show();
        for (int i = 0; i < 100 && !panel->GetGLWindow()->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
        if (!panel->IsInitialized())
            panel->Initialize();
        // The whole ensemble (20 x 11 units) across the view.
        Camera& camera = panel->GetGLWindow()->GetCamera();
        camera.SetOrthoZoom(30.0f / 1024.0f);
        camera.MoveFocusTo(VECTOR3(10.0f, 6.0f, 0.0f));
    }
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

void TimeFrames(benchmark::State& state, bool step, bool paths)
{
    Scene& scene = GetScene();
    DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    settings->SetShowPathsTo(paths);
    settings->SetShowPathsFrom(paths);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (step && !list->IsPlaying())
        list->StartPlayback();
    GL_Window* view = scene.panel->GetGLWindow();
    for (auto _ : state)
    {
        if (step)
        {
            scene.clock->now += 17;
            list->update(scene.clock->now);
        }
        view->display();
        glFinish();
    }
    if (list->IsPlaying())
        list->StopPlayback();
    settings->SetShowPathsTo(true);
    settings->SetShowPathsFrom(true);
    state.counters["frame_percent"] = benchmark::Counter(
        kFrameSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: the same frame with the performers and their paths held back
// (what the S key does), so the field, the buffer swap and the passes' fixed
// costs remain.
void BM_TopViewFrameFieldOnly(benchmark::State& state)
{
    GetScene();
    PerformerListSingleton::GetInstance()->SetHidePerformersKey(true);
    TimeFrames(state, false, false);
    PerformerListSingleton::GetInstance()->SetHidePerformersKey(false);
}
BENCHMARK(BM_TopViewFrameFieldOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TopViewFrameMarkers(benchmark::State& state)
{
    TimeFrames(state, false, false);
}
BENCHMARK(BM_TopViewFrameMarkers)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TopViewFrameWithPaths(benchmark::State& state)
{
    TimeFrames(state, false, true);
}
BENCHMARK(BM_TopViewFrameWithPaths)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlaybackStepTopViewFrameMarkers(benchmark::State& state)
{
    TimeFrames(state, true, false);
}
BENCHMARK(BM_PlaybackStepTopViewFrameMarkers)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlaybackStepTopViewFrameWithPaths(benchmark::State& state)
{
    TimeFrames(state, true, true);
}
BENCHMARK(BM_PlaybackStepTopViewFrameWithPaths)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
