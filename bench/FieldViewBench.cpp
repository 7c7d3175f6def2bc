// Drawing the field alone (surface, grid and markings from the field's
// display list) in the top view and in the 3D view, with canvas textures, on
// a 1024 x 640 view. Each result carries "frames": its time as a share of
// one 60 Hz frame (16.7 ms); the empty frame is the floor (clearing and
// finishing). Run under a display (Xvfb) for the GL context.
#include "BenchToolkit.h"

#include "view/Camera.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <GL/gl.h>

namespace
{
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWidth = 1024;
constexpr int kHeight = 640;

struct Scene
{
    wxFrame* frame = nullptr;
    wxGLCanvas* canvas = nullptr;
    wxGLContext* context = nullptr;
    Camera camera;

    Scene()
    {
        benchsupport::StartToolkit();
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        canvas = new wxGLCanvas(frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(kWidth, kHeight));
        frame->Show();
        for (int i = 0; i < 100 && !canvas->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
        context = new wxGLContext(canvas);
        canvas->SetCurrent(*context);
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
} // namespace
