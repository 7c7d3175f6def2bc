#include "performers/PerformerSetData.h"

#include "motion/MotionControl.h"

#include <gtest/gtest.h>

TEST(PerformerSetData, SubsetRecordsStayInOrder)
{
    PerformerSetData data;
    ASSERT_NE(data.GetMotionControl(), nullptr);
    EXPECT_EQ(data.GetMotionControl()->GetPathList().size(), 1u);

    data.GetSubsetData(0, false)->SetLabelLength(2.0f);
    for (int subset : {3, 1, 3, 2})
        data.InsertSubset(subset);
    ASSERT_EQ(data.GetNumberOfSubsetData(), 4);
    for (int subset = 0; subset < 4; ++subset)
    {
        PerformerSubsetData* record = data.GetSubsetData(subset, false);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetSubset(), subset);
        // A new record takes the label placement of the record in force.
        EXPECT_EQ(record->GetLabelLength(), 2.0f);
    }
    EXPECT_EQ(data.GetSubsetData(7, false), nullptr);
    EXPECT_EQ(data.GetSubsetData(7, true)->GetSubset(), 3);
}

TEST(PerformerSetData, LoadingPointerNeverOutlivesItsSetData)
{
    {
        PerformerSetData data;
        PerformerSetData::s_loading = &data;
    }
    EXPECT_EQ(PerformerSetData::s_loading, nullptr);

    PerformerSetData kept;
    PerformerSetData::s_loading = &kept;
    {
        PerformerSetData other;
    }
    EXPECT_EQ(PerformerSetData::s_loading, &kept);
    PerformerSetData::s_loading = nullptr;
}
