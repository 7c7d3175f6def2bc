// The hit priority: a fixed order of name keys decides which picked object
// a click means, not depth; the first hit of the buffer breaks ties.
#include <gtest/gtest.h>

#include "view/PriorityHitList.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace
{
using Names = std::vector<int>;

// A hit in short form: its nearest depth and its name stack, outermost name first. Buffer()
// derives the other words of the record from these two.
struct Hit
{
    unsigned int depth;
    Names names;
};

// A selection buffer holding the hits as OpenGL writes them.
std::vector<unsigned int> Buffer(std::initializer_list<Hit> hits)
{
    std::vector<unsigned int> words;
    for (const Hit& hit : hits)
    {
        // Each record is the name count, the nearest and farthest depth, then the names: {7, {204,
        // 200, 3}} becomes 3, 7, 17, 204, 200, 3. Records differ in length, so a wrong count
        // misplaces all that follow.
        words.push_back(static_cast<unsigned int>(hit.names.size()));
        words.push_back(hit.depth);
        words.push_back(hit.depth + 10);
        for (int name : hit.names)
            words.push_back(static_cast<unsigned int>(name));
    }
    return words;
}

// Keeps the words in a local vector because the hit list is given a bare pointer to them.
Names Winner(std::initializer_list<Hit> hits)
{
    const std::vector<unsigned int> buffer = Buffer(hits);
    return PriorityHitList(static_cast<int>(hits.size()), buffer.data(), buffer.size()).GetHighestPriorityIndex();
}

struct PriorityCase
{
    const char* what;
    // An initializer_list does not own its elements. They live as long as the case array built in
    // place below, so a case must not be copied out to outlive it.
    std::initializer_list<Hit> hits;
    Names winner;
};

TEST(PriorityHitListTest, KeysDecideNotDepth)
{
    // Where a key should win, the losing hit is both nearer and earlier in the buffer, so neither
    // depth nor order can explain the result. The two performers share a key, and there the
    // farther one wins by coming first.
    const PriorityCase cases[] = {
        {"the tool beats a nearer performer", {{1, {204, 200, 3}}, {900, {800, 5}}}, {800, 5}},
        {"a rotate handle beats a performer", {{1, {204, 200, 3}}, {500, {204, 902, 904}}}, {204, 902, 904}},
        {"an expand handle beats a performer", {{1, {204, 200, 3}}, {500, {204, 909, 905}}}, {204, 909, 905}},
        {"of two performers the first in the buffer", {{900, {204, 200, 3}}, {1, {204, 200, 4}}}, {204, 200, 3}},
        {"a form's part decides by its fourth name", {{1, {204, 200, 3}}, {500, {203, 201, 0, 1}}}, {203, 201, 0, 1}},
        {"one hit of an unknown key is returned", {{1, {5, 6}}}, {5, 6}},
        {"of unknown keys the first", {{9, {5, 6}}, {1, {5, 7}}}, {5, 6}},
        {"an unknown key loses to a known one", {{1, {5, 6}}, {9, {204, 200, 1}}}, {204, 200, 1}},
        {"short stacks have no key", {{1, {204}}, {2, {203, 201, 0}}, {3, {}}, {4, {204, 200, 2}}}, {204, 200, 2}},
        {"a lone short stack is still returned", {{1, {204}}}, {204}},
    };
    for (const PriorityCase& c : cases)
        EXPECT_EQ(Winner(c.hits), c.winner) << c.what;
}

TEST(PriorityHitListTest, RecordsAreReadAsTheBufferHoldsThem)
{
    // The second depth does not fit a signed int: it must come back as 4294967280, not as -16.
    const std::vector<unsigned int> buffer = Buffer({{7, {204, 200, 3}}, {0xFFFFFFF0u, {203}}});
    const PriorityHitList list(2, buffer.data(), buffer.size());
    ASSERT_EQ(list.GetHits().size(), 2u);
    // The key of a 204 stack is its second name; the lone 203 below is too short to have one and
    // gets -1.
    EXPECT_EQ(list.GetHits()[0].key, 200);
    EXPECT_EQ(list.GetHits()[0].minDepth, 7.0);
    EXPECT_EQ(list.GetHits()[0].maxDepth, 17.0);
    EXPECT_EQ(list.GetHits()[1].key, -1);
    EXPECT_EQ(list.GetHits()[1].minDepth, 4294967280.0);
}

TEST(PriorityHitListTest, NoHitsAndDamagedBuffersAreRefused)
{
    const std::vector<unsigned int> buffer = Buffer({{1, {204, 200, 3}}});
    // OpenGL reports a negative hit count when the selection buffer overflowed. The buffer here
    // holds a good record, so the count alone causes the refusal.
    for (int count : {0, -1})
    {
        // Caught by hand because the message is checked too; getting past the call counts as a
        // failure.
        try
        {
            PriorityHitList(count, buffer.data(), buffer.size()).GetHighestPriorityIndex();
            ADD_FAILURE() << count;
        }
        catch (const std::range_error& error)
        {
            EXPECT_STREQ(error.what(), "Hitlist is empty");
        }
    }
    // More hits claimed than the buffer holds, or a name count past its
    // end: only the whole records are read.
    EXPECT_EQ(PriorityHitList(5, buffer.data(), buffer.size()).GetHits().size(), 1u);
    // The added header claims 1000 names but one follows. That name, 800, would beat the performer
    // if the broken record were read, so the performer's win proves it was left out.
    std::vector<unsigned int> damaged = buffer;
    damaged.push_back(1000);
    damaged.push_back(0);
    damaged.push_back(0);
    damaged.push_back(800);
    EXPECT_EQ(PriorityHitList(2, damaged.data(), damaged.size()).GetHighestPriorityIndex(), Names({204, 200, 3}));
    // With no words to read, the claimed hit is not believed and the list counts as empty.
    EXPECT_THROW(PriorityHitList(1, nullptr, 0).GetHighestPriorityIndex(), std::range_error);
}
} // namespace
