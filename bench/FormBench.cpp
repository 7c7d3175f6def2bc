// Forms at the size of a large production: placing 200 dots and putting 200
// performers on them, and one update of a dragged curve node. Each result
// carries "frames": its time as a share of one 60 Hz frame.
#include "forms/FormBezier.h"
#include "forms/FormBlock.h"
#include "forms/FormHandover.h"
#include "forms/FormServices.h"
#include "forms/PerformerLink.h"
#include "performers/PerformerGroup.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <wx/log.h>

#include <map>
#include <unordered_map>
#include <vector>
#include "core/SeamSlot.h"

namespace
{
constexpr int kPerformers = 200;

// An ensemble of 200 named performers that remembers their form records.
class BenchEnsemble : public PerformerLink
{
public:
    std::vector<wxString> names;
    std::unordered_map<std::string, wxString> records;

    BenchEnsemble()
    {
        for (int i = 1; i <= kPerformers; ++i)
            names.push_back(wxString::Format("%d", i));
        for (const wxString& name : names)
            records[name.ToStdString()];
    }
    bool Exists(const wxString& name) const override { return records.count(name.ToStdString()) > 0; }
    bool SetForm(const wxString& name, const wxString& formName) override
    {
        records[name.ToStdString()] = formName;
        return true;
    }
    void RemoveFormWithName(const wxString& name, const wxString& formName) override
    {
        wxString& record = records[name.ToStdString()];
        if (record == formName)
            record.clear();
    }
    bool HasForm(const wxString& name, const wxString& formName) const override
    {
        const auto it = records.find(name.ToStdString());
        return it != records.end() && it->second == formName;
    }
    void MoveToDot(const wxString&, const VECTOR3& position, int, int) override { benchmark::DoNotOptimize(position); }
    int GroupCount(const PerformerGroup&) const override { return kPerformers; }
    wxString GroupMember(const PerformerGroup&, int i) const override { return names[i]; }
};

// Labels do not follow the forms and no tool is open: the benchmark runs
// without the application around it.
class BenchServices : public FormServices
{
public:
    bool AdjustLabelsOnForms() const override { return false; }
    void UpdateToolDisplay(int) override {}
};

struct Setup
{
    Setup()
    {
        wxLog::EnableLogging(false);
        SeamSlot<PerformerLink>::Set(std::make_unique<BenchEnsemble>());
        SeamSlot<FormServices>::Set(std::make_unique<BenchServices>());
    }
    PerformerGroup group{"ensemble"};
};

void ReportFrames(benchmark::State& state)
{
    state.counters["frames"] =
        benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

boost::shared_ptr<FormBlock> MakeBlock()
{
    // Twenty columns of ten dots.
    auto block = boost::make_shared<FormBlock>(3.0f);
    block->SetName("Form 0 Set 1 Subset 0");
    const float w = 19 * 0.5625f, h = 9 * 0.5625f;
    for (const VECTOR2& c : {VECTOR2(0, 0), VECTOR2(0, h), VECTOR2(w, h), VECTOR2(w, 0), VECTOR2(0, 0)})
        block->AddOutlineNode(VECTOR3(c));
    block->GetBezier()->SetAllSegmentTypes(2);
    block->RecalculateOutline();
    return block;
}

boost::shared_ptr<FormBezier> MakeCurve()
{
    auto curve = boost::make_shared<FormBezier>(3.0f);
    curve->SetName("Form 1 Set 1 Subset 0");
    for (const VECTOR3& p : {VECTOR3(-40, 0, 0), VECTOR3(0, 20, 0), VECTOR3(40, 0, 0)})
        curve->AddNode(p);
    curve->GetBezier()->SetAllSegmentTypes(3);
    curve->SetNumDots(kPerformers);
    return curve;
}

template <class Kind>
void PlaceAndAssign(benchmark::State& state, boost::shared_ptr<Kind> form)
{
    Setup setup;
    for (auto _ : state)
    {
        form->RemoveAllPerformers(true);
        form->FindDots();
        form->SetDropSpan(0, 0);
        form->InsertGroup(&setup.group);
        benchmark::DoNotOptimize(form->GetDotCount());
    }
    ReportFrames(state);
}

void BM_BlockFindDotsAndAssign(benchmark::State& state)
{
    Setup setup;
    auto block = MakeBlock();
    if (block->GetDotCount() != kPerformers)
        state.SkipWithError("the block does not hold 200 dots");
    PlaceAndAssign(state, block);
}
BENCHMARK(BM_BlockFindDotsAndAssign)->Unit(benchmark::kMicrosecond);

void BM_CurveFindDotsAndAssign(benchmark::State& state)
{
    Setup setup;
    PlaceAndAssign(state, MakeCurve());
}
BENCHMARK(BM_CurveFindDotsAndAssign)->Unit(benchmark::kMicrosecond);

void BM_CurveNodeDrag(benchmark::State& state)
{
    Setup setup;
    auto curve = MakeCurve();
    curve->SetDropSpan(0, 0);
    curve->InsertGroup(&setup.group);
    // The middle node, moved back and forth: one drag update per iteration.
    const unsigned int names[] = {201, 0, 0, 1};
    bool up = false;
    for (auto _ : state)
    {
        curve->DragHandle(0.0, up ? 20.0 : 21.0, 4, names);
        up = !up;
    }
    ReportFrames(state);
}
BENCHMARK(BM_CurveNodeDrag)->Unit(benchmark::kMicrosecond);

// An undo snapshot of a subset coming back: the forms of a 200-performer
// subset are duplicated (the work of the copy itself), and the performers'
// records handed from the live forms to the copies.
std::vector<FormPtr> FilledForms(Setup& setup)
{
    std::vector<FormPtr> forms{MakeBlock(), MakeCurve()};
    for (const FormPtr& form : forms)
    {
        form->SetDropSpan(0, 0);
        form->InsertGroup(&setup.group);
    }
    return forms;
}

void BM_SnapshotDuplicate(benchmark::State& state)
{
    Setup setup;
    const std::vector<FormPtr> live = FilledForms(setup);
    for (auto _ : state)
        for (const FormPtr& form : live)
        {
            FormPtr copy = form->Duplicate();
            copy->SetNotifyPerformerOnDelete(false);
            benchmark::DoNotOptimize(copy);
        }
    ReportFrames(state);
}
BENCHMARK(BM_SnapshotDuplicate)->Unit(benchmark::kMicrosecond);

void BM_SnapshotHandOver(benchmark::State& state)
{
    Setup setup;
    const std::vector<FormPtr> live = FilledForms(setup);
    std::vector<FormPtr> copies;
    for (const FormPtr& form : live)
        copies.push_back(form->Duplicate());
    for (auto _ : state)
        FormHandover::HandOver(live, copies);
    ReportFrames(state);
}
BENCHMARK(BM_SnapshotHandOver)->Unit(benchmark::kMicrosecond);
} // namespace
