#pragma once
// A small drill for the undo tests: two sets of 8 counts and a last set, the
// first split into subsets at count 4, and three performers (1, 2, 3) with
// their own positions; and the document as one text.

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/DocumentSnapshot.h"
#include "support/RecordingRefresh.h"
#include "timeline/TimelineModel.h"

namespace undotest
{
inline boost::shared_ptr<Performer> MakePerformer(int number)
{
    auto performer = boost::make_shared<Performer>();
    performer->SetName(std::to_string(number));
    const float x = 2.0f * number;
    performer->SetPositionFromVector(VECTOR3(x, 0.0f, 0.0f), 1, 0);
    performer->SetPositionFromVector(VECTOR3(x, 4.0f, 0.0f), 2, 0);
    performer->SetPositionFromVector(VECTOR3(x, 8.0f, 0.0f), 3, 0);
    performer->InsertSubset(1, 1, 4);
    performer->SetPositionFromVector(VECTOR3(x, 2.0f, 0.0f), 1, 1);
    return performer;
}

inline void BuildDrill(int performers = 3)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.AddNewSet(8, -1, false, true);
    sets.AddNewSet(8, -1, false, true);
    sets.AddNewSet(0, -1, false, true);
    sets.InsertSubsetAtCount(1, 4);
    for (int i = 1; i <= performers; ++i)
        PerformerListSingleton::GetInstance()->AppendPerformer(MakePerformer(i));
}

inline boost::shared_ptr<Performer> Find(int number)
{
    return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(number));
}

inline PerformerGroup GroupOf(std::initializer_list<int> numbers)
{
    PerformerGroup group("", false, true);
    for (int number : numbers)
        group.Add(Find(number));
    return group;
}

// The whole document as one text.
inline std::string Snapshot()
{
    return testsupport::DocumentSnapshot();
}
} // namespace undotest

namespace undotest
{
using testsupport::RecordingRefresh;

// Takes the performer out of the ensemble, as deleting it does.
inline void DeletePerformer(int number)
{
    std::vector<boost::shared_ptr<Performer>> kept;
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        if (performer->GetName() != std::to_string(number))
            kept.push_back(performer);
    PerformerListSingleton::DestroyInstance();
    for (const auto& performer : kept)
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
}
} // namespace undotest
