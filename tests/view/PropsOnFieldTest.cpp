// Props and the venue in the real main window, read back from the screen: a
// box, a pictured cut-out and a marimba carried by prop performers on the
// field, and the stadium with its stands and light towers around the field
// in the 3D view, with the scenery switched on by its button. Both views are
// kept as build artefacts (artefacts/PropsOnField.png, artefacts/Stadium.png).
#include "tests/frame/MainFrameFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/Prop.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PixelCount.h"
#include "support/TestFiles.h"
#include "view/Gui.h"

#include "../support/ScreenPixels.h"

#include <wx/filename.h>
#include <wx/tglbtn.h>

#include <functional>

namespace
{

bool Blue(int r, int g, int b)
{
    return b > 150 && r < 80 && g < 80;
}

// The cut-out's picture: a white-haired figure in pure magenta.
bool Magenta(int r, int g, int b)
{
    return r > 150 && b > 150 && g < 60;
}

// The marimba's rosewood bars, lit.
bool Rosewood(int r, int g, int b)
{
    return r > 60 && r > g + 25 && r > b + 25 && g < 110 && b < 90 && !(r > 200 && g < 40);
}

// The stadium's red seats and the light banks' lamps.
bool Seats(int r, int g, int b)
{
    return r > 90 && g < 50 && b < 60;
}

class PropsOnField : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 2)
            sets.AddNewSet(8, -1, false, true);
        sets.SetCurrentSetAndCount(1, 0);
        view = ShowTopView();
    }

    // A prop performer carrying the prop at the point, facing the front.
    void Carry(Prop* prop, float x, float y)
    {
        auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(x, y, "James");
        performer->SetHasProp(true);
        performer->SetProp(prop);
        performer->SetPositionToSubset(1, 0);
    }

    // Looks at the point from the eye, in the perspective view.
    void LookFrom(const VECTOR3& eye, const VECTOR3& target)
    {
        Camera& camera = view->GetCamera();
        camera.SetMode(Camera::kModePerspective);
        camera.SetLocationAndFocus(eye, target);
        view->Refresh();
    }

    wxImage Shot(const std::function<bool(const wxImage&)>& ready)
    {
        return testsupport::CaptureWindowWhen(view, [&](const wxImage& image) {
            view->Refresh();
            return ready(image);
        });
    }

    GL_Window* view = nullptr;
};

TEST_F(PropsOnField, ABoxACutOutAndAMarimbaStandOnTheField)
{
    // A picture with a transparent ground: only the figure shows.
    wxImage picture(64, 64);
    picture.SetAlpha();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const int dx = x - 32, dy = y - 24;
            const bool head = dx * dx + dy * dy < 64;
            const bool body = y > 32 && y < 62 && std::abs(dx) < 12 - (62 - y) / 4;
            picture.SetRGB(x, y, 255, head ? 255 : 0, 255);
            picture.SetAlpha(x, y, head || body ? 255 : 0);
        }
    const wxString folder = testsupport::TempFolder("props-on-field");
    const wxString file = folder + "/figure.png";
    ASSERT_TRUE(picture.SaveFile(file, wxBITMAP_TYPE_PNG));

    auto* box = new Prop(VECTOR3(0.4f, 0.3f, 0.3f), VECTOR3(0.1f, 0.2f, 0.9f));
    auto* cutout = new Prop(VECTOR3(0.35f, 0.02f, 0.4f), VECTOR3(1, 1, 1));
    cutout->SetType(kPropCutout, false);
    ASSERT_TRUE(cutout->LoadTexture(file, 0, true));
    cutout->GetFace(0).SetEnabled(true);
    cutout->GetFace(1).SetEnabled(true);
    auto* marimba = new Prop();
    marimba->SetType(kPropModel, false);
    ASSERT_TRUE(marimba->HasModel());
    Carry(box, -1.2f, 0.0f);
    Carry(cutout, 0.0f, 0.0f);
    Carry(marimba, 1.3f, 0.0f);

    LookFrom(VECTOR3(0.0f, -3.2f, 1.6f), VECTOR3(0.0f, 0.0f, 0.3f));
    const wxImage shot = Shot([](const wxImage& image) {
        return testsupport::CountPixels(image, Blue) > 200 && testsupport::CountPixels(image, Magenta) > 100 &&
               testsupport::CountPixels(image, Rosewood) > 100;
    });
    ASSERT_TRUE(shot.IsOk());
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile("artefacts/PropsOnField.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(testsupport::CountPixels(shot, Blue), 200) << "the box";
    EXPECT_GT(testsupport::CountPixels(shot, Magenta), 100) << "the cut-out's figure";
    EXPECT_GT(testsupport::CountPixels(shot, Rosewood), 100) << "the marimba's bars";
}

TEST_F(PropsOnField, TheStadiumStandsAroundTheFieldIn3D)
{
    GlobalSettings::GetInstance()->SetSceneryType(2);
    DisplaySettings& display = *GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    display.SetShowScenery(false);
    // The toggle bar's scenery button.
    auto toggleScenery = [this] {
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, 354);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    };
    toggleScenery();
    ASSERT_TRUE(display.GetShowScenery());

    LookFrom(VECTOR3(-38.0f, -50.0f, 40.0f), VECTOR3(0.0f, 2.0f, 0.0f));
    const wxImage shot = Shot([](const wxImage& image) { return testsupport::CountPixels(image, Seats) > 3000; });
    ASSERT_TRUE(shot.IsOk());
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile("artefacts/Stadium.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(testsupport::CountPixels(shot, Seats), 3000) << "the stands' red seats";
    // Switched off by its button, the stadium goes.
    toggleScenery();
    ASSERT_FALSE(display.GetShowScenery());
    const wxImage bare = Shot([](const wxImage& image) { return testsupport::CountPixels(image, Seats) < 100; });
    EXPECT_LT(testsupport::CountPixels(bare, Seats), 100);
}
} // namespace
