// The performer list singleton: created once, reset between uses, and the
// beat interval that delayed count events wait on.
#include <gtest/gtest.h>

#include "core/SingletonRegistry.h"
#include "performers/PerformerList.h"

TEST(PerformerListTest, BeatIntervalIsKeptUntilReset)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    EXPECT_EQ(list, PerformerListSingleton::GetInstance());
    EXPECT_EQ(list->GetBeatInterval(), 0);
    const long long intervals[] = {500, 125, 2000, 0};
    for (long long interval : intervals)
    {
        list->SetBeatInterval(interval);
        EXPECT_EQ(PerformerListSingleton::GetInstance()->GetBeatInterval(), interval);
    }
    list->SetBeatInterval(480);
    SingletonRegistry::ResetAll();
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetBeatInterval(), 0);
}
