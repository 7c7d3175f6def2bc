// The field view's frame read back from the screen, and the main panel's
// display modes: which view shows, the camera mode each sets, zoom and the
// playback clock.
#include <gtest/gtest.h>

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "performers/GOFunction.h"
#include "performers/Performer.h"
#include "print/DrillPanel.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "core/DrillTimeRange.h"
#include "timeline/TimelineModel.h"
#include "view/GLBitmapFont.h"
#include "view/Gui.h"
#include "view/SceneTextures.h"

#include "FieldViewFixture.h"
#include "../support/FrameReadback.h"
#include "../support/LogCapture.h"
#include "../support/ScreenPixels.h"

#include <wx/image.h>

#include <GL/gl.h>

#include <cstdlib>

namespace
{
struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b) <= 6; }
};

Rgb PixelOf(const wxImage& image, const wxPoint& at)
{
    return Rgb{image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y)};
}

GLint TextureWidth(unsigned int texture)
{
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

// Channels further apart than the rounding of texture filtering.
int ChannelsApart(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return -1;
    int count = 0;
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    for (std::size_t i = 0; i < bytes; ++i)
        count += std::abs(a.GetData()[i] - b.GetData()[i]) > 2;
    return count;
}

void Move(wxWindow* window, const wxPoint& at)
{
    wxMouseEvent event(wxEVT_MOTION);
    event.SetEventObject(window);
    event.SetPosition(at);
    window->GetEventHandler()->ProcessEvent(event);
}
} // namespace

class FieldViewFrame : public testsupport::FieldViewFixture
{
protected:
    void SetUp() override
    {
        FieldViewFixture::SetUp();
        performer = list->AddNewPerformer(2.0f, 1.0f, "James");
        performer->SetPositionToSubset(1, 0);
    }

    // The colour at the performer's place once the view shows what the
    // check expects there.
    Rgb ShotAt(const wxPoint& at, const std::function<bool(const Rgb&)>& ready)
    {
        const wxImage shot = testsupport::CaptureWindowWhen(view, [&](const wxImage& image) {
            return ready(PixelOf(image, at));
        });
        return PixelOf(shot, at);
    }

    boost::shared_ptr<Performer> performer;
};

TEST_F(FieldViewFrame, MarkersDrawOnTheFieldExceptInThePlainTopView)
{
    const wxPoint at = At(2.0f, 1.0f);
    performer->SetShown(false);
    const Rgb field = ShotAt(at, [](const Rgb&) { return true; });
    performer->SetShown(true);
    const Rgb marker = ShotAt(at, [&](const Rgb& c) { return !(c == field); });
    EXPECT_FALSE(marker == field) << "no marker at the performer's place";

    // The canvas editor's view shows the field alone.
    panel->SetDisplayMode(PanelMain::kTopViewPlain);
    ShowTopView();
    EXPECT_TRUE(ShotAt(at, [&](const Rgb& c) { return c == field; }) == field);
}

// The label's first character is centred the label's offset from the dot:
// 0.6 units to its left here, never to its right.
TEST_F(FieldViewFrame, LabelsDrawAtTheirOffsetFromTheDot)
{
    GlobalSettings::GetInstance()->SetLabelColour(VECTOR4(1.0f, 0.0f, 1.0f, 1.0f));
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowLabels(true);
    performer->SetTag("M");
    performer->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 60.0f, 1, 0);
    const auto labelled = [](const wxImage& image, const wxPoint& centre) {
        int count = 0;
        for (int y = centre.y - 4; y <= centre.y + 4; ++y)
            for (int x = centre.x - 4; x <= centre.x + 4; ++x)
            {
                const Rgb c = PixelOf(image, wxPoint(x, y));
                count += c.r > 200 && c.g < 80 && c.b > 200 ? 1 : 0;
            }
        return count;
    };
    const wxPoint label = At(1.4f, 1.0f);
    const wxImage shot =
        testsupport::CaptureWindowWhen(view, [&](const wxImage& image) { return labelled(image, label) > 0; });
    EXPECT_GT(labelled(shot, label), 6);
    EXPECT_EQ(labelled(shot, At(2.6f, 1.0f)), 0);
    EXPECT_EQ(labelled(shot, At(2.0f, 1.0f)), 0);
}

TEST_F(FieldViewFrame, TheEdgeStripMarksTheZoneUnderThePointer)
{
    const wxSize size = view->GetClientSize();
    const wxPoint left(3, size.y / 2);
    const Rgb plain = ShotAt(left, [](const Rgb&) { return true; });
    Move(view, wxPoint(5, size.y / 2));
    const Rgb strip = ShotAt(left, [&](const Rgb& c) { return !(c == plain); });
    EXPECT_GT(strip.b, plain.b);
    // The bottom strip for a corner point inside both zones.
    Move(view, wxPoint(5, size.y - 3));
    const wxPoint bottom(size.x / 2, size.y - 3);
    EXPECT_GT(ShotAt(bottom, [&](const Rgb& c) { return c.b > plain.b; }).b, plain.b);
}

