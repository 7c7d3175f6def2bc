// Saving and loading the drill file, each beside its floor in the same
// program:
//
// * DrillLoad against BareParse: reading the file, splitting it into tokens
//   and parsing every number, with nothing built;
// * DrillSave against FormatWrite: formatting the same numbers (and copying
//   the other tokens) into the same layout and writing it as the save does.
//
// Fixtures: the large production (400 performers, 60 sets, 2,478 counts),
// one shaped like the biggest real show (190 performers, 38 sets, 1,154
// counts), and the large one at 100, 200, 400 and 800 performers, which
// shows how the cost grows with the production. BytesRead and BytesWrite
// give the raw file cost of the large one.
//
// The floors read and format into buffers of their own, kept from one run
// to the next (see DrillFloor.h).
//
// DrillLoad and DrillSave also run their floor beside every iteration,
// untimed, and give the median ratio of the pairs as "floor_ratio" (see
// PairedFloor.h).
//
// DrillLoad reads into a fresh production and swaps it in, freeing the open
// one: the drill is opened twice untimed first, so every timed open replaces
// one of its own size, even in a run of a single iteration. The *WithSnapshot
// cases do what opening cost before the swap: the open production written to
// memory whole before every read, and read back from there after a failed
// one. DrillLoad / DrillLoadWithSnapshot and DrillLoadDamaged /
// DrillLoadDamagedWithSnapshot give the ratios of the two ways.
#include "app/Misc.h"
#include "DrillFloor.h"
#include "PairedFloor.h"
#include "core/Archives.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace
{
using benchsupport::ProductionShape;

// The open production every benchmark reads into and saves.
ProductionInfo& Show()
{
    static ProductionInfo show;
    return show;
}

using benchsupport::Drill;
using benchsupport::DrillOf;
using benchsupport::ReadAll;

// ------------------------------------------------------------- benchmarks

void DrillLoad(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    // Opened twice first, so that every timed open replaces (and frees) an
    // open production of its own size, as opening a drill over another
    // does, even in a run of one iteration; and the heap has grown, once per
    // process, to what opening one over another needs.
    for (int warm = 0; warm < 2; ++warm)
        DrillFile::Read(ReadAll(drill.path), Show(), drill.path);
    {
        benchsupport::LoadFloor floor(drill.path);
        benchsupport::PairedFloor paired(state);
        for (auto _ : state)
        {
            paired.Floor([&floor] { floor.Run(); });
            // As the program reads a drill: the whole file first, then the archive.
            paired.Work([&drill] { benchmark::DoNotOptimize(DrillFile::Read(ReadAll(drill.path), Show(), drill.path)); });
        }
    }
    state.counters["bytes"] = static_cast<double>(drill.bytes.size());
}

void BareParse(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    benchsupport::LoadFloor floor(drill.path);
    for (auto _ : state)
        floor.Run();
}

void DrillSave(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    DrillFile::Read(drill.bytes, Show(), drill.path);
    // As the program saves a drill: the archive written straight to the file.
    const auto write = [&drill](std::ostream& out) {
        DrillFile::Write(out, Show(), drill.path, GetGui()->GetCanvas(), GetGui()->GetBullPen());
        return true;
    };
    benchsupport::SaveFloor floor(drill.bytes, drill.path);
    {
        benchsupport::PairedFloor paired(state);
        for (auto _ : state)
        {
            paired.Floor([&floor] { benchmark::DoNotOptimize(floor.Run()); });
            paired.Work([&] { benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(drill.path, write)); });
        }
    }
    state.counters["bytes"] = static_cast<double>(drill.bytes.size());
}

void FormatWrite(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    benchsupport::SaveFloor floor(drill.bytes, drill.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.Run());
    // The drill's size less the second space of each empty string.
    state.counters["bytes"] = static_cast<double>(floor.Size());
}

void BytesWrite(benchmark::State& state)
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    for (auto _ : state)
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(drill.path, drill.bytes));
}

