// What the field view of the real main window draws over the field, read
// back from the frames it draws: the performers gone while S is held, a ring
// around each selected performer in its colour of the selection, a diamond
// around a performer whose events are chosen, a group's line drawn wide
// while the pointer is on it, and the selection's handles:
// a dashed box, a centre that turns orange under Ctrl, a turning handle
// that keeps its length on the screen at every zoom and marbles that face
// the eye in 3D. Shots are kept in artefacts/FieldOverlays*.png.
#include "tests/frame/MainFrameFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/DrillTimeRange.h"
#include "core/InputState.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "motion/CEAngleUpperBody.h"
#include "performers/Performer.h"
#include "performers/PlaybackClock.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FrameReadback.h"
#include "support/HeldInput.h"
#include "support/ScopedSeam.h"
#include "support/SyntheticMouse.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Gui.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>

namespace
{
using PixelTest = std::function<bool(int r, int g, int b)>;

bool IsCyan(int r, int g, int b)
{
    return r < 90 && g > 190 && b > 190;
}

bool IsOrange(int r, int g, int b)
{
    return r > 150 && g > 50 && g < r - 40 && b < g - 20;
}

bool IsMarbleBlue(int r, int g, int b)
{
    return b > 120 && b > r + 50 && b > g + 30;
}

bool IsMarbleGreen(int r, int g, int b)
{
    return g > 90 && g > r + 40 && g > b + 30 && r < 80;
}

class FieldViewOverlays : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        list = PerformerListSingleton::GetInstance();
        ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
        view = ShowTopView();
        // Close in: 100 pixels to a unit.
        view->GetCamera().SetOrthoZoom(0.01f);
        view->GetCamera().MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    }

    void Add(float x, float y) { list->AddNewPerformer(x, y, "James")->SetPositionToSubset(1, 0); }
    wxPoint At(float x, float y) const { return TopViewPoint(*view, x, y); }
    wxImage Frame(const wxString& keep = wxString())
    {
        const wxImage shot = testsupport::ReadFrame(*view);
        if (!keep.empty())
            EXPECT_TRUE(testsupport::KeepShot(shot, "FieldOverlays" + keep + ".png"));
        return shot;
    }

    // The pixels within the square of the half side (pixels) about the
    // point that pass the test.
    static int Count(const wxImage& shot, const wxPoint& at, int half, const PixelTest& test)
    {
        int count = 0;
        for (int y = std::max(0, at.y - half); y <= std::min(shot.GetHeight() - 1, at.y + half); ++y)
            for (int x = std::max(0, at.x - half); x <= std::min(shot.GetWidth() - 1, at.x + half); ++x)
                count += test(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)) ? 1 : 0;
        return count;
    }
    static int Differing(const wxImage& a, const wxImage& b, const wxPoint& at, int half)
    {
        int count = 0;
        for (int y = at.y - half; y <= at.y + half; ++y)
            for (int x = at.x - half; x <= at.x + half; ++x)
                count += std::abs(a.GetRed(x, y) - b.GetRed(x, y)) + std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) +
                                     std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) >
                                 60
                             ? 1
                             : 0;
        return count;
    }

    // The window point (y downwards) of a field point under the camera.
    wxPoint Projected(const Camera& camera, const VECTOR3& point) const
    {
        const wxSize size = view->GetClientSize();
        const double* m = camera.GetProjection().Data();
        const double in[4] = {point.x, point.y, point.z, 1.0};
        double clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
        const double x = (clip[0] / clip[3] + 1.0) / 2.0 * size.x;
        const double y = (clip[1] / clip[3] + 1.0) / 2.0 * size.y;
        return wxPoint(static_cast<int>(x), size.y - 1 - static_cast<int>(y));
    }

    PerformerListSingleton* list = nullptr;
    GL_Window* view = nullptr;
};

void SendKey(wxWindow* window, wxEventType type, int code)
{
    wxKeyEvent event(type);
    event.SetEventObject(window);
    event.m_keyCode = code;
    window->GetEventHandler()->ProcessEvent(event);
}
} // namespace