// The draw functions (the performers' pass) run once a frame with the
// depth test on, in the top view of flat markers as in the perspective view.
TEST_F(FieldViewFrame, TheDrawFunctionsRunInEveryFrameWithTheDepthTestOn)
{
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(42);
    for (const int mode : {Camera::kModeTop, Camera::kModePerspective})
    {
        SCOPED_TRACE(mode);
        int calls = 0;
        bool depthTest = false;
        list->GetFunctionList().RemoveFromGroup("probe", "PLS", true);
        list->GetFunctionList().AddToObjectGroup(
            boost::shared_ptr<GroupableObject>(new GOFunction("probe",
                                                              [&](PerformerListSingleton*, int pass) {
                                                                  ++calls;
                                                                  depthTest = glIsEnabled(GL_DEPTH_TEST);
                                                                  EXPECT_EQ(pass, -1);
                                                              })),
            "PLS");
        view->GetCamera().SetMode(mode);
        ASSERT_TRUE(testsupport::ReadFrame(*view).IsOk());
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(depthTest);
    }
}

// While the drill has no set (the start draws its window before the wizard
// makes the drill; opening a file empties the drill before it reads the
// sets in) a frame draws the sky, the field, the tool and the edge markers
// only: the performers' pass asks for the current set, and an empty set
// list, asked for one, makes one and tells it as an error.
TEST_F(FieldViewFrame, WhileTheDrillHasNoSetItIsNotDrawn)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.Clear();
    {
        testsupport::LogCapture log;
        for (const int mode : {Camera::kModeTop, Camera::kModePerspective})
        {
            view->GetCamera().SetMode(mode);
            ASSERT_TRUE(testsupport::ReadFrame(*view).IsOk());
        }
        EXPECT_EQ(sets.GetNumberOfSets(), 0);
        EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
    }
    // The performers' pass, drawn then.
    testsupport::LogCapture log;
    list->RunDrawFunctions(-1);
    EXPECT_EQ(sets.GetNumberOfSets(), 1);
    EXPECT_TRUE(log.Contains("Set list was EMPTY", wxLOG_Error));
}

