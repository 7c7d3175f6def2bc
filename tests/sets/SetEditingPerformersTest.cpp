/*
 * Builds a drill with performers whose spot differs from set to set, applies one set edit and
 * checks that their paths still lead from each set to the next. MakeProduction makes the drill and
 * the performers, ExpectPathsJoin compares path ends with start positions, and the test runs the
 * check before and after each entry of a table of edits. No recording ensemble is installed, since
 * that double only notes calls and would leave the performers' data as it was.
 */
#include <gtest/gtest.h>

#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

#include "SetsTestSupport.h"

#include <boost/make_shared.hpp>

#include <functional>

namespace
{
// A drill of the given sets with performers standing at a different spot in
// every set, through the program's own calls.
void MakeProduction(const std::vector<std::vector<int>>& sets, int performers)
{
    setstest::MakeDrill(sets);
    for (int p = 1; p <= performers; ++p)
    {
        boost::shared_ptr<Performer> performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(p));
        // Sets are numbered from 1, with x the set number and y the performer's: performer 2
        // stands at (3, 2) in set 3. In the drill as built, a path joined to the wrong set
        // therefore misses by at least 1 in x.
        for (int set = 1; set <= static_cast<int>(sets.size()); ++set)
            performer->SetPositionFromVector(VECTOR3(float(set), float(p), 0.0f), set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
}

// Every performer has one set of data per set, and the path of set n ends
// where set n + 1 starts.
void ExpectPathsJoin(const char* after)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    for (const boost::shared_ptr<Performer>& performer : PerformerListSingleton::GetInstance()->GetPerformers())
    {
        // ASSERT leaves the function on a mismatch, because the loop below reads the start
        // position of set + 1 and needs data for each set.
        ASSERT_EQ(performer->GetNumberOfSets(), setList.GetNumberOfSets()) << after;
        for (int set = 1; set < setList.GetNumberOfSets(); ++set)
        {
            const VECTOR3 end = performer->GetSetData(set)->GetMotionControl()->GetPointAt(1.0f);
            const VECTOR3 start = performer->GetStartPosition(set + 1);
            EXPECT_NEAR(end.x, start.x, 1e-4) << after << ": performer " << performer->GetName() << " set " << set;
            EXPECT_NEAR(end.y, start.y, 1e-4) << after << ": performer " << performer->GetName() << " set " << set;
        }
    }
}
} // namespace

TEST(SetEditingPerformersTest, PathsStillJoinAfterEverySetEdit)
{
    struct Edit
    {
        const char* what;
        std::function<void(DrillSetListSingleton&)> apply;
    };
    const Edit edits[] = {
        {"inserting a set", [](DrillSetListSingleton& s) { s.SetCurrentSetAndCount(3, 0); s.AddNewSet(8, -1, true, false); }},
        {"inserting a first set", [](DrillSetListSingleton& s) { s.SetCurrentSetAndCount(1, 0); s.InsertFirstSet(); }},
        {"splitting a set", [](DrillSetListSingleton& s) { s.ConvertSubsetToSet(2, 1); }},
        {"splitting the last set", [](DrillSetListSingleton& s) { s.ConvertSubsetToSet(5, 1); }},
        {"merging a set", [](DrillSetListSingleton& s) { s.ConvertSetToSubset(3, false); }},
        {"merging the last set", [](DrillSetListSingleton& s) { s.ConvertSetToSubset(5, true); }},
        {"changing counts", [](DrillSetListSingleton& s) { s.SetCountsForSet(2, 6); }},
    };
    for (const Edit& edit : edits)
    {
        DrillSetListSingleton::DestroyInstance();
        PerformerListSingleton::DestroyInstance();
        MakeProduction({{8}, {8, 8}, {12}, {16}, {8, 4}}, 4);
        // Checked before the edit too, so that a faulty set-up is not blamed on the edit.
        ExpectPathsJoin("building");
        edit.apply(GetDrillSetList());
        ExpectPathsJoin(edit.what);
    }
}
