// Saving and loading the drill file of a large production (400 performers,
// 60 sets, 2,500 counts), each beside writing and reading the same bytes
// as a plain file. Compare DrillSave with BytesWrite and DrillLoad with
// BytesRead: the ratio is the cost of the archive itself.
//
// DrillLoad reads into a fresh production and swaps it in. The *WithSnapshot
// cases do what opening cost before the swap: the open production written to
// memory whole before every read, and read back from there after a failed
// one. DrillLoad / DrillLoadWithSnapshot and DrillLoadDamaged /
// DrillLoadDamagedWithSnapshot give the ratios of the two ways.
#include "app/Misc.h"
#include "LargeProduction.h"
#include "core/Archives.h"
#include "files/DrillFile.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <wx/filename.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <fstream>
#include <sstream>

namespace
{
struct Fixture
{
    ProductionInfo show;
    wxString path;
    std::string bytes;

    Fixture()
    {
        benchsupport::BuildLargeProduction([](const boost::shared_ptr<Performer>& performer, int number) {
            for (int s = 1 + number % 10; s <= benchsupport::kLargeSets; s += 10)
                performer->AddCountEvent(s, 4, new CEMarchingTechnique(MarchingStyle::crab));
        });
        PerformerListSingleton::GetInstance()->AddNamesToGroup({"1", "2", "3", "4"}, "Front");
        show.AddSegment(ProductionSegment());
        path = wxFileName::CreateTempFileName("stridera-bench") + ".drl";
        bytes = Save();
    }

    std::string Save()
    {
        std::ostringstream out;
        DrillFile::Write(out, show, path);
        return out.str();
    }
};

std::string ReadAll(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

Fixture& Large()
{
    static Fixture fixture;
    return fixture;
}

void DrillSave(benchmark::State& state)
{
    Fixture& f = Large();
    // As the program saves a drill: the archive written straight to the file.
    const auto write = [&f](std::ostream& out) {
        DrillFile::Write(out, f.show, f.path);
        return true;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(f.path, write));
    state.counters["bytes"] = static_cast<double>(f.bytes.size());
}

void BytesWrite(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(f.path, f.bytes));
}

void DrillLoad(benchmark::State& state)
{
    Fixture& f = Large();
    srd::misc::WriteFileAtomically(f.path, f.bytes);
    for (auto _ : state)
    {
        // As the program reads a drill: the whole file first, then the archive.
        benchmark::DoNotOptimize(DrillFile::Read(ReadAll(f.path), f.show, f.path));
    }
}

// The copy taken before every open: the drill and the show information.
struct Snapshot
{
    std::string drill;
    std::string show;
};

Snapshot TakeSnapshot(Fixture& f)
{
    Snapshot snapshot;
    std::ostringstream drill;
    DrillFile::Write(drill, f.show, wxString());
    snapshot.drill = drill.str();
    std::ostringstream show;
    {
        srd::archive::OutputArchive archive(show);
        archive << static_cast<const ProductionInfo&>(f.show);
    }
    snapshot.show = show.str();
    return snapshot;
}

void RestoreSnapshot(const Snapshot& snapshot, Fixture& f)
{
    DrillFile::Read(snapshot.drill, f.show, wxString());
    std::istringstream show(snapshot.show);
    srd::archive::InputArchive archive(show);
    archive >> f.show;
}

void DrillLoadWithSnapshot(benchmark::State& state)
{
    Fixture& f = Large();
    srd::misc::WriteFileAtomically(f.path, f.bytes);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(TakeSnapshot(f));
        benchmark::DoNotOptimize(DrillFile::Read(ReadAll(f.path), f.show, f.path));
    }
}

// Reads a drill cut short; false, as the file cannot be read.
bool ReadDamaged(Fixture& f)
{
    try
    {
        DrillFile::Read(ReadAll(f.path), f.show, f.path);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return true;
}

void DrillLoadDamaged(benchmark::State& state)
{
    Fixture& f = Large();
    srd::misc::WriteFileAtomically(f.path, f.bytes.substr(0, f.bytes.size() * 9 / 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDamaged(f));
}

void DrillLoadDamagedWithSnapshot(benchmark::State& state)
{
    Fixture& f = Large();
    srd::misc::WriteFileAtomically(f.path, f.bytes.substr(0, f.bytes.size() * 9 / 10));
    for (auto _ : state)
    {
        const Snapshot snapshot = TakeSnapshot(f);
        benchmark::DoNotOptimize(ReadDamaged(f));
        RestoreSnapshot(snapshot, f);
    }
}

void BytesRead(benchmark::State& state)
{
    Fixture& f = Large();
    srd::misc::WriteFileAtomically(f.path, f.bytes);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadAll(f.path));
    }
}
} // namespace

BENCHMARK(DrillSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BytesWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadWithSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadDamaged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadDamagedWithSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BytesRead)->Unit(benchmark::kMillisecond)->UseRealTime();