TEST(FieldViewEdges, ZonesAndStripsByPointerPlace)
{
    constexpr int w = 400, h = 300;
    struct Case
    {
        int x, y, zone, strip;
    };
    const Case cases[] = {
        {5, h / 2, 16, 3},      {w / 2, h - 3, 128, 1}, {1, 1, 64, 0},   {3, 3, 64, 2},
        {5, h - 3, 128, 1},     {w - 3, h / 2, 240, 4}, {w / 2, 5, 64, 2}, {w / 2, h / 2, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(GL_Window::EdgeZoneAt(c.x, c.y, w, h), c.zone);
        EXPECT_EQ(GL_Window::EdgeStripAt(c.x, c.y, w, h), c.strip);
    }
}

TEST(FieldViewFont, GlyphsFillTheUpperElevenRows)
{
    unsigned char rows[GLBitmapFont::kCellHeight];
    for (char c : std::string("AZ09"))
    {
        ASSERT_TRUE(GLBitmapFont::GetGlyph(c, rows)) << c;
        EXPECT_EQ(rows[0] | rows[1], 0) << c;
        int filled = 0;
        for (int r = 2; r < GLBitmapFont::kCellHeight; ++r)
            filled += rows[r] != 0;
        EXPECT_GE(filled, 9) << c;
    }
    ASSERT_TRUE(GLBitmapFont::GetGlyph(' ', rows));
    for (unsigned char row : rows)
        EXPECT_EQ(row, 0);
    EXPECT_FALSE(GLBitmapFont::GetGlyph('a', rows));
}

TEST_F(FieldViewFrame, DisplayModesShowTheirViewAndCamera)
{
    struct Case
    {
        int mode;
        int stored;
        int camera;
        bool fieldShown;
    };
    const Case cases[] = {
        {700, 700, 702, false}, {701, 701, 701, true}, {702, 702, 702, true},
        {703, 703, 702, true},  {704, 701, 704, true}, {702, 702, 702, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        panel->SetDisplayMode(c.mode);
        EXPECT_EQ(panel->GetDisplayMode(), c.stored);
        EXPECT_EQ(view->GetCamera().GetMode(), c.camera);
        EXPECT_EQ(view->IsShown(), c.fieldShown);
        EXPECT_EQ(panel->GetDrillPanel()->IsShown(), !c.fieldShown);
        EXPECT_EQ(ToolSingleton::GetInstance()->GetViewMode(), c.stored);
    }
    // The playback view changes neither view nor camera; an unknown mode is
    // stored and shows the top view's camera.
    panel->SetDisplayMode(99);
    EXPECT_EQ(panel->GetDisplayMode(), 99);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->GetCamera().GetMode(), 702);
    panel->ApplyDisplayMode(650);
    EXPECT_EQ(panel->GetDisplayMode(), 650);
    EXPECT_EQ(view->GetCamera().GetMode(), 702);
}

// The 3D view makes the field's line grain with the texels its nearest
// part of the field needs, more as the eye comes down to it, and draws the
// same frame as from the images at their full size.
TEST_F(FieldViewFrame, TheFieldIn3DIsDrawnFromTexturesSizedForTheEyesHeight)
{
    // The grass look.
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetCanvasTexture(40);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowCanvasTextures(true);
    panel->SetDisplayMode(701);
    Camera& camera = view->GetCamera();
    SceneTextures& textures = GetGui()->GetTextures();
    struct Eye
    {
        const char* name;
        VECTOR3 location;
        VECTOR3 focus;
    };
    // Over the near sideline's numbers from the stands, then down by them.
    const Eye eyes[] = {{"Stands", VECTOR3(-1.0f, -10.0f, 2.5f), VECTOR3(-1.0f, -4.5f, 0.0f)},
                        {"Close", VECTOR3(0.0f, -7.4f, 0.9f), VECTOR3(0.0f, -5.4f, 0.0f)}};
    GLint grainWidth = 0;
    for (const Eye& eye : eyes)
    {
        SCOPED_TRACE(eye.name);
        camera.SetLocationAndFocus(eye.location, eye.focus);
        const wxImage sized = testsupport::ReadFrame(*view);
        ASSERT_TRUE(sized.IsOk());
        const unsigned int grain = textures.GetLineGrain(SceneTextures::kGrass, 1);
        EXPECT_GT(TextureWidth(grain), grainWidth);
        EXPECT_LT(TextureWidth(grain), SceneTextures::kFullGrain);
        grainWidth = TextureWidth(grain);
        EXPECT_TRUE(testsupport::KeepShot(sized, wxString("FieldIn3D") + eye.name + ".png"));
    }
    textures.GetSurface(SceneTextures::kGrass, SceneTextures::kFullGrain);
    textures.GetLineGrain(SceneTextures::kGrass, SceneTextures::kFullGrain);
    for (const Eye& eye : eyes)
    {
        SCOPED_TRACE(eye.name);
        camera.SetLocationAndFocus(eye.location, eye.focus);
        const wxImage fromFull = testsupport::ReadFrame(*view);
        wxImage sized;
        ASSERT_TRUE(sized.LoadFile(wxString("artefacts/FieldIn3D") + eye.name + ".png", wxBITMAP_TYPE_PNG));
        EXPECT_EQ(ChannelsApart(fromFull, sized), 0);
    }
}

TEST_F(FieldViewFrame, ZoomActsInTheFieldModesOnly)
{
    struct Case
    {
        int mode;
        bool zooms;
    };
    for (const Case& c : {Case{703, false}, Case{702, true}, Case{704, true}, Case{99, true}, Case{700, false}})
    {
        SCOPED_TRACE(c.mode);
        panel->SetDisplayMode(c.mode);
        const float before = view->GetCamera().GetZoomFactor();
        panel->Zoom(3);
        EXPECT_EQ(view->GetCamera().GetZoomFactor() != before, c.zooms);
    }
    // The printed page zooms its page view by a fifteenth a unit, within
    // its bounds, once its lock is open.
    DrillPanel* page = panel->GetDrillPanel();
    DrillSet* set = GetDrillSetList().GetDrillSetAt(-1);
    const double start = set->GetPrintUserScaleX();
    panel->Zoom(3);
    EXPECT_DOUBLE_EQ(set->GetPrintUserScaleX(), start);
    page->ToggleLockPageView();
    panel->Zoom(3);
    EXPECT_NEAR(set->GetPrintUserScaleX(), start * 1.2, 1e-6);
    panel->Zoom(-3);
    EXPECT_NEAR(set->GetPrintUserScaleX(), start * 1.2 * 0.8, 1e-6);
    for (int i = 0; i < 40; ++i)
        panel->Zoom(5);
    EXPECT_DOUBLE_EQ(set->GetPrintUserScaleX(), PageTransform::kMaxScale);
    for (int i = 0; i < 80; ++i)
        panel->Zoom(-5);
    EXPECT_DOUBLE_EQ(set->GetPrintUserScaleY(), PageTransform::kMinScale);
}

TEST_F(FieldViewFrame, ThePlaybackViewStepsTheClockBy33Milliseconds)
{
    TimelineModel timeline;
    DrillTimeRange range;
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(3, 0, 0));
    timeline.SetPlaybackRange(range);
    timeline.SetLoopPlayback(true);
    list->SetTimelineModel(&timeline);
    GetDrillSetList().SetTimelineModel(&timeline);
    panel->SetDisplayMode(PanelMain::kPlaybackView);
    list->StartPlayback();
    ASSERT_TRUE(list->IsPlaying());
    const long long start = panel->GetPlaybackTime();
    panel->UpdateDisplay();
    panel->UpdateDisplay();
    EXPECT_EQ(panel->GetPlaybackTime(), start + 2 * PanelMain::kPlaybackViewStep);
    list->StopPlayback();
    list->SetTimelineModel(nullptr);
    GetDrillSetList().SetTimelineModel(nullptr);
}
