// Whole frames of the field view as the main panel draws them (sky box,
// field, overlays, the performers' draw functions, props, edge strips and the
// buffer swap, then glFinish for the GL work) in the top view of a 1024 x 640
// view, by wall time, each beside its floor measured in the same iterations:
// the same frame drawn with an empty performer list in place (as opening a
// file installs one), so that what the field itself costs stays apart from
// what the performers add.
//
// Cases, each on productions of 190 performers (38 sets, 1,154 counts: the
// shape of the biggest real show), 500 and 1,000 performers (60 sets, 2,478
// counts), every performer with a count event in every set:
// - PlaybackStepWithPaths: one playback step (positions, count events and the
//   walk poses, the camera fitted to the ensemble), the playing frame, and the
//   paths into and out of the current set drawn over it as the still frame
//   draws them (a playing frame shows no paths of its own).
// - StillWithPaths: the still frame with paths and labels, as shown by
//   default when playback stops.
// - MarkersOnly: the still frame with the markers alone (no paths, no labels).
// - MarkersAndLabels: the still frame with markers and labels.
//
// Counters, as percentages of one 60 Hz frame (16.7 ms), each the median
// over the iterations: "frame_pct" the whole frame, "floor_pct" its floor,
// "performers_pct" what the performers add (frame minus floor, paired per
// iteration so that a machine's changing load weighs on both alike, and the
// median so that a frame the scheduler held up does not). The time column is
// the mean whole frame. "performers_cpu_pct" is what the performers add in
// processor time of every thread (the software rasteriser's included), a
// figure that a busy machine disturbs less than wall time;
// "performers_main_pct" the same in processor time of the main thread alone
// (what the program does for the frame, and the GL's vertex work, without the
// rasteriser's threads). Run under a display (Xvfb) for the GL context.
#include "LargeProduction.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/PlaybackClock.h"
#include "timeline/TimelineModel.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

namespace
{
constexpr double kFrameMs = 1000.0 / 60.0;

// A clock the benchmark advances by one 60 Hz frame per step.
class FrameClock : public PlaybackClock
{
public:
    long long now = 1000000000000LL;
    long long Now() const override { return now; }
};

const benchsupport::ProductionShape kShapes[] = {
    benchsupport::kBiggestShowShape,
    {500, benchsupport::kLargeSets, benchsupport::kLargeShape.counts},
    {1000, benchsupport::kLargeSets, benchsupport::kLargeShape.counts},
};

double Milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ClockMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// One frame's times in milliseconds: wall, the whole process's processor
// time (every thread) and the calling thread's.
struct FrameTimes
{
    double wall = 0.0;
    double process = 0.0;
    double thread = 0.0;
};

template <class Draw>
FrameTimes TimeFrame(Draw&& draw)
{
    const double process = ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const auto start = std::chrono::steady_clock::now();
    draw();
    const auto end = std::chrono::steady_clock::now();
    return {Milliseconds(end - start), ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - process,
            ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID) - thread};
}

// The median as a percentage of one 60 Hz frame.
double MedianPercent(std::vector<double> milliseconds)
{
    if (milliseconds.empty())
        return 0.0;
    const auto middle = milliseconds.begin() + static_cast<std::ptrdiff_t>(milliseconds.size() / 2);
    std::nth_element(milliseconds.begin(), middle, milliseconds.end());
    return *middle / kFrameMs * 100.0;
}

struct Scene
{
    TimelineModel timeline;
    FrameClock* clock = nullptr;
    wxFrame* frame = nullptr;
    PanelMain* panel = nullptr;
    int performers = 0;
    // The empty list that the floor's frames draw.
    PerformerListSingleton* empty = nullptr;

