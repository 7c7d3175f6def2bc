// The main window's commands around the form tools: a form tool command
// leaves the tool waiting for a new form, and leaving the forms mode drops a
// form still being drawn.
#include "FormToolFixture.h"

#include "frame/commands/CommandContext.h"
#include "frame/commands/ToolCommands.h"
#include "tools/forms/ToolFormArc.h"
#include "tools/forms/ToolFormBezier.h"
#include "tools/forms/ToolFormLine.h"

namespace
{
class FormToolCommandsTest : public FormToolFixture
{
protected:
    commands::CommandContext context = commands::CommandContext::Current();
};
} // namespace

TEST_F(FormToolCommandsTest, AFormToolCommandDeselectsTheFormsAndWaitsForANewForm)
{
    ASSERT_TRUE(commands::OpenFormTool(context, ToolFormLine::kId));
    auto* line = dynamic_cast<ToolFormLine*>(context.tools.GetTool());
    ASSERT_NE(line, nullptr);
    line->OnMouseDown(VECTOR3(0, 0, 0));
    ASSERT_EQ(line->GetCurrentForm(), Forms()[0]);

    // Again on the same tool: the line is let go and a click on it starts
    // another one.
    ASSERT_TRUE(commands::OpenFormTool(context, ToolFormLine::kId));
    EXPECT_FALSE(Forms()[0]->IsSelected());
    EXPECT_TRUE(line->IsDrawing());
    line->OnMouseDown(VECTOR3(0, 0, 0));
    EXPECT_EQ(Forms().size(), 2u);

    ASSERT_TRUE(commands::OpenFormTool(context, ToolFormBezier::kId));
    auto* curve = dynamic_cast<ToolFormBezier*>(context.tools.GetTool());
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->IsDrawing());
    EXPECT_TRUE(curve->IsMouseExclusive());
}

TEST_F(FormToolCommandsTest, LeavingTheFormsModeDropsTheArcBeingDragged)
{
    ASSERT_TRUE(commands::OpenFormTool(context, ToolFormArc::kId));
    auto* arc = dynamic_cast<ToolFormArc*>(context.tools.GetTool());
    arc->OnMouseDown(VECTOR3(0, 0, 0));
    arc->OnMouseMotion(VECTOR3(4, 0, 0));
    ASSERT_EQ(Forms().size(), 1u);
    commands::SetToolMode(context, ToolSingleton::kPerformerSelection);
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(arc->IsDrawing());
}
