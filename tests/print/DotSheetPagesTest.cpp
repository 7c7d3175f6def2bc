// The dot sheets' page table, columns and step-size looks, without drawing:
// rows a page holds by font size, sheets split across pages, several sheets
// on a page, halves and quarters, and no performers at all.
#include "core/SingletonRegistry.h"
#include "print/DotSheetColumns.h"
#include "print/DotSheetPages.h"
#include "print/StepSizeText.h"
#include "sets/DrillSetListSingleton.h"

#include <gtest/gtest.h>

namespace
{
class DotSheetPagesTest : public ::testing::Test
{
protected:
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // A drill of that many one-subset sets: that many rows a sheet.
    static void Sets(int count)
    {
        for (int i = 0; i < count; ++i)
            GetDrillSetList().AddNewSet(8, -1, false, true);
    }
    static DotSheetRequest Request(int format, int fontSize, int performers)
    {
        DotSheetRequest request;
        request.format = format;
        request.fontSize = fontSize;
        for (int i = 1; i <= performers; ++i)
            request.performers.push_back(std::to_string(i));
        return request;
    }
    // Each page as its entries' (first set, last set, performer).
    static std::vector<std::vector<std::tuple<int, int, std::string>>> Table(const std::vector<DotSheetPage>& pages)
    {
        std::vector<std::vector<std::tuple<int, int, std::string>>> table;
        for (const DotSheetPage& page : pages)
        {
            table.emplace_back();
            for (const DotSheetEntry& entry : page)
                table.back().emplace_back(entry.GetStart().set, entry.GetEnd().set, entry.GetPerformerName());
        }
        return table;
    }
};
} // namespace

TEST_F(DotSheetPagesTest, RowsAPageHoldsFollowTheFontSizeWithinItsBounds)
{
    const std::pair<int, int> cases[] = {{11, 60}, {12, 55}, {9, 73}, {0, 132}, {200, 26}};
    for (const auto& [size, rows] : cases)
        EXPECT_EQ(DotSheetRequest::RowsPerPage(size), rows) << size;
}

TEST_F(DotSheetPagesTest, ALongSheetIsSplitAcrossPages)
{
    Sets(100);
    // 60 rows at size 11, less 5 for the header: 55 rows, then the other 45.
    EXPECT_EQ(Table(BuildDotSheetPages(Request(DotSheetRequest::kSingle, 11, 1))),
              (std::vector<std::vector<std::tuple<int, int, std::string>>>{{{1, 55, "1"}}, {{56, 100, "1"}}}));
    // Without a range the sheet ends at the first subset of the last set.
    EXPECT_EQ(Table(BuildDotSheetPages(Request(DotSheetRequest::kSingle, 11, 2))).size(), 4u);
}

TEST_F(DotSheetPagesTest, MultiplePerformersShareAPageWhileTheirSheetsFit)
{
    Sets(20);
    // 20 rows each at size 11: two sheets a page, the third finds 5 rows free.
    const auto table = Table(BuildDotSheetPages(Request(DotSheetRequest::kMultiple, 11, 5)));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].size(), 2u);
    EXPECT_EQ(table[1].size(), 2u);
    EXPECT_EQ(table[2], (std::vector<std::tuple<int, int, std::string>>{{1, 20, "5"}}));
    // A sheet that does not fit in what is left starts on a page of its own.
    GetDrillSetList().Clear();
    Sets(40);
    EXPECT_EQ(Table(BuildDotSheetPages(Request(DotSheetRequest::kMultiple, 11, 3))).size(), 3u);
}

TEST_F(DotSheetPagesTest, HalvesAndQuartersPutSheetsSideBySide)
{
    Sets(20);
    // Halves of five performers: three groups, the last on its own.
    const auto halves = Table(BuildDotSheetPages(Request(DotSheetRequest::kHalves, 12, 5)));
    ASSERT_EQ(halves.size(), 3u);
    EXPECT_EQ(halves[0].size(), 2u);
    EXPECT_EQ(halves[2], (std::vector<std::tuple<int, int, std::string>>{{1, 20, "5"}}));
    // Quarters at size 12: 27 rows a column; 22 fit, 30 are split 22 and 8.
    GetDrillSetList().Clear();
    Sets(22);
    EXPECT_EQ(Table(BuildDotSheetPages(Request(DotSheetRequest::kQuarters, 12, 4))).size(), 1u);
    GetDrillSetList().Clear();
    Sets(30);
    const auto quarters = Table(BuildDotSheetPages(Request(DotSheetRequest::kQuarters, 12, 4)));
    ASSERT_EQ(quarters.size(), 2u);
    EXPECT_EQ(quarters[0][3], std::make_tuple(1, 22, std::string("4")));
    EXPECT_EQ(quarters[1][0], std::make_tuple(23, 30, std::string("1")));
}

TEST_F(DotSheetPagesTest, NoPerformersGiveNoPagesAndARangeCountsOnlyItsRows)
{
    Sets(10);
    EXPECT_TRUE(BuildDotSheetPages(Request(DotSheetRequest::kMultiple, 12, 0)).empty());
    DotSheetRequest request = Request(DotSheetRequest::kSingle, 12, 1);
    request.rangeSet = true;
    request.begin = DrillTime(3, 0, 0);
    request.end = DrillTime(7, 0, 0);
    EXPECT_EQ(Table(BuildDotSheetPages(request)),
              (std::vector<std::vector<std::tuple<int, int, std::string>>>{{{3, 7, "1"}}}));
}

TEST(DotSheetColumnsTest, TheColumnsShareTheSheetsWidth)
{
    const DotSheetColumns all = DotSheetColumns::For(true, true, true, true);
    EXPECT_FLOAT_EQ(all.GetTotal(), 114.0f);
    EXPECT_FLOAT_EQ(all.GetPosition(DotSheetColumns::kSet, true), 1.0f / 114.0f);
    EXPECT_FLOAT_EQ(all.GetPosition(DotSheetColumns::kCountsIn, false), 37.0f / 114.0f);
    const DotSheetColumns bare = DotSheetColumns::For(false, false, false, false);
    EXPECT_FLOAT_EQ(bare.GetTotal(), 63.0f);
    EXPECT_FLOAT_EQ(bare.GetPosition(DotSheetColumns::kStepSize, true), 0.0f);
    EXPECT_FLOAT_EQ(bare.GetWidth(DotSheetColumns::kStepSize), 0.0f);
}

TEST(StepSizeTextTest, TheExpressiveLookOfAStepSize)
{
    const std::pair<const char*, StepSizeLook> cases[] = {
        {"Small", StepSizeLook::Small}, {"Large", StepSizeLook::Large},    {"Medium", StepSizeLook::Plain},
        {"16 to 5", StepSizeLook::Small}, {" 6 to 5", StepSizeLook::Large}, {" 8 to 5", StepSizeLook::Plain},
        {"10.7 to 5", StepSizeLook::Plain}, {"Halt", StepSizeLook::Plain},
    };
    for (const auto& [text, look] : cases)
        EXPECT_EQ(ClassifyStepSizeText(text), look) << text;
}
