/*
 * Checks that camera views compare without tolerance, survive an archive round trip and refuse an
 * archive with an altered number.
 */
#include <gtest/gtest.h>

#include "forms/CameraView.h"
#include "support/RoundTrip.h"

TEST(CameraView, EqualityIsExactAndTheArchiveKeepsBothPoints)
{
    const CameraView view({0, -0.1f, 21}, {0, 0, 0});
    EXPECT_TRUE(view == CameraView({0, -0.1f, 21}, {0, 0, 0}));
    EXPECT_FALSE(view == CameraView({0, -0.1f, 21}, {0, 0, 0.0001f}));

    const CameraView read = testsupport::ArchiveRoundTrip(view);
    EXPECT_TRUE(read == view);

    std::string newer = testsupport::SaveArchive(view);
    // The search starts past the header word, so the pair changed belongs to the data after it.
    const std::size_t at = newer.find("0 0", newer.find("archive") + 8);
    ASSERT_NE(std::string::npos, at);
    newer.replace(at, 3, "0 9");
    CameraView target;
    EXPECT_THROW(testsupport::LoadArchive(newer, target), std::exception);
}
