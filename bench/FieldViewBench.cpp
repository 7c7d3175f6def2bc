// Drawing the field alone (surface, grid and markings from the field's
// display list) in the top view and in the 3D view, with canvas textures, on
// a 1024 x 640 view; and the markers and labels of 400 performers in the top
// view, with their lookups by name. Each result carries "frames": its time
// as a share of one 60 Hz frame (16.7 ms); the empty frame is the floor
// (clearing and finishing). The marker cases also count the heap
// allocations a frame makes ("allocs"). Run under a display (Xvfb) for the
// GL context.
#include "BenchCanvas.h"

#include "view/Camera.h"
#include "performers/PerformerMarker.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{
std::atomic<long> allocations{0};
} // namespace

// Every heap allocation of the program is counted.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWidth = 1024;
constexpr int kHeight = 640;

struct Scene
{
    benchsupport::BenchCanvas window{kWidth, kHeight};
    Camera camera;

    Scene()
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        GetGui()->Initialize();
        camera.SetGlAttached(true);
        camera.SetViewport(kWidth, kHeight);
    }
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

void TimeFrames(benchmark::State& state, int mode, bool drawField)
{
    Scene& scene = GetScene();
    scene.camera.SetMode(mode);
    if (mode == Camera::kModeTop)
    {
        // The whole 120-yard field across the view.
        scene.camera.SetOrthoZoom(40.0f / kWidth);
        scene.camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    }
    else
        scene.camera.ResetView();
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        if (drawField)
            GetGui()->DrawField();
        glFinish();
    }
    state.counters["frames"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EmptyFrame(benchmark::State& state)
{
    TimeFrames(state, Camera::kModeTop, false);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FieldTopView(benchmark::State& state)
{
    TimeFrames(state, Camera::kModeTop, true);
}
BENCHMARK(BM_FieldTopView)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Field3DView(benchmark::State& state)
{
    TimeFrames(state, Camera::kModePerspective, true);
}
BENCHMARK(BM_Field3DView)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 400 performers on a 20 x 20 block, each with its marker and a label of
// a letter and a number, as the top view draws them.
struct Performers
{
    std::vector<VECTOR3> points;
    std::vector<std::string> tags;
    wxString marker = "X3.png";

    Performers()
    {
        for (int i = 0; i < 400; ++i)
        {
            points.emplace_back(-15.0f + 1.5f * static_cast<float>(i % 20), -7.0f + 0.7f * static_cast<float>(i / 20),
                                0.0f);
            tags.push_back(std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i));
        }
    }
};

// How the labels draw: from the performer's UTF-8 tag through the cached
// character markers, or as before, a wide string per label and a marker
// file name per character.
enum class Labels
{
    kCached,
    kByFileName
};

void DrawLabelByFileName(Gui& gui, const std::string& tag, const VECTOR3& point)
{
    VECTOR3 at = point;
    for (const wxUniChar character : wxString::FromUTF8(tag.c_str()))
        if (PerformerMarker* marker = gui.GetPerformerMarker(Gui::GetCharacterMarkerName(character)))
        {
            glPushMatrix();
            glTranslatef(at.x, at.y, at.z);
            glCallList(marker->GetDisplayList());
            glPopMatrix();
            at.x += static_cast<float>(marker->GetImage().GetWidth()) * 0.0009375f + 0.17f;
        }
}

void TimePerformers(benchmark::State& state, Labels labels)
{
    Scene& scene = GetScene();
    static const Performers performers;
    Gui& gui = *GetGui();
    scene.camera.SetMode(Camera::kModeTop);
    scene.camera.SetOrthoZoom(40.0f / kWidth);
    scene.camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    const VECTOR4 colour(1.0f, 0.5f, 0.0f, 1.0f);
    const auto frame = [&] {
        gui.BeginPerformerMarkers();
        for (const VECTOR3& point : performers.points)
            gui.DrawPerformerMarker(performers.marker, point, colour);
        gui.EndPerformerMarkers();
        for (size_t i = 0; i < performers.points.size(); ++i)
        {
            const VECTOR3 at(performers.points[i].x + 0.2f, performers.points[i].y + 0.2f, 0.0f);
            if (labels == Labels::kCached)
                gui.DrawLabelText(performers.tags[i], at);
            else
                DrawLabelByFileName(gui, performers.tags[i], at);
        }
    };
    // The software GL compiles its pipelines for new state over the first
    // frames: those are left out of the timing.
    for (int i = 0; i < 20; ++i)
    {
        frame();
        glFinish();
    }
    long frames = 0;
    long counted = 0;
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        const long before = allocations.load();
        frame();
        counted += allocations.load() - before;
        ++frames;
        glFinish();
    }
    state.counters["frames"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs"] = benchmark::Counter(frames > 0 ? static_cast<double>(counted) / frames : 0.0);
}

void BM_PerformerMarkersAndLabels(benchmark::State& state)
{
    TimePerformers(state, Labels::kCached);
}
BENCHMARK(BM_PerformerMarkersAndLabels)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PerformerMarkersAndLabelsByFileName(benchmark::State& state)
{
    TimePerformers(state, Labels::kByFileName);
}
BENCHMARK(BM_PerformerMarkersAndLabelsByFileName)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
