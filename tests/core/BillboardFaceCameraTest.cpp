#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <cmath>
#include <memory>

#include "core/BillboardFaceCamera.h"

namespace
{
// A real OpenGL context on the test display.
class BillboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "billboard", wxDefaultPosition, wxSize(64, 64));
        canvas = new wxGLCanvas(frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(64, 64));
        frame->Show();
        for (int i = 0; i < 50 && !canvas->IsShownOnScreen(); ++i)
            wxYield();
        context = std::make_unique<wxGLContext>(canvas);
        ASSERT_TRUE(context->SetCurrent(*canvas));
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override
    {
        context.reset();
        frame->Destroy();
    }

    // Where the drawn quad's facing direction (0, 0, 1) points after the call.
    VECTOR3 FacingAfter(const VECTOR3& camera, const VECTOR3& object)
    {
        GLint depthBefore = 0, depthAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        BillboardFaceCamera(camera, object);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore + 1);
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        glPopMatrix();
        return VECTOR3(m[8], m[9], m[10]); // third column
    }

    wxFrame* frame = nullptr;
    wxGLCanvas* canvas = nullptr;
    std::unique_ptr<wxGLContext> context;
};

// Directions are compared to a few thousandths.
constexpr float kDirectionTolerance = 0.003f;
} // namespace

TEST_F(BillboardTest, TheQuadTurnsTowardTheCamera)
{
    const VECTOR3 object(2.0f, 0.5f, -1.0f);
    for (const VECTOR3& offset : {VECTOR3(5, 0, 0), VECTOR3(3, 4, 0), VECTOR3(3, 4, 4), VECTOR3(-3, -4, 4),
                                  VECTOR3(-1, 2, -3)})
    {
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        testsupport::ExpectNear(offset / length, FacingAfter(object + offset, object), kDirectionTolerance);
    }
}

TEST_F(BillboardTest, UndefinedRotationsAreSkipped)
{
    const VECTOR3 object(1.0f, 0.0f, 1.0f);
    // Straight above: both rotations skipped; straight in front: both skipped.
    EXPECT_EQ(ComputeBillboardRotations(VECTOR3(1, 10, 1), object).count, 0);
    EXPECT_EQ(ComputeBillboardRotations(VECTOR3(1, 0, 9), object).count, 0);
    testsupport::ExpectNear(VECTOR3(0, 0, 1), FacingAfter(VECTOR3(1, 10, 1), object), kDirectionTolerance);
    // Straight behind: the turn about the vertical axis is undefined and skipped.
    const BillboardRotations behind = ComputeBillboardRotations(VECTOR3(1, 0, -9), object);
    EXPECT_EQ(behind.count, 0);
    // Ahead and above: only the tilt.
    const BillboardRotations tilt = ComputeBillboardRotations(VECTOR3(1, 3, 4), object);
    ASSERT_EQ(tilt.count, 1);
    EXPECT_EQ(tilt.rotation[0].axis, VECTOR3(-1, 0, 0));
}
