/*
 * Checks that display settings survive being written to an archive and read back, that an archive
 * of class version 0 loads with defaults for the fields it lacks, and that damaged text throws.
 * The old layout is imitated by a struct that writes the version 0 fields itself, and its text is
 * then loaded into a real DisplaySettings.
 */
#include <gtest/gtest.h>

#include <boost/serialization/version.hpp>

#include "app/DisplaySettings.h"
#include "core/Archives.h"
#include "support/RoundTrip.h"

namespace
{
// Display settings of class version 0: the eight first fields only.
struct DisplayVersionZero
{
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        int style = 41, texture = 41;
        bool off = false;
        ar & style & texture & off & off & off & off & off & off;
    }
};
} // namespace

BOOST_CLASS_VERSION(DisplayVersionZero, 0)
BOOST_CLASS_TRACKING(DisplayVersionZero, boost::serialization::track_never)

TEST(DisplaySettings, ArchiveRoundTripAndOlderVersion)
{
    DisplaySettings settings;
    settings.SetPerformerStyle(41);
    settings.SetShowAllPaths(true);
    settings.SetAutoFitCamera(false);
    settings.SetShowScenery(false);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(settings), settings);

    DisplaySettings old;
    testsupport::LoadArchive(testsupport::SaveArchive(DisplayVersionZero()), old);
    EXPECT_EQ(old.GetPerformerStyle(), 41);
    EXPECT_EQ(old.GetCanvasTexture(), 41);
    EXPECT_FALSE(old.GetShowGrid());
    EXPECT_FALSE(old.GetShowPathsTo());
    // Later fields keep their defaults.
    EXPECT_TRUE(old.GetShowCanvasTextures());
    EXPECT_TRUE(old.GetAutoFitCamera());
    EXPECT_FALSE(old.GetShowAllPaths());
}

TEST(DisplaySettings, DamagedArchivesAreRefused)
{
    const std::string text = testsupport::SaveArchive(DisplaySettings());
    std::string newer = text;
    // Turns the first standalone 5 into a 6 to imitate a newer class version. If the text held no
    // such 5, replace would throw out_of_range and the case would fail instead of passing
    // unnoticed.
    newer.replace(newer.find(" 5 "), 3, " 6 ");
    for (const std::string& damaged : {text.substr(0, text.size() / 2), newer, std::string("22 serialization")})
    {
        DisplaySettings target;
        EXPECT_ANY_THROW(testsupport::LoadArchive(damaged, target)) << damaged;
    }
}
