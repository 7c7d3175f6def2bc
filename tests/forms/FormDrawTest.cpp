// Drawing and picking of forms under a real GL context: the names a
// selection pass returns are the handles the drags read, and the dots are
// drawn in the colours of their role.
#include "FormTestSupport.h"

#include "core/Bezier.h"
#include "core/Marbles.h"
#include "models/QuietViewServices.h"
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

// Whether lines were smoothed, and how, as each dot was drawn.
class DotSmoothing : public QuietViewServices
{
public:
    void DrawDot() override
    {
        GLint hint = 0;
        glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
        dots.push_back({glIsEnabled(GL_LINE_SMOOTH) == GL_TRUE, hint});
    }
    std::vector<std::pair<bool, GLint>> dots;
};

// The GL colour current as each dot is drawn.
class DotColours : public QuietViewServices
{
public:
    void DrawDot() override
    {
        GLfloat rgba[4] = {};
        glGetFloatv(GL_CURRENT_COLOR, rgba);
        colours.push_back({rgba[0], rgba[1], rgba[2]});
    }
    std::vector<std::array<float, 3>> colours;
};

// The window coordinates (x, y, depth) of the end points of every line a
// drawing in render mode makes.
std::vector<std::array<GLfloat, 6>> LinesDrawn(const std::function<void()>& draw)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint size = glRenderMode(GL_RENDER);
    std::vector<std::array<GLfloat, 6>> lines;
    for (GLint i = 0; i < size;)
    {
        const GLint token = static_cast<GLint>(buffer[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
        {
            std::array<GLfloat, 6> line{};
            std::copy(buffer.begin() + i, buffer.begin() + i + 6, line.begin());
            lines.push_back(line);
            i += 6;
        }
        else if (token == GL_POLYGON_TOKEN)
            i += 1 + 3 * static_cast<GLint>(buffer[i]);
        else if (token == GL_PASS_THROUGH_TOKEN)
            i += 1;
        else
            i += 3; // a point, a bitmap or pixels: one vertex
    }
    return lines;
}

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

// The round forms draw their first dot magenta even inside a highlighted
// drop span; the other forms draw the span blue from its first dot on.
TEST_F(FormDrawTest, RoundFormsKeepTheirFirstDotMagentaInTheDropSpan)
{
    auto circle = boost::make_shared<FormCircle>();
    circle->SetPoint({0, 0}, FormCircle::kCentre);
    circle->SetPoint({1, 0}, FormCircle::kRim);
    circle->SetDefined(true);
    circle->SetNumDots(4);
    auto arc = formtest::HalfCircleArc();
    arc->SetNumDots(3);
    auto line = boost::make_shared<FormLine>();
    line->SetPoint({-1, 0}, 0);
    line->SetPoint({1, 0}, 1);
    line->SetNumDots(3);
    const std::array<float, 3> magenta{0.8f, 0.0f, 0.8f};
    const std::array<float, 3> blue{0.0f, 0.3f, 1.0f};
    const std::vector<std::pair<FormPtr, std::array<float, 3>>> forms = {
        {circle, magenta}, {arc, magenta}, {line, blue}};
    for (const auto& [form, first] : forms)
    {
        SCOPED_TRACE(form->GetType());
        testsupport::ScopedSeam<ViewServices, DotColours> view;
        form->Highlight();
        form->SetDropSpan(0, 1);
        DrawAsTheSetDoes(*form, GL_RENDER, false);
        ASSERT_GE(view->colours.size(), 3u);
        EXPECT_EQ(view->colours[0], first);
        EXPECT_EQ(view->colours[1], blue);
        EXPECT_NE(view->colours[2], blue);
    }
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

// The drop span's line lies at its dots, in the field's plane; the dots
// themselves are drawn lifted above it.
TEST_F(FormDrawTest, DropSpanLineLiesAtItsDots)
{
    testsupport::ScopedSeam<ViewServices, QuietViewServices> view;
    auto line = boost::make_shared<FormLine>();
    line->SetPoint({-1.5f, 0}, 0);
    line->SetPoint({1.5f, 0}, 1);
    line->SetNumDots(4); // dots at -1.5, -0.5, 0.5, 1.5
    line->Highlight();
    line->SetDropSpan(1, 2);
    const auto lines = LinesDrawn([&] { DrawAsTheSetDoes(*line, GL_RENDER, false); });
    ASSERT_EQ(lines.size(), 1u);
    // The field square -2..2 spans 64 pixels; depths -1..1 map to 1..0.
    EXPECT_NEAR(lines[0][0], 24.0f, 0.01f);
    EXPECT_NEAR(lines[0][3], 40.0f, 0.01f);
    EXPECT_NEAR(lines[0][2], 0.5f, 1e-4f);
    EXPECT_NEAR(lines[0][5], 0.5f, 1e-4f);
}

// The arc and the circle draw their dots, and a drop span's line, smoothed
// at the nicest quality, and leave smoothing as they found it (the field
// view keeps it on for every line); other forms do not smooth.
TEST_F(FormDrawTest, RoundFormsSmoothTheirDots)
{
    auto circle = boost::make_shared<FormCircle>();
    circle->SetPoint({0, 0}, FormCircle::kCentre);
    circle->SetPoint({1, 0}, FormCircle::kRim);
    circle->SetDefined(true);
    circle->SetNumDots(4);
    auto line = boost::make_shared<FormLine>();
    line->SetPoint({-1, 0}, 0);
    line->SetPoint({1, 0}, 1);
    line->SetNumDots(3);
    const std::vector<std::pair<FormPtr, bool>> forms = {
        {formtest::HalfCircleArc(), true}, {circle, true}, {line, false}};
    for (const auto& [form, smoothed] : forms)
    {
        SCOPED_TRACE(form->GetType());
        if (form->GetType() == kFormArc)
            boost::static_pointer_cast<FormArc>(form)->SetNumDots(3);
        form->Highlight();
        for (const bool before : {false, true})
        {
            testsupport::ScopedSeam<ViewServices, DotSmoothing> view;
            if (before)
                glEnable(GL_LINE_SMOOTH);
            else
                glDisable(GL_LINE_SMOOTH);
            glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
            DrawAsTheSetDoes(*form, GL_RENDER, false);
            ASSERT_EQ(static_cast<int>(view->dots.size()), form->GetDotCount());
            for (const auto& [enabled, hint] : view->dots)
            {
                EXPECT_EQ(enabled, smoothed || before);
                if (smoothed)
                    EXPECT_EQ(hint, GL_NICEST);
            }
            EXPECT_EQ(glIsEnabled(GL_LINE_SMOOTH) == GL_TRUE, before);
            GLint hint = 0;
            glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
            EXPECT_EQ(hint, GL_DONT_CARE);
        }
    }
}
