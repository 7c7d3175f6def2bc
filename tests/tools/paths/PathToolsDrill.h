#pragma once
// A drill for the path and set tool tests: sets of given counts (the last
// one ends the drill), performers named 1, 2, ... with a position of their
// own at the start of every set, and the time model the tools' marker range
// lives in.

#include <boost/make_shared.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoTestSupport.h"

namespace pathtest
{
using Placement = std::function<VECTOR3(int performer, int set)>;

class Drill
{
public:
    // counts: the counts of every set but the last, which gets none.
    Drill(std::initializer_list<int> counts, int performers, const Placement& place)
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.SetTimelineModel(&_timeline);
        for (int setCounts : counts)
            sets.AddNewSet(setCounts, -1, false, true);
        sets.AddNewSet(0, -1, false, true);
        const int setCount = sets.GetNumberOfSets();
        for (int i = 1; i <= performers; ++i)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(i));
            for (int set = 1; set <= setCount; ++set)
                performer->SetPositionFromVector(place(i, set), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        _timeline.CalculateSetAndCount();
    }
    ~Drill() { GetDrillSetList().SetTimelineModel(nullptr); }
    Drill(const Drill&) = delete;
    Drill& operator=(const Drill&) = delete;

    TimelineModel& Timeline() { return _timeline; }

private:
    TimelineModel _timeline;
};

inline boost::shared_ptr<Performer> Find(int number)
{
    return undotest::Find(number);
}

// Selects the performers in the order given.
inline PerformerGroup* Select(std::initializer_list<int> numbers)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    PerformerGroup* selection = list->GetSelectionGroup(true);
    selection->Clear();
    for (int number : numbers)
        selection->Add(Find(number));
    return selection;
}

inline std::vector<std::string> Names(const std::vector<boost::shared_ptr<Performer>>& performers)
{
    std::vector<std::string> names;
    for (const auto& performer : performers)
        names.push_back(performer->GetName());
    return names;
}
} // namespace pathtest
