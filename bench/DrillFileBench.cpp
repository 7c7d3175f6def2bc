// Saving and loading the drill file of a large production (400 performers,
// 60 sets, 2,500 counts), each beside writing and reading the same bytes
// as a plain file. Compare DrillSave with BytesWrite and DrillLoad with
// BytesRead: the ratio is the cost of the archive itself.
#include "app/Misc.h"
#include "BenchToolkit.h"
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
constexpr int kPerformers = 400;
constexpr int kSets = 60;
constexpr int kCounts = 2500;

struct Fixture
{
    ProductionInfo show;
    wxString path;
    std::string bytes;

    Fixture()
    {
        // The ensemble's label font needs the toolkit's display.
        benchsupport::StartToolkit();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int s = 0; s < kSets; ++s)
            sets.AddNewSet(kCounts / kSets, -1, false, true);
        for (int p = 1; p <= kPerformers; ++p)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(p));
            for (int s = 1; s <= kSets; ++s)
                performer->SetPositionFromVector(VECTOR3(p * 0.5f, s * 0.25f, 0.0f), s, 0);
            for (int s = 1; s <= kSets; s += 10)
                performer->AddCountEvent(s, 4, new CEMarchingTechnique(MarchingStyle::crab));
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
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

BENCHMARK(DrillSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BytesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(DrillLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BytesRead)->Unit(benchmark::kMillisecond);
