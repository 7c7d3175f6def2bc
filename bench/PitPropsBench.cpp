// Fifty marimba props, as a drill with a marimba line loads them: each a
// model prop of the pit model, made and let go.
//
// The floor, timed beside every iteration (PairedFloor): the pit model's
// core model read once by the model loader and fifty drawable models made on
// it, the least any loading of fifty marimbas does. "floor_ratio" near 1 says
// the props read the model once between them; each prop reading its own copy
// makes it about fifty. Run under a display (xvfb-run) from anywhere: the
// program finds the generated models beside itself.
#include "BenchResources.h"
#include "BenchToolkit.h"
#include "PairedFloor.h"

#include "equipment/Prop.h"
#include "models/CalCoreModelLoader.h"
#include "models/CallyMale.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kProps = 50;

void BM_FiftyMarimbas(benchmark::State& state)
{
    benchsupport::StartToolkit();
    benchsupport::UseResourceFolder();
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        paired.Floor([] {
            CoreModelPtr core = CalCoreModelLoader().LoadCalCoreModel("data/Pit/Marimba.cfg");
            std::vector<std::unique_ptr<CallyMale>> models;
            for (int i = 0; i < kProps; ++i)
                models.push_back(std::make_unique<CallyMale>(core.get(), wxString()));
            benchmark::DoNotOptimize(models.data());
            models.clear();
        });
        paired.Work([] {
            std::vector<std::unique_ptr<Prop>> props;
            for (int i = 0; i < kProps; ++i)
            {
                props.push_back(std::make_unique<Prop>());
                props.back()->SetType(kPropModel, true);
            }
            benchmark::DoNotOptimize(props.data());
            props.clear();
        });
    }
}
BENCHMARK(BM_FiftyMarimbas)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
