// Adding sets to a large production and exporting its set list as JSON. The
// reference is a bare RapidJSON write of the same document, so the results
// read as ratios: BM_AddSets and BM_EmitSetListJson each divided by
// BM_BareJsonWrite.

#include "BenchToolkit.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/log.h>

#include <string>

namespace
{
constexpr int kPerformers = 500;
constexpr int kAddedSets = 100;

// A production of two sets of 16 counts with the performers on a grid.
void MakeProduction()
{
    // Performers load their markers and label fonts through the toolkit.
    benchsupport::StartToolkit();
    DrillSetListSingleton::DestroyInstance();
    PerformerListSingleton::DestroyInstance();
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.AddNewSet(16, -1, false, true);
    setList.AddNewSet(16, -1, false, true);
    for (int p = 1; p <= kPerformers; ++p)
    {
        boost::shared_ptr<Performer> performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(p));
        const VECTOR3 spot(float(p % 25), float(p / 25), 0.0f);
        performer->SetPositionFromVector(spot, 1, 0);
        performer->SetPositionFromVector(spot + VECTOR3(1.0f, 0.0f, 0.0f), 2, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
}

// The production with the sets added, as the add-set command does: a new
// set at the current set, which gives every performer a set of data.
void AddSets()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.SetCurrentSetAndCount(2, 0);
    for (int i = 0; i < kAddedSets; ++i)
        setList.AddNewSet(8, -1, true, false);
}

std::string Write(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

void BM_AddSets(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        MakeProduction();
        state.ResumeTiming();
        AddSets();
        benchmark::DoNotOptimize(GetDrillSetList().GetNumberOfSets());
    }
}
BENCHMARK(BM_AddSets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmitSetListJson(benchmark::State& state)
{
    MakeProduction();
    AddSets();
    DrillSetListSingleton& setList = GetDrillSetList();
    for (auto _ : state)
    {
        rapidjson::Document json;
        setList.EmitJsonRapid(json, json.GetAllocator(), 1, setList.GetNumberOfSets());
        benchmark::DoNotOptimize(Write(json));
    }
}
BENCHMARK(BM_EmitSetListJson)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same document, built with plain RapidJSON calls and written.
void BM_BareJsonWrite(benchmark::State& state)
{
    MakeProduction();
    AddSets();
    DrillSetListSingleton& setList = GetDrillSetList();
    rapidjson::Document reference;
    setList.EmitJsonRapid(reference, reference.GetAllocator(), 1, setList.GetNumberOfSets());
    for (auto _ : state)
    {
        rapidjson::Document json;
        json.CopyFrom(reference, json.GetAllocator());
        benchmark::DoNotOptimize(Write(json));
    }
}
BENCHMARK(BM_BareJsonWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
