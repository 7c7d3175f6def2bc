// The large production (400 performers, 60 sets, 2,478 counts) played in
// the 3D view as figures, through the program's own path: one playback step
// of the performer list at 60 Hz (positions, count events, the models'
// mixers) and every performer drawn by the field view's figure pass
// (dressing, pose, the walk blend, Cal3D skinning on the processor, lit
// vertex arrays), then glFinish, in a 1024 x 640 perspective view over the
// block. Three musicians with trumpets to a guard with a flag, all in the
// shipped uniform.
//
// The floor, timed beside every iteration (PairedFloor): the same skinned
// vertices, taken from the figures as the program drew them and placed on
// the field once, drawn lit from static arrays with one state change per
// figure (its arrays, colours per vertex). "floor_ratio" is the median of
// the iterations' own ratios. BM_FiguresPlaybackStep times the playback
// step alone (no drawing); BM_StaticFiguresFloor the floor alone.
//
// Run under a display (xvfb-run) from anywhere: the program's images and
// models are found from the benchmark's own folder. With
// STRIDERA_BENCH_PICTURES naming a folder, the first frame timed and the
// floor's picture of it are written there as FiguresPlaybackFrame.png and
// FiguresPlaybackFloor.png, to compare builds by what they draw.
#include "BenchCanvas.h"
#include "BenchTempFolder.h"
#include "ShippedContent.h"
#include "LargeProduction.h"
#include "PairedFloor.h"

#include "app/GlobalSettings.h"
#include "app/DisplaySettings.h"
#include "core/DrillTimeRange.h"
#include "core/SeamSlot.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEInstrumentPose.h"
#include "performers/PlaybackClock.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 1024;
constexpr int kHeight = 640;
constexpr int kTrumpet = 1901;
constexpr int kFlag = 2005;
constexpr int kFlagPose = 1711;
constexpr int kFullFigureStyle = 40;
// The guard's upper half stands on her hips, as the field view draws her.
constexpr float kGuardLift = 0.0594f;

class FrameClock : public PlaybackClock
{
public:
    long long now = 1000000000000LL;
    long long Now() const override { return now; }
};

// One figure as drawn, in field coordinates: the floor draws it at once.
struct StaticFigure
{
    std::vector<float> vertices, normals;
    std::vector<unsigned char> colours;
    std::vector<CalIndex> faces;
};

// Appends the model's skinned submeshes, turned by the heading and moved to
// the point, with each submesh's diffuse colour on its vertices.
void Capture(CallyModel& model, const VECTOR3& at, float heading, StaticFigure& into)
{
    const float radians = heading * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    CalRenderer* renderer = model.GetCalModel()->getRenderer();
    renderer->beginRendering();
    for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
        for (int submesh = 0; submesh < renderer->getSubmeshCount(mesh); ++submesh)
        {
            renderer->selectMeshSubmesh(mesh, submesh);
            const auto first = static_cast<CalIndex>(into.vertices.size() / 3);
            std::vector<float> vertices(static_cast<std::size_t>(renderer->getVertexCount()) * 3);
            std::vector<float> normals(vertices.size());
            std::vector<CalIndex> faces(static_cast<std::size_t>(renderer->getFaceCount()) * 3);
            renderer->getVertices(vertices.data());
            renderer->getNormals(normals.data());
            renderer->getFaces(faces.data());
            unsigned char diffuse[4];
            renderer->getDiffuseColor(diffuse);
            for (std::size_t v = 0; v < vertices.size(); v += 3)
            {
                into.vertices.insert(into.vertices.end(), {c * vertices[v] - s * vertices[v + 1] + at.x,
                                                           s * vertices[v] + c * vertices[v + 1] + at.y,
                                                           vertices[v + 2] + at.z});
                into.normals.insert(into.normals.end(), {c * normals[v] - s * normals[v + 1],
                                                         s * normals[v] + c * normals[v + 1], normals[v + 2]});
                into.colours.insert(into.colours.end(), diffuse, diffuse + 4);
            }
            for (CalIndex face : faces)
                into.faces.push_back(first + face);
        }
    renderer->endRendering();
}

// The frame drawn last, as a picture in the folder; nothing without one.
void WritePicture(const char* folder, const char* name)
{
    if (!folder || !*folder)
        return;
    std::vector<unsigned char> rows(static_cast<std::size_t>(kWidth) * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    wxImage picture(kWidth, kHeight);
    unsigned char* out = picture.GetData();
    const std::size_t row = static_cast<std::size_t>(kWidth) * 3;
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(kHeight - 1 - y) * row, row, out + y * row);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const std::string path = std::string(folder) + "/" + name;
    if (!picture.SaveFile(path, wxBITMAP_TYPE_PNG))
        std::fprintf(stderr, "bench: %s not written\n", path.c_str());
}

struct Scene
{
    benchsupport::BenchCanvas window{kWidth, kHeight};
    TimelineModel timeline;
    FrameClock* clock = nullptr;
    std::vector<StaticFigure> still;
    std::size_t vertices = 0, triangles = 0;

