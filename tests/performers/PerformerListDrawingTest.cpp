// Drawing the ensemble under a real GL context and on a memory device
// context: the pick names of a selection pass, a balanced name stack, and
// markers and labels at the computed pixels.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"
#include "support/GlCanvas.h"
#include "support/HeldInput.h"
#include "support/ScopedSeam.h"

#include "app/GlobalSettings.h"
#include "app/DisplaySettings.h"
#include "core/SingletonRegistry.h"
#include "performers/ObjectGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Gui.h"
#include "core/WidgetSlant.h"
#include "equipment/PropMulti.h"
#include "performers/PerformerMarker.h"
#include "platform/PdfDC.h"
#include "support/PdfInfo.h"
#include "support/TestFiles.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <set>

namespace
{
using NameStack = std::vector<GLuint>;

class PerformerListDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        for (int counts : {8, 1})
            GetDrillSetList().AddNewSet(counts, -1, false, true);
        list = PerformerListSingleton::GetInstance();
        // Performers 1 and 2 on a group line, 3 hidden, 4 alone.
        const float xs[] = {-1.0f, 1.0f, 0.0f, 0.0f};
        const float ys[] = {0.0f, 0.0f, 1.0f, -1.0f};
        for (int i = 0; i < 4; ++i)
            list->AddNewPerformer(xs[i], ys[i], "James");
        list->GetPerformerByName("3")->SetShown(false);
        list->SetAllPositionsToCurrentCount();
        list->AddNamesToGroup({"1", "2"}, "Line");
        list->AddNamesToGroup({"4"}, "Single");
        list->AddNamesToGroup({"1", "2"}, "COPY");
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    void MakeContext()
    {
        _canvas = std::make_unique<testsupport::GlCanvas>();
        ASSERT_TRUE(_canvas->IsCurrent());
        glDisable(GL_DEPTH_TEST);
    }
    void FreeContext() { _canvas.reset(); }

    // The hit records of a selection pass, and the name-stack depth after it.
    std::set<NameStack> Pick(GLint& depthAfter)
    {
        return testsupport::GlCanvas::Pick([&] {
            glPushName(204);
            list->DrawAllPerformers(GL_SELECT, -2, -1);
            glGetIntegerv(GL_NAME_STACK_DEPTH, &depthAfter);
            glPopName();
        });
    }

    // Performer 2 alone, at (1, 0), drawn on a white 400 × 300 page whose
    // field centre is at (100, 100): performer 2 stands at (200, 100).
    wxImage DrawPerformer2OnPage()
    {
        for (int i : {1, 3, 4})
            list->GetPerformerByName(std::to_string(i))->SetVisible(false);
        list->SetCanvasImageCentre(wxPoint(100, 100));
        wxBitmap target(400, 300, 24);
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        list->DrawAllPerformersOnDC(dc, false, -1, -1, nullptr, nullptr);
        dc.GetTextExtent("WWW", &_labelWidth, &_labelHeight);
        dc.SelectObject(wxNullBitmap);
        return target.ConvertToImage();
    }

    // Performer 2 alone, drawn into a PDF page of 400 × 300 points whose
    // field centre is at (100, 100), rendered at 720 dots an inch (ten
    // pixels a point) and kept among the artefacts.
    wxImage DrawPerformer2InPdf(const std::string& name)
    {
        for (int i : {1, 3, 4})
            list->GetPerformerByName(std::to_string(i))->SetVisible(false);
        list->SetCanvasImageCentre(wxPoint(100, 100));
        const wxString path = wxString::FromUTF8(testsupport::TempFolder("performers-pdf")) + "/" + name + ".pdf";
        {
            PdfDC pdf(path, 400.0, 300.0);
            EXPECT_TRUE(pdf.IsOk());
            if (!pdf.IsOk())
                return wxImage();
            list->DrawAllPerformersOnDC(pdf.GetDC(), true, -1, -1, nullptr, nullptr);
            EXPECT_TRUE(pdf.Close());
        }
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const std::string png = "artefacts/" + name;
        testsupport::RunForOutput("pdftoppm -q -png -r 720 -singlefile '" + std::string(path.utf8_str()) + "' " +
                                  png + " 2>&1");
        return wxImage(wxString::FromUTF8(png + ".png"), wxBITMAP_TYPE_PNG);
    }