// Held S leaves the field, the paths and the handles but takes the performers
// off it, and out of the pick: a press where one stands reaches the field.
TEST_F(FieldViewOverlays, HeldSTakesThePerformersOffTheFieldAndOutOfThePick)
{
    Add(1.0f, 0.0f);
    const wxImage shown = Frame();
    wxImage held;
    {
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> s(0, false, "s");
        SendKey(view, wxEVT_CHAR_HOOK, 'S');
        held = Frame("HeldS");
        testsupport::Press(view, At(1.0f, 0.0f));
        testsupport::Release(view, At(1.0f, 0.0f));
        EXPECT_EQ(list->GetSelectionCount(), 0);
    }
    SendKey(view, wxEVT_KEY_UP, 'S');
    ASSERT_TRUE(shown.IsOk() && held.IsOk());
    EXPECT_GT(Differing(shown, held, At(1.0f, 0.0f), 8), 20) << "the marker is gone";
    EXPECT_EQ(Differing(shown, held, At(-1.0f, 0.0f), 8), 0) << "the field stays";
    EXPECT_EQ(Differing(shown, Frame(), At(1.0f, 0.0f), 8), 0) << "the marker is back";
    testsupport::Press(view, At(1.0f, 0.0f));
    testsupport::Release(view, At(1.0f, 0.0f));
    EXPECT_EQ(list->GetSelectionCount(), 1);
}

// A form's dots are the dot image's discs in their colours, about 0.082
// units across the middle (the image on a square of half side 0.09375):
// white to 7 pixels above, below and beside the middle dot's centre at 100
// pixels to the unit, the field at its square's corners.
TEST_F(FieldViewOverlays, AFormsDotsAreRound)
{
    FormPtr line = Form::NewLineForm();
    auto* shape = dynamic_cast<FormLine*>(line.get());
    ASSERT_NE(shape, nullptr);
    shape->SetPoint(VECTOR2(0.25f, 1.0f), 0);
    shape->SetPoint(VECTOR2(1.25f, 1.0f), 1);
    shape->SetNumDots(3);
    line->CalculateVertices();
    GetDrillSetList().GetDrillSetAt(-1)->AddForm(line, false);
    const wxImage shot = Frame("Dots");
    ASSERT_TRUE(shot.IsOk());
    const auto white = [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; };
    const wxPoint middle = At(0.75f, 1.0f);
    for (const wxPoint& offset : {wxPoint(0, 0), wxPoint(0, -7), wxPoint(0, 7), wxPoint(-7, 0), wxPoint(7, 0)})
        EXPECT_EQ(Count(shot, middle + offset, 0, white), 1) << "inside, at " << offset.x << ", " << offset.y;
    for (const wxPoint& offset : {wxPoint(-7, -7), wxPoint(7, -7), wxPoint(-7, 7), wxPoint(7, 7), wxPoint(0, 11)})
        EXPECT_EQ(Count(shot, middle + offset, 0, white), 0) << "outside, at " << offset.x << ", " << offset.y;
}

// Three performers selected one after another get rings of (1, 0, 0),
// (1, 0.25, 0.25) and (1, 0.5, 0.5); a performer whose events are chosen
// on the timeline a cyan diamond, the others none.
TEST_F(FieldViewOverlays, SelectedPerformersAreRingedInTheirColoursAndChosenEventsMarked)
{
    for (float y : {1.0f, 0.0f, -1.0f})
        Add(0.0f, y);
    Add(2.0f, 0.0f);
    Add(2.0f, -1.0f);
    for (const char* name : {"1", "2", "3"})
        list->SelectPerformerByName(name, false);
    list->GetPerformerByName("4")->IncrementSelectedEventCount();
    const wxImage shot = Frame("Rings");
    ASSERT_TRUE(shot.IsOk());
    const int expected[] = {0, 64, 128};
    const float ys[] = {1.0f, 0.0f, -1.0f};
    for (int i = 0; i < 3; ++i)
    {
        // The ring's right side, clear of the line through the selection.
        const auto inColour = [&](int r, int g, int b) {
            return r > 225 && std::abs(g - expected[i]) < 30 && std::abs(b - expected[i]) < 30;
        };
        EXPECT_GT(Count(shot, At(0.17f, ys[i]), 3, inColour), 3) << "performer " << i + 1;
    }
    EXPECT_GT(Count(shot, At(2.0f, 0.0f), 35, IsCyan), 40);
    EXPECT_EQ(Count(shot, At(2.0f, -1.0f), 35, IsCyan), 0);
}

