// Drawing and picking of forms under a real GL context: the names a
// selection pass returns are the handles the drags read, and the dots are
// drawn in the colours of their role.
#include "FormTestSupport.h"

#include "core/Bezier.h"
#include "core/Marbles.h"
#include "forms/BullPen.h"
#include "forms/FormArc.h"
#include "forms/FormBezier.h"
#include "forms/FormCircle.h"
#include "forms/FormLine.h"

#include "support/GlCanvas.h"
#include "support/ScopedSeam.h"

#include <array>
#include <functional>
#include <memory>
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
        _gl = std::make_unique<testsupport::GlCanvas>();
        ASSERT_TRUE(_gl->IsCurrent());
        glDisable(GL_DEPTH_TEST);
    }
    void TearDown() override
    {
        _gl.reset();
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
        return testsupport::GlCanvas::Pick([&] { DrawAsTheSetDoes(form, GL_SELECT, formTool); });
    }

    // The colour at a field point after drawing in render mode.
    std::array<int, 3> PixelAt(float x, float y)
    {
        const std::array<GLubyte, 3> rgb = testsupport::GlCanvas::PixelAt(x, y);
        return {rgb[0], rgb[1], rgb[2]};
    }

    std::unique_ptr<testsupport::GlCanvas> _gl;
};

// The GL colour current as each handle marble of a curve is drawn.
class MarbleColours : public Marbles
{
public:
    using Colour = std::array<float, 3>;

    void DrawRedMarble(const VECTOR3&) override { red.push_back(Current()); }
    void DrawYellowMarble(const VECTOR3&) override { yellow.push_back(Current()); }
    void DrawGreenMarble(const VECTOR3&) override {}
    void DrawBlueMarble(const VECTOR3&) override {}
    void DrawOrangeMarble(const VECTOR3&) override {}

    static Colour Current()
    {
        GLfloat rgba[4] = {};
        glGetFloatv(GL_CURRENT_COLOR, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }

    std::vector<Colour> red;
    std::vector<Colour> yellow;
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
    auto arc = formtest::HalfCircleArc();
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

// A curve's nodes and control points are drawn in colours of their own,
// whatever was drawn before them, with points 6 pixels wide.
TEST_F(FormDrawTest, CurveHandlesHaveTheirOwnColoursAndPointSize)
{
    testsupport::ScopedSeam<Marbles, MarbleColours> marbles;
    Bezier path;
    path.MoveNodeTo(VECTOR3(-1.0f, 0.0f, 0.0f), 0, false);
    path.MoveNodeTo(VECTOR3(1.0f, 0.0f, 0.0f), 1, false);
    ASSERT_TRUE(path.SetSegmentTypeAfter(3, 0));
    path.Recalculate();
    path.SetStateEditing();
    const auto expectAll = [](const std::vector<MarbleColours::Colour>& drawn, MarbleColours::Colour colour) {
        EXPECT_EQ(drawn.size(), 2u);
        for (const MarbleColours::Colour& c : drawn)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(c[i], colour[i], 1e-6f) << "channel " << i;
    };
    for (const unsigned int mode : {GLenum(GL_RENDER), GLenum(GL_SELECT)})
    {
        SCOPED_TRACE(mode);
        marbles->red.clear();
        marbles->yellow.clear();
        glPointSize(1.0f);
        const auto draw = [&path, mode] {
            glPushName(0);
            glColor3f(0.0f, 1.0f, 0.0f);
            BullPen::DrawBezierNodes(path, mode, true);
            glColor3f(0.0f, 1.0f, 0.0f);
            BullPen::DrawBezierControlPoints(path, true, mode);
            glPopName();
        };
        if (mode == GL_SELECT)
            testsupport::GlCanvas::Pick(draw);
        else
            draw();
        expectAll(marbles->yellow, {1.0f, 0.75f, 0.4f});
        expectAll(marbles->red, {0.7f, 0.7f, 0.0f});
        GLfloat pointSize = 0.0f;
        glGetFloatv(GL_POINT_SIZE, &pointSize);
        EXPECT_EQ(pointSize, 6.0f);
    }
}
