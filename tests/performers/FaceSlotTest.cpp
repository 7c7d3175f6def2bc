// Performers and the arena ask the field scene's face in its slot each time
// they draw or dress: one made under a face that has gone since draws into
// the face installed now, and touches nothing of the old one.
#include <gtest/gtest.h>

#include "PerformerListFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/PropUDArena.h"
#include "models/QuietViewServices.h"
#include "support/GlCanvas.h"
#include "support/ScopedSeam.h"

#include <wx/bitmap.h>

#include <memory>

namespace
{
constexpr unsigned int kDrawPass = 0x1C00;
constexpr int kMarkersOnly = 42;

// The quiet face, counting what it is asked.
class CountingFace : public QuietViewServices
{
public:
    wxBitmap CreatePerformerMarkerBitmap(const wxString&, const wxColour&) override
    {
        ++markerBitmaps;
        return wxBitmap();
    }
    void DrawPerformerMarker(const PerformerMarkerName&, const VECTOR3&, const VECTOR4&) override { ++markers; }
    bool PerspectiveCameraBelow(float) const override
    {
        ++cameraQuestions;
        return false;
    }
    float CameraZoomFraction() const override
    {
        ++cameraQuestions;
        return 0.0f;
    }

    int markerBitmaps = 0;
    int markers = 0;
    mutable int cameraQuestions = 0;
};

using FaceOf = testsupport::ScopedSeam<ViewServices, CountingFace>;

class FaceSlotTest : public testsupport::PerformerListFixture
{
};
} // namespace

TEST_F(FaceSlotTest, APerformerDrawsAndDressesInTheFaceInstalledNow)
{
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(kMarkersOnly);
    boost::shared_ptr<Performer> performer;
    {
        FaceOf first;
        performer = list->AddNewPerformer(0, 0, "James");
        ASSERT_GT(first->markerBitmaps, 0) << "a new performer makes its marker";
    }
    FaceOf now;
    performer->SetColour(*wxRED);
    EXPECT_EQ(now->markerBitmaps, 1);
    performer->Draw(kDrawPass, 1, 0);
    EXPECT_EQ(now->markers, 1);
}

TEST_F(FaceSlotTest, TheArenaAsksTheFaceInstalledNowAboutTheCamera)
{
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    std::unique_ptr<PropUDArena> arena;
    {
        FaceOf first;
        arena = std::make_unique<PropUDArena>();
    }
    FaceOf now;
    arena->Draw(kDrawPass);
    EXPECT_GT(now->cameraQuestions, 0);
}
