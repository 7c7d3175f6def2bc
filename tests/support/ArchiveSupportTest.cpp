/*
 * Checks that a named colour resolves and that the archive helpers turn non-finite numbers into
 * zero and refuse bad counts and newer versions.
 */
#include <gtest/gtest.h>

#include <wx/colour.h>

#include "core/ArchiveSupport.h"

TEST(Toolkit, ColoursWorkOnTheTestDisplay)
{
    wxColour colour("red");
    EXPECT_TRUE(colour.IsOk());
    EXPECT_EQ(colour.Red(), 255);
}

TEST(ArchiveSupport, NonFiniteIsWrittenAsZeroAndCountsAreBounded)
{
    EXPECT_EQ(srd::archive::Finite(1.5f, "x"), 1.5f);
    EXPECT_EQ(srd::archive::Finite(std::nanf(""), "x"), 0.0f);
    EXPECT_EQ(srd::archive::Finite(HUGE_VAL, "x"), 0.0);
    EXPECT_EQ(srd::archive::CheckCount(3, "x"), 3u);
    EXPECT_THROW(srd::archive::CheckCount(-1, "x"), srd::archive::Error);
    // This is more than 32 bits hold; cut down, it would pass as 705032704.
    EXPECT_THROW(srd::archive::CheckCount(5000000000LL, "x"), srd::archive::Error);
    EXPECT_NO_THROW(srd::archive::CheckVersion(2, 2, "x"));
    EXPECT_THROW(srd::archive::CheckVersion(3, 2, "x"), srd::archive::Error);
}
