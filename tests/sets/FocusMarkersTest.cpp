// The focus markers drawn over the members of the current subset's focus
// groups, read back from a real GL context.
#include <gtest/gtest.h>

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/PanelTimeline.h"

#include "SetsTestSupport.h"

#include <boost/make_shared.hpp>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <array>

namespace
{
// Opens a small window with a GL context so that the markers can be checked by their pixels. The
// view is set once in SetUp and DrawAndRead relies on it.
class FocusMarkersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _frame = new wxFrame(nullptr, wxID_ANY, "focus");
        _canvas = new wxGLCanvas(_frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(64, 64));
        _frame->Show();
        // The canvas needs a window on the screen before GL can draw to it, so events are handled
        // for up to 100 rounds of 10 ms.
        for (int i = 0; i < 100 && !_canvas->IsShownOnScreen(); ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        wxYield();
        _context = new wxGLContext(_canvas);
        // The GL calls below need a current context. If this fails, the test body is skipped but
        // TearDown still runs.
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
        // Field units to pixels: x = -1 becomes (-1 + 2) * 16 = 16 and x = 1 becomes 48. GL counts
        // rows from the bottom, as the projection does, so y is not flipped.
        glReadPixels(static_cast<GLint>((x + 2.0f) * 16.0f), static_cast<GLint>((y + 2.0f) * 16.0f), 1, 1, GL_RGB,
                     GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    wxFrame* _frame = nullptr;
    wxGLCanvas* _canvas = nullptr;
    wxGLContext* _context = nullptr;
};

// Puts a performer on the line y = 0, where the test reads its pixels.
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

TEST_F(FocusMarkersTest, MarksTheMembersOfTheFocusGroups)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    DrillSetListSingleton& setList = setstest::MakeDrill({{8}, {8}});
    AddPerformer("1", "Flute", -1.0f);
    AddPerformer("2", "Tuba", 1.0f);
    Subset* subset = setList.GetSubset(1, 0);
    // The tuba player is found through this named group, the flute player through the instrument.
    subset->ReinstateGroups({"2"}, "Low");
    subset->GetPerformerFocus().SetFocusPerformer(1208, "Flute");
    subset->GetPerformerFocus().SetFocusPerformer(1209, "Low");
    // Compared again after drawing, which must not add or remove groups.
    const int groups = PerformerListSingleton::GetInstance()->GetPerformerGroups().GetNumberOfGroups();

    // The primary focus in magenta, the secondary in yellow.
    const std::array<GLubyte, 3> flute = DrawAndRead(-1.0f, 0.0f);
    // Limits leave room for small colour differences; black can be compared exactly.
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
    // GL wants the buffer before selection mode starts, and ignores glInitNames outside it.
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    setList.DrawFocusMarkers(GL_SELECT);
    // Leaving selection mode returns the number of hits, so 0 means no marker was drawn.
    EXPECT_EQ(glRenderMode(GL_RENDER), 0);
}