// The line of a group lies under the pointer: it is drawn eight pixels
// wide, four once the pointer has left it.
TEST_F(FieldViewOverlays, TheGroupLineUnderThePointerIsDrawnWide)
{
    Add(-2.0f, 0.0f);
    Add(2.0f, 0.0f);
    list->AddNamesToGroup({"1", "2"}, "Line");
    list->GetPerformerGroups().GetGroup("Line")->SetColour(VECTOR4(0.0f, 1.0f, 0.0f, 1.0f));
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGroups(true);
    const auto green = [](int r, int g, int b) { return g > 200 && r < 80 && b < 80; };
    // The line's thickness: its green pixels in a column across it.
    const auto width = [&](const wxImage& shot) { return Count(shot, At(1.0f, 0.0f), 10, green) / 21; };

    testsupport::Hover(view, At(0.0f, 1.5f));
    const wxImage away = Frame();
    testsupport::Hover(view, At(0.0f, 0.0f));
    const wxImage over = Frame("GroupLineHovered");
    testsupport::Hover(view, At(0.0f, 1.5f));
    const wxImage left = Frame();
    ASSERT_TRUE(away.IsOk() && over.IsOk() && left.IsOk());
    EXPECT_EQ(width(away), 4);
    EXPECT_EQ(width(over), 8);
    EXPECT_EQ(width(left), 4);
}

// The box of the scale handles is drawn dashed, two pixels wide; the centre
// of the turning handle is blue, and orange while Ctrl alone is held (a drag
// of it then moves only the pivot).
TEST_F(FieldViewOverlays, TheScaleBoxIsDashedAndTheCentreTurnsOrangeUnderCtrl)
{
    Add(-1.0f, 0.5f);
    Add(1.0f, -0.5f);
    list->SelectAllVisible();
    const wxImage shot = Frame("Handles");
    ASSERT_TRUE(shot.IsOk());
    // Along the top edge between the corners: white dashes with gaps, each
    // dash two rows deep.
    const WidgetExpand& box = list->GetExpandWidget();
    const wxPoint left = At(box.GetMin().x, box.GetMax().y);
    const wxPoint right = At(box.GetMax().x, box.GetMax().y);
    const auto white = [&](int x, int y) {
        return shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) > 200 && shot.GetBlue(x, y) > 200;
    };
    int dashes = 0, gaps = 0, deep = 0;
    bool was = false;
    for (int x = left.x + 20; x < right.x - 20; ++x)
    {
        bool on = false;
        for (int y = left.y - 2; y <= left.y + 2; ++y)
            if (white(x, y))
            {
                on = true;
                deep += white(x, y + 1) ? 1 : 0;
                break;
            }
        dashes += on && !was ? 1 : 0;
        gaps += !on && was ? 1 : 0;
        was = on;
    }
    EXPECT_GE(dashes, 5);
    EXPECT_GE(gaps, 5);
    EXPECT_GT(deep, (right.x - left.x - 40) / 4) << "two pixels wide";

    const wxPoint centre = At(0.0f, 0.0f);
    EXPECT_GT(Count(shot, centre, 3, IsMarbleBlue), 10);
    EXPECT_EQ(Count(shot, centre, 3, IsOrange), 0);
    testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
    const wxImage underCtrl = Frame("HandlesUnderCtrl");
    EXPECT_GT(Count(underCtrl, centre, 3, IsOrange), 10);
    EXPECT_EQ(Count(underCtrl, centre, 3, IsMarbleBlue), 0);
}

// Zoomed in with the wheel, the turning handle stands as far from its centre
// on the screen as before, and a press there takes it.
TEST_F(FieldViewOverlays, TheTurningHandleKeepsItsLengthOnTheScreenAtEveryZoom)
{
    Add(-1.0f, 0.0f);
    Add(1.0f, 0.0f);
    list->SelectAllVisible();
    const WidgetRotate& widget = list->GetRotateWidget();
    const wxPoint centre = At(widget.GetCenter().x, widget.GetCenter().y);
    const wxImage before = Frame();
    const wxPoint handle = At(widget.GetHandlePoint().x, widget.GetHandlePoint().y);
    const int length = handle.y - centre.y;
    ASSERT_GT(length, 20);
    ASSERT_GT(Count(before, handle, 3, IsMarbleGreen), 5);

    // Six notches in: about half the field in view.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(view);
    wheel.SetPosition(centre);
    wheel.m_wheelRotation = 6 * 120;
    wheel.m_wheelDelta = 120;
    view->GetEventHandler()->ProcessEvent(wheel);
    const float zoom = view->GetCamera().GetOrthoZoom();
    ASSERT_LT(zoom, 0.006f);
    const wxImage after = Frame("HandleZoomedIn");
    const VECTOR2 arm = widget.GetHandlePoint() - widget.GetCenter();
    EXPECT_NEAR(std::hypot(arm.x, arm.y), WidgetRotate::kHandleDistance * 65.0f * zoom, 1e-4f);
    const wxPoint moved = At(widget.GetCenter().x, widget.GetCenter().y) + wxPoint(0, length);
    // The marble's middle is where the handle stood on the screen.
    long sumY = 0, green = 0;
    for (int y = moved.y - 40; y <= moved.y + 40; ++y)
        for (int x = moved.x - 8; x <= moved.x + 8; ++x)
            if (y >= 0 && y < after.GetHeight() &&
                IsMarbleGreen(after.GetRed(x, y), after.GetGreen(x, y), after.GetBlue(x, y)))
            {
                sumY += y;
                ++green;
            }
    ASSERT_GT(green, 5);
    EXPECT_NEAR(static_cast<double>(sumY) / green, moved.y, 2.0);
    testsupport::Press(view, moved);
    const std::vector<unsigned int> names = list->GetSelectionNames();
    testsupport::Release(view, moved);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], static_cast<unsigned int>(WidgetRotate::kNameWidget));
    EXPECT_EQ(names[1], static_cast<unsigned int>(WidgetRotate::kNameHandle));
}

