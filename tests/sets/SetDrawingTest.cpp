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
#include "timeline/PanelTimeline.h"
#include "tools/framework/ToolSingleton.h"

#include "SetsTestSupport.h"

#include <boost/make_shared.hpp>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <array>
#include <set>
#include <vector>

namespace
{
class SetDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _frame = new wxFrame(nullptr, wxID_ANY, "focus");
        _canvas = new wxGLCanvas(_frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(64, 64));
        _frame->Show();
        for (int i = 0; i < 100 && !_canvas->IsShownOnScreen(); ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        wxYield();
        _context = new wxGLContext(_canvas);
        ASSERT_TRUE(_canvas->SetCurrent(*_context));
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -1, 1); // 16 pixels to a field unit
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override
    {
        delete _context;
        _frame->Destroy();
        wxYield();
    }

    // The colour at a field point after drawing the markers on black.
    std::array<GLubyte, 3> DrawAndRead(float x, float y)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        GetDrillSetList().DrawFocusMarkers(GL_RENDER);
        glFinish();
        std::array<GLubyte, 3> rgb{};
        glReadPixels(static_cast<GLint>((x + 2.0f) * 16.0f), static_cast<GLint>((y + 2.0f) * 16.0f), 1, 1, GL_RGB,
                     GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    // The name stacks of every hit of a selection pass over the forms.
    std::set<std::vector<GLuint>> PickForms()
    {
        std::vector<GLuint> buffer(8192);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        GetDrillSetList().DrawForms(GL_SELECT);
        const GLint hits = glRenderMode(GL_RENDER);
        std::set<std::vector<GLuint>> records;
        std::size_t at = 0;
        for (GLint h = 0; h < hits; ++h)
        {
            const GLuint count = buffer[at];
            records.emplace(buffer.begin() + at + 3, buffer.begin() + at + 3 + count);
            at += 3 + count;
        }
        return records;
    }

    wxFrame* _frame = nullptr;
    wxGLCanvas* _canvas = nullptr;
    wxGLContext* _context = nullptr;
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
    glClear(GL_COLOR_BUFFER_BIT);
    GLuint buffer[64];
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    setList.DrawFocusMarkers(GL_SELECT);
    EXPECT_EQ(glRenderMode(GL_RENDER), 0);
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
