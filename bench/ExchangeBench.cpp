// Export and import of the JSON drill package of a large production (400
// performers, 60 sets, 2,500 counts). Compare PackageExport with DomWrite
// (serialising the same document and writing it as a file) and PackageImport
// with BareParse (RapidJSON's own parse of the same production document in
// memory); PackageRead is the reader alone (unzip and parse on the worker).
// Run under a display: xvfb-run build/bench/bench_ExchangeBench
#include "app/Misc.h"
#include "LargeProduction.h"
#include "files/ThreadJsonParseRapid.h"
#include "files/DrlxPackageImport.h"
#include "files/DrlxPackageReader.h"
#include "files/DrlxPackageWriter.h"
#include "files/WeightedProgress.h"
#include "motion/CEAnimation.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/filename.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace
{
class SilentProgress : public ProgressSink
{
public:
    bool Update(int, const wxString&) override { return true; }
};

struct Fixture
{
    ProductionInfo show;
    SilentProgress sink;
    wxString folder;
    wxString package;
    std::string production;

    Fixture()
    {
        benchsupport::BuildLargeProduction([](const boost::shared_ptr<Performer>& performer, int number) {
            performer->AddCountEvent(1 + number % benchsupport::kLargeSets, 2, new CEAnimation(0.0f, "Horn Up"));
        });
        ProductionSegment segment;
        segment.SetTitle("Large");
        show.AddSegment(segment);
        folder = wxFileName::CreateTempFileName("stridera-bench");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        package = folder + "/large.drlx";
        DrlxPackageWriter writer(show, sink);
        writer.Write(package, 1, benchsupport::kLargeSets);
        production = ReadProduction();
    }

    std::string ReadProduction() const
    {
        wxFFileInputStream file(package, "rb");
        wxZipInputStream zip(file);
        std::string bytes;
        for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        {
            if (entry->GetName(wxPATH_UNIX) != "productions/Large.json")
                continue;
            char buffer[65536];
            while (size_t n = zip.Read(buffer, sizeof buffer).LastRead())
                bytes.append(buffer, n);
        }
        return bytes;
    }
};

Fixture& Large()
{
    static Fixture fixture;
    return fixture;
}

void PackageExport(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
    {
        DrlxPackageWriter writer(f.show, f.sink);
        benchmark::DoNotOptimize(writer.Write(f.folder + "/export.drlx", 1, benchsupport::kLargeSets));
    }
    state.counters["bytes"] = static_cast<double>(f.production.size());
}

void DomWrite(benchmark::State& state)
{
    Fixture& f = Large();
    rapidjson::Document document;
    document.Parse(f.production.c_str(), f.production.size());
    for (auto _ : state)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(
            srd::misc::WriteFileAtomically(f.folder + "/dom.json", std::string(buffer.GetString(), buffer.GetSize())));
    }
}

void PackageImport(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
    {
        WeightedProgress progress(f.sink, DrlxPackageReader::GetWeights());
        DrlxPackageReader reader(progress);
        rapidjson::Document document;
        reader.Read(f.package, document);
        ProductionInfo show;
        DrlxPackageImport import(show, progress);
        benchmark::DoNotOptimize(import.Import(document, f.package));
    }
}

void PackageRead(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
    {
        WeightedProgress progress(f.sink, DrlxPackageReader::GetWeights());
        DrlxPackageReader reader(progress);
        reader.SetUseWorker(state.range(0) != 0);
        rapidjson::Document document;
        benchmark::DoNotOptimize(reader.Read(f.package, document));
    }
}

void ZipInflate(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.ReadProduction());
}

void HandlerParse(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
    {
        wxMemoryInputStream in(f.production.data(), f.production.size());
        rapidjson::Document document;
        benchmark::DoNotOptimize(ThreadJsonParseRapid::ParseDocument(&in, &document, nullptr));
    }
}

void BareParse(benchmark::State& state)
{
    Fixture& f = Large();
    for (auto _ : state)
    {
        rapidjson::Document document;
        document.Parse(f.production.c_str(), f.production.size());
        benchmark::DoNotOptimize(document.IsObject());
    }
}
} // namespace

BENCHMARK(PackageExport)->Unit(benchmark::kMillisecond);
BENCHMARK(DomWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PackageImport)->Unit(benchmark::kMillisecond);
BENCHMARK(PackageRead)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(ZipInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(HandlerParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
