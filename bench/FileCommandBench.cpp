// File > Open and File > Save of the real main window, as a user meets
// them: from the command sent to the frame, its file dialog answered at
// once, to the end of the last paint it caused (the toolkit paints in its
// event loop, which runs until no paint comes; the GL's work finished).
// Each runs its floor beside every iteration, untimed (see PairedFloor.h),
// and gives "floor_ratio", the median of command over floor:
//
// * OpenDrill: opening a drill file over an open one of its size, against
//   the drill's bare parse (the file read, split into tokens, every number
//   parsed);
// * OpenPackage: opening a drill package, against RapidJSON's own parse of
//   its production document in memory;
// * SaveDrill: saving the open drill file (with its show file and the
//   settings, as the save writes them), against formatting the same numbers
//   and writing them.
//
// The drill floors read and format into buffers of their own, kept from one
// iteration to the next (see DrillFloor.h): a fresh one of 4 MB or more
// would be mapped anew and page-faulted every time, a cost the save does
// not have.
//
// With GL_FLOOR_FRAME_MS set to the time of one frame of the GL floor
// program (gl-floor) drawing the show, "budget_ratio" is the median of
// command over twice the floor plus that frame: at most 1 where a command
// costs no more than twice its floor and one frame. The script beside this
// file (file-command-ratio) runs gl-floor and then this program.
//
// ShowMemory gives the resident size with the largest real show's number of
// performers (358, in the biggest show's sets and counts) opened through
// File > Open, over the same program idle with a new drill: "rss_ratio".
// Run it alone, in a process of its own (--benchmark_filter=ShowMemory), or
// the other cases' fixtures count too.
//
// Fixtures: the large production (400 performers, 60 sets, 2,478 counts),
// one shaped like the biggest real show (190 performers, 38 sets, 1,154
// counts), and, for the opens, the biggest real ensemble (358 labelled
// performers over forms and stacked dots, RealShowFiles.h) in a short show
// of 7 sets, where what every open costs whatever its size shows most, and
// in a full one of 34; OpenRealDrillOverNew opens the short one over a new
// drill, as the first open of a session does. Run under a display
// (xvfb-run). Every case first makes the build folder its working folder
// (the program reads its models and images from there), or stops: without
// them the performers would get no figures and the field no markers.
#include "AnsweringPrompts.h"
#include "BenchResources.h"
#include "DrillFloor.h"
#include "PackageFloor.h"
#include "PaintsPending.h"
#include "PairedFloor.h"
#include "RealShowFiles.h"
#include "ResidentSize.h"
#include "ShownMainWindow.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "frame/DrillFrame.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using benchsupport::DrawPending;

using benchsupport::ResidentBytes;

