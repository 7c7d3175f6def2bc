// Picking: the name a motion control gives each drawn motion object must be
// the path-list index that the handle routing reads back.

#include "MotionTestSupport.h"
#include "support/GlCanvas.h"

#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <set>

using motiontest::ExpectNear;
using motiontest::Fill;

namespace
{
class GLFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _canvas = std::make_unique<testsupport::GlCanvas>(50.0);
        ASSERT_TRUE(_canvas->IsCurrent());
    }
    void TearDown() override { _canvas.reset(); }

    // The name stacks of every hit of one selection pass.
    static std::vector<std::vector<GLuint>> Pick(const std::function<void()>& draw)
    {
        return testsupport::GlCanvas::PickInOrder(draw);
    }

    std::unique_ptr<testsupport::GlCanvas> _canvas;
};
} // namespace

TEST_F(GLFixture, PickNamesAreTheIndicesTheHandlesRead)
{
    const VECTOR3 A(0, 0, 0), B(8, 0, 0), C(8, 6, 0), D(0, 6, 0);
    MotionControl control;
    // A start hold comes first: the drawn motions are at indices 1 and 2.
    Fill(control, {{0, 2, true, A, A}, {0, 6, false, A, B}, {1, 8, false, B, C}});

    std::set<GLuint> drawn;
    for (const auto& names : Pick([&] { control.Draw(GL_SELECT, true); }))
    {
        ASSERT_GE(names.size(), 2u);
        drawn.insert(names[0]);
    }
    EXPECT_EQ(drawn, (std::set<GLuint>{1, 2}));

    // The subset drawing names the same indices.
    std::set<GLuint> subset;
    for (const auto& names : Pick([&] { control.DrawSubset(1, GL_SELECT, true); }))
        subset.insert(names[0]);
    EXPECT_EQ(subset, (std::set<GLuint>{2}));

    // A drag on the picked end node of motion 2 (names: index, kind 0 node,
    // node 1) moves that motion's end.
    bool found = false;
    for (const auto& names : Pick([&] { control.Draw(GL_SELECT, true); }))
    {
        if (names == std::vector<GLuint>{2, 0, 1})
        {
            found = true;
            std::vector<int> drag(names.begin(), names.end());
            control.MoveHandle(3, drag, D, true);
        }
    }
    EXPECT_TRUE(found);
    ExpectNear(control.GetMO(2)->GetPointAt(1.0f), D);
    ExpectNear(control.GetMO(1)->GetPointAt(1.0f), B);
}
