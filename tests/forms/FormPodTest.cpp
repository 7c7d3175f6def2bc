// Form pods: membership, copies, flips about the common centre, archives.
#include "FormTestSupport.h"

#include "core/Archives.h"
#include "forms/FormLine.h"
#include "forms/FormPod.h"
#include "support/LogCapture.h"

#include <sstream>

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// The interval is set after both end points, and all lines from here share the spacing 3, so tests
// differ only in name and position.
boost::shared_ptr<FormLine> MakeLine(const char* name, VECTOR2 a, VECTOR2 b)
{
    auto line = boost::make_shared<FormLine>();
    line->SetName(name);
    line->SetPoint(a, 0);
    line->SetPoint(b, 1);
    line->SetInterval(3.0f);
    return line;
}

class FormPodTest : public FormFixture
{
};
} // namespace

TEST_F(FormPodTest, MembershipByName)
{
    FormPod pod;
    EXPECT_EQ(0, pod.Size());
    testsupport::LogCapture log;
    EXPECT_FALSE(pod.GetFirstWidgetRotate());
    EXPECT_TRUE(log.Contains("FormGroup Size=0", wxLOG_Warning));

    auto line = MakeLine("Form 0 Set 1 Subset 0", {0, 0}, {1, 0});
    EXPECT_TRUE(pod.AddForm(line));
    EXPECT_FALSE(pod.AddForm(line));
    // This is another object at another place, yet it is refused: the name alone decides
    // membership.
    EXPECT_FALSE(pod.AddForm(MakeLine("Form 0 Set 1 Subset 0", {5, 5}, {6, 5})));
    EXPECT_FALSE(pod.AddForm(FormPtr()));
    EXPECT_EQ(1, pod.Size());
    EXPECT_EQ(line, pod.GetForm(0));
    // An index past the end gives an empty pointer, not an exception.
    EXPECT_FALSE(pod.GetForm(1));
    EXPECT_TRUE(pod.GetFirstWidgetRotate());
    EXPECT_TRUE(pod.RemoveForm("Form 0 Set 1 Subset 0"));
    EXPECT_FALSE(pod.RemoveForm("Form 0 Set 1 Subset 0"));
}

TEST_F(FormPodTest, CopiesAreNewFormsAndCanDropTheirPerformers)
{
    FormPod pod;
    auto line = MakeLine("Form 0 Set 1 Subset 0", {0, 0}, {1.125f, 0});
    Occupy(*line, {"1", "2"});
    // The line is selected before copying so that the reset to the normal state in the bare copy
    // can be seen.
    line->Select(false);
    pod.AddForm(line);

    FormPod copy;
    copy.CopyFrom(pod);
    ASSERT_EQ(1, copy.Size());
    EXPECT_NE(line, copy.GetForm(0));
    // Moving the copy while the original's first dot stays at the origin proves that the dots are
    // not shared.
    copy.GetForm(0)->MoveBy({5, 0, 0});
    ExpectNear({0, 0, 0}, Positions(*line)[0]);
    EXPECT_EQ(2, copy.GetForm(0)->CountPerformers());

    FormPod bare;
    // This way of copying leaves out the performers and the selection, while CopyFrom above keeps
    // both performers.
    bare.CopyFormsWithoutPerformers(pod);
    EXPECT_EQ(0, bare.GetForm(0)->CountPerformers());
    EXPECT_EQ(kFormNormal, bare.GetForm(0)->GetState());
    // The performers still stand on the original.
    EXPECT_EQ(line->GetName(), ensemble->GetFormName("1", 1, 0));
}

TEST_F(FormPodTest, FlipSwapsFormsAboutTheCommonCentre)
{
    FormPod pod;
    auto left = MakeLine("Form 0 Set 1 Subset 0", {0, 0}, {1, 0});
    auto right = MakeLine("Form 1 Set 1 Subset 0", {3, 0}, {4, 0});
    pod.AddForm(left);
    pod.AddForm(right);
    pod.FlipOnAxis(0);
    // The forms together span x from 0 to 4, so the common centre is 2 and each x becomes 4 - x: 0
    // goes to 4, 1 to 3, and 3 to 1. Flipped about its own centre, the left line would merely swap
    // 0 and 1.
    ExpectNear({4, 0, 0}, VECTOR3(left->GetPoint(0)));
    ExpectNear({3, 0, 0}, VECTOR3(left->GetPoint(1)));
    ExpectNear({1, 0, 0}, VECTOR3(right->GetPoint(0)));
}

TEST_F(FormPodTest, MoveBy)
{
    FormPod pod;
    auto line = MakeLine("Form 0 Set 1 Subset 0", {0, 0}, {1, 0});
    line->UpdateWidgets(true);
    pod.AddForm(line);
    pod.MoveBy({2, 3, 0});
    ExpectNear({2, 3, 0}, VECTOR3(line->GetPoint(0)));
    // The dots must move along with the end points, without a separate call to place them again.
    ExpectNear({2, 3, 0}, Positions(*line)[0]);
}

TEST_F(FormPodTest, ArchiveKeepsTheFormsInOrder)
{
    FormPod pod;
    pod.AddForm(MakeLine("Form 0 Set 1 Subset 0", {0, 0}, {1, 0}));
    // A different kind in the middle shows that the pod stores a type for each form and restores
    // the right class at each place.
    pod.AddForm(Form::Create(kFormCircle));
    pod.AddForm(MakeLine("Form 2 Set 1 Subset 0", {4, 0}, {5, 0}));
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << pod;
    }
    FormPod read;
    {
        std::istringstream in(out.str());
        srd::archive::InputArchive archive(in);
        archive >> read;
    }
    ASSERT_EQ(3, read.Size());
    EXPECT_EQ("Form 0 Set 1 Subset 0", read.GetForm(0)->GetName());
    EXPECT_EQ(kFormCircle, read.GetForm(1)->GetType());
    EXPECT_EQ("Form 2 Set 1 Subset 0", read.GetForm(2)->GetName());
    // Dots know their new form.
    EXPECT_EQ(read.GetForm(2), read.GetForm(2)->GetDotList()[0]->GetForm());
}
