// One frame of playback of a large ensemble: the clock step that moves 500
// performers, and the top-view drawing of them. Each result carries
// "frame_percent": its wall time (the software rasteriser draws on threads of
// its own) as a percentage of one 60 Hz frame (16.7 ms). Run under a display
// (Xvfb) for the drawing.
#include "app/DisplaySettings.h"
#include "BenchResources.h"
#include "BenchToolkit.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "core/SeamSlot.h"
#include "performers/PlaybackClock.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <GL/gl.h>

namespace
{
constexpr int kPerformers = 500;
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
    wxGLCanvas* canvas = nullptr;
    wxGLContext* context = nullptr;

    Scene()
    {
        benchsupport::UseResourceFolder();
        benchsupport::StartToolkit();
        wxInitAllImageHandlers();

        DrillSetListSingleton& sets = GetDrillSetList();
        for (int counts : {32, 32, 32, 1})
            sets.AddNewSet(counts, -1, false, true);
        sets.SetTimelineModel(&timeline);
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        list->SetTimelineModel(&timeline);
        auto services = std::make_unique<FrameClock>();
        clock = services.get();
        SeamSlot<PlaybackClock>::Set(std::move(services));
        for (int i = 0; i < kPerformers; ++i)
        {
            const float x = static_cast<float>(i % 25) * 0.5f - 6.0f;
            const float y = static_cast<float>(i / 25) * 0.3f - 3.0f;
            auto performer = list->AddNewPerformer(x, y, i % 2 ? "Sally" : "James");
            performer->SetPositionFromVector(VECTOR3(y, x, 0.0f), 2, 0);
            performer->SetPositionFromVector(VECTOR3(-x, -y, 0.0f), 3, 0);
        }
        sets.SetCurrentSetAndCount(1, 0);
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(4, 0, 0));
        timeline.SetPlaybackRange(range);
        timeline.SetLoopPlayback(true);

        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        canvas = new wxGLCanvas(frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(640, 480));
        frame->Show();
        for (int i = 0; i < 100 && !canvas->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
        context = new wxGLContext(canvas);
        canvas->SetCurrent(*context);
        glViewport(0, 0, 640, 480);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-8, 8, -6, 6, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

// What one timed frame does: a playback step, the top-view drawing of the
// performers, and the clearing and finishing every GL frame costs.
enum FrameWork
{
    kClearOnly = 0,
    kStep = 1,
    kDraw = 2,
    kStepAndDraw = kStep | kDraw
};

// Times frames of that work and reports each as a share of a 60 Hz frame.
void TimeFrames(benchmark::State& state, int work)
{
    Scene& scene = GetScene();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if ((work & kStep) && !list->IsPlaying())
        list->StartPlayback();
    for (auto _ : state)
    {
        if (work & kStep)
        {
            scene.clock->now += 17;
            list->update(scene.clock->now);
        }
        if (work == kStep)
            continue;
        glClear(GL_COLOR_BUFFER_BIT);
        if (work & kDraw)
            list->DrawAllPerformers(GL_RENDER, -1, -1);
        glFinish();
    }
    // The wall time of one frame as a percentage of a 60 Hz frame.
    state.counters["frame_percent"] = benchmark::Counter(
        kFrameSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlaybackUpdate(benchmark::State& state)
{
    TimeFrames(state, kStep);
}
BENCHMARK(BM_PlaybackUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TopViewDraw(benchmark::State& state)
{
    TimeFrames(state, kDraw);
}
BENCHMARK(BM_TopViewDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Frames of that work without the paths into and out of the current
// subset: the markers alone.
void TimeFramesWithoutPaths(benchmark::State& state, int work)
{
    GetScene();
    DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    settings->SetShowPathsTo(false);
    settings->SetShowPathsFrom(false);
    TimeFrames(state, work);
    settings->SetShowPathsTo(true);
    settings->SetShowPathsFrom(true);
}

void BM_TopViewDrawMarkersOnly(benchmark::State& state)
{
    TimeFramesWithoutPaths(state, kDraw);
}
BENCHMARK(BM_TopViewDrawMarkersOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What every frame costs the GL without any drawing: clearing and finishing.
void BM_EmptyFrame(benchmark::State& state)
{
    TimeFrames(state, kClearOnly);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlaybackFrame(benchmark::State& state)
{
    TimeFrames(state, kStepAndDraw);
}
BENCHMARK(BM_PlaybackFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlaybackFrameMarkersOnly(benchmark::State& state)
{
    TimeFramesWithoutPaths(state, kStepAndDraw);
}
BENCHMARK(BM_PlaybackFrameMarkersOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
