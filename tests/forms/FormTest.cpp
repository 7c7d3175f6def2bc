/*
 * Checks how a form's name is split into its numbers, and what finishing a shape does to selection
 * and tools. The name test starts from known values and expects them untouched whenever a name is
 * refused. The selection test prepares one form of each kind, pairs it with the call that finishes
 * it, and runs each pair with a recorder in place of the form services. Finishing must select the
 * form without asking for a tool, and an explicit selection must then ask exactly once.
 */
#include <gtest/gtest.h>

#include "FormTestSupport.h"

#include "forms/Form.h"
#include "forms/FormBezier.h"
#include "forms/FormBlock.h"
#include "forms/FormCircle.h"
#include "forms/FormClone.h"
#include "support/ScopedSeam.h"

#include <functional>

TEST(Form, ParseFormName)
{
    // Text after the subset number is accepted, but a small first letter or a missing part is not.
    // The twenty-digit set number exceeds even 64 bits and must be refused, not clipped.
    const struct
    {
        const char* name;
        bool parsed;
        int form, set, subset;
    } cases[] = {
        {"Form 3 Set 2 Subset 1", true, 3, 2, 1},
        {"BullPen 0 Set 1 Subset 0", true, 0, 1, 0},
        {"Form 12 Set 40 Subset 7 extra", true, 12, 40, 7},
        // Anything else leaves the caller's defaults.
        {"New Form", false, -1, 1, 0},
        {"form 3 Set 2 Subset 1", false, -1, 1, 0},
        {"Form 3 Set 2", false, -1, 1, 0},
        {"Form x Set 2 Subset 1", false, -1, 1, 0},
        {"Form 3 Set 99999999999999999999 Subset 1", false, -1, 1, 0},
        {"", false, -1, 1, 0},
    };
    for (const auto& c : cases)
    {
        // The arguments go set, subset, form, unlike the order in the name. In "Form 3 Set 2" the
        // 3 is readable, yet form must stay -1, so nothing may be stored until the whole name has
        // parsed.
        int set = 1, subset = 0, form = -1;
        EXPECT_EQ(c.parsed, Form::ParseFormName(c.name, set, subset, form)) << c.name;
        EXPECT_EQ(c.form, form) << c.name;
        EXPECT_EQ(c.set, set) << c.name;
        EXPECT_EQ(c.subset, subset) << c.name;
    }
}

namespace
{
// The form tools the forms asked to switch to.
class SwitchRecorder : public FormServices
{
public:
    void SelectFormTool(int toolId, const FormPtr&) override { switches.push_back(toolId); }
    std::vector<int> switches;
};

class FormSelectTest : public formtest::FormFixture
{
};
} // namespace

// Finishing a shape selects the form and leaves the tools as they are; only
// selecting the form with its tool asked for switches to that tool.
TEST_F(FormSelectTest, FinishingAShapeSelectsWithoutSwitchingTools)
{
    auto line = boost::make_shared<FormLine>();
    auto circle = boost::make_shared<FormCircle>();
    auto arc = formtest::HalfCircleArc();
    auto block = boost::make_shared<FormBlock>(3.0f);
    for (const VECTOR3& corner : {VECTOR3(0, 0, 0), VECTOR3(0, 2, 0), VECTOR3(2, 2, 0), VECTOR3(2, 0, 0), VECTOR3(0, 0, 0)})
        block->AddOutlineNode(corner);
    auto curve = boost::make_shared<FormBezier>(3.0f);
    curve->AddNode({-1, 0, 0});
    curve->AddNode({1, 0, 0});
    auto clone = boost::make_shared<FormClone>();
    clone->AddNode({0, 0, 0});
    clone->AddNode({1, 0, 0});
    // The calls capture the forms by reference, so the list must not outlive the locals above.
    const std::vector<std::pair<FormPtr, std::function<void()>>> finishes = {
        {line, [&] { line->SetShowLine(true); }},
        {circle, [&] { circle->SetDefined(true); }},
        {arc, [&] { arc->SetDefined(true); }},
        {block, [&] { block->FinishOutline(); }},
        {curve, [&] { curve->FinishSettingPoints(); }},
        {clone, [&] { clone->FinishSettingPoints(); }},
    };
    for (const auto& [form, finish] : finishes)
    {
        SCOPED_TRACE(form->GetType());
        // A new recorder for each form starts with an empty list, so requests from one kind cannot
        // count against the next.
        testsupport::ScopedSeam<FormServices, SwitchRecorder> tools;
        // Building a form may already have selected it; clearing that makes the selection below
        // the work of the finishing call.
        form->Deselect();
        finish();
        EXPECT_TRUE(form->IsSelected());
        EXPECT_TRUE(tools->switches.empty());
        form->Select(true);
        EXPECT_EQ(tools->switches.size(), 1u);
    }
}
