// Performers on the field of the real main window as figures: a drill of
// marchers and guard played in the 3D view, in uniform, with their
// instruments, sabres and flags; the same in the simple-model style; drums,
// cymbals and a lowered flag close up.
#include "MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "support/ScreenPixels.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <cal3d/bone.h>
#include <cal3d/model.h>
#include <cal3d/skeleton.h>

#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

constexpr int kTrumpet = 1901;
constexpr int kSnare = 1801;
constexpr int kCymbal = 1820;
constexpr int kFlag = 2005;
constexpr int kSaber = 2040;

bool SaveShot(const wxImage& image, const wxString& name)
{
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return image.IsOk() && image.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG);
}

// Pixels of the shot that are neither sky nor field: the figures.
int FigurePixels(const wxImage& image, const wxRect& area)
{
    int count = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
        {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            const bool greenField = g > r + 20 && g > b + 20;
            const bool sky = b > r + 30 && b > g;
            count += greenField || sky ? 0 : 1;
        }
    return count;
}

class FiguresOnField : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        // The shipped drum set, flag and uniforms, as the start copies them.
        const fs::path content(srd::misc::GetSrdDocumentsDir().utf8_string());
        for (const char* folder : {"Flags", "Drums", "Uniforms"})
        {
            fs::remove_all(content / folder);
            fs::copy(fs::current_path() / folder, content / folder, fs::copy_options::recursive);
        }
        FlagSingleton::DestroyInstance();
        DrumSetSingleton::DestroyInstance();
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        list = PerformerListSingleton::GetInstance();
        Style(40);
    }

    static void Style(int style) { GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(style); }

    // A performer of the kind that walks from its place in set 1 by the step
    // to set 2, carrying the equipment.
    boost::shared_ptr<Performer> Add(const char* kind, float x, float y, int equipment, const VECTOR3& walk)
    {
        auto performer = list->AddNewPerformer(x, y, kind);
        performer->SetPositionFromVector(VECTOR3(x, y, 0.0f), 1, 0);
        performer->SetPositionFromVector(VECTOR3(x + walk.x, y + walk.y, 0.0f), 2, 0);
        performer->AddEquipmentChangeEvent(1, 0, equipment);
        performer->SetBaseUniform("Stridera");
        return performer;
    }

    // The 3D view looking at the point from the front and above.
    GL_Window* Show3D(const VECTOR3& focus, const VECTOR3& eye)
    {
        GL_Window* view = ShowTopView();
        frame->GetPanelMain()->SetDisplayMode(701);
        view->GetCamera().SetLocationAndFocus(eye, focus);
        return view;
    }

    // Plays from set 1 for the milliseconds on the playback clock.
    void Play(int milliseconds)
    {
        TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(GetDrillSetList().GetNumberOfSets(), 0, 0));
        timeline->SetPlaybackRange(range);
        list->StartPlayback();
        ASSERT_TRUE(list->IsPlaying());
        const long long start = wxGetLocalTimeMillis().GetValue();
        for (long long now = start; now - start < milliseconds; now = wxGetLocalTimeMillis().GetValue())
        {
            list->update(now);
            frame->GetPanelMain()->GetGLWindow()->display();
            testsupport::PumpFor(5);
        }
    }

    PerformerListSingleton* list = nullptr;
};

TEST_F(FiguresOnField, MarchersAndGuardWalkInUniformWithTheirEquipment)
{
    testsupport::LogCapture log;
    frame->AddSet();
    frame->AddSet();
    // Twelve trumpets in two ranks stepping forward, four guards beside
    // them: two sabres and two flags.
    for (int i = 0; i < 12; ++i)
        Add("James", -1.5f + 0.5f * static_cast<float>(i % 6), 0.6f * static_cast<float>(i / 6), kTrumpet,
            VECTOR3(0.0f, -2.0f, 0.0f));
    for (int i = 0; i < 4; ++i)
    {
        auto guard = Add("Sally", 1.8f + 0.55f * static_cast<float>(i % 2), 0.6f * static_cast<float>(i / 2),
                         i < 2 ? kSaber : kFlag, VECTOR3(0.0f, -2.0f, 0.0f));
        guard->AddCountEvent(1, 0, new CEInstrumentPose(1711, 0.0f, wxString(), true));
    }
    GL_Window* view = Show3D(VECTOR3(0.4f, -0.6f, 0.3f), VECTOR3(0.4f, -4.6f, 1.4f));
    Play(1300);
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())) > 2000; });
    list->StopPlayback();
    EXPECT_TRUE(SaveShot(shot, "FiguresOnField.png"));
    EXPECT_GT(FigurePixels(shot, wxRect(shot.GetSize())), 2000);
    EXPECT_EQ(0, log.Count(wxLOG_Error));
    EXPECT_EQ(12, GetGui()->GetModelGroup("James")->GetNumberOfModelSets());

    // The simple-model style: one tinted marker per performer.
    Style(41);
    const wxColour palette[] = {*wxRED, *wxBLUE, wxColour(240, 200, 0), wxColour(0, 160, 80)};
    for (std::size_t i = 0; i < list->GetPerformers().size(); ++i)
        list->GetPerformers()[i]->SetColour(palette[i % 4]);
    view->Refresh();
    const wxImage simple = testsupport::CaptureWindowWhen(view, [&](const wxImage& image) {
        return FigurePixels(image, wxRect(image.GetSize())) > 500;
    });
    EXPECT_TRUE(SaveShot(simple, "FiguresSimpleStyle.png"));
    EXPECT_GT(FigurePixels(simple, wxRect(simple.GetSize())), 500);
}

TEST_F(FiguresOnField, DrumsCymbalsAndALoweredFlagCloseUp)
{
    testsupport::LogCapture log;
    frame->AddSet();
    auto snare = Add("James", -0.45f, 0.0f, kSnare, VECTOR3(0.0f, 0.0f, 0.0f));
    snare->AddCountEvent(1, 0, new CEEquipmentTexture("Brellum Blue", 1));
    auto cymbals = Add("James", 0.0f, 0.0f, kCymbal, VECTOR3(0.0f, 0.0f, 0.0f));
    cymbals->AddCountEvent(1, 0, new CEEquipmentTexture("Brellum Blue", 1));
    auto flag = Add("Sally", 0.45f, 0.0f, kFlag, VECTOR3(0.0f, 0.0f, 0.0f));
    flag->AddCountEvent(1, 0, new CEEquipmentTexture("Flag1", 0));
    GL_Window* view = Show3D(VECTOR3(0.0f, 0.0f, 0.4f), VECTOR3(0.0f, -2.6f, 0.9f));
    DrillSetListSingleton::GetInstance().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return FigurePixels(image, wxRect(image.GetSize())) > 4000; });
    EXPECT_TRUE(SaveShot(shot, "EquipmentCloseUp.png"));
    EXPECT_GT(FigurePixels(shot, wxRect(shot.GetSize())), 4000);
    EXPECT_EQ(0, log.Count(wxLOG_Error));

    // The drums wear the drum set's drums, the guard the flag lowered.
    const ModelSet* guard = GetGui()->GetModelGroup("Sally")->GetModelSet(flag->GetModelInstance());
    EXPECT_EQ("Flag1", guard->GetFlagName());
    EXPECT_EQ("Brellum Blue",
              GetGui()->GetModelGroup("James")->GetModelSet(cymbals->GetModelInstance())->GetDrumSetName());
}

} // namespace