namespace
{
using benchsupport::AnsweringPrompts;
using benchsupport::ProductionShape;

AnsweringPrompts& Prompts()
{
    return benchsupport::InstalledPrompts();
}

// The main window, shown, its field view set up, with a new drill; made
// after the fixtures, which are built beside an empty production.
DrillFrame& Frame()
{
    static DrillFrame* const frame = [] {
        benchsupport::StartToolkit();
        wxInitAllImageHandlers();
        Prompts();
        DrillFrame* made = benchsupport::ShowMainWindow();
        if (GetDrillSetList().GetNumberOfSets() == 0)
            made->NewDrill();
        return made;
    }();
    return *frame;
}

// Sends a menu command to the main window; the seconds from the command to
// the end of the last paint it caused.
double Command(int id)
{
    const auto start = std::chrono::steady_clock::now();
    wxCommandEvent event(wxEVT_MENU, id);
    Frame().ProcessWindowEvent(event);
    const auto end = DrawPending(std::chrono::steady_clock::now());
    return std::chrono::duration<double>(end - start).count();
}

// One frame of the GL floor drawing the show, in seconds; 0 when not given.
double FloorFrameSeconds()
{
    const char* ms = std::getenv("GL_FLOOR_FRAME_MS");
    return ms ? std::atof(ms) / 1000.0 : 0.0;
}

// Runs the case's command against its floor; false (and the case stopped
// with an error) when the command did not leave the show it should.
template <class Floor, class Done>
void Run(benchmark::State& state, Floor floor, int command, Done done)
{
    // Twice first, untimed: every timed command then replaces a production
    // of its own size, and the heap has grown to what that needs.
    for (int warm = 0; warm < 2; ++warm)
        Command(command);
    if (!done())
    {
        state.SkipWithError("the command did not leave the expected show");
        return;
    }
    benchsupport::PairedFloor paired(state);
    if (const double frame = FloorFrameSeconds(); frame > 0.0)
        paired.SetBudget(2.0, frame);
    for (auto _ : state)
    {
        paired.Floor(floor);
        const double seconds = Command(command);
        state.SetIterationTime(seconds);
        paired.Record(seconds);
    }
}

bool ShowsSets(const ProductionShape& shape)
{
    return GetDrillSetList().GetNumberOfSets() == shape.sets;
}

void OpenDrillFile(benchmark::State& state, const ProductionShape& shape, const benchsupport::Drill& drill)
{
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    Frame();
    Prompts().file = drill.path;
    Prompts().answer = wxNO;
    benchsupport::LoadFloor floor(drill.path);
    Run(state, [&floor] { floor.Run(); }, wxID_OPEN, [&shape] { return ShowsSets(shape); });
}

void OpenPackageFile(benchmark::State& state, const ProductionShape& shape, const benchsupport::Package& package)
{
    benchsupport::ParseFloor floor(package);
    Frame();
    Prompts().file = package.path;
    Prompts().answer = wxNO;
    Run(state, [&floor] { floor.Parse(); }, wxID_OPEN, [&shape] { return ShowsSets(shape); });
}

void OpenDrill(benchmark::State& state, ProductionShape shape)
{
    benchsupport::UseResourceFolder();
    OpenDrillFile(state, shape, benchsupport::DrillOf(shape));
}

void OpenPackage(benchmark::State& state, ProductionShape shape)
{
    benchsupport::UseResourceFolder();
    OpenPackageFile(state, shape, benchsupport::PackageOf(shape));
}

// The same, for a production shaped like a real show (RealShowFiles.h).
void OpenRealDrill(benchmark::State& state, ProductionShape shape)
{
    benchsupport::UseResourceFolder();
    OpenDrillFile(state, shape, benchsupport::RealShowDrillOf(shape));
}

void OpenRealPackage(benchmark::State& state, ProductionShape shape)
{
    benchsupport::UseResourceFolder();
    OpenPackageFile(state, shape, benchsupport::RealShowPackageOf(shape));
}

// The first open of a session: over a new drill, the field view fitted to
// the whole field, so that the open's camera travels to the show's fit.
void OpenRealDrillOverNew(benchmark::State& state, ProductionShape shape)
{
    benchsupport::UseResourceFolder();
    const benchsupport::Drill& drill = benchsupport::RealShowDrillOf(shape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    Frame();
    Prompts().file = drill.path;
    Prompts().answer = wxNO;
    benchsupport::LoadFloor floor(drill.path);
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        Frame().NewDrill();
        Frame().GetPanelMain()->GetGLWindow()->FitCameraToDrill();
        DrawPending(std::chrono::steady_clock::now());
        paired.Floor([&floor] { floor.Run(); });
        const double seconds = Command(wxID_OPEN);
        state.SetIterationTime(seconds);
        paired.Record(seconds);
    }
    if (!ShowsSets(shape))
        state.SkipWithError("the command did not leave the expected show");
}

void SaveDrill(benchmark::State& state, ProductionShape shape)
{
    benchsupport::UseResourceFolder();
    const benchsupport::Drill& drill = benchsupport::DrillOf(shape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    Frame();
    Prompts().file = drill.path;
    Prompts().showFile = drill.path + ".Sdr";
    Prompts().answer = wxNO;
    Command(wxID_OPEN);
    // The save writes the drill where it was opened; replacing it is agreed.
    Prompts().answer = wxYES;
    benchsupport::SaveFloor floor(drill.bytes, drill.path + ".floor");
    Run(
        state, [&floor] { floor.Run(); }, wxID_SAVE,
        [&drill] { return wxFileExists(drill.path) && GetUndoSingleton()->IsSaved(); });
}


void ShowMemory(benchmark::State& state)
{
    benchsupport::UseResourceFolder();
    Frame();
    DrawPending(std::chrono::steady_clock::now());
    const double idle = ResidentBytes();
    const ProductionShape largestShow{358, benchsupport::kBiggestShowShape.sets, benchsupport::kBiggestShowShape.counts};
    {
        // Built, written and dropped; the heap the building took given back,
        // as the program never had it.
        const benchsupport::Drill drill = benchsupport::MakeDrill(largestShow);
        srd::misc::WriteFileAtomically(drill.path, drill.bytes);
        Prompts().file = drill.path;
    }
    malloc_trim(0);
    Prompts().answer = wxNO;
    for (auto _ : state)
        Command(wxID_OPEN);
    if (!ShowsSets(largestShow))
        state.SkipWithError("the show did not open");
    const double open = ResidentBytes();
    state.counters["idle_mb"] = idle / 1e6;
    state.counters["show_mb"] = open / 1e6;
    state.counters["rss_ratio"] = open / idle;
}

constexpr ProductionShape kLarge = benchsupport::kLargeShape;
constexpr ProductionShape kShow = benchsupport::kBiggestShowShape;
constexpr ProductionShape kReal358Short = benchsupport::kRealShow358ShortShape;
constexpr ProductionShape kReal358 = benchsupport::kRealShow358Shape;
} // namespace

#define STRIDERA_COMMAND_BENCH(func, name, shape) \
    BENCHMARK_CAPTURE(func, name, shape)->Unit(benchmark::kMillisecond)->UseManualTime()

STRIDERA_COMMAND_BENCH(OpenDrill, large, kLarge);
STRIDERA_COMMAND_BENCH(OpenDrill, show190, kShow);
STRIDERA_COMMAND_BENCH(OpenPackage, large, kLarge);
STRIDERA_COMMAND_BENCH(OpenPackage, show190, kShow);
STRIDERA_COMMAND_BENCH(OpenRealDrill, real358x7, kReal358Short);
STRIDERA_COMMAND_BENCH(OpenRealDrill, real358, kReal358);
STRIDERA_COMMAND_BENCH(OpenRealPackage, real358x7, kReal358Short);
STRIDERA_COMMAND_BENCH(OpenRealPackage, real358, kReal358);
STRIDERA_COMMAND_BENCH(OpenRealDrillOverNew, real358x7, kReal358Short);
STRIDERA_COMMAND_BENCH(SaveDrill, large, kLarge);
STRIDERA_COMMAND_BENCH(SaveDrill, show190, kShow);
BENCHMARK(ShowMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
