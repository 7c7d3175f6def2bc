// Print to PDF and the dot sheets' Save PDF of the real main window, as a
// user meets them: from the command (or the button) to the file written and
// the last paint it caused, the file dialog answered at once, with the show
// shaped like the biggest real one (190 performers, 38 sets, 1,154 counts)
// opened through File > Open.
//
// * DrillPages: Print to PDF, one page per set (38 pages);
// * DotSheets: the dot sheet tool's Save PDF of every performer in the
//   single-sheet format (190 pages of 38 rows).
//
// Each runs its floor beside every iteration, untimed (see PairedFloor.h):
// cairo and pango writing a PDF of the same pages, lines, rectangles, images
// and text runs the cheapest way (PrintFloor.h says how, and what the
// counts are). "floor_ratio" is the median of command over floor;
// "size_ratio" is the command's file over the floor's, "pdf_kb" and
// "floor_kb" their sizes.
//
// Run under a display (xvfb-run), pinned (taskset). Every case first makes
// the build folder its working folder (the program reads its markers and
// field pictures from there), or stops. With PRINT_BENCH_KEEP naming a
// folder, the last file each case wrote is copied there.
#include "AnsweringPrompts.h"
#include "BenchResources.h"
#include "DrillFloor.h"
#include "PaintsPending.h"
#include "PairedFloor.h"
#include "PrintFloor.h"
#include "RealShowDrill.h"
#include "ShownMainWindow.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/print/ToolPDSPanel.h"
#include "tools/print/ToolPMPanel.h"
#include "tools/print/ToolPrintDotSheet.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using benchsupport::DrawPending;

namespace
{
using benchsupport::AnsweringPrompts;
using Clock = std::chrono::steady_clock;
constexpr int kPrintToPdf = 331;

// Every question is answered OK.
AnsweringPrompts& Prompts()
{
    static AnsweringPrompts& prompts = [] () -> AnsweringPrompts& {
        AnsweringPrompts& installed = benchsupport::InstalledPrompts();
        installed.answer = wxOK;
        return installed;
    }();
    return prompts;
}

void Send(wxWindow* target, wxEventType type, int id)
{
    wxCommandEvent event(type, id);
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
}

// The main window, shown, with the show opened through File > Open.
DrillFrame& Frame()
{
    static DrillFrame* const frame = [] {
        benchsupport::UseResourceFolder();
        const benchsupport::Drill& drill = benchsupport::RealShow190Drill();
        srd::misc::WriteFileAtomically(drill.path, drill.bytes);
        wxInitAllImageHandlers();
        Prompts();
        DrillFrame* made = benchsupport::ShowMainWindow();
        Prompts().file = drill.path;
        Send(made, wxEVT_MENU, wxID_OPEN);
        DrawPending(Clock::now());
        return made;
    }();
    return *frame;
}

bool ShowIsOpen()
{
    return GetDrillSetList().GetNumberOfSets() == benchsupport::kRealShow190Shape.sets &&
           PerformerListSingleton::GetInstance()->GetNumberOfPerformers() ==
               static_cast<std::size_t>(benchsupport::kRealShow190Shape.performers);
}

// The dot sheet tool's panel, opened from print mode, set to print every
// performer one sheet each; null when it did not open.
ToolPDSPanel* DotSheetPanel()
{
    DrillFrame& frame = Frame();
    if (auto* open = dynamic_cast<ToolPDSPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel()))
        return open;
    Send(&frame, wxEVT_MENU, PanelMain::kPrintedPage);
    DrawPending(Clock::now());
    auto* printMode = dynamic_cast<ToolPMPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    if (!printMode)
        return nullptr;
    wxWindow* button = printMode->FindWindow(ToolPMPanel::kDotSheetTool);
    if (!button)
        return nullptr;
    Send(button, wxEVT_BUTTON, button->GetId());
    for (int i = 0; i < 200 && ToolSingleton::GetInstance()->GetToolId() != ToolPrintDotSheet::kToolId; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    auto* panel = dynamic_cast<ToolPDSPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    if (!panel)
        return nullptr;
    for (auto [choice, index] : {std::pair{panel->GetFormatChoice(), 0}, std::pair{panel->GetPerformersChoice(), 0}})
    {
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    DrawPending(Clock::now());
    return panel;
}

double FileBytes(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0.0 : static_cast<double>(size);
}

void Keep(const std::string& path, const std::string& name)
{
    const char* folder = std::getenv("PRINT_BENCH_KEEP");
    if (!folder || !*folder)
        return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::copy_file(path, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

// Runs `output` (which writes Prompts().file) against the floor writing
// `floorPages`; every iteration replaces the file of the one before.
template <class Output>
void Run(benchmark::State& state, const benchsupport::PrintFloorPages& floorPages, const std::string& name,
         Output output)
{
    const std::string path = benchsupport::BenchTempFolder::Path() + "/" + name + ".pdf";
    const std::string floorPath = benchsupport::BenchTempFolder::Path() + "/" + name + "-floor.pdf";
    Prompts().file = wxString::FromUTF8(path);
    benchsupport::PrintFloor floor(floorPages);
    // Once untimed: the fonts and pictures the pages use are loaded.
    output();
    if (FileBytes(path) <= 0.0)
    {
        state.SkipWithError("the command wrote no file");
        return;
    }
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        paired.Floor([&] { floor.Write(floorPath); });
        const auto start = Clock::now();
        output();
        const auto end = DrawPending(Clock::now());
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        paired.Record(seconds);
    }
    state.counters["pdf_kb"] = FileBytes(path) / 1e3;
    state.counters["floor_kb"] = FileBytes(floorPath) / 1e3;
    state.counters["size_ratio"] = FileBytes(path) / FileBytes(floorPath);
    Keep(path, name + ".pdf");
    Keep(floorPath, name + "-floor.pdf");
}

void DrillPages(benchmark::State& state)
{
    DrillFrame& frame = Frame();
    if (!ShowIsOpen())
    {
        state.SkipWithError("the show did not open");
        return;
    }
    Run(state, benchsupport::kDrillPagesFloor, "drill-pages", [&frame] { Send(&frame, wxEVT_MENU, kPrintToPdf); });
}

void DotSheets(benchmark::State& state)
{
    Frame();
    ToolPDSPanel* panel = ShowIsOpen() ? DotSheetPanel() : nullptr;
    if (!panel)
    {
        state.SkipWithError("the dot sheet tool did not open on the show");
        return;
    }
    Run(state, benchsupport::kDotSheetsFloor, "dot-sheets",
        [panel] { Send(panel->GetSavePdfButton(), wxEVT_BUTTON, panel->GetSavePdfButton()->GetId()); });
}
} // namespace

BENCHMARK(DrillPages)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DotSheets)->Unit(benchmark::kMillisecond)->UseManualTime();
