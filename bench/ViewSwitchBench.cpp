// The switch between the field's top view and its 3D view on the real main
// window, as a user meets it: from the key (F3 for 3D, F2 back to the top
// view, sent as the frame's commands) to the end of the last paint it
// caused, with a show shaped like a real one (200 labelled performers, 34
// sets, three musicians with trumpets to a guard with a flag) opened through
// File > Open.
//
// * FirstSwitch: F3 with the show's figures not built yet and the character
//   meshes not loaded, as the first switch after an open meets them. The
//   floor, timed beside every iteration (PairedFloor): the same meshes,
//   skeletons and animations loaded by Cal3D's own loaders from the same
//   files, one Cal3D model per figure with its meshes attached, posed once
//   and drawn once with vertex arrays and plain GL in the same window
//   ("floor_ratio" the median of switch over floor).
// * SwitchAgain / SwitchBack: F3 with the figures built, and F2 back. Their
//   floor is one frame of the view switched to, drawn straight into the
//   window and finished. "rounds_after" is the median number of rounds of
//   paints (the paints of one display frame) the main window received after
//   the switch's first: a train of repaints the switch left behind counts
//   one a frame.
//
// Run under a display (xvfb-run) from anywhere: the program's images and
// models are found from the benchmark's own folder.
#include "AnsweringPrompts.h"
#include "BenchResources.h"
#include "BenchTempFolder.h"
#include "FiguredShow.h"
#include "PaintsPending.h"
#include "PairedFloor.h"
#include "RealShow.h"
#include "ShippedContent.h"
#include "ShownMainWindow.h"

#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "frame/DrillFrame.h"
#include "models/ModelControl.h"
#include "motion/CEInstrumentPose.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <benchmark/benchmark.h>
#include <cal3d/coremodel.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include <GL/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kTopView = 702;
constexpr int kView3D = 701;
constexpr benchsupport::ProductionShape kShow = benchsupport::kRealShowShape;

// The show file, written apart from the window's lists.
wxString WriteShowApart()
{
    return benchsupport::WriteFiguredShowApart(
        wxString::FromUTF8(benchsupport::BenchTempFolder::Path() + "/show.drl"), kShow, benchsupport::FiguredDots::kRealShow);
}

// The main window, shown, with the show open in the top view.
DrillFrame& Frame()
{
    static DrillFrame* const frame = [] {
        benchsupport::UseResourceFolder();
        const wxString show = WriteShowApart();
        benchsupport::UseShippedContent();
        benchsupport::StartToolkit();
        wxInitAllImageHandlers();
        benchsupport::InstalledPrompts().file = show;
        DrillFrame* made = benchsupport::ShowMainWindow();
        if (GetDrillSetList().GetNumberOfSets() == 0)
            made->NewDrill();
        benchsupport::DrawPending(Clock::now());
        return made;
    }();
    return *frame;
}

// The paints the main window's windows receive, gathered into rounds: the
// paints of one display frame come together, a round is those that follow
// each other by less than half a frame.
class PaintRounds : public wxEventFilter
{
public:
    PaintRounds() { wxEvtHandler::AddFilter(this); }
    ~PaintRounds() override { wxEvtHandler::RemoveFilter(this); }
    PaintRounds(const PaintRounds&) = delete;
    PaintRounds& operator=(const PaintRounds&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_PAINT)
            return Event_Skip;
        const auto now = Clock::now();
        if (rounds == 0 || now - _last > std::chrono::milliseconds(8))
            ++rounds;
        _last = now;
        return Event_Skip;
    }
    unsigned rounds = 0;

private:
    Clock::time_point _last;
};

struct Switch
{
    double seconds = 0.0;
    unsigned roundsAfter = 0;
};

