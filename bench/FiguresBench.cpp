// 400 character figures a frame, as playback shows them in 3D: each
// figure's two halves advanced by one 60 Hz frame (Cal3D's mixer blending
// the walk cycles and the instrument pose) and drawn lit with vertex arrays
// (Cal3D skinning each vertex on the processor), then glFinish, in a
// 1024 x 640 perspective view, performer textures off.
//
// The floor, timed beside every iteration (PairedFloor): the same vertices,
// normals, faces and material colours, skinned once before the loop, drawn
// from static arrays with one material change per submesh. "floor_ratio" is
// the median of the iterations' own ratios.
//
// Where the time goes: BM_FiguresUpdate times the mixers alone,
// BM_FiguresDraw the drawing alone (skinning included), BM_StaticFloor the
// floor alone. Run under a display (xvfb-run) from anywhere: the program
// finds the generated models beside itself.
#include "BenchCanvas.h"
#include "PairedFloor.h"

#include "app/GlobalSettings.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"

#include <benchmark/benchmark.h>
#include <cal3d/coremodel.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kWidth = 1024;
constexpr int kHeight = 640;
constexpr int kFigures = 400;
constexpr double kFrameSeconds = 1.0 / 60.0;
// Kind applies this to a core model before any figure is made from it, so the captured vertices
// and the figures drawn live have the same size.
constexpr float kScale = 0.0033f;

// Works where the generated models are: the folder of the program or one
// above it that holds data/Male01Top.cfg.
void EnterResourceRoot()
{
    // Tries the program's own folder, then up to three parents: from /a/b/c/d/bench these are
    // /a/b/c/d, /a/b/c, /a/b and /a. A folder that holds the file but cannot be entered is passed
    // over like one without it.
    wxFileName folder(wxStandardPaths::Get().GetExecutablePath());
    for (int up = 0; up < 4; ++up)
    {
        const wxString root = folder.GetPath();
        if (wxFileName::FileExists(root + "/data/Male01Top.cfg") && chdir(root.utf8_str()) == 0)
            return;
        folder.RemoveLastDir();
    }
    std::fprintf(stderr, "bench: the generated models (data/Male01Top.cfg) are not beside the program\n");
    std::exit(2);
}

// One submesh as drawn, kept for the floor.
struct StaticSubmesh
{
    std::vector<float> vertices, normals;
    // DrawStatic hands these to GL as GL_UNSIGNED_INT, so CalIndex has to be 32 bits wide.
    std::vector<CalIndex> faces;
    float ambient[4], diffuse[4], specular[4];
};

// The set is borrowed: the scene keeps the group it came from for as long as the figure, and
// nothing here frees it.
struct Figure
{
    ModelSet* set;
    float x, y, heading;
    std::vector<StaticSubmesh> still;
};

// Reads the model's pose as it stands at the call, so the model must be updated first. Submeshes
// are appended, which lets both halves of a figure share one list, and they stay in the model's
// own coordinates: the figure's place and heading are applied when drawing.
void Capture(CallyModel& model, std::vector<StaticSubmesh>& into)
{
    CalRenderer* renderer = model.GetCalModel()->getRenderer();
    renderer->beginRendering();
    for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
        for (int submesh = 0; submesh < renderer->getSubmeshCount(mesh); ++submesh)
        {
            // The counts, arrays and colours read below are those of the selected submesh, so the
            // selection has to come first.
            renderer->selectMeshSubmesh(mesh, submesh);
            StaticSubmesh s;
            // Three floats a vertex, tightly packed: 500 vertices need 1500 floats, and as many
            // again for the normals.
            s.vertices.resize(static_cast<std::size_t>(renderer->getVertexCount()) * 3);
            s.normals.resize(s.vertices.size());
            s.faces.resize(static_cast<std::size_t>(renderer->getFaceCount()) * 3);
            renderer->getVertices(s.vertices.data());
            renderer->getNormals(s.normals.data());
            renderer->getFaces(s.faces.data());
            unsigned char colour[4];
            // Cal3D gives colours as bytes and glMaterialfv takes floats from 0 to 1, so a byte of
            // 51 becomes 0.2.
            auto keep = [&](float* out) {
                for (int i = 0; i < 4; ++i)
                    out[i] = colour[i] / 255.0f;
            };
            renderer->getAmbientColor(colour);
            keep(s.ambient);
            renderer->getDiffuseColor(colour);
            keep(s.diffuse);
            renderer->getSpecularColor(colour);
            keep(s.specular);
            into.push_back(std::move(s));
        }
    renderer->endRendering();
}

