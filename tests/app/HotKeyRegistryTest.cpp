/*
 * Checks which context names the hot key registry takes up and how its dump words the modifier of
 * each key.
 */
#include <gtest/gtest.h>

#include "app/HotKeyRegistry.h"

TEST(HotKeyRegistry, OnlyThePerformerContextCanBeSelected)
{
    HotKeyRegistry* registry = HotKeyRegistry::GetInstance();
    EXPECT_EQ(registry->GetCurrentContext(), nullptr);
    registry->SetContext("Arc Form", "ignored");
    registry->SetContext("performer", "ignored");
    EXPECT_EQ(registry->GetCurrentContext(), nullptr);

    registry->SetContext("Performer", "A1");
    ASSERT_NE(registry->GetCurrentContext(), nullptr);
    EXPECT_EQ(registry->GetCurrentName(), "A1");
    // A name that is not taken up leaves the earlier selection in place instead of clearing it.
    registry->SetContext("Block Form", "other");
    EXPECT_EQ(registry->GetCurrentName(), "A1");

    // A fresh registry after deletion.
    HotKeyRegistry::DeleteInstance();
    EXPECT_EQ(HotKeyRegistry::GetInstance()->GetCurrentContext(), nullptr);
}

TEST(HotKeyRegistry, DumpListsEachKeyWithItsModifierName)
{
    EXPECT_EQ(HotKeyRegistry::DumpHotKeys(HotKeyContext()), "");
    HotKeyContext context;
    context.keys = {{0, "A"}, {6, "Z"}, {0xFFFF, "F5"}, {7, "Q"}};
    EXPECT_EQ(HotKeyRegistry::DumpHotKeys(context),
              "0: No Key: A\n1: Shift + Command Keys: Z\n2: All Keys: F5\n3: : Q\n");
}
