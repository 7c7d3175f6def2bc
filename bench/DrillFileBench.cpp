// Saving and loading the drill file of a large production (400 performers,
// 60 sets, 2,500 counts), each beside writing and reading the same bytes
// as a plain file. Compare DrillSave with BytesWrite and DrillLoad with
// BytesRead: the ratio is the cost of the archive itself.
#include "app/Misc.h"
#include "core/Archives.h"
#include "files/DrillFile.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <wx/filename.h>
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
        wxInitialize();
        wxLog::EnableLogging(false);
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int s = 0; s < kSets; ++s)
            sets.AddNewSet(kCounts / kSets, -1, false, true);
        for (int p = 1; p <= kPerformers; ++p)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(p));
            for (int s = 1; s <= kSets; ++s)
                performer->SetPositionFromVector(VECTOR3(p * 0.5f, s * 0.25f, 0.0f), s, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        show.AddSegment(ProductionSegment());
        path = wxFileName::CreateTempFileName("stridera-bench") + ".drl";
        bytes = Save();
    }

    std::string Save()
    {
        std::ostringstream out;
        {
            srd::archive::OutputArchive archive(out);
            const DrillFile file(show, path);
            archive << file;
        }
        return out.str();
    }
};

Fixture& Large()
{
    static Fixture fixture;
    return fixture;
}

void DrillSave(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(f.path, f.Save()));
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
        std::ifstream in(f.path.utf8_string(), std::ios::binary);
        srd::archive::InputArchive archive(in);
        DrillFile file(f.show, f.path);
        archive >> file;
    }
}

void BytesRead(benchmark::State& state)
{
    Fixture& f = Large();
    srd::misc::WriteFileAtomically(f.path, f.bytes);
    for (auto _ : state)
    {
        std::ifstream in(f.path.utf8_string(), std::ios::binary);
        std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(read);
    }
}
} // namespace

BENCHMARK(DrillSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BytesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(DrillLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BytesRead)->Unit(benchmark::kMillisecond);