// Sends the command to the main window: the seconds to the end of the last
// paint it caused, and how many rounds of paints came after the first.
Switch Command(int id)
{
    PaintRounds paints;
    const auto start = Clock::now();
    wxCommandEvent event(wxEVT_MENU, id);
    Frame().ProcessWindowEvent(event);
    const auto end = benchsupport::DrawPending(Clock::now());
    return {std::chrono::duration<double>(end - start).count(), paints.rounds > 0 ? paints.rounds - 1 : 0};
}

// Opens the show anew: its performers come without figures.
void OpenShow()
{
    Command(wxID_OPEN);
    if (GetDrillSetList().GetNumberOfSets() != kShow.sets)
    {
        std::fprintf(stderr, "bench: the show did not open\n");
        std::exit(2);
    }
}

// ---- The floor of the first switch: Cal3D and plain GL.

// The files a model configuration names, loaded by Cal3D's own loaders.
bool LoadConfiguration(CalCoreModel& core, const std::string& file)
{
    std::ifstream in(file);
    std::string line, path;
    while (std::getline(in, line))
    {
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        auto trim = [](std::string text) {
            text.erase(0, text.find_first_not_of(" \t\r"));
            text.erase(text.find_last_not_of(" \t\r") + 1);
            return text;
        };
        const std::string key = trim(line.substr(0, equals));
        const std::string value = trim(line.substr(equals + 1));
        if (key == "path")
            path = value;
        else if (key == "skeleton" && !core.loadCoreSkeleton(path + value))
            return false;
        else if (key == "animation" && core.loadCoreAnimation(path + value) < 0)
            return false;
        else if (key == "mesh" && core.loadCoreMesh(path + value) < 0)
            return false;
    }
    return core.getCoreSkeleton() != nullptr;
}

// Every other mesh and animation of the kind's folders (the equipment and
// uniform parts, the lower body's walks): loaded as the program loads them.
void LoadFolder(CalCoreModel& core, const std::string& folder, const std::string& extension)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*" + extension, wxDIR_FILES);
    for (const wxString& file : files)
    {
        const std::string name(file.utf8_str());
        if (extension == ".xmf")
            core.loadCoreMesh(name);
        else
            core.loadCoreAnimation(name);
    }
}

struct FloorKind
{
    std::unique_ptr<CalCoreModel> upper{new CalCoreModel("upper")}, lower{new CalCoreModel("lower")};
};

std::unique_ptr<FloorKind> LoadKind(const std::string& folder)
{
    auto kind = std::make_unique<FloorKind>();
    if (!LoadConfiguration(*kind->lower, "data/" + folder + "Bottom.cfg") ||
        !LoadConfiguration(*kind->upper, "data/" + folder + "Top.cfg"))
    {
        std::fprintf(stderr, "bench: the floor could not load data/%s\n", folder.c_str());
        std::exit(2);
    }
    LoadFolder(*kind->lower, "data/LowerBody", ".xaf");
    LoadFolder(*kind->upper, "data/" + folder, ".xmf");
    LoadFolder(*kind->upper, "data/" + folder, ".xaf");
    kind->lower->scale(ModelControl::kModelScale);
    kind->upper->scale(ModelControl::kModelScale);
    return kind;
}

void DrawCalModel(CalModel& model)
{
    CalRenderer* renderer = model.getRenderer();
    renderer->beginRendering();
    static std::vector<float> vertices, normals;
    static std::vector<CalIndex> faces;
    for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
        for (int submesh = 0; submesh < renderer->getSubmeshCount(mesh); ++submesh)
        {
            renderer->selectMeshSubmesh(mesh, submesh);
            vertices.resize(static_cast<std::size_t>(renderer->getVertexCount()) * 3);
            normals.resize(vertices.size());
            faces.resize(static_cast<std::size_t>(renderer->getFaceCount()) * 3);
            renderer->getVertices(vertices.data());
            renderer->getNormals(normals.data());
            renderer->getFaces(faces.data());
            unsigned char colour[4];
            renderer->getDiffuseColor(colour);
            glColor4ub(colour[0], colour[1], colour[2], 255);
            glVertexPointer(3, GL_FLOAT, 0, vertices.data());
            glNormalPointer(GL_FLOAT, 0, normals.data());
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(faces.size()), GL_UNSIGNED_INT, faces.data());
        }
    renderer->endRendering();
}