    PerformerListSingleton* list = nullptr;
    std::unique_ptr<testsupport::GlCanvas> _canvas;
    // The extent of "WWW" on the last page drawn.
    wxCoord _labelWidth = 0;
    wxCoord _labelHeight = 0;
};

TEST_F(PerformerListDrawingTest, SelectionPassGivesTheNameStacks)
{
    MakeContext();
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGroups(true);
    GLint depth = -1;
    const std::set<NameStack> hits = Pick(depth);
    EXPECT_EQ(depth, 1);
    const std::set<NameStack> expected = {
        {204, 1081, 0, 0, 0}, // segment 0 of group 0 ("Line") of the copies list
        {204, 200, 0},
        {204, 200, 1},
        {204, 200, 3}, // performer 3 is hidden; "Single" and "COPY" draw no line
    };
    EXPECT_EQ(hits, expected);

    // An empty object group, as a package's "performerGroups" can give,
    // draws no line either.
    list->GetPerformerGroups().AddGroup(new ObjectGroup("Objects"));
    EXPECT_EQ(Pick(depth), expected);

    testsupport::ScopedSeam<InputState, testsupport::HeldInput> s(0, false, "s");
    const std::set<NameStack> held = Pick(depth);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(held, (std::set<NameStack>{{204, 1081, 0, 0, 0}}));
    FreeContext();
}

// Paths into the current subset are pickable under 321 and the performer's
// index; paths out of it only with the paths tool, under 320.
TEST_F(PerformerListDrawingTest, PathsArePickedByPerformer)
{
    MakeContext();
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.AddNewSet(8, -1, false, true);
    list->AddNewSet();
    list->GetPerformerByName("1")->SetPositionFromVector(VECTOR3(-1.0f, 1.5f, 0.0f), 2, 0);
    list->GetPerformerByName("2")->SetPositionFromVector(VECTOR3(1.0f, -1.5f, 0.0f), 2, 0);
    sets.SetCurrentSetAndCount(2, 0);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGroups(false);
    const auto prefixes = [this](int category) {
        GLint depth = -1;
        std::set<NameStack> found;
        for (const NameStack& hit : Pick(depth))
            if (hit.size() >= 3 && hit[1] == static_cast<GLuint>(category))
                found.insert(NameStack(hit.begin(), hit.begin() + 3));
        EXPECT_EQ(depth, 1);
        return found;
    };
    // Hidden or not, every performer's path is drawn.
    const std::set<NameStack> all = {{204, 0, 0}, {204, 0, 1}, {204, 0, 2}, {204, 0, 3}};
    const auto under = [&all](GLuint category) {
        std::set<NameStack> names;
        for (NameStack stack : all)
            names.insert({stack[0], category, stack[2]});
        return names;
    };
    EXPECT_EQ(prefixes(321), under(321));
    EXPECT_TRUE(prefixes(320).empty());
    ToolSingleton::GetInstance()->SetToolMode(1103);
    EXPECT_EQ(prefixes(320), under(320));
    ToolSingleton::GetInstance()->SetToolMode(1100);
    // With a selection only its paths are drawn.
    list->SelectPerformerByName("2", true);
    EXPECT_EQ(prefixes(321), (std::set<NameStack>{{204, 321, 1}}));
    FreeContext();
}

TEST_F(PerformerListDrawingTest, DeviceContextPutsLabelsAtTheirPixels)
{
    auto performer = list->GetPerformerByName("2");
    performer->SetTag("WWW");
    performer->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 60.0f, 1, 0);
    const VECTOR2 o = performer->GetLabelOffset(1, 0);
    const wxImage image = DrawPerformer2OnPage();
    const wxCoord tw = _labelWidth;
    const wxCoord th = _labelHeight;
    const auto inked = [&image](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.GetRed(x, y) < 128)
                    return true;
        return false;
    };

    // The dot is at (200, 100); the label is centred o to its left, the
    // leader runs 0.85 of the way towards it.
    const int cx = static_cast<int>(200 - o.x);
    const int leaderEnd = static_cast<int>(200 - 0.85f * o.x);
    EXPECT_TRUE(inked(cx - tw / 2, 100 - th / 2, std::min(cx + tw / 2, leaderEnd - 1), 100 + th / 2));
    EXPECT_FALSE(inked(0, 0, cx - tw / 2 - 2, 300));
    EXPECT_FALSE(inked(230, 0, 400, 300));
}

