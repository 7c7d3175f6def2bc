// The generated pit instruments and venues as props load them: every model
// loads with its skeleton, each pit instrument is as wide, deep and tall as
// the prop sizes the prop editor offers (within 15 %), and stands on the
// ground about its footprint's centre; each venue reaches where it is placed.
#include <gtest/gtest.h>

#include "equipment/Prop.h"

#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/coresubmesh.h>

#include <algorithm>
#include <cfloat>

namespace
{
struct Box
{
    VECTOR3 low{FLT_MAX, FLT_MAX, FLT_MAX};
    VECTOR3 high{-FLT_MAX, -FLT_MAX, -FLT_MAX};
};

// The extent of the model's vertices at rest, in field units.
Box Bounds(CalCoreModel& core)
{
    Box box;
    for (int m = 0; m < core.getCoreMeshCount(); ++m)
        for (int s = 0; s < core.getCoreMesh(m)->getCoreSubmeshCount(); ++s)
            for (const CalCoreSubmesh::Vertex& v : core.getCoreMesh(m)->getCoreSubmesh(s)->getVectorVertex())
            {
                box.low = VECTOR3(std::min(box.low.x, v.position.x), std::min(box.low.y, v.position.y),
                                  std::min(box.low.z, v.position.z));
                box.high = VECTOR3(std::max(box.high.x, v.position.x), std::max(box.high.y, v.position.y),
                                   std::max(box.high.z, v.position.z));
            }
    return box;
}

TEST(PitAndVenueModels, PitInstrumentsHaveThePropSizesInFeet)
{
    struct Size
    {
        const char* name;
        float width, depth, height;
    };
    const Size sizes[] = {
        {"BigChair", 5.5f, 5, 2.85f},  {"ConcertBass", 3, 1.5f, 5.5f}, {"DrumKit", 3.5f, 3, 3.5f},
        {"Gong", 3.5f, 0.5f, 4.2f},    {"Marimba", 6.5f, 2.5f, 3},     {"Synth", 5, 1.5f, 2.8f},
        {"Timpani20", 1.5f, 1.5f, 2.2f}, {"Timpani23", 2, 2, 2.2f},    {"Timpani26", 2.2f, 2.2f, 2.2f},
        {"Timpani29", 2.5f, 2.5f, 2.2f}, {"Timpani33", 2.5f, 2.5f, 2.2f}, {"TubeBells", 2.8f, 0.5f, 5.5f},
        {"Vibraphone", 5.2f, 2.5f, 3}, {"Xylophone", 6.2f, 2.5f, 3},
    };
    for (const Size& size : sizes)
    {
        SCOPED_TRACE(size.name);
        Prop prop;
        prop.SetModelName(size.name);
        prop.SetType(kPropModel, false);
        ASSERT_TRUE(prop.HasModel());
        ASSERT_TRUE(prop.GetCoreModel()->getCoreSkeleton());
        const Box box = Bounds(*prop.GetCoreModel());
        // A field unit is ten feet.
        const VECTOR3 feet = (box.high - box.low) * 10.0f;
        EXPECT_NEAR(feet.x, size.width, size.width * 0.15f);
        EXPECT_NEAR(feet.y, size.depth, size.depth * 0.15f);
        EXPECT_NEAR(feet.z, size.height, size.height * 0.15f);
        EXPECT_NEAR(box.low.z, 0.0f, 0.01f) << "on the ground";
        EXPECT_NEAR(box.low.x + box.high.x, 0.0f, 0.02f) << "centred across";
        EXPECT_NEAR(box.low.y + box.high.y, 0.0f, 0.02f) << "centred front to back";
    }
}

TEST(PitAndVenueModels, VenuesReachWhereTheyArePlaced)
{
    struct Venue
    {
        const char* configuration;
        VECTOR3 low, high; // the extent they must cover, field units
    };
    const Venue venues[] = {
        // Away from the field along +x, along the sideline in y.
        {"data/Extras/Stands.cfg", VECTOR3(0, -18, 0), VECTOR3(7, 18, 3)},
        {"data/Extras/StadiumSide.cfg", VECTOR3(0, -22, 0), VECTOR3(9, 22, 5)},
        // Away along +y, across in x.
        {"data/Extras/StadiumEnd.cfg", VECTOR3(-18, 0, 0), VECTOR3(18, 7, 3)},
        {"data/Extras/Lights/StadiumLights.cfg", VECTOR3(0, -0.5f, 0), VECTOR3(0, 0.5f, 7.5f)},
        // Around a custom canvas of up to 12 x 8 units.
        {"data/Extras/BasketballArena.cfg", VECTOR3(-12, -10, 0), VECTOR3(12, 10, 4)},
        {"data/Extras/BasketballArenaCeiling.cfg", VECTOR3(-12, -10, 5), VECTOR3(12, 10, 5)},
        {"data/Extras/BasketballArenaOutside.cfg", VECTOR3(-12, -10, 0), VECTOR3(12, 10, 5)},
    };
    for (const Venue& venue : venues)
    {
        SCOPED_TRACE(venue.configuration);
        Prop prop;
        prop.SetModelName(venue.configuration);
        prop.SetType(kPropModel, false);
        ASSERT_TRUE(prop.HasModel());
        const Box box = Bounds(*prop.GetCoreModel());
        const float slack = 0.01f;
        EXPECT_LE(box.low.x, venue.low.x + slack);
        EXPECT_LE(box.low.y, venue.low.y + slack);
        EXPECT_LE(box.low.z, venue.low.z + slack);
        EXPECT_GE(box.high.x, venue.high.x - slack);
        EXPECT_GE(box.high.y, venue.high.y - slack);
        EXPECT_GE(box.high.z, venue.high.z - slack);
    }
}
} // namespace
