// What the set list draws on the field under a real GL context: the forms of
// the current subset with the names the hit handling reads, and the focus
// markers over the members of the current subset's focus groups.
#include <gtest/gtest.h>

#include "forms/FormLine.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"

#include "SetsTestSupport.h"

#include "support/GlCanvas.h"

#include <boost/make_shared.hpp>

namespace
{
class SetDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(_gl.IsCurrent()); }

    static std::set<std::vector<GLuint>> PickForms()
    {
        return testsupport::GlCanvas::Pick([] { GetDrillSetList().DrawForms(GL_SELECT); });
    }

    // The colour at a field point after drawing the markers on black.
    static std::array<GLubyte, 3> DrawAndRead(float x, float y)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        GetDrillSetList().DrawFocusMarkers(GL_RENDER);
        return testsupport::GlCanvas::PixelAt(x, y);
    }

    testsupport::GlCanvas _gl;
};

FormPtr AddLine(float y)
{
    FormPtr form = Form::NewLineForm();
    auto* line = dynamic_cast<FormLine*>(form.get());
    line->SetPoint(VECTOR2(-1.0f, y), 0);
    line->SetPoint(VECTOR2(1.0f, y), 1);
    line->SetNumDots(2);
    line->SetShowLine(true);
    form->CalculateVertices();
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(form, false);
    return form;
}

bool AnyStartsWith(const std::set<std::vector<GLuint>>& hits, GLuint name)
{
    for (const std::vector<GLuint>& names : hits)
        if (!names.empty() && names[0] == name)
            return true;
    return false;
}

void AddPerformer(const std::string& name, const wxString& instrument, float x)
{
    auto performer = boost::make_shared<Performer>();
    performer->SetName(name);
    performer->SetInstrument(instrument);
    performer->SetPositionFromVector(VECTOR3(x, 0.0f, 0.0f), 1, 0);
    performer->SetPositionToCount(1, 0);
    PerformerListSingleton::GetInstance()->AppendPerformer(performer);
}
} // namespace

TEST_F(SetDrawingTest, MarksTheMembersOfTheFocusGroups)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    DrillSetListSingleton& setList = setstest::MakeDrill({{8}, {8}});
    AddPerformer("1", "Flute", -1.0f);
    AddPerformer("2", "Tuba", 1.0f);
    Subset* subset = setList.GetSubset(1, 0);
    subset->ReinstateGroups({"2"}, "Low");
    subset->GetPerformerFocus().SetFocusPerformer(1208, "Flute");
    subset->GetPerformerFocus().SetFocusPerformer(1209, "Low");
    const int groups = PerformerListSingleton::GetInstance()->GetPerformerGroups().GetNumberOfGroups();

    // The primary focus in magenta, the secondary in yellow.
    const std::array<GLubyte, 3> flute = DrawAndRead(-1.0f, 0.0f);
    EXPECT_GT(flute[0], 200);
    EXPECT_LT(flute[1], 30);
    EXPECT_GT(flute[2], 180);
    const std::array<GLubyte, 3> tuba = DrawAndRead(1.0f, 0.0f);
    EXPECT_GT(tuba[0], 200);
    EXPECT_GT(tuba[1], 180);
    EXPECT_LT(tuba[2], 30);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetPerformerGroups().GetNumberOfGroups(), groups);

    // A toggle switched off, or "None", draws nothing for that focus.
    timeline.SetFocusShown(0, false);
    EXPECT_EQ(DrawAndRead(-1.0f, 0.0f), (std::array<GLubyte, 3>{0, 0, 0}));
    subset->GetPerformerFocus().SetFocusPerformer(1209, "None");
    EXPECT_EQ(DrawAndRead(1.0f, 0.0f), (std::array<GLubyte, 3>{0, 0, 0}));

    // Nothing is drawn in a selection pass.
    timeline.SetFocusShown(0, true);
    EXPECT_TRUE(testsupport::GlCanvas::Pick([&] { setList.DrawFocusMarkers(GL_SELECT); }).empty());
}

TEST_F(SetDrawingTest, FormsArePickedUnderTheirIndexInTheSubset)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = setstest::MakeDrill({{8}, {8}});
    AddLine(-1.0f);
    const FormPtr second = AddLine(1.0f);
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kFormSelection);
    setList.SelectForm(second);

    // Each form's body under its index, the selected form's end points and
    // expand corners, and the selection's rotate widget.
    std::set<std::vector<GLuint>> hits = PickForms();
    for (const std::vector<GLuint>& expected :
         {std::vector<GLuint>{201, 0, 527}, std::vector<GLuint>{201, 1, 527}, std::vector<GLuint>{201, 1, 1},
          std::vector<GLuint>{201, 1, 909, 905}})
        EXPECT_TRUE(hits.count(expected)) << expected[1] << " " << expected.back();
    EXPECT_FALSE(hits.count(std::vector<GLuint>{201, 0, 909, 905}));
    EXPECT_FALSE(hits.count(std::vector<GLuint>{201, 0, 1}));
    EXPECT_TRUE(AnyStartsWith(hits, 902));

    // Outside form selection no widget is drawn.
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
    hits = PickForms();
    EXPECT_FALSE(AnyStartsWith(hits, 902));
    EXPECT_FALSE(hits.count(std::vector<GLuint>{201, 1, 909, 905}));

    // Hidden forms are neither drawn nor picked.
    setList.GetSettings().showForms = false;
    EXPECT_TRUE(PickForms().empty());
}