// A label on its own dot still strokes its leader, a line of no length: the
// pen's round cap marks the dot.
TEST_F(PerformerListDrawingTest, ALabelOnItsDotStillStrokesItsLeader)
{
    auto performer = list->GetPerformerByName("2");
    performer->SetTag("");
    performer->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 0.0f, 1, 0);
    wxBitmap target(100, 100, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(*wxBLACK, 9));
        performer->DrawLabelOnDC(dc, 1, 0, 50, 50, false);
    }
    const wxImage image = target.ConvertToImage();
    wxInitAllImageHandlers();
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(image.SaveFile("artefacts/LeaderOfALabelOnItsDot.png", wxBITMAP_TYPE_PNG));
    EXPECT_LT(image.GetRed(50, 50), 128);
    EXPECT_EQ(image.GetRed(70, 50), 255);
}

// The slant frame of a selection of several performers is picked by its
// handles under 916, next to the rotate and expand widgets.
TEST_F(PerformerListDrawingTest, SlantHandlesArePickedUnder916)
{
    MakeContext();
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowGroups(false);
    for (const char* name : {"1", "2", "4"})
        list->SelectPerformerByName(name, false);
    list->UpdateSelectionWidgets(true, true);
    ToolSingleton::GetInstance()->SetToolMode(1100);
    const auto slantHits = [this] {
        GLint depth = -1;
        std::set<NameStack> found;
        for (const NameStack& hit : Pick(depth))
            if (hit.size() > 1 && hit[1] == static_cast<GLuint>(WidgetSlant::kNameWidget))
                found.insert(hit);
        EXPECT_EQ(depth, 1);
        return found;
    };
    EXPECT_TRUE(slantHits().empty());
    ToolSingleton::GetInstance()->SetToolMode(1101);
    EXPECT_EQ(slantHits(), (std::set<NameStack>{{204, 916, 0}, {204, 916, 1}, {204, 916, 2}, {204, 916, 3}}));
    ToolSingleton::GetInstance()->SetToolMode(1100);
    FreeContext();
}

TEST(PerformerMarkerOnPaper, TallMarkersStandLower)
{
    const struct
    {
        wxSize bitmap;
        wxRect expected;
    } cases[] = {
        {wxSize(64, 64), wxRect(184, 84, 32, 32)},
        {wxSize(64, 65), wxRect(184, 100, 32, 32)},
        {wxSize(128, 64), wxRect(168, 84, 64, 32)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Performer::GetMarkerRectOnDC(wxPoint(200, 100), c.bitmap), c.expected) << c.bitmap.y;
}

// With every performer in one colour the marker image of the field scene is
// drawn at half size around the dot, and nothing else is inked.
TEST_F(PerformerListDrawingTest, DeviceContextPutsMarkersAtTheirPixels)
{
    MakeContext();
    wxInitAllImageHandlers();
    auto performer = list->GetPerformerByName("2");
    performer->SetTag("");
    performer->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 0.0f, 1, 0);
    ASSERT_NE(GetGui()->GetPerformerMarker(performer->GetMarker()), nullptr);
    GlobalSettings::GetInstance()->SetColorAllPerformers(true);
    const wxImage image = DrawPerformer2OnPage();
    GlobalSettings::GetInstance()->SetColorAllPerformers(false);
    int inkedInside = 0;
    int inkedOutside = 0;
    const wxRect marker = Performer::GetMarkerRectOnDC(wxPoint(200, 100), wxSize(64, 64));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (image.GetRed(x, y) < 250 || image.GetGreen(x, y) < 250 || image.GetBlue(x, y) < 250)
                ++(marker.Contains(x, y) ? inkedInside : inkedOutside);
    EXPECT_GT(inkedInside, 20);
    EXPECT_EQ(inkedOutside, 0);
    FreeContext();
}

