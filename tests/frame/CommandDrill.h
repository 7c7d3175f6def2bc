#pragma once
// A small drill for the command tests, run without a window: four sets of
// eight counts, the first split into subsets at count 4, three performers
// (1, 2, 3) with their own dots in every set, set times on a time model of
// the test's own, and the commands' context with a refresh that records what
// the windows are told.

#include "frame/commands/CommandContext.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "sets/DrillSet.h"
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <sstream>
#include <string>

// The performer of that number.
inline boost::shared_ptr<Performer> FindPerformer(int number)
{
    return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(number));
}

class CommandDrill : public ::testing::Test
{
protected:
    static constexpr int kSets = 4;

    void SetUp() override
    {
        Sets().SetTimelineModel(&timeline);
        PerformerListSingleton::GetInstance()->SetTimelineModel(&timeline);
        for (int set = 1; set <= kSets; ++set)
            Sets().AddNewSet(8, -1, false, true);
        Sets().InsertSubsetAtCount(1, 4);
        for (int number = 1; number <= 3; ++number)
            PerformerListSingleton::GetInstance()->AppendPerformer(MakePerformer(number));
        Sets().SetCurrentSetAndCount(1, 0);
    }

    void TearDown() override
    {
        PerformerListSingleton::GetInstance()->SetTimelineModel(nullptr);
        Sets().SetTimelineModel(nullptr);
    }

    static DrillSetListSingleton& Sets() { return GetDrillSetList(); }

    static boost::shared_ptr<Performer> MakePerformer(int number)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(number));
        for (int set = 1; set <= kSets; ++set)
            performer->SetPositionFromVector(VECTOR3(2.0f * number, 4.0f * (set - 1), 0.0f), set, 0);
        performer->InsertSubset(1, 1, 4);
        performer->SetPositionFromVector(VECTOR3(2.0f * number, 2.0f, 0.0f), 1, 1);
        return performer;
    }

    static void Select(std::initializer_list<int> numbers)
    {
        for (int number : numbers)
            PerformerListSingleton::GetInstance()->SelectPerformerByName(std::to_string(number), false);
    }

    commands::CommandContext Context()
    {
        return commands::CommandContext::Current();
    }

    // The sets with their subsets' counts and halts, every performer's dot
    // at each subset, and the set times, as one text.
    std::string Structure() const
    {
        std::ostringstream text;
        DrillSetListSingleton& sets = Sets();
        for (int set = 1; set <= sets.GetNumberOfSets(); ++set)
        {
            text << "set " << set << ":";
            for (int subset = 0; subset < sets.GetDrillSetAt(set)->GetNumberOfSubsets(); ++subset)
            {
                text << " " << sets.GetCountsForSubset(set, subset)
                     << (sets.GetSubset(set, subset)->IsHalt() ? "h" : "");
                for (const auto& performer : PerformerListSingleton::GetPerformers())
                {
                    const VECTOR3 dot = performer->GetPositionAtSubset(set, subset);
                    text << " (" << dot.x << "," << dot.y << ")";
                }
            }
            text << "\n";
        }
        text << "times:";
        for (int time : timeline.GetSetTimes())
            text << " " << time;
        return text.str();
    }

    // The field view's redraws, and the redraws of both views.
    int FieldRedraws() const { return refresh->Count("FieldChanged"); }
    int FrameRedraws() const { return refresh->Count("DrawingChanged"); }

    TimelineModel timeline;
    testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh> refresh;
};
