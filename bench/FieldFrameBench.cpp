// Whole frames of the field view as the main panel draws them, in the top
// view of a 1024 x 640 canvas: everything drawn into the back buffer, the
// buffer swap, then glFinish for the GL work. The view is the one the
// independent GL floor program (gl-floor) draws by default, moved by one
// pixel every other frame as the fitted camera moves during playback, so
// that a frame drawn here and one drawn there show the same content; the
// script beside this file (frame-floor-ratio) runs both alternately and
// prints their ratios.
//
// Cases, on productions of 190 performers (38 sets, 1,154 counts: the shape
// of the biggest real show), 500 and 1,000 performers (60 sets, 2,478
// counts), every performer with a label ("T1".."Tn") and a count event in
// every set:
// - PlaybackFrame: one playback step (positions, count events and the walk
//   poses), the playing frame with the labels, and the paths into and out
//   of the current set drawn into the same frame before the swap (a playing
//   frame draws no paths of its own).
// - StillFrame: the still frame with paths and labels, as shown when
//   playback stops.
// - MarkersOnly: the still frame with the markers alone.
// - EmptyField: the field without performers.
// - ZoomedStillFrame: the still frame of 500 performers zoomed in close, at
//   0.01 field units a pixel, on the middle of their block: most of the
//   field, its markings and the performers lie outside the view.
// - FittingFrame: the playback frame of 500 performers, their block wider
//   in some sets than in others, with the camera fitting itself to them as
//   the program's default does, easing its zoom and focus a little every
//   frame; "zoom_changed" is the share of frames whose zoom differed from
//   the one before.
//
// Counters, each the median over the iterations, in milliseconds: "frame_ms"
// the wall time of a frame, "cpu_ms" the processor time of every thread of
// the process (the software rasteriser's included), "main_ms" that of the
// main thread alone (what the program does for the frame, and the GL's
// vertex work). With STRIDERA_BENCH_SHOTS set to a folder, each case also
// writes its last frame there as <case>-<performers>.png.
//
// The program's images are found from the benchmark's own folder (see
// BenchResources.h). Run under a display (Xvfb) for the GL context.
#include "BenchResources.h"
#include "LargeProduction.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/PlaybackClock.h"
#include "sets/DrillSetListSingleton.h"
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
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kWidth = 1024;
constexpr int kHeight = 640;
// gl-floor's default view: field x from -4.28 to 23.80 across the width,
// y from -3.92 to 13.63 up the height; here in the camera's whole pixels.
constexpr float kZoom = 28.08f / kWidth;
constexpr int kViewLeft = -156;
constexpr int kViewBottom = -143;
// The close view: 0.01 field units a pixel, field x from -0.12 to 10.12,
// y from 1.8 to 8.2.
constexpr float kCloseZoom = 0.01f;
constexpr int kCloseLeft = -12;
constexpr int kCloseBottom = 180;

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

double ClockMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct Scene
{
    TimelineModel timeline;
    FrameClock* clock = nullptr;
    wxFrame* frame = nullptr;
    PanelMain* panel = nullptr;
    int performers = -1;
    bool spreading = false;
    int frames = 0;

    Scene()
    {
        benchsupport::UseResourceFolder();
        benchsupport::StartToolkit();
        wxInitAllImageHandlers();
        auto services = std::make_unique<FrameClock>();
        clock = services.get();
        SeamSlot<PlaybackClock>::Set(std::move(services));
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        panel = new PanelMain(frame);
        frame->SetClientSize(kWidth, kHeight);
        frame->Show();
        GL_Window* view = panel->GetGLWindow();
        for (int i = 0; i < 100 && !view->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
        if (!panel->IsInitialized())
            panel->Initialize();
        if (view->GetClientSize() != wxSize(kWidth, kHeight))
        {
            std::fprintf(stderr, "bench: the field view is %d x %d, not %d x %d\n", view->GetClientSize().x,
                         view->GetClientSize().y, kWidth, kHeight);
            std::exit(2);
        }
        // The view stays where gl-floor looks (see Aim).
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetAutoFitCamera(false);
    }

    // The production of that shape in place of the one before; a shape of
    // no performers is the field alone. Spreading, the block is wider in
    // some sets than in others, so that a camera fitting itself to it
    // zooms as it plays.
    void Use(const benchsupport::ProductionShape& shape, bool spread = false)
    {
        if (performers == shape.performers && spreading == spread)
            return;
        PerformerListSingleton::DestroyInstance();
        DrillSetListSingleton::DestroyInstance();
        benchsupport::BuildProduction(shape, [&shape, spread](const boost::shared_ptr<Performer>& performer, int number) {
            // A label as drill writers give them: a section letter and a number.
            performer->SetTag("T" + std::to_string(number));
            for (int set = 1; set < shape.sets; ++set)
                performer->AddCountEvent(set, 4, new CEMarchingTechnique(MarchingStyle::crab));
            for (int set = 1; spread && set <= shape.sets; ++set)
            {
                const float wider = 1.0f + 0.1f * static_cast<float>(set % 3);
                performer->SetPositionFromVector(VECTOR3(0.5f * static_cast<float>(number % 40) * wider,
                                                         0.5f * static_cast<float>(number / 40) + set % 3, 0.0f),
                                                 set, 0);
            }
        });
        spreading = spread;
        performers = shape.performers;
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.SetTimelineModel(&timeline);
        PerformerListSingleton::GetInstance()->SetTimelineModel(&timeline);
        sets.SetCurrentSetAndCount(2, 0);
        DrillTimeRange range;
        range.SetStart(DrillTime(2, 0, 0));
        range.SetEnd(DrillTime(shape.sets, 0, 0));
        timeline.SetPlaybackRange(range);
        timeline.SetLoopPlayback(true);
    }

    // gl-floor's view, one pixel to the right every other frame; or the
    // close one, held still as a still frame is.
    void Aim(bool close = false)
    {
        Camera& camera = panel->GetGLWindow()->GetCamera();
        camera.SetMode(Camera::kModeTop);
        const float zoom = close ? kCloseZoom : kZoom;
        camera.SetOrthoZoom(zoom);
        const int left = close ? kCloseLeft : kViewLeft + (frames++ % 2);
        const int bottom = close ? kCloseBottom : kViewBottom;
        // The window's corner is the focus less half the window, cut to
        // whole pixels towards zero: half a pixel over lands on the pixel.
        camera.MoveFocusTo(VECTOR3((static_cast<float>(left + kWidth / 2) - 0.5f) * zoom,
                                   (static_cast<float>(bottom + kHeight / 2) - 0.5f) * zoom, 0.0f));
    }
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

struct Case
{
    const char* name = "";
    bool step = false;
    bool paths = false;
    bool labels = false;
    // The camera fits itself to the performers instead of staying on
    // gl-floor's view.
    bool fitting = false;
    // The close view instead of gl-floor's.
    bool close = false;
};

// The frame drawn into the back buffer, the paths of a playing frame
// included.
void DrawFrame(Scene& scene, const Case& what)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    GL_Window* view = scene.panel->GetGLWindow();
    if (what.step)
    {
        scene.clock->now += 17;
        list->update(scene.clock->now);
    }
    // The frame's own drawing, as the paint does it, fits the camera first.
    if (what.fitting)
        view->AutoFitCamera();
    else
        scene.Aim(what.close);
    view->DrawFrame();
    if (what.step && what.paths)
    {
        int subset = 0;
        const int set = GetDrillSetList().GetCurrentSet(&subset);
        list->DrawPaths(GL_RENDER, set, subset, true);
    }
}

// The back buffer as it will be shown, written as a PNG into the folder
// STRIDERA_BENCH_SHOTS names.
void KeepShot(const std::string& name)
{
    const char* folder = std::getenv("STRIDERA_BENCH_SHOTS");
    if (!folder || !*folder)
        return;
    glFinish();
    std::vector<unsigned char> rows(static_cast<size_t>(kWidth) * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    wxImage image(kWidth, kHeight);
    unsigned char* out = image.GetData();
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(&rows[static_cast<size_t>(kHeight - 1 - y) * kWidth * 3], kWidth * 3,
                    out + static_cast<size_t>(y) * kWidth * 3);
    image.SaveFile(std::string(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

void TimeFrames(benchmark::State& state, const benchsupport::ProductionShape& shape, const Case& what)
{
    Scene& scene = GetScene();
    scene.Use(shape, what.fitting);
    DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    GL_Window* view = scene.panel->GetGLWindow();
    settings->SetShowPathsTo(what.paths);
    settings->SetShowPathsFrom(what.paths);
    settings->SetShowLabels(what.labels);
    if (what.step)
        list->StartPlayback();
    // The fitting camera starts from gl-floor's view.
    scene.Aim(what.close);
    settings->SetAutoFitCamera(what.fitting);
    Camera& camera = view->GetCamera();
    const auto frame = [&] {
        DrawFrame(scene, what);
        view->SwapBuffers();
        glFinish();
    };
    // The software GL compiles its pipelines for new state over the first
    // frames: those are left out of the timing.
    for (int i = 0; i < 10; ++i)
        frame();
    std::vector<double> wall;
    std::vector<double> process;
    std::vector<double> thread;
    int zoomChanges = 0;
    for (auto _ : state)
    {
        const float zoom = camera.GetOrthoZoom();
        const double processStart = ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = std::chrono::steady_clock::now();
        frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        process.push_back(ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart);
        thread.push_back(ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        wall.push_back(seconds * 1000.0);
        state.SetIterationTime(seconds);
        zoomChanges += camera.GetOrthoZoom() != zoom;
    }
    DrawFrame(scene, what);
    KeepShot(std::string(what.name) + "-" + std::to_string(shape.performers));
    if (list->IsPlaying())
        list->StopPlayback();
    settings->SetShowPathsTo(true);
    settings->SetShowPathsFrom(true);
    settings->SetShowLabels(true);
    settings->SetAutoFitCamera(false);
    state.counters["frame_ms"] = Median(wall);
    state.counters["cpu_ms"] = Median(process);
    state.counters["main_ms"] = Median(thread);
    state.counters["performers"] = shape.performers;
    if (what.fitting)
        state.counters["zoom_changed"] = wall.empty() ? 0.0 : static_cast<double>(zoomChanges) / wall.size();
}

void Shapes(benchmark::internal::Benchmark* bench)
{
    bench->DenseRange(0, static_cast<int>(std::size(kShapes)) - 1)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void Timed(benchmark::internal::Benchmark* bench)
{
    bench->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void BM_PlaybackFrame(benchmark::State& state)
{
    TimeFrames(state, kShapes[state.range(0)], {"PlaybackFrame", true, true, true});
}
BENCHMARK(BM_PlaybackFrame)->Apply(Shapes);

void BM_FittingFrame(benchmark::State& state)
{
    TimeFrames(state, kShapes[1], {"FittingFrame", true, true, true, true});
}
BENCHMARK(BM_FittingFrame)->Apply(Timed);

void BM_StillFrame(benchmark::State& state)
{
    TimeFrames(state, kShapes[1], {"StillFrame", false, true, true});
}
BENCHMARK(BM_StillFrame)->Apply(Timed);

void BM_ZoomedStillFrame(benchmark::State& state)
{
    Case what{"ZoomedStillFrame", false, true, true};
    what.close = true;
    TimeFrames(state, kShapes[1], what);
}
BENCHMARK(BM_ZoomedStillFrame)->Apply(Timed);

void BM_MarkersOnly(benchmark::State& state)
{
    TimeFrames(state, kShapes[1], {"MarkersOnly", false, false, false});
}
BENCHMARK(BM_MarkersOnly)->Apply(Timed);

void BM_EmptyField(benchmark::State& state)
{
    TimeFrames(state, {0, benchsupport::kLargeSets, benchsupport::kLargeShape.counts}, {"EmptyField", false, false, false});
}
BENCHMARK(BM_EmptyField)->Apply(Timed);
} // namespace
