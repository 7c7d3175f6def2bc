// Export and import of the JSON drill package, each beside its floor in the
// same program: PackageExport against DomWrite (serialising the same
// production document and writing it as a file), PackageImport against
// BareParse (RapidJSON's own parse of the same document in memory).
// PackageRead is the reader alone (unzip and parse on the worker, /0 on the
// calling thread); ZipInflate and HandlerParse its two halves. ImportDom is
// the import alone, from a document parsed once; ImportRead the same from
// the package reader's document. PackageExport and PackageImport also run
// their floor beside every iteration, untimed, and give the median ratio of
// the pairs as "floor_ratio" (see PairedFloor.h).
//
// The import replaces an empty production, so freeing the open production
// (the swap's work, measured with the drill file) stays out of its time.
// Sizes: the large fixture (400 performers, 60 sets, 2,478 counts), 800
// performers of the same shape, and the biggest real show (190 performers,
// 38 sets, 1,154 counts).
// Run under a display: xvfb-run build/bench/bench_ExchangeBench
#include "app/Misc.h"
#include "PackageFloor.h"
#include "PairedFloor.h"
#include "files/DrlxPackageImport.h"
#include "files/DrlxPackageReader.h"
#include "files/DrlxPackageWriter.h"
#include "files/JsonDocumentText.h"
#include "files/ProductionSwap.h"
#include "files/ThreadJsonParseRapid.h"
#include "files/WeightedProgress.h"
#include "motion/CEAnimation.h"
#include "performers/Performer.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <string>
#include <vector>
#include <tuple>

namespace
{
using benchsupport::ProductionShape;

// The open production every benchmark imports into.
ProductionInfo& Show()
{
    static ProductionInfo show;
    return show;
}

using benchsupport::Build;
using benchsupport::Folder;
using benchsupport::Package;
using benchsupport::PackageOf;
using benchsupport::ParseFloor;
using benchsupport::ReadProduction;
using benchsupport::Sink;

// Writing the package's document, parsed once, to a file as text.
class WriteFloor
{
public:
    explicit WriteFloor(const Package& package)
    {
        _document.Parse(package.production.c_str(), package.production.size());
        Write();
    }

    void Write()
    {
        // Into memory already in use, kept from one write to the next, so
        // that the floor pays no page faults whatever the heap did before.
        _buffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> writer(_buffer);
        _document.Accept(writer);
        _bytes.assign(_buffer.GetString(), _buffer.GetSize());
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(Folder() + "/dom.json", _bytes));
    }

private:
    rapidjson::Document _document;
    rapidjson::StringBuffer _buffer;
    std::string _bytes;
};

// Puts an empty production in place of the open one.
void OpenEmpty()
{
    WeightedProgress progress(Sink(), DrlxPackageReader::GetWeights());
    rapidjson::Document empty;
    empty.SetObject();
    DrlxPackageImport(Show(), progress).Import(empty, wxString());
}

void PackageExport(benchmark::State& state, ProductionShape shape)
{
    const Package& package = PackageOf(shape);
    ProductionSwap swap(Show());
    Build(shape, swap.GetShowInfo());
    WriteFloor floor(package);
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        paired.Floor([&floor] { floor.Write(); });
        paired.Work([&] {
            DrlxPackageWriter writer(swap.GetShowInfo(), Sink());
            benchmark::DoNotOptimize(writer.Write(Folder() + "/export.drlx", 1, shape.sets));
        });
    }
    state.counters["bytes"] = static_cast<double>(package.production.size());
}

void DomWrite(benchmark::State& state, ProductionShape shape)
{
    WriteFloor floor(PackageOf(shape));
    for (auto _ : state)
        floor.Write();
}

void PackageImport(benchmark::State& state, ProductionShape shape)
{
    const Package& package = PackageOf(shape);
    ParseFloor floor(package);
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        state.PauseTiming();
        OpenEmpty();
        state.ResumeTiming();
        paired.Floor([&floor] { floor.Parse(); });
        paired.Work([&package] {
            WeightedProgress progress(Sink(), DrlxPackageReader::GetWeights());
            DrlxPackageReader reader(progress);
            reader.Read(package.path);
            DrlxPackageImport import(Show(), progress);
            benchmark::DoNotOptimize(import.Import(reader.GetDocument(), package.path));
        });
    }
}

void PackageRead(benchmark::State& state, ProductionShape shape, bool worker)
{
    const Package& package = PackageOf(shape);
    for (auto _ : state)
    {
        WeightedProgress progress(Sink(), DrlxPackageReader::GetWeights());
        DrlxPackageReader reader(progress);
        reader.SetUseWorker(worker);
        benchmark::DoNotOptimize(reader.Read(package.path));
    }
}