// In 3D the marbles of the handles turn their faces to the eye: as high on
// the screen as they are wide.
TEST_F(FieldViewOverlays, MarblesFaceTheEyeIn3D)
{
    Add(-1.0f, 0.0f);
    Add(1.0f, 0.0f);
    list->SelectAllVisible();
    frame->SetViewMode(PanelMain::kPerspective, false);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(42);
    Camera& camera = view->GetCamera();
    camera.SetLocationAndFocus(VECTOR3(0.0f, -6.0f, 5.0f), VECTOR3(0.0f, 0.0f, 0.0f));
    const wxImage shot = Frame("Marbles3D");
    ASSERT_TRUE(shot.IsOk());
    // The blue centre marble's extent on the screen, about the centre.
    const wxPoint centre = Projected(camera, VECTOR3(0.0f, 0.0f, 0.0f));
    int left = shot.GetWidth(), right = -1, top = shot.GetHeight(), bottom = -1;
    for (int y = std::max(0, centre.y - 40); y < std::min(shot.GetHeight(), centre.y + 40); ++y)
        for (int x = std::max(0, centre.x - 40); x < std::min(shot.GetWidth(), centre.x + 40); ++x)
            if (IsMarbleBlue(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "no blue marble";
    const int width = right - left + 1, height = bottom - top + 1;
    EXPECT_GE(width, 6);
    EXPECT_NEAR(static_cast<double>(height) / width, 1.0, 0.25) << width << " x " << height;
}

// The simple 3D figure takes the performer's colour as its diffuse and
// specular colour and 0.8 of it as its ambient one.
TEST_F(FieldViewOverlays, ASimpleFigureIsLitFromAShadeOfItsColourIntoHighlightsOfIt)
{
    list->AddNewPerformer(0.0f, 0.0f, "James")->SetColour(wxColour(200, 100, 50));
    list->SetAllPositionsToCurrentSubset();
    frame->SetViewMode(PanelMain::kPerspective, false);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(41);
    Camera& camera = view->GetCamera();
    camera.SetLocationAndFocus(VECTOR3(0.0f, -3.0f, 2.0f), VECTOR3(0.0f, 0.0f, 0.3f));
    const wxImage shot = Frame("SimpleFigure");
    ASSERT_TRUE(shot.IsOk());
    const wxPoint feet = Projected(camera, VECTOR3(0.0f, 0.0f, 0.2f));
    const auto orange = [](int r, int g, int b) { return r > g + 30 && g > b + 10; };
    EXPECT_GT(Count(shot, feet, 20, orange), 50);
    CalCoreModel* marker = GetGui()->GetLowPolyMarkerCoreModel();
    ASSERT_TRUE(marker && marker->getCoreMaterialCount() > 0);
    CalCoreMaterial* material = marker->getCoreMaterial(0);
    const auto rgba = [](const CalCoreMaterial::Color& c) {
        return std::vector<int>{c.red, c.green, c.blue, c.alpha};
    };
    EXPECT_EQ(rgba(material->getAmbientColor()), (std::vector<int>{160, 80, 40, 255}));
    EXPECT_EQ(rgba(material->getDiffuseColor()), (std::vector<int>{200, 100, 50, 255}));
    EXPECT_EQ(rgba(material->getSpecularColor()), (std::vector<int>{200, 100, 50, 255}));
}

namespace
{
class HandPlaybackClock : public PlaybackClock
{
public:
    long long now = 1700000000000LL;
    long long Now() const override { return now; }
};

// A performer that walks from (-2, 0) to (2, 0) in set 1 with a trumpet, its
// upper body facing as the event says; seen from above during playback.
class WalkingMarker : public FieldViewOverlays
{
protected:
    void SetUp() override
    {
        FieldViewOverlays::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 2)
            sets.AddNewSet(8, -1, false, true);
        DisplaySettings& display = *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
        display.SetPerformerStyle(42);
        display.SetShowLabels(false);
        display.SetShowPathsFrom(false);
        display.SetShowPathsTo(false);
        list->drawEquipment = true;
        view->GetCamera().SetOrthoZoom(0.005f);
        view->GetCamera().MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    }
    void TearDown() override
    {
        if (list->IsPlaying())
            list->StopPlayback();
        list->SetTimelineModel(nullptr);
        GetDrillSetList().SetTimelineModel(nullptr);
        FieldViewOverlays::TearDown();
    }

    void AddWalker(const CEAngleUpperBody& facing)
    {
        auto walker = list->AddNewPerformer(-2.0f, 0.0f, "James");
        walker->SetPositionFromVector(VECTOR3(2.0f, 0.0f, 0.0f), 2, 0);
        walker->SetPositionToSubset(1, 0);
        walker->AddEquipmentChangeEvent(1, 0, 1901);
        walker->AddCountEvent(1, 0, new CEAngleUpperBody(facing));
    }

    // Plays set 1 until the walker passes the field's centre.
    void PlayToTheMiddle()
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.SetTimelineModel(&timeline);
        list->SetTimelineModel(&timeline);
        sets.SetCurrentSetAndCount(1, 0);
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(2, 0, 0));
        timeline.SetPlaybackRange(range);
        list->StartPlayback();
        ASSERT_TRUE(list->IsPlaying());
        const auto walker = list->GetPerformers().at(0);
        for (int i = 0; i < 200 && list->IsPlaying() && walker->GetPosition().x < -0.1f; ++i)
        {
            clock->now += 50;
            frame->GetPanelMain()->UpdateDisplay();
        }
        ASSERT_TRUE(list->IsPlaying());
    }

    // The black of the picture in the field rectangle about the point.
    int PictureIn(const wxImage& shot, const VECTOR3& p, float left, float bottom, float right, float top) const
    {
        const wxPoint from = At(p.x + left, p.y + top);
        const wxPoint to = At(p.x + right, p.y + bottom);
        int count = 0;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                count += shot.GetRed(x, y) < 50 && shot.GetGreen(x, y) < 50 && shot.GetBlue(x, y) < 50 ? 1 : 0;
        return count;
    }

    TimelineModel timeline;
    testsupport::ScopedSeam<PlaybackClock, HandPlaybackClock> clock;
};
} // namespace