// Loads both kinds, makes the show's figures and draws them once in the
// field view's window, over its last picture.
void FirstSwitchFloor()
{
    const std::unique_ptr<FloorKind> james = LoadKind("Male01"), sally = LoadKind("Sally");
    std::vector<std::unique_ptr<CalModel>> models;
    for (int number = 1; number <= kShow.performers; ++number)
    {
        FloorKind& kind = number % 4 == 0 ? *sally : *james;
        for (CalCoreModel* core : {kind.lower.get(), kind.upper.get()})
        {
            auto model = std::make_unique<CalModel>(core);
            // The body and one more mesh (an instrument or a flag).
            for (int mesh = 0; mesh < std::min(2, core->getCoreMeshCount()); ++mesh)
                model->attachMesh(mesh);
            if (core->getCoreAnimationCount() > 0)
                model->getMixer()->blendCycle(0, 1.0f, 0.0f);
            model->update(0.0f);
            models.push_back(std::move(model));
        }
    }
    GL_Window& window = *Frame().GetPanelMain()->GetGLWindow();
    window.SetCurrentContext();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glMatrixMode(GL_MODELVIEW);
    for (int number = 1; number <= kShow.performers; ++number)
    {
        const VECTOR3 at = benchsupport::RealShowDot(number, kShow.performers, 1);
        glPushMatrix();
        glTranslatef(at.x, at.y, 0.0f);
        DrawCalModel(*models[static_cast<std::size_t>(number - 1) * 2]);
        DrawCalModel(*models[static_cast<std::size_t>(number - 1) * 2 + 1]);
        glPopMatrix();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    window.SwapBuffers();
    glFinish();
}

// One frame of the field view as it stands, drawn straight into the window.
void FrameFloor()
{
    GL_Window& window = *Frame().GetPanelMain()->GetGLWindow();
    window.display();
    glFinish();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_FirstSwitch(benchmark::State& state)
{
    Frame();
    benchsupport::PairedFloor paired(state);
    std::vector<double> after;
    for (auto _ : state)
    {
        // Untimed (the iterations are timed by hand): the figures are made,
        // and the meshes loaded, at the switch.
        Command(kTopView);
        OpenShow();
        GetGui()->ClearModelGroups();
        paired.Floor(FirstSwitchFloor);
        benchsupport::DrawPending(Clock::now());
        const Switch done = Command(kView3D);
        state.SetIterationTime(done.seconds);
        paired.Record(done.seconds);
        after.push_back(done.roundsAfter);
    }
    state.counters["rounds_after"] = Median(after);
}
BENCHMARK(BM_FirstSwitch)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// Switches to `to` and back many times; the switch to `to` timed, its
// floor a frame of the view `to` shows, drawn before leaving it.
void SwitchTo(benchmark::State& state, int to, int from)
{
    Frame();
    Command(kView3D);
    Command(kTopView);
    Command(to);
    benchsupport::PairedFloor paired(state);
    std::vector<double> after;
    for (auto _ : state)
    {
        paired.Floor(FrameFloor);
        Command(from);
        const Switch done = Command(to);
        state.SetIterationTime(done.seconds);
        paired.Record(done.seconds);
        after.push_back(done.roundsAfter);
    }
    state.counters["rounds_after"] = Median(after);
}

void BM_SwitchAgain(benchmark::State& state)
{
    SwitchTo(state, kView3D, kTopView);
}
BENCHMARK(BM_SwitchAgain)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SwitchBack(benchmark::State& state)
{
    SwitchTo(state, kTopView, kView3D);
}
BENCHMARK(BM_SwitchBack)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