void ZipInflate(benchmark::State& state, ProductionShape shape)
{
    const Package& package = PackageOf(shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadProduction(package.path));
}

void HandlerParse(benchmark::State& state, ProductionShape shape)
{
    const Package& package = PackageOf(shape);
    // The text goes into room kept from one iteration to the next, as the
    // package reader lends it the kept parse memory.
    static std::vector<char> room;
    room.assign(package.production.size() + 4096, '\0');
    for (auto _ : state)
    {
        wxMemoryInputStream in(package.production.data(), package.production.size());
        JsonDocumentText text(room.data(), room.size());
        rapidjson::Document document;
        benchmark::DoNotOptimize(ThreadJsonParseRapid::ParseDocument(&in, &text, &document, nullptr));
    }
}

// Imports the document again at every iteration, each time in place of an
// empty production.
void ImportEach(benchmark::State& state, const rapidjson::Value& document, const wxString& path)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        OpenEmpty();
        state.ResumeTiming();
        WeightedProgress progress(Sink(), DrlxPackageReader::GetWeights());
        DrlxPackageImport import(Show(), progress);
        benchmark::DoNotOptimize(import.Import(document, path));
    }
}

void ImportDom(benchmark::State& state, ProductionShape shape)
{
    const Package& package = PackageOf(shape);
    rapidjson::Document document;
    document.Parse(package.production.c_str(), package.production.size());
    ImportEach(state, document, package.path);
}

// The import alone from the package reader's own document: its text parsed
// in place, names and strings read from the text, the repeated moves left out.
void ImportRead(benchmark::State& state, ProductionShape shape)
{
    const Package& package = PackageOf(shape);
    WeightedProgress reading(Sink(), DrlxPackageReader::GetWeights());
    DrlxPackageReader reader(reading);
    reader.Read(package.path);
    ImportEach(state, reader.GetDocument(), package.path);
}

void BareParse(benchmark::State& state, ProductionShape shape)
{
    ParseFloor floor(PackageOf(shape));
    for (auto _ : state)
        floor.Parse();
}

constexpr ProductionShape kLarge = benchsupport::kLargeShape;
constexpr ProductionShape kLarge800{800, kLarge.sets, kLarge.counts};
constexpr ProductionShape kShow = benchsupport::kBiggestShowShape;
} // namespace

#define STRIDERA_EXCHANGE_BENCH(func, name, ...) \
    BENCHMARK_CAPTURE(func, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)->UseRealTime()

STRIDERA_EXCHANGE_BENCH(PackageExport, large, kLarge);
STRIDERA_EXCHANGE_BENCH(DomWrite, large, kLarge);
STRIDERA_EXCHANGE_BENCH(PackageImport, large, kLarge);
STRIDERA_EXCHANGE_BENCH(BareParse, large, kLarge);
STRIDERA_EXCHANGE_BENCH(ImportDom, large, kLarge);
STRIDERA_EXCHANGE_BENCH(ImportRead, large, kLarge);
STRIDERA_EXCHANGE_BENCH(PackageRead, large_worker, kLarge, true);
STRIDERA_EXCHANGE_BENCH(PackageRead, large_here, kLarge, false);
STRIDERA_EXCHANGE_BENCH(ZipInflate, large, kLarge);
STRIDERA_EXCHANGE_BENCH(HandlerParse, large, kLarge);
STRIDERA_EXCHANGE_BENCH(PackageExport, performers800, kLarge800);
STRIDERA_EXCHANGE_BENCH(DomWrite, performers800, kLarge800);
STRIDERA_EXCHANGE_BENCH(PackageImport, performers800, kLarge800);
STRIDERA_EXCHANGE_BENCH(BareParse, performers800, kLarge800);
STRIDERA_EXCHANGE_BENCH(ImportDom, performers800, kLarge800);
STRIDERA_EXCHANGE_BENCH(PackageRead, performers800_worker, kLarge800, true);
STRIDERA_EXCHANGE_BENCH(HandlerParse, performers800, kLarge800);
STRIDERA_EXCHANGE_BENCH(PackageExport, show190, kShow);
STRIDERA_EXCHANGE_BENCH(DomWrite, show190, kShow);
STRIDERA_EXCHANGE_BENCH(PackageImport, show190, kShow);
STRIDERA_EXCHANGE_BENCH(BareParse, show190, kShow);
