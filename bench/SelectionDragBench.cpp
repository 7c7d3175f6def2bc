// Dragging a selection of 100 performers in a production of 400 performers
// and 60 sets, with the other 300 waiting in the bull pen (six rows) or
// standing on the field. One iteration is one mouse motion of the drag.
#include "LargeProduction.h"
#include "core/SingletonRegistry.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr int kSelected = 100;
constexpr int kRow = 50;

void MakeProduction(bool bullPen)
{
    benchsupport::StartToolkit();
    SingletonRegistry::ResetAll();
    benchsupport::BuildLargeProduction([](const boost::shared_ptr<Performer>&, int) {});
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 1; i <= kSelected; ++i)
        list->SelectPerformerByName(std::to_string(i), false);
    if (!bullPen)
        return;
    for (int first = kSelected + 1; first <= benchsupport::kLargePerformers; first += kRow)
    {
        PerformerGroup row("row");
        for (int i = first; i < first + kRow && i <= benchsupport::kLargePerformers; ++i)
            row.Add(list->GetPerformerByName(std::to_string(i)));
        GetGui()->GetBullPen()->InsertGroup(&row);
    }
}

void Drag(benchmark::State& state, bool bullPen)
{
    MakeProduction(bullPen);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    float step = 0.01f;
    for (auto _ : state)
    {
        list->MoveSelection(VECTOR3(step, 0.0f, 0.0f));
        step = -step;
    }
    SingletonRegistry::ResetAll();
}

void BM_DragSelectionFieldOnly(benchmark::State& state)
{
    Drag(state, false);
}
BENCHMARK(BM_DragSelectionFieldOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DragSelectionBesideBullPen(benchmark::State& state)
{
    Drag(state, true);
}
BENCHMARK(BM_DragSelectionBesideBullPen)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
