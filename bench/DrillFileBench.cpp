// Saving and loading the drill file of a large production (400 performers,
// 60 sets, 2,500 counts), each beside writing and reading the same bytes
// as a plain file. Compare DrillSave with BytesWrite and DrillLoad with
// BytesRead: the ratio is the cost of the archive itself.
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
BENCHMARK(BytesRead)->Unit(benchmark::kMillisecond)->UseRealTime();
