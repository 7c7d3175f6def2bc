// The memory the figures of the 3D view take, in the real main window: the
// resident size with a show of the largest real show's number of performers
// (358, in the biggest show's sets and counts; three musicians with
// trumpets to a guard with a flag) opened through File > Open and shown
// through View > 3D, over the same program idle with a new drill:
// "rss_ratio". "per_figure_kb" is what the 3D view added over the show in
// the top view, a figure's share (the 3D view's field and sky included).
//
// Run it in a process of its own: the resident size counts whatever the
// process did before. Run under a display (xvfb-run) from anywhere: the
// program's images and models are found from the benchmark's own folder.
#include "AnsweringPrompts.h"
#include "BenchResources.h"
#include "BenchTempFolder.h"
#include "FiguredShow.h"
#include "LargeProduction.h"
#include "ResidentSize.h"
#include "ShippedContent.h"
#include "ShownMainWindow.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "frame/DrillFrame.h"
#include "motion/CEInstrumentPose.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <GL/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using benchsupport::AnsweringPrompts;
using benchsupport::ResidentBytes;

namespace
{
constexpr int kView3D = 701;
constexpr benchsupport::ProductionShape kShow{358, benchsupport::kBiggestShowShape.sets,
                                              benchsupport::kBiggestShowShape.counts};

// Runs the toolkit's event loop until no paint came for a while, each
// paint's GL work finished.
void DrawPending()
{
    using Clock = std::chrono::steady_clock;
    auto quiet = Clock::now();
    const auto limit = quiet + std::chrono::seconds(5);
    while (Clock::now() - quiet < std::chrono::milliseconds(200) && Clock::now() < limit)
    {
        if (wxTheApp->Pending() || wxTheApp->HasPendingEvents())
        {
            wxTheApp->Yield(true);
            glFinish();
            quiet = Clock::now();
        }
        else
        {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    }
}

void Command(DrillFrame& frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    frame.ProcessWindowEvent(event);
    frame.GetPanelMain()->GetGLWindow()->Refresh();
    DrawPending();
}

// The show file, written apart from the window's lists.
wxString WriteShowApart()
{
    return benchsupport::WriteFiguredShowApart(
        wxString::FromUTF8(benchsupport::BenchTempFolder::Path() + "/show.drl"), kShow, benchsupport::FiguredDots::kRows);
}

void BM_FiguresMemory(benchmark::State& state)
{
    benchsupport::UseResourceFolder();
    const wxString show = WriteShowApart();
    benchsupport::UseShippedContent();
    benchsupport::StartToolkit();
    wxInitAllImageHandlers();
    auto prompts = std::make_unique<AnsweringPrompts>();
    AnsweringPrompts& answers = *prompts;
    SeamSlot<UserPrompts>::Set(std::move(prompts));

    DrillFrame* frame = benchsupport::ShowMainWindow();
    if (GetDrillSetList().GetNumberOfSets() == 0)
        frame->NewDrill();
    DrawPending();
    const double idle = ResidentBytes();

    answers.file = show;
    Command(*frame, wxID_OPEN);
    if (GetDrillSetList().GetNumberOfSets() != kShow.sets)
    {
        state.SkipWithError("the show did not open");
        return;
    }
    const double topView = ResidentBytes();
    for (auto _ : state)
        Command(*frame, kView3D);
    const double figures = ResidentBytes();
    state.counters["idle_mb"] = idle / 1e6;
    state.counters["show_mb"] = topView / 1e6;
    state.counters["figures_mb"] = figures / 1e6;
    state.counters["per_figure_kb"] = (figures - topView) / kShow.performers / 1024.0;
    state.counters["rss_ratio"] = figures / idle;
}
BENCHMARK(BM_FiguresMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
