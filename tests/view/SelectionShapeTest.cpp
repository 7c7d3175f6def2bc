// The selection shapes on the real performer list: the rectangle, the lasso
// and the proximity circle select the performers the gesture covers, keep
// the selection that existed at the press, and never touch hidden ones.
#include <gtest/gtest.h>

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "view/Gui.h"
#include "view/SelectionBez.h"
#include "view/SelectionDot.h"
#include "view/SelectionRect.h"

#include "../performers/PerformerListFixture.h"
#include "../support/GlCanvas.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// The fixture stays out of the anonymous namespace: its tests derive from it.
class SelectionShapeTest : public testsupport::PerformerListFixture
{
protected:
    void SetUp() override
    {
        PerformerListFixture::SetUp();
        // Performers 1 to 6 on a row one unit apart, at x = 0 .. 5.
        for (int i = 0; i < 6; ++i)
            list->AddNewPerformer(static_cast<float>(i), 0.0f, "James")->SetPositionToSubset(1, 0);
        frame = new wxFrame(nullptr, wxID_ANY, "selection");
        label = new wxTextCtrl(frame, wxID_ANY);
        GetDrillSetList().SetSelectedTextCtrl(label);
    }
    void TearDown() override
    {
        GetDrillSetList().SetSelectedTextCtrl(nullptr);
        frame->Destroy();
        PerformerListFixture::TearDown();
    }