struct Scene
{
    // Declared first, so the canvas is there before the constructor's body loads the models, and
    // is destroyed after them.
    benchsupport::BenchCanvas window{kWidth, kHeight};
    std::unique_ptr<ModelGroup> james, sally;
    std::vector<Figure> figures;
    std::size_t vertices = 0, triangles = 0;

    Scene()
    {
        EnterResourceRoot();
        // The floor's arrays hold no texture coordinates, so the two pictures are comparable only
        // with textures off.
        GlobalSettings::GetInstance()->SetPerformerTexturesEnabled(false);

        james = Kind("James", "Male01");
        sally = Kind("Sally", "Sally");
        // Three musicians to a guard, marching in a 20 x 20 block.
        for (int i = 0; i < kFigures; ++i)
        {
            // Figures 3, 7, 11 and so on are guards: 100 of the 400.
            const bool guard = i % 4 == 3;
            ModelGroup& kind = guard ? *sally : *james;
            ModelSet* set = kind.GetModelSet(kind.NewModelSetInstance());
            CallyModel& upper = *set->GetUpperModel();
            CallyModel& lower = *set->GetLowerModel();
            if (guard)
            {
                upper.SetEquipment("guardFlag_mesh.xmf", -1);
                upper.SetCycleUpper(sally->GetUpperCoreModel()->getCoreAnimationId("flagSet_animation.xaf"), 0.0f);
            }
            else
            {
                upper.SetEquipment("trumpet", -1);
                upper.SetMotionBlendUpper(CallyModel::kPosePlay, 0.0f);
            }
            lower.setMotionBlend(0.3f, 0.7f, 0.0f, 0.0f, 1611, 0.0f);
            for (CallyModel* model : {&upper, &lower})
            {
                model->Update(0.0);
                // Spreads the figures over seven starting times, 0 to 0.78, so neighbours differ
                // in pose; figure 10 starts at 3 * 0.13 = 0.39. The update of zero length that
                // follows brings the pose to that time before Capture reads it.
                model->SetAnimationTime(static_cast<float>(i % 7) * 0.13f);
                model->Update(0.0);
            }
            // Column from the remainder, row from the whole division. Figure 47 is in column 7 of
            // row 2, at x = -1.5, y = -4.0, and its heading is 1739 % 360 = 299 degrees.
            Figure figure{set, -5.0f + 0.5f * static_cast<float>(i % 20), -5.0f + 0.5f * static_cast<float>(i / 20),
                          static_cast<float>((i * 37) % 360), {}};
            Capture(lower, figure.still);
            Capture(upper, figure.still);
            for (const StaticSubmesh& s : figure.still)
            {
                vertices += s.vertices.size() / 3;
                triangles += s.faces.size() / 3;
            }
            figures.push_back(std::move(figure));
        }
    }

    // The scaling is done once on the core models, which the figures of a kind share, and so must
    // not be repeated for each figure.
    static std::unique_ptr<ModelGroup> Kind(const char* name, const char* folder)
    {
        auto kind = std::make_unique<ModelGroup>(name);
        if (!kind->LoadModelFiles(folder))
        {
            std::fprintf(stderr, "bench: the model %s does not load\n", name);
            std::exit(2);
        }
        kind->ScaleCoreModels(kScale);
        return kind;
    }

