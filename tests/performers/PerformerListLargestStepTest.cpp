// The largest step into a set: whose it is and how large, as the "Largest
// Step" label and the red path into the set show them.
#include <gtest/gtest.h>

#include "PerformerListFixture.h"
#include "PerformerTestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace
{
class PerformerListLargestStepTest : public testsupport::PerformerListFixture
{
protected:
    // A performer standing at x = 0 in set 1 who is `distance` further along
    // x in set 2 (8 counts later) and stays there in set 3; set 2 and 3 left
    // out for `setOne`.
    void Add(const std::string& name, float distance, bool setOne = false)
    {
        auto performer = testsupport::MakeNamedPerformer(name);
        performer->SetPositionFromVector(VECTOR3(0.0f, 0.0f, 0.0f), 1, 0);
        if (!setOne)
            for (int set : {2, 3})
                performer->SetPositionFromVector(VECTOR3(distance, 0.0f, 0.0f), set, 0);
        list->AppendPerformer(performer);
    }
};

TEST_F(PerformerListLargestStepTest, FindsTheFirstOfTheLargestStepsIntoTheSet)
{
    struct Row
    {
        const char* what;
        // The performers in list order and how far each moves into set 2;
        // a negative distance: the performer has set 1 alone.
        std::vector<std::pair<std::string, float>> performers;
        std::vector<std::string> selected;
        std::string expected; // empty: nobody
        float step;
    };
    const Row rows[] = {
        {"the largest", {{"1", 1.0f}, {"2", 4.0f}, {"3", 2.0f}}, {}, "2", 0.5f},
        {"a tie goes to the first", {{"1", 1.0f}, {"2", 2.0f}, {"3", 2.0f}}, {}, "2", 0.25f},
        {"nobody moves: the first, at no step", {{"1", 0.0f}, {"2", 0.0f}}, {}, "1", 0.0f},
        {"one without the set is passed over", {{"1", -1.0f}, {"2", 0.0f}}, {}, "2", 0.0f},
        {"nobody has the set", {{"1", -1.0f}}, {}, "", 0.0f},
        {"among the selected alone", {{"1", 1.0f}, {"2", 4.0f}, {"3", 2.0f}}, {"1", "3"}, "3", 0.25f},
        {"a selected one without the set steps 0", {{"1", -1.0f}, {"2", 2.0f}}, {"1"}, "1", 0.0f},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        for (const auto& [name, distance] : row.performers)
            Add(name, distance < 0.0f ? 0.0f : distance, distance < 0.0f);
        for (const std::string& name : row.selected)
            ASSERT_TRUE(list->SelectPerformerByName(name, false));
        float largest = 0.0f;
        const Performer* found = list->FindLargestStep(2, 0, 1, 0, largest);
        if (row.expected.empty())
        {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetName(), row.expected);
        EXPECT_FLOAT_EQ(largest, row.step);
    }
}
} // namespace
