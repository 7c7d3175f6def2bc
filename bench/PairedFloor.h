#pragma once
// A benchmark's floor timed beside every one of its iterations, outside the
// iteration's timing, so that the ratio of the two is taken over the same
// moments: on a shared machine one process can run its floor much slower or
// faster than the next, and a floor measured in a benchmark of its own then
// flatters or wrongs the ratio. The counter "floor_ratio" is the median of
// the iterations' own ratios (work over floor). It complements the floor's
// own benchmark rather than replacing it: a floor run right after the work
// finds colder caches and a busier heap than one run in a loop of its own,
// so where the work disturbs those the paired ratio reads lower.
//
// With a budget set (SetBudget), "budget_ratio" is the median of work over
// the budget made of each floor: at most 1 where the work kept within it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchsupport
{
class PairedFloor
{
public:
    explicit PairedFloor(benchmark::State& state) : _state(state) {}
    PairedFloor(const PairedFloor&) = delete;
    PairedFloor& operator=(const PairedFloor&) = delete;

    ~PairedFloor()
    {
        if (!_ratios.empty())
            _state.counters["floor_ratio"] = Median(_ratios);
        if (!_budgets.empty())
            _state.counters["budget_ratio"] = Median(_budgets);
    }

    // The work's budget: `times` its floor and `extraSeconds` more.
    void SetBudget(double times, double extraSeconds)
    {
        _budgetTimes = times;
        _budgetExtra = extraSeconds;
    }

    // Runs the floor with the iteration's timing paused; call it inside the
    // loop, before Work.
    template <class Run>
    void Floor(Run&& floor)
    {
        _state.PauseTiming();
        _floor = Seconds(floor);
        _state.ResumeTiming();
    }

    // Runs the iteration's work, timed as usual, and keeps its ratio to the
    // floor run just before.
    template <class Run>
    void Work(Run&& work)
    {
        Record(Seconds(work));
    }

    // Keeps the ratio to the floor run just before of work timed by the
    // caller (a benchmark with manual timing).
    void Record(double seconds)
    {
        if (_floor <= 0.0)
            return;
        _ratios.push_back(seconds / _floor);
        if (_budgetTimes > 0.0)
            _budgets.push_back(seconds / (_budgetTimes * _floor + _budgetExtra));
    }

private:
    static double Median(std::vector<double>& values)
    {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    template <class Run>
    static double Seconds(Run&& run)
    {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    benchmark::State& _state;
    double _floor = 0.0;
    std::vector<double> _ratios;
    double _budgetTimes = 0.0;
    double _budgetExtra = 0.0;
    std::vector<double> _budgets;
};
} // namespace benchsupport