// Walking east with an upper body that faces the way it goes ("faceDot"),
// the picture lies ahead of the marker, east, not where the event's own
// angle (180, north) would put it; turned "side1" it lies south.
TEST_F(WalkingMarker, ItsEquipmentPictureFacesAsItsUpperBodyEventSays)
{
    struct FacingCase
    {
        int type;
        const char* shot;
        bool ahead, north, south;
    };
    const FacingCase cases[] = {
        {FacingType::faceDot, "WalkingFaceDot", true, false, false},
        {FacingType::side1, "WalkingSide1", false, false, true},
    };
    for (const FacingCase& c : cases)
    {
        SCOPED_TRACE(c.shot);
        while (list->GetNumberOfPerformers() > 0)
            list->DeletePerformerAt(0);
        AddWalker(CEAngleUpperBody(180.0f, c.type));
        PlayToTheMiddle();
        const wxImage shot = Frame(c.shot);
        const VECTOR3 p = list->GetPerformers().at(0)->GetPosition();
        list->StopPlayback();
        ASSERT_TRUE(shot.IsOk());
        // Beyond the marker's own ink, a tenth of a unit wide.
        const int ahead = PictureIn(shot, p, 0.12f, -0.03f, 0.22f, 0.03f);
        const int north = PictureIn(shot, p, -0.03f, 0.12f, 0.03f, 0.22f);
        const int south = PictureIn(shot, p, -0.03f, -0.22f, 0.03f, -0.12f);
        EXPECT_EQ(ahead > 8, c.ahead) << ahead;
        EXPECT_EQ(north > 8, c.north) << north;
        EXPECT_EQ(south > 8, c.south) << south;
    }
}
