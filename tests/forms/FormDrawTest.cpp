// Drawing and picking of forms under a real GL context: the names a
// selection pass returns are the handles the drags read, and the dots are
// drawn in the colours of their role.
#include "FormTestSupport.h"

#include "forms/FormArc.h"
#include "forms/FormBezier.h"
#include "forms/FormCircle.h"
#include "forms/FormLine.h"

#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <array>
#include <functional>
#include <set>

namespace
{
using NameStack = std::vector<GLuint>;

class FormDrawTest : public formtest::FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        _frame = new wxFrame(nullptr, wxID_ANY, "forms");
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
        glDisable(GL_DEPTH_TEST);
    }
    void TearDown() override
    {
        delete _context;
        _frame->Destroy();
        wxYield();
        FormFixture::TearDown();
    }

    // Draws the form as the set does: its index under the forms' name.
    static void DrawAsTheSetDoes(Form& form, unsigned int mode, bool formTool)
    {
        glPushName(201);
        glPushName(0);
        form.DrawWidgets(mode);
        form.Draw(mode, formTool);
        glPopName();
        glPopName();
    }

    std::set<NameStack> Pick(Form& form, bool formTool)
    {
        std::vector<GLuint> buffer(8192);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        DrawAsTheSetDoes(form, GL_SELECT, formTool);
        const GLint hits = glRenderMode(GL_RENDER);
        std::set<NameStack> records;
        std::size_t at = 0;
        for (GLint h = 0; h < hits; ++h)
        {
            const GLuint count = buffer[at];
            records.emplace(buffer.begin() + at + 3, buffer.begin() + at + 3 + count);
            at += 3 + count;
        }
        return records;
    }

    // The colour at a field point after drawing in render mode.
    std::array<int, 3> PixelAt(float x, float y)
    {
        unsigned char rgb[3] = {0, 0, 0};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(static_cast<GLint>((x + 2) * 16), static_cast<GLint>((y + 2) * 16), 1, 1, GL_RGB,
                     GL_UNSIGNED_BYTE, rgb);
        return {rgb[0], rgb[1], rgb[2]};
    }

    wxFrame* _frame = nullptr;
    wxGLCanvas* _canvas = nullptr;
    wxGLContext* _context = nullptr;
};

void ExpectColour(std::array<int, 3> expected, std::array<int, 3> actual)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(expected[i], actual[i], 3) << "channel " << i;
}
} // namespace

TEST_F(FormDrawTest, LinePicksItsEndPointsBodyAndExpandCorners)
{
    auto line = boost::make_shared<FormLine>();
    line->SetPoint({-1, 0}, 0);
    line->SetPoint({1, 0.5f}, 1);
    line->SetInterval(3);
    line->SetShowLine(true);
    const std::set<NameStack> hits = Pick(*line, true);
    for (const NameStack& expected : {NameStack{201, 0, 0}, NameStack{201, 0, 1}, NameStack{201, 0, 527}, NameStack{201, 0, 909, 905},
                                  NameStack{201, 0, 909, 907}})
        EXPECT_TRUE(hits.count(expected)) << expected.size() << " " << expected.back();
    // Dots are never picked.
    for (const NameStack& names : hits)
        EXPECT_NE(525u, names.back());
}

TEST_F(FormDrawTest, ArcCircleAndCurveHandles)
{
    auto arc = boost::make_shared<FormArc>();
    arc->SetPoint({1, 0}, FormArc::kStart);
    arc->SetPoint({-1, 0}, FormArc::kEnd);
    arc->SetPoint({0, 1}, FormArc::kThird);
    arc->CalculateCentre();
    arc->CalculateSweepAngle();
    arc->SetDefined(true);
    arc->SetInterval(3);
    std::set<NameStack> hits = Pick(*arc, true);
    for (GLuint handle : {1u, 2u, 3u, 527u})
        EXPECT_TRUE(hits.count(NameStack{201, 0, handle})) << handle;

    auto circle = boost::make_shared<FormCircle>();
    circle->SetPoint({0, 0}, FormCircle::kCentre);
    circle->SetPoint({1, 0}, FormCircle::kRim);
    circle->SetDefined(true);
    circle->SetInterval(3);
    hits = Pick(*circle, true);
    for (GLuint handle : {0u, 1u, 527u})
        EXPECT_TRUE(hits.count(NameStack{201, 0, handle})) << handle;

    auto curve = boost::make_shared<FormBezier>(3.0f);
    curve->AddNode({-1, 0, 0});
    curve->AddNode({1, 0, 0});
    curve->SetNumDots(3);
    curve->Select(false);
    hits = Pick(*curve, true);
    EXPECT_TRUE(hits.count(NameStack{201, 0, 0, 0}));
    EXPECT_TRUE(hits.count(NameStack{201, 0, 0, 1}));
    EXPECT_TRUE(hits.count(NameStack{201, 0, 3, 0}));
}

TEST_F(FormDrawTest, FirstDotAndDropSpanColours)
{
    auto line = boost::make_shared<FormLine>();
    line->SetPoint({-1.5f, 0}, 0);
    line->SetPoint({1.5f, 0}, 1);
    line->SetNumDots(4); // dots at -1.5, -0.5, 0.5, 1.5
    line->Highlight();
    line->SetDropSpan(2, 3);
    glClearColor(0, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawAsTheSetDoes(*line, GL_RENDER, false);
    glFinish();
    ExpectColour({204, 0, 204}, PixelAt(-1.5f, 0));
    ExpectColour({255, 255, 255}, PixelAt(-0.5f, 0));
    ExpectColour({0, 76, 255}, PixelAt(0.5f, 0));
    ExpectColour({0, 76, 255}, PixelAt(1.0f, 0)); // the span's line
    ExpectColour({0, 128, 0}, PixelAt(0, 1.0f));

    line->Unhighlight();
    line->Select(false);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawAsTheSetDoes(*line, GL_RENDER, false);
    glFinish();
    ExpectColour({0, 0, 0}, PixelAt(0.5f, 0));
}
