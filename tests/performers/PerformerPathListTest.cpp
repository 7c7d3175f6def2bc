// Taking a set's paths apart from the performer and putting them back: after
// any edit in between, the set is as it was.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"
#include "core/SingletonRegistry.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>

namespace
{
// Checks that GetPathListState and SetPathList together undo an edit to one set of a performer.
// Each case builds a fresh drill, writes sets 1 and 2 as JSON text, takes the state of set 2, runs
// one edit and puts the state back. SetJson supplies the text for comparing, so whatever the
// position data contains is covered without naming each field. The state has to be taken before
// the edit.
std::string SetJson(const Performer& performer, int set)
{
    rapidjson::Document document(rapidjson::kObjectType);
    performer.EmitPositionDataJsonRapid(document, document.GetAllocator(), set, set);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

// One way of changing set 2; the name goes into the trace, so that a failure tells which edit was
// running.
struct Edit
{
    const char* name;
    std::function<void(Performer&)> run;
};
} // namespace

TEST(PerformerPathList, RestoringTheStateGivesTheSetBack)
{
    // Each edit touches set 2, whose subset 1 is created in the loop below before the edit runs.
    const Edit edits[] = {
        {"move a subset", [](Performer& p) { p.SetPositionFromVector(VECTOR3(5, -2, 0), 2, 1); }},
        {"move the set start", [](Performer& p) { p.SetPositionFromVector(VECTOR3(-4, 4, 0), 2, 0); }},
        {"label", [](Performer& p) { p.SetLabelDirectionAndLength(VECTOR2(0, 1), 3.0f, 2, 1); }},
        {"form", [](Performer& p) { p.RemoveForm(2, 1); }},
        {"delete the subset", [](Performer& p) { p.DeleteSubset(2, 1); }},
        {"subhold", [](Performer& p) { p.SetSubholdAtEnd(2, 0, 2); }},
        {"drag a path node", [](Performer& p) { p.MouseInput(2, 3, {0, 0, 1}, VECTOR3(1.5f, 1.5f, 0)); }},
    };
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(edit.name);
        SingletonRegistry::ResetAll();
        testsupport::LogCapture log;
        auto performer = testsupport::MakeDrillPerformer(
            {8, 16, 8, 1}, {VECTOR3(0, 0, 0), VECTOR3(1, 0.5f, 0), VECTOR3(2, -1, 0), VECTOR3(-1, 2, 0)});
        // Set 2 has 16 counts and is split at count 8, once in the drill's set list and once in
        // the performer, so that both know subset 1.
        GetDrillSetList().InsertSubsetAtCount(2, 8);
        performer->InsertSubset(2, 1, 8);
        performer->SetPositionFromVector(VECTOR3(3, 3, 0), 2, 1);
        performer->SetLabelDirectionAndLength(VECTOR2(1, 0), 1.5f, 2, 1);
        performer->GetSetData(2)->SetFormName("Form 1 Set 2 Subset 1", 1);
        // Taken after the position, label and form name are set, so these must come back too.
        const std::string before = SetJson(*performer, 2);
        const std::string previousBefore = SetJson(*performer, 1);

        const Performer::PathListState state = performer->GetPathListState(2);
        edit.run(*performer);
        ASSERT_TRUE(performer->SetPathList(2, state));

        EXPECT_EQ(SetJson(*performer, 2), before);
        // The start of set 2 is also where the walk of set 1 ends, so moving it reaches into the
        // set before.
        EXPECT_EQ(SetJson(*performer, 1), previousBefore);
        EXPECT_EQ(testsupport::GeometryFault(*performer), "");
        // The state is a copy: a second restore gives the same again.
        performer->SetPositionFromVector(VECTOR3(7, 7, 0), 2, 1);
        ASSERT_TRUE(performer->SetPathList(2, state));
        EXPECT_EQ(SetJson(*performer, 2), before);
    }
}

TEST(PerformerPathList, MissingSetIsRefused)
{
    SingletonRegistry::ResetAll();
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 1}, {VECTOR3(0, 0, 0), VECTOR3(1, 0, 0)});
    // The drill has sets 1 and 2 only; asking for set 5 gives a state without paths.
    const Performer::PathListState none = performer->GetPathListState(5);
    EXPECT_TRUE(none.paths.empty());
    // Here the state is good and the set is missing; the next line has it the other way round.
    EXPECT_FALSE(performer->SetPathList(5, performer->GetPathListState(1)));
    EXPECT_FALSE(performer->SetPathList(1, none));
    EXPECT_EQ(testsupport::GeometryFault(*performer), "");
}