    Scene()
    {
        benchsupport::UseShippedContent();
        GlobalSettings::GetInstance()->SetPerformerTexturesEnabled(false);
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(kFullFigureStyle);
        auto services = std::make_unique<FrameClock>();
        clock = services.get();
        SeamSlot<PlaybackClock>::Set(std::move(services));
        // The equipment list the program reads when its field view starts:
        // without it no equipment id names a part, the musicians carry
        // nothing and the guards keep the sabre they are made with.
        GetGui()->CreateEquipmentTextures();
        benchsupport::BuildLargeProduction([](const boost::shared_ptr<Performer>& performer, int number) {
            const bool guard = number % 4 == 0;
            performer->SetModel(guard ? "Sally" : "James");
            performer->SetBaseUniform("Stridera");
            performer->AddEquipmentChangeEvent(1, 0, guard ? kFlag : kTrumpet);
            if (guard)
                performer->AddCountEvent(1, 0, new CEInstrumentPose(kFlagPose, 0.0f, wxString(), true));
        });
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.SetTimelineModel(&timeline);
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        list->SetTimelineModel(&timeline);
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(benchsupport::kLargeSets, 0, 0));
        timeline.SetPlaybackRange(range);
        timeline.SetLoopPlayback(true);
        list->StartPlayback();
        if (!list->IsPlaying())
        {
            std::fprintf(stderr, "bench: the production does not play\n");
            std::exit(2);
        }
        // The first frames load the kinds, the uniform and the equipment
        // and set the walk going; a few more and the figures are mid-stride.
        for (int i = 0; i < 30; ++i)
            PlaybackFrame();
        CheckDressed();
        KeepStill();
        if (const char* pictures = std::getenv("STRIDERA_BENCH_PICTURES"))
        {
            DrawStill();
            WritePicture(pictures, "FiguresPlaybackFloor.png");
            // The frame drawn again as the last one was: the same pose.
            clock->now -= 17;
            PlaybackFrame();
            WritePicture(pictures, "FiguresPlaybackFrame.png");
        }
    }

    // The field view's set-up of a 3D frame over the block: perspective,
    // the light, depth test.
    static void BeginFrame()
    {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.3f, 0.5f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, static_cast<double>(kWidth) / kHeight, 0.1, 1000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(10, -12, 8, 10, 4, 0, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        const GLfloat light[] = {0.0f, -6.0f, 12.0f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
    }

    void Step()
    {
        clock->now += 17;
        PerformerListSingleton::GetInstance()->update(clock->now);
    }

    void PlaybackFrame()
    {
        BeginFrame();
        Step();
        PerformerListSingleton::GetInstance()->UpdatePerformerAnimations(-1);
        glFinish();
    }

    // Every musician carries the trumpet and every guard the flag, or the
    // benchmark would time other meshes than the program draws.
    static void CheckDressed()
    {
        Gui* gui = GetGui();
        for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        {
            const ModelSet* set =
                gui->GetModelGroup(performer->GetModel())->GetModelSet(performer->GetModelInstance());
            const wxString wanted = performer->IsSallyModel() ? "Flag" : "trumpet";
            if (!set || set->GetEquipment() != wanted)
            {
                std::fprintf(stderr, "bench: a %s figure does not carry its %s\n",
                             static_cast<const char*>(performer->GetModel().utf8_str()),
                             static_cast<const char*>(wanted.utf8_str()));
                std::exit(2);
            }
        }
    }

    // Every figure's skinned vertices as last drawn, placed on the field.
    void KeepStill()
    {
        Gui* gui = GetGui();
        for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        {
            ModelSet* set = gui->GetModelGroup(performer->GetModel())->GetModelSet(performer->GetModelInstance());
            StaticFigure figure;
            const VECTOR3 at = performer->GetPosition();
            Capture(*set->GetLowerModel(), at, performer->GetDrawnLowerAngle(), figure);
            const float lift = performer->IsSallyModel() ? kGuardLift : 0.0f;
            Capture(*set->GetUpperModel(), at + VECTOR3(0.0f, 0.0f, lift), performer->GetDrawnUpperAngle(), figure);
            vertices += figure.vertices.size() / 3;
            triangles += figure.faces.size() / 3;
            still.push_back(std::move(figure));
        }
    }

    void DrawStill() const
    {
        BeginFrame();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        for (const StaticFigure& f : still)
        {
            glVertexPointer(3, GL_FLOAT, 0, f.vertices.data());
            glNormalPointer(GL_FLOAT, 0, f.normals.data());
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, f.colours.data());
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(f.faces.size()), GL_UNSIGNED_INT, f.faces.data());
        }
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_NORMALIZE);
        glFinish();
    }
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

void Counters(benchmark::State& state, const Scene& scene)
{
    state.counters["figures"] = static_cast<double>(scene.still.size());
    state.counters["vertices"] = static_cast<double>(scene.vertices);
    state.counters["triangles"] = static_cast<double>(scene.triangles);
}

void BM_FiguresPlaybackFrame(benchmark::State& state)
{
    Scene& scene = GetScene();
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        paired.Floor([&] { scene.DrawStill(); });
        paired.Work([&] { scene.PlaybackFrame(); });
    }
    Counters(state, scene);
}
BENCHMARK(BM_FiguresPlaybackFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FiguresPlaybackStep(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state)
        scene.Step();
    Counters(state, scene);
}
BENCHMARK(BM_FiguresPlaybackStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StaticFiguresFloor(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state)
        scene.DrawStill();
    Counters(state, scene);
}
BENCHMARK(BM_StaticFiguresFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
