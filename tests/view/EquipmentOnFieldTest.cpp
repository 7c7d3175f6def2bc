// Equipment pictures in the real main window's top view, read back from the
// screen: a drill package that shows its performers' equipment opens with
// a trumpet, a flag and a turned trumpet in front of their markers, each
// picture turned with its performer; without the switch none is drawn. The
// view is kept as a build artefact (artefacts/EquipmentOnField.png).
#include "tests/frame/MainFrameFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "motion/CEAngleUpperBody.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "view/Gui.h"

#include <wx/filename.h>

#include <algorithm>
#include <functional>

namespace
{
constexpr int kTrumpet = 1901;
constexpr int kFlag = 2005;

bool Black(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 50 && image.GetGreen(x, y) < 50 && image.GetBlue(x, y) < 50;
}

class EquipmentOnField : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        view = ShowTopView();
        DisplaySettings& display = *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
        display.SetPerformerStyle(42);
        display.SetShowLabels(false);
    }

    // The top view over the field's centre at 200 pixels to a unit, so that
    // a trumpet is some 36 pixels long.
    void LookClosely()
    {
        view = ShowTopView();
        view->GetCamera().SetOrthoZoom(0.005f);
        view->GetCamera().MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    }

    // A performer in blue at the point, carrying the equipment, its upper
    // body turned by the heading.
    static void Add(const char* kind, float x, float y, int equipment, float heading)
    {
        auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(x, y, kind);
        performer->SetPositionFromVector(VECTOR3(x, y, 0.0f), 1, 0);
        performer->SetColour(wxColour(40, 80, 230));
        performer->AddEquipmentChangeEvent(1, 0, equipment);
        if (heading != 0.0f)
            performer->AddCountEvent(1, 0, new CEAngleUpperBody(heading));
    }

    // The black pixels of the shot over the field rectangle.
    int BlackIn(const wxImage& shot, float left, float bottom, float right, float top) const
    {
        const wxPoint from = TopViewPoint(*view, left, top);
        const wxPoint to = TopViewPoint(*view, right, bottom);
        int count = 0;
        for (int y = std::max(0, from.y); y <= std::min(shot.GetHeight() - 1, to.y); ++y)
            for (int x = std::max(0, from.x); x <= std::min(shot.GetWidth() - 1, to.x); ++x)
                count += Black(shot, x, y) ? 1 : 0;
        return count;
    }

    // Where the three pictures lie: below the markers of the performers
    // facing the front (the marker's own ink ends some 0.13 below its
    // centre), and to the right of the one turned a quarter left.
    struct Counts
    {
        int trumpet, flag, turned, underTurned;
    };
    Counts Pictures(const wxImage& shot) const
    {
        return {BlackIn(shot, -1.05f, 0.0f, -0.95f, 0.15f), BlackIn(shot, 0.85f, -0.1f, 1.15f, 0.15f),
                BlackIn(shot, 0.15f, -0.55f, 0.3f, -0.45f), BlackIn(shot, -0.05f, -0.8f, 0.05f, -0.65f)};
    }

    wxImage Shot(const std::function<bool(const Counts&)>& ready)
    {
        return testsupport::CaptureWindowWhen(view, [&](const wxImage& image) {
            view->Refresh();
            return ready(Pictures(image));
        });
    }

    GL_Window* view = nullptr;
};

TEST_F(EquipmentOnField, APackageShowingEquipmentDrawsItInFrontOfEachMarker)
{
    Add("James", -1.0f, 0.3f, kTrumpet, 0.0f);
    Add("Sally", 1.0f, 0.3f, kFlag, 0.0f);
    Add("James", 0.0f, -0.5f, kTrumpet, 90.0f);
    PerformerListSingleton::GetInstance()->drawEquipment = true;
    const wxString package = wxString::FromUTF8(testsupport::TempFolder("equipment-on-field")) + "/Pictures.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 1));
    frame->NewDrill();
    ASSERT_FALSE(PerformerListSingleton::GetInstance()->drawEquipment);

    prompts->files = {package};
    ASSERT_TRUE(RunMenuCommand(wxID_OPEN));
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    ASSERT_EQ(list->GetPerformers().size(), 3u);
    ASSERT_TRUE(list->drawEquipment);
    LookClosely();
    const auto all = [](const Counts& c) { return c.trumpet > 60 && c.flag > 400 && c.turned > 60; };
    const wxImage shot = Shot(all);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/EquipmentOnField.png", wxBITMAP_TYPE_PNG));
    const Counts shown = Pictures(shot);
    EXPECT_GT(shown.trumpet, 60);
    EXPECT_GT(shown.flag, 400);
    EXPECT_GT(shown.turned, 60);
    EXPECT_EQ(shown.underTurned, 0);

    list->drawEquipment = false;
    const auto none = [](const Counts& c) { return c.trumpet + c.flag + c.turned == 0; };
    const Counts hidden = Pictures(Shot(none));
    EXPECT_EQ(hidden.trumpet, 0);
    EXPECT_EQ(hidden.flag, 0);
    EXPECT_EQ(hidden.turned, 0);
}
} // namespace