    // The field view's set-up of a frame: perspective over the block, the
    // light, depth test.
    void BeginFrame()
    {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.3f, 0.5f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40.0, static_cast<double>(kWidth) / kHeight, 0.1, 100.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, -14, 8, 0, 0, 0, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // GL transforms a light's position by the modelview matrix current at the call, so this
        // has to follow gluLookAt to stay fixed to the field. The last 0 makes it a directional
        // light.
        const GLfloat light[] = {0.0f, -6.0f, 12.0f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
    }

    // The step is fixed, whatever an iteration really took. Poses carry on from one benchmark to
    // the next, as they share the scene, while the floor keeps the pose of the start.
    void Update()
    {
        for (Figure& f : figures)
        {
            f.set->GetLowerModel()->Update(kFrameSeconds);
            f.set->GetUpperModel()->Update(kFrameSeconds);
        }
    }

    void Draw()
    {
        for (Figure& f : figures)
        {
            glPushMatrix();
            // Translation before rotation turns each figure about its own origin; the other way
            // round it would swing about the middle of the block.
            glTranslatef(f.x, f.y, 0.0f);
            glRotatef(f.heading, 0, 0, 1);
            f.set->GetLowerModel()->renderMesh(true);
            f.set->GetUpperModel()->renderMesh(true);
            glPopMatrix();
        }
    }

    // Sets the lighting and array state itself and switches it off at the end, so that none of it
    // carries over into the live drawing that follows in the paired benchmark.
    void DrawStatic()
    {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        for (const Figure& f : figures)
        {
            glPushMatrix();
            glTranslatef(f.x, f.y, 0.0f);
            glRotatef(f.heading, 0, 0, 1);
            for (const StaticSubmesh& s : f.still)
            {
                glMaterialfv(GL_FRONT, GL_AMBIENT, s.ambient);
                glMaterialfv(GL_FRONT, GL_DIFFUSE, s.diffuse);
                glMaterialfv(GL_FRONT, GL_SPECULAR, s.specular);
                // GL reads straight from these vectors during glDrawElements, so they must stay in
                // place until then; nothing changes them once the scene is built.
                glVertexPointer(3, GL_FLOAT, 0, s.vertices.data());
                glNormalPointer(GL_FLOAT, 0, s.normals.data());
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.faces.size()), GL_UNSIGNED_INT, s.faces.data());
            }
            glPopMatrix();
        }
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_NORMALIZE);
    }
};

Scene& GetScene()
{
    // Built on the first call and shared by the benchmarks, each of which calls this before its
    // loop, so loading the models is never part of a timed iteration.
    static Scene scene;
    return scene;
}

void Counters(benchmark::State& state, const Scene& scene)
{
    state.counters["figures"] = kFigures;
    state.counters["vertices"] = static_cast<double>(scene.vertices);
    state.counters["triangles"] = static_cast<double>(scene.triangles);
}

void BM_FiguresFrame(benchmark::State& state)
{
    Scene& scene = GetScene();
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        // Each side ends in its own glFinish, or drawing queued by one would be waited for, and
        // charged, in the other.
        paired.Floor([&] {
            scene.BeginFrame();
            scene.DrawStatic();
            glFinish();
        });
        paired.Work([&] {
            scene.BeginFrame();
            scene.Update();
            scene.Draw();
            glFinish();
        });
    }
    Counters(state, scene);
}
BENCHMARK(BM_FiguresFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FiguresUpdate(benchmark::State& state)
{
    Scene& scene = GetScene();
    // Touches the mixers only, so there is no frame to set up and no glFinish to wait for.
    for (auto _ : state)
        scene.Update();
    Counters(state, scene);
}
BENCHMARK(BM_FiguresUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FiguresDraw(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state)
    {
        scene.BeginFrame();
        // Without an Update the pose stays the same throughout, but renderMesh still skins it
        // every time.
        scene.Draw();
        glFinish();
    }
    Counters(state, scene);
}
BENCHMARK(BM_FiguresDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StaticFloor(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state)
    {
        scene.BeginFrame();
        // The same three calls as the floor side of BM_FiguresFrame; keep the two alike, or this
        // no longer explains that floor's time.
        scene.DrawStatic();
        glFinish();
    }
    Counters(state, scene);
}
BENCHMARK(BM_StaticFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
