// The clone form: copies shifted by grid steps and turned about the centre.
#include "FormTestSupport.h"

#include "forms/FormClone.h"
#include "view/Gui.h"

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// The name carries set 1 and subset 0, the pair the tests pass to GetFormName when they look up a
// performer's record. Nodes go in one by one, and FinishSettingPoints closes the setup before the
// form is used.
boost::shared_ptr<FormClone> MakeClone(std::vector<VECTOR3> nodes)
{
    auto clone = boost::make_shared<FormClone>();
    clone->SetName("Form 0 Set 1 Subset 0");
    for (const VECTOR3& node : nodes)
        clone->AddNode(node);
    clone->FinishSettingPoints();
    return clone;
}

class FormCloneTest : public FormFixture
{
};
} // namespace

TEST_F(FormCloneTest, DefaultsRepeatTheSourceOnce)
{
    auto clone = MakeClone({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    ASSERT_EQ(3, clone->GetDotCount());
    ExpectNear({1, 1, 0}, Positions(*clone)[2]);
    EXPECT_EQ(3, clone->GetNumDots());
}

TEST_F(FormCloneTest, CopiesShiftByGridSteps)
{
    // Minor distance 1.875 feet on both axes: a step is 0.1875 units.
    ASSERT_FLOAT_EQ(1.875f, GetGui()->GetGridMinorDistance(0));
    auto clone = MakeClone({{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}});
    // The count includes the source: 4 copies of 3 nodes make 12 dots, and copy c starts at dot 3
    // * c. The default shift is 1.5 units along x, which is 8 steps of 0.1875.
    clone->SetNumClones(4);
    ASSERT_EQ(12, clone->GetDotCount());
    for (int c = 0; c < 4; ++c)
        ExpectNear({1.5f * c, 0, 0}, Positions(*clone)[3 * c]);

    // Fewer copies trim the dots from the end and release their performers.
    Occupy(*clone, {"1", "", "", "", "", "", "", "", "", "", "", "2"});
    // Performer 2 stands on dot 11, in the last copy, so keeping 6 dots drops it, while performer
    // 1 on dot 0 stays recorded.
    clone->SetNumClones(2);
    EXPECT_EQ(6, clone->GetDotCount());
    EXPECT_EQ("", ensemble->GetFormName("2", 1, 0));
    EXPECT_EQ(clone->GetName(), ensemble->GetFormName("1", 1, 0));
}

TEST_F(FormCloneTest, CopiesTurnAboutTheCentre)
{
    auto clone = MakeClone({{2, 0, 0}, {3, 0, 0}});
    clone->SetCentre({0, 0});
    // With the shift set to zero, only the turn moves the copies. Dot 7 is the second node of copy
    // 3: (3, 0) turned by 270 degrees gives (0, -3).
    clone->SetOffset(0, 0);
    clone->SetRotationalOffset(90);
    clone->SetNumClones(4);
    const auto positions = Positions(*clone);
    ASSERT_EQ(8u, positions.size());
    ExpectNear({0, 2, 0}, positions[2], 1e-4f);
    ExpectNear({-2, 0, 0}, positions[4], 1e-4f);
    ExpectNear({0, -3, 0}, positions[7], 1e-4f);
}

TEST_F(FormCloneTest, CountsAreBounded)
{
    auto clone = MakeClone({{0, 0, 0}, {1, 0, 0}});
    clone->SetNumClones(1000000);
    EXPECT_EQ(65535, clone->GetNumClones());
    // The dots have a bound of their own: 65535 copies of 2 nodes would make 131070.
    EXPECT_LE(clone->GetDotCount(), 65535);
}

TEST_F(FormCloneTest, FlipDoesNothing)
{
    auto clone = MakeClone({{0, 0, 0}, {1, 0, 0}});
    clone->FlipOnAxis(0, nullptr);
    ExpectNear({0, 0, 0}, Positions(*clone)[0]);
}

TEST_F(FormCloneTest, LabelsOnAPathOfNoLength)
{
    // Both nodes coincide, so the path offers no direction for a label, yet the label must still
    // get its length.
    auto clone = MakeClone({{1, 1, 0}, {1, 1, 0}});
    Occupy(*clone, {"1", "2"});
    clone->SetPerformerLabels(true);
    EXPECT_FLOAT_EQ(50.0f, ensemble->performers["2"].labelLength);
}
