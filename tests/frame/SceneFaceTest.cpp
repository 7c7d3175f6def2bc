// The program puts the document on the field scene: the start-up wiring
// makes the scene's face the default, and once the main window is made the
// document's questions are answered by the scene and its page.
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "frame/DrillFrame.h"
#include "view/SceneViewServices.h"
#include "models/ModelControl.h"
#include "print/DrillPanel.h"
#include "support/PromptsDouble.h"
#include "view/Gui.h"

#include <gtest/gtest.h>

#include <wx/app.h>

namespace
{
class SceneFaceTest : public ::testing::Test
{
protected:
    void SetUp() override { _prompts = PromptsDouble::Install(wxCANCEL); }

    void TearDown() override
    {
        if (_frame)
            _frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    DrillFrame* _frame = nullptr;

private:
    std::shared_ptr<PromptsDouble::Record> _prompts;
};
} // namespace

TEST_F(SceneFaceTest, TheMainWindowPutsTheDocumentOnTheFieldScene)
{
    _frame = new DrillFrame(nullptr, wxID_ANY, "Stridera", wxPoint(0, 0), wxSize(980, 750),
                            wxDEFAULT_FRAME_STYLE | wxMAXIMIZE | wxFRAME_NO_WINDOW_MENU);
    ViewServices& face = SeamSlot<ViewServices>::Get();
    EXPECT_NE(dynamic_cast<SceneViewServices*>(&face), nullptr) << "the default face is the scene's";
    ASSERT_NE(face.GetBullPen(), nullptr) << "the scene has a bull pen; the quiet face has none";
    EXPECT_EQ(face.GetBullPen(), GetGui()->GetBullPen());
    EXPECT_EQ(&face.Figures(), static_cast<ModelControl*>(GetGui()));
    EXPECT_EQ(face.TextBoxPage(), static_cast<wxWindow*>(_frame->GetDrillPanel()));
}