TEST_F(PerformerListDrawingTest, SelectedPerformersAreRingedInRedOnScreenPages)
{
    wxInitAllImageHandlers();
    list->GetPerformerByName("2")->SetTag("");
    ASSERT_TRUE(list->SelectPerformerByName("2", true));
    const wxImage image = DrawPerformer2OnPage();
    // The 52-pixel ring is centred on the dot at (200, 100).
    const wxRect ring(200 - 26, 100 - 26, 52, 52);
    int redInside = 0;
    int redOutside = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (image.GetRed(x, y) > 180 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100)
                ++(ring.Contains(x, y) ? redInside : redOutside);
    EXPECT_GT(redInside, 100);
    EXPECT_EQ(redOutside, 0);
}
// The page's pen is 12 pixels wide with square ends that stop where its
// lines do. A carrier of a prop with no parts draws nothing of the prop, and
// its leader is drawn with that pen: from the dot 0.85 of the way to the
// label, no further at either end.
TEST_F(PerformerListDrawingTest, ThePagePenEndsItsLinesSquare)
{
    wxInitAllImageHandlers();
    auto performer = list->GetPerformerByName("2");
    performer->SetTag("");
    performer->SetProp(new PropMulti);
    performer->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 60.0f, 1, 0);
    const VECTOR2 o = performer->GetLabelOffset(1, 0);
    ASSERT_GT(o.x, 20.0f);
    const int leaderEnd = static_cast<int>(200 - 0.85f * o.x);
    const wxImage image = DrawPerformer2OnPage();
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(image.SaveFile("artefacts/PagePenSquareEnds.png", wxBITMAP_TYPE_PNG));
    int left = 400, right = -1, top = 300, bottom = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (image.GetRed(x, y) < 128)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Round ends would reach 6 pixels beyond each end of the line.
    EXPECT_NEAR(left, leaderEnd, 1);
    EXPECT_NEAR(right, 199, 1);
    EXPECT_NEAR(top, 94, 1);
    EXPECT_NEAR(bottom, 105, 1);
}

// In a PDF the marker picture lies one point up and to the left of where a
// screen's page puts it.
TEST_F(PerformerListDrawingTest, APdfPlacesTheMarkerOnePointUpAndLeft)
{
    MakeContext();
    wxInitAllImageHandlers();
    auto performer = list->GetPerformerByName("2");
    performer->SetTag("");
    performer->SetLabelDirectionAndLength(VECTOR2(1.0f, 0.0f), 0.0f, 1, 0);
    const PerformerMarker* marker = GetGui()->GetPerformerMarker(performer->GetMarker());
    ASSERT_NE(marker, nullptr);
    GlobalSettings::GetInstance()->SetColorAllPerformers(true);
    const wxImage page = DrawPerformer2InPdf("PerformerMarkerPdf");
    GlobalSettings::GetInstance()->SetColorAllPerformers(false);
    ASSERT_TRUE(page.IsOk());
    ASSERT_EQ(page.GetWidth(), 4000);

    // The picture's own opaque extent, in its pixels.
    const wxImage picture = marker->GetBitmap().ConvertToImage();
    const auto opaque = [&picture](int x, int y) {
        return picture.HasAlpha() ? picture.GetAlpha(x, y) >= 128 : !picture.IsTransparent(x, y);
    };
    int pictureLeft = picture.GetWidth(), pictureTop = picture.GetHeight();
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (opaque(x, y))
            {
                pictureLeft = std::min(pictureLeft, x);
                pictureTop = std::min(pictureTop, y);
            }
    // The ink on the page.
    int left = page.GetWidth(), top = page.GetHeight();
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            if (page.GetRed(x, y) < 200 || page.GetGreen(x, y) < 200 || page.GetBlue(x, y) < 200)
            {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    // Half the picture's size about the dot at (200, 100), less one point.
    const wxRect onScreen = Performer::GetMarkerRectOnDC(wxPoint(200, 100), picture.GetSize());
    const double scale = 10.0 * onScreen.width / picture.GetWidth();
    EXPECT_NEAR(left, 10.0 * (onScreen.x - 1) + scale * pictureLeft, 4.0);
    EXPECT_NEAR(top, 10.0 * (onScreen.y - 1) + scale * pictureTop, 4.0);
    FreeContext();
}
} // namespace
