// Ctrl+A on the real main window with a show like the real ones (200
// performers, each labelled, 34 sets) opened through File > Open: from the
// moment the key reaches the program to the end of the last paint of every
// window it caused (the field view and the side panels alike, the GL's work
// finished). The key is pressed on the display (the toolkit's simulator,
// whose own wait before the key arrives is not the program's); the time
// starts when the program receives the key.
//
// Its floor is one frame of the same show in the same field view: the view
// painted at once, its GL work finished. The floor runs beside every
// iteration (see PairedFloor.h); "floor_ratio" is Ctrl+A over one frame,
// "budget_ratio" Ctrl+A over two frames (at most 1 where the whole answer
// came within two frames). "field_ms" is the median time to the end of the
// field view's paint, "frame_ms" that of the floor's frame.
//
// Cases: the left panel as the open leaves it, with the groups tool (its
// list of the selected performers) and with the performer editor open.
//
// Run under a display (xvfb-run), from anywhere: the program's images and
// models are found from the benchmark's own folder.
#include "AnsweringPrompts.h"
#include "BenchResources.h"
#include "BenchTempFolder.h"
#include "PaintsPending.h"
#include "PairedFloor.h"
#include "RealShow.h"
#include "ShownMainWindow.h"

#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"
#include "tools/forms/ToolGroups.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/performers/ToolPerformerEditor.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// The real show written as a drill file.
wxString WriteShow()
{
    const std::string path = benchsupport::BenchTempFolder::Path() + "/real-show.drl";
    ProductionInfo open;
    ProductionSwap swap(open);
    benchsupport::BuildRealShow(benchsupport::kRealShowShape, [](const boost::shared_ptr<Performer>&, int) {});
    swap.GetShowInfo().AddSegment(ProductionSegment());
    std::ostringstream out;
    DrillFile::Write(out, swap.GetShowInfo(), wxString::FromUTF8(path), GetGui()->GetCanvas(), GetGui()->GetBullPen());
    std::ofstream(path, std::ios::binary) << out.str();
    return wxString::FromUTF8(path);
}

// The main window (made once) with the show opened through File > Open,
// the field view holding the keyboard's focus.
DrillFrame& OpenShow()
{
    static const wxString path = [] {
        benchsupport::UseResourceFolder();
        benchsupport::StartToolkit();
        wxInitAllImageHandlers();
        return WriteShow();
    }();
    benchsupport::AnsweringPrompts& prompts = benchsupport::InstalledPrompts();
    static DrillFrame* const frame = benchsupport::ShowMainWindow();
    prompts.file = path;
    prompts.answer = wxNO;
    wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
    frame->ProcessWindowEvent(open);
    frame->Raise();
    frame->GetPanelMain()->GetGLWindow()->SetFocus();
    benchsupport::DrawPending(Clock::now());
    return *frame;
}

void ClearSelection()
{
    if (PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true))
        selection->Clear();
    SeamSlot<ViewRefresh>::Get().SelectionChanged();
    benchsupport::DrawPending(Clock::now());
}

// One frame of the field view: painted at once, its GL work finished.
void FieldFrame(DrillFrame& frame)
{
    GL_Window* view = frame.GetPanelMain()->GetGLWindow();
    view->Refresh(false);
    view->Update();
    glFinish();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Notes when the A of Ctrl+A reaches the program, and when the field view
// begins to paint after it; with STRIDERA_BENCH_TRACE set, prints every
// paint after the key (milliseconds since the key, the window's name).
class KeyWatch : public wxEventFilter
{
public:
    KeyWatch() { wxEvtHandler::AddFilter(this); }
    ~KeyWatch() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN && !key && static_cast<wxKeyEvent&>(event).GetKeyCode() == 'A')
            key = Clock::now();
        else if (type == wxEVT_PAINT && key && !field && dynamic_cast<GL_Window*>(event.GetEventObject()))
            field = Clock::now();
        if (trace && key && (type == wxEVT_PAINT || type == wxEVT_MENU))
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                std::fprintf(stderr, "%8.2f %s %s\n",
                             std::chrono::duration<double, std::milli>(Clock::now() - *key).count(),
                             type == wxEVT_PAINT ? "paint" : "menu", (window->GetName() + "/" + window->GetClassInfo()->GetClassName() + "/" + (window->GetParent() ? window->GetParent()->GetName() : wxString("-")) + wxString::Format(" %dx%d", window->GetSize().x, window->GetSize().y)).utf8_str().data());
        return Event_Skip;
    }
    std::optional<Clock::time_point> key, field;
    const bool trace = std::getenv("STRIDERA_BENCH_TRACE") != nullptr;
};

void SelectAll(benchmark::State& state, int tool)
{
    DrillFrame& frame = OpenShow();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (list->GetNumberOfPerformers() != benchsupport::kRealShowShape.performers)
    {
        state.SkipWithError("the show was not opened");
        return;
    }
    if (tool != 0)
        ToolSingleton::GetInstance()->SetTool(tool);
    frame.GetPanelMain()->GetGLWindow()->SetFocus();
    benchsupport::DrawPending(Clock::now());
    wxUIActionSimulator keys;
    benchsupport::PairedFloor paired(state);
    paired.SetBudget(2.0, 0.0);
    std::vector<double> fieldTimes, frameTimes;
    for (auto _ : state)
    {
        ClearSelection();
        const auto frameStart = Clock::now();
        paired.Floor([&frame] { FieldFrame(frame); });
        frameTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        benchsupport::DrawPending(Clock::now());
        KeyWatch watch;
        keys.Char('A', wxMOD_CONTROL);
        const auto end = benchsupport::DrawPending(Clock::now());
        if (!watch.key || !watch.field || list->GetSelectionCount() != benchsupport::kRealShowShape.performers)
        {
            state.SkipWithError("Ctrl+A did not select every performer");
            return;
        }
        const double seconds = std::chrono::duration<double>(end - *watch.key).count();
        state.SetIterationTime(seconds);
        paired.Record(seconds);
        fieldTimes.push_back(std::chrono::duration<double, std::milli>(*watch.field - *watch.key).count());
    }
    state.counters["field_paint_ms"] = Median(fieldTimes);
    state.counters["frame_ms"] = Median(frameTimes);
}

void BM_SelectAll(benchmark::State& state)
{
    SelectAll(state, 0);
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_SelectAllBesideGroups(benchmark::State& state)
{
    SelectAll(state, ToolGroups::kId);
}
BENCHMARK(BM_SelectAllBesideGroups)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

void BM_SelectAllBesidePerformerEditor(benchmark::State& state)
{
    SelectAll(state, ToolPerformerEditor::kToolId);
}
BENCHMARK(BM_SelectAllBesidePerformerEditor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
} // namespace