    // The selected performers' names, ascending.
    std::vector<std::string> Selected()
    {
        std::vector<std::string> names;
        for (const PerformerGroupMember& member : *list->GetSelectionGroup(true))
            names.push_back(member.GetName());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Press(StrideraSelection& shape, float x, float y)
    {
        list->SetMouseDownPoint(VECTOR3(x, y, 0.0f));
        shape.Begin(VECTOR2(x, y));
    }
    void Hide(const char* name) { list->GetPerformerByName(name)->SetShown(false); }

    wxFrame* frame = nullptr;
    wxTextCtrl* label = nullptr;
    using Names = std::vector<std::string>;
};

TEST_F(SelectionShapeTest, SceneKeepsOneShapeOfTheChosenType)
{
    Gui* gui = GetGui();
    EXPECT_EQ(gui->GetSelectionType(), Gui::kSelectRectangle);
    EXPECT_NE(dynamic_cast<SelectionRect*>(gui->GetSelection()), nullptr);
    gui->SetSelectionType(Gui::kSelectLasso);
    EXPECT_NE(dynamic_cast<SelectionBez*>(gui->GetSelection()), nullptr);
    // An unknown type is stored, but the lasso stays.
    gui->SetSelectionType(1153);
    EXPECT_EQ(gui->GetSelectionType(), 1153);
    EXPECT_NE(dynamic_cast<SelectionBez*>(gui->GetSelection()), nullptr);
    gui->SetSelectionType(Gui::kSelectProximity);
    EXPECT_NE(dynamic_cast<SelectionDot*>(gui->GetSelection()), nullptr);
}

TEST_F(SelectionShapeTest, RectangleSelectsStrictlyInsideAndRebuildsAtEveryEvent)
{
    Hide("3");
    SelectionRect rect;
    Press(rect, 3.0f, -1.0f);
    // The press point lies on performer 4's x: the edge does not count.
    rect.Update(VECTOR2(0.5f, 1.0f));
    EXPECT_EQ(Selected(), Names({"2"})); // 3 is hidden
    EXPECT_EQ(label->GetValue(), "# Selected: 1");
    rect.Update(VECTOR2(-0.5f, 1.0f));
    EXPECT_EQ(Selected(), Names({"1", "2"}));
    // Shrinking lets go of what the rectangle no longer covers.
    rect.Update(VECTOR2(0.5f, 1.0f));
    EXPECT_EQ(Selected(), Names({"2"}));
    rect.End(VECTOR2(0.5f, 1.0f));
    EXPECT_FALSE(rect.IsActive());
    EXPECT_EQ(Selected(), Names({"2"}));
}

TEST_F(SelectionShapeTest, ShapesKeepTheSelectionOfThePress)
{
    list->SelectPerformerByName("1", true);
    list->SelectPerformerByName("6", false);
    SelectionRect rect;
    Press(rect, -0.5f, -1.0f);
    rect.Update(VECTOR2(2.5f, 1.0f));
    EXPECT_EQ(Selected(), Names({"1", "2", "3", "6"}));
    rect.Update(VECTOR2(0.5f, 1.0f));
    EXPECT_EQ(Selected(), Names({"1", "6"}));
    rect.End(VECTOR2());

    SelectionBez lasso;
    Press(lasso, -0.5f, -1.0f);
    for (const VECTOR2& p : {VECTOR2(1.5f, -1.0f), VECTOR2(1.5f, 1.0f), VECTOR2(-0.5f, 1.0f)})
        lasso.Update(p);
    EXPECT_EQ(Selected(), Names({"1", "2", "6"}));
    // Moving away from performer 1 deselects nothing it did not select.
    lasso.Update(VECTOR2(0.5f, 0.5f));
    EXPECT_EQ(Selected(), Names({"1", "2", "6"}));
}

TEST_F(SelectionShapeTest, LassoClosesAtTheThirdNodeAndLetsGoOfWhatLeavesIt)
{
    Hide("3");
    SelectionBez lasso;
    Press(lasso, -0.5f, -1.0f);
    lasso.Update(VECTOR2(-0.5f, -1.0f)); // the same point adds no node
    EXPECT_EQ(lasso.GetLasso().GetNumNodes(), 1);
    lasso.Update(VECTOR2(3.5f, -1.0f));
    EXPECT_TRUE(Selected().empty()); // two nodes enclose nothing
    EXPECT_EQ(lasso.GetLasso().GetNumNodes(), 2);
    lasso.Update(VECTOR2(3.5f, 1.0f));
    // A triangle under the diagonal from (-0.5, -1) to (3.5, 1): of the row
    // y = 0 it holds x from 1.5 to 3.5, that is 3 (hidden) and 4.
    EXPECT_EQ(Selected(), Names({"4"}));
    EXPECT_EQ(lasso.GetLasso().GetNumNodes(), 3); // the closing node is taken away
    EXPECT_EQ(label->GetValue(), "# Selected: 1");
    lasso.Update(VECTOR2(-0.5f, 1.0f));
    EXPECT_EQ(Selected(), Names({"1", "2", "4"}));
    // Pulling the last corner in lets 1 go again; 2 and 4 stay.
    lasso.Update(VECTOR2(0.5f, -0.5f));
    EXPECT_EQ(Selected(), Names({"2", "4"}));
    lasso.End(VECTOR2());
    EXPECT_EQ(Selected(), Names({"2", "4"}));
}

TEST_F(SelectionShapeTest, ProximityAddsAtMostOnePerEventWithinOneStep)
{
    // Performer 7 stands exactly one step right of performer 1, performer 8
    // just right of performer 2.
    list->AddNewPerformer(0.1875f, 0.0f, "James")->SetPositionToSubset(1, 0);
    list->AddNewPerformer(1.15f, 0.0f, "James")->SetPositionToSubset(1, 0);
    Hide("1");
    SelectionDot dot(*GetGui());
    dot.Update(VECTOR2(0.0f, 0.0f)); // no gesture: the circle only follows
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(dot.GetPoint(), VECTOR2(0.0f, 0.0f));
    Press(dot, 0.0f, 0.0f);
    EXPECT_EQ(Selected(), Names({"7"}));
    // 2 and 8 are both in reach: only the first candidate is taken, and
    // again at the next event, which still refreshes the count.
    dot.Update(VECTOR2(1.05f, 0.0f));
    EXPECT_EQ(Selected(), Names({"2", "7"}));
    label->ChangeValue("");
    dot.Update(VECTOR2(1.05f, 0.01f));
    EXPECT_EQ(Selected(), Names({"2", "7"}));
    EXPECT_EQ(label->GetValue(), "# Selected: 2");
    dot.Update(VECTOR2(1.2f, 0.0f));
    EXPECT_EQ(Selected(), Names({"2", "7", "8"}));
    dot.End(VECTOR2());
    dot.Update(VECTOR2(2.0f, 0.0f));
    EXPECT_EQ(Selected(), Names({"2", "7", "8"}));
}

TEST_F(SelectionShapeTest, BeginWithoutPerformersKeepsTheCandidates)
{
    list->Clear();
    SelectionRect rect;
    Press(rect, 0.0f, 0.0f);
    EXPECT_TRUE(rect.IsActive());
    EXPECT_EQ(rect.GetPoint(), VECTOR2(0.0f, 0.0f));
    rect.Update(VECTOR2(1.0f, 1.0f));
    EXPECT_EQ(list->GetSelectionCount(), 0);
}

// Drawn on a real GL canvas: the rectangle only during a gesture. (The
// proximity circle is the scene's highlighter: the field view draws it.)
TEST_F(SelectionShapeTest, ShapesDrawUnderGl)
{
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    // The brightest red and green within 0.25 units of the point (the
    // lines are dashed and thin).
    const auto brightest = [](StrideraSelection& shape, float x, float y) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        shape.Draw(GL_RENDER);
        std::array<int, 2> most{0, 0};
        for (float dx = -0.25f; dx <= 0.25f; dx += 0.0625f)
            for (float dy = -0.25f; dy <= 0.25f; dy += 0.0625f)
            {
                const auto p = testsupport::GlCanvas::PixelAt(x + dx, y + dy);
                most = {std::max(most[0], int(p[0])), std::max(most[1], int(p[1]))};
            }
        return most;
    };
    SelectionRect rect;
    list->SetMouseDownPoint(VECTOR3(-1, -1, 0));
    list->SetMousePoint(VECTOR3(1, 1, 0));
    EXPECT_EQ(brightest(rect, -1, 0)[0], 0);
    rect.Begin(VECTOR2(-1, -1));
    EXPECT_GT(brightest(rect, -1, 0)[0], 200);
}