    Scene()
    {
        benchsupport::StartToolkit();
        wxInitAllImageHandlers();
        auto services = std::make_unique<FrameClock>();
        clock = services.get();
        SeamSlot<PlaybackClock>::Set(std::move(services));
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1024, 640));
        panel = new PanelMain(frame);
        frame->Show();
        for (int i = 0; i < 100 && !panel->GetGLWindow()->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
        if (!panel->IsInitialized())
            panel->Initialize();
    }

    // The production of that shape in place of the one before.
    void Use(const benchsupport::ProductionShape& shape)
    {
        if (performers == shape.performers)
            return;
        PerformerListSingleton::Drop(empty);
        PerformerListSingleton::DestroyInstance();
        DrillSetListSingleton::DestroyInstance();
        benchsupport::BuildProduction(shape, [&shape](const boost::shared_ptr<Performer>& performer, int number) {
            // A label as drill writers give them: a section letter and a number.
            performer->SetTag("T" + std::to_string(number));
            for (int set = 1; set < shape.sets; ++set)
                performer->AddCountEvent(set, 4, new CEMarchingTechnique(MarchingStyle::crab));
        });
        performers = shape.performers;
        DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
        sets.SetTimelineModel(&timeline);
        PerformerListSingleton::GetInstance()->SetTimelineModel(&timeline);
        sets.SetCurrentSetAndCount(2, 0);
        DrillTimeRange range;
        range.SetStart(DrillTime(2, 0, 0));
        range.SetEnd(DrillTime(shape.sets, 0, 0));
        timeline.SetPlaybackRange(range);
        timeline.SetLoopPlayback(true);
        empty = PerformerListSingleton::Exchange(PerformerListSingleton::SetAside());
    }

    // One frame of the field without performers.
    FrameTimes DrawFloor()
    {
        PerformerListSingleton* full = PerformerListSingleton::Exchange(empty);
        const FrameTimes times = TimeFrame([this] {
            panel->GetGLWindow()->display();
            glFinish();
        });
        empty = PerformerListSingleton::Exchange(full);
        return times;
    }

    // The whole ensemble (20 x 13 units at most) across the view.
    void AimCamera()
    {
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

struct Case
{
    bool step = false;
    bool paths = false;
    bool labels = false;
};

void TimeFrames(benchmark::State& state, const Case& what)
{
    Scene& scene = GetScene();
    scene.Use(kShapes[state.range(0)]);
    scene.AimCamera();
    DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    GL_Window* view = scene.panel->GetGLWindow();
    settings->SetShowPathsTo(what.paths);
    settings->SetShowPathsFrom(what.paths);
    settings->SetShowLabels(what.labels);
    const auto frame = [&] {
        if (what.step)
        {
            scene.clock->now += 17;
            list->update(scene.clock->now);
        }
        view->display();
        if (what.step && what.paths)
        {
            int subset = 0;
            const int set = GetDrillSetList().GetCurrentSet(&subset);
            list->DrawPaths(GL_RENDER, set, subset, true);
        }
        glFinish();
    };
    if (what.step)
        list->StartPlayback();
    // The software GL compiles its pipelines for new state over the first
    // frames: those are left out of the timing.
    for (int i = 0; i < 10; ++i)
    {
        scene.DrawFloor();
        frame();
    }
    std::vector<double> floors;
    std::vector<double> frames;
    std::vector<double> added;
    std::vector<double> addedCpu;
    std::vector<double> addedMain;
    for (auto _ : state)
    {
        const FrameTimes floor = scene.DrawFloor();
        const FrameTimes drawn = TimeFrame(frame);
        addedCpu.push_back(drawn.process - floor.process);
        addedMain.push_back(drawn.thread - floor.thread);
        floors.push_back(floor.wall);
        frames.push_back(drawn.wall);
        added.push_back(drawn.wall - floor.wall);
        state.SetIterationTime(drawn.wall / 1000.0);
    }
    if (list->IsPlaying())
        list->StopPlayback();
    settings->SetShowPathsTo(true);
    settings->SetShowPathsFrom(true);
    settings->SetShowLabels(true);
    state.counters["frame_pct"] = MedianPercent(frames);
    state.counters["floor_pct"] = MedianPercent(floors);
    state.counters["performers_pct"] = MedianPercent(added);
    state.counters["performers_cpu_pct"] = MedianPercent(addedCpu);
    state.counters["performers_main_pct"] = MedianPercent(addedMain);
    state.counters["performers"] = kShapes[state.range(0)].performers;
}

void Shapes(benchmark::internal::Benchmark* bench)
{
    bench->DenseRange(0, static_cast<int>(std::size(kShapes)) - 1)->MinTime(3.0)->Unit(benchmark::kMicrosecond)->UseManualTime();
}

void BM_PlaybackStepWithPaths(benchmark::State& state)
{
    TimeFrames(state, {true, true, true});
}
BENCHMARK(BM_PlaybackStepWithPaths)->Apply(Shapes);

void BM_StillWithPaths(benchmark::State& state)
{
    TimeFrames(state, {false, true, true});
}
BENCHMARK(BM_StillWithPaths)->Apply(Shapes);

void BM_MarkersOnly(benchmark::State& state)
{
    TimeFrames(state, {false, false, false});
}
BENCHMARK(BM_MarkersOnly)->Apply(Shapes);

void BM_MarkersAndLabels(benchmark::State& state)
{
    TimeFrames(state, {false, false, true});
}
BENCHMARK(BM_MarkersAndLabels)->Apply(Shapes);
} // namespace