void BytesRead(benchmark::State& state)
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAll(drill.path));
}

// The copy taken before every open: the drill and the show information.
struct Snapshot
{
    std::string drill;
    std::string show;
};

Snapshot TakeSnapshot()
{
    Snapshot snapshot;
    std::ostringstream drill;
    DrillFile::Write(drill, Show(), wxString(), GetGui()->GetCanvas(), GetGui()->GetBullPen());
    snapshot.drill = drill.str();
    std::ostringstream show;
    {
        srd::archive::OutputArchive archive(show);
        archive << static_cast<const ProductionInfo&>(Show());
    }
    snapshot.show = show.str();
    return snapshot;
}

void RestoreSnapshot(const Snapshot& snapshot)
{
    DrillFile::Read(snapshot.drill, Show(), wxString());
    std::istringstream show(snapshot.show);
    srd::archive::InputArchive archive(show);
    archive >> Show();
}

void DrillLoadWithSnapshot(benchmark::State& state)
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(TakeSnapshot());
        benchmark::DoNotOptimize(DrillFile::Read(ReadAll(drill.path), Show(), drill.path));
    }
}

// Reads a drill cut short; false, as the file cannot be read.
bool ReadDamaged(const wxString& path)
{
    try
    {
        DrillFile::Read(ReadAll(path), Show(), path);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return true;
}

// The large drill cut short, with the large production open.
const wxString& DamagedLarge()
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    DrillFile::Read(drill.bytes, Show(), drill.path);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes.substr(0, drill.bytes.size() * 9 / 10));
    return drill.path;
}

void DrillLoadDamaged(benchmark::State& state)
{
    const wxString& path = DamagedLarge();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDamaged(path));
}

void DrillLoadDamagedWithSnapshot(benchmark::State& state)
{
    const wxString& path = DamagedLarge();
    for (auto _ : state)
    {
        const Snapshot snapshot = TakeSnapshot();
        benchmark::DoNotOptimize(ReadDamaged(path));
        RestoreSnapshot(snapshot);
    }
}

constexpr ProductionShape kLarge = benchsupport::kLargeShape;
constexpr ProductionShape kShow = benchsupport::kBiggestShowShape;
constexpr ProductionShape Scaled(int performers)
{
    return {performers, kLarge.sets, kLarge.counts};
}
} // namespace

#define STRIDERA_DRILL_BENCH(func, name, shape) \
    BENCHMARK_CAPTURE(func, name, shape)->Unit(benchmark::kMillisecond)->UseRealTime()

STRIDERA_DRILL_BENCH(DrillLoad, large, kLarge);
STRIDERA_DRILL_BENCH(BareParse, large, kLarge);
STRIDERA_DRILL_BENCH(DrillSave, large, kLarge);
STRIDERA_DRILL_BENCH(FormatWrite, large, kLarge);
STRIDERA_DRILL_BENCH(DrillLoad, show190, kShow);
STRIDERA_DRILL_BENCH(BareParse, show190, kShow);
STRIDERA_DRILL_BENCH(DrillSave, show190, kShow);
STRIDERA_DRILL_BENCH(FormatWrite, show190, kShow);
STRIDERA_DRILL_BENCH(DrillLoad, performers100, Scaled(100));
STRIDERA_DRILL_BENCH(BareParse, performers100, Scaled(100));
STRIDERA_DRILL_BENCH(DrillLoad, performers200, Scaled(200));
STRIDERA_DRILL_BENCH(BareParse, performers200, Scaled(200));
STRIDERA_DRILL_BENCH(DrillLoad, performers400, Scaled(400));
STRIDERA_DRILL_BENCH(BareParse, performers400, Scaled(400));
STRIDERA_DRILL_BENCH(DrillLoad, performers800, Scaled(800));
STRIDERA_DRILL_BENCH(BareParse, performers800, Scaled(800));
BENCHMARK(BytesWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BytesRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadWithSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadDamaged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadDamagedWithSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
