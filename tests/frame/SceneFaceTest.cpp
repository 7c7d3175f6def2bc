// The program's start puts the document on the field scene: the main window
// installs the scene's face over the quiet one, and the document's questions
// are answered by the scene from then on.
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
    void SetUp() override
    {
        _prompts = PromptsDouble::Install(wxCANCEL);
        _previous = &ViewServices::Install(ViewServices::Quiet());
    }

    void TearDown() override
    {
        if (_frame)
            _frame->Destroy();
        wxTheApp->ProcessIdle();
        ViewServices::Install(*_previous);
    }

    DrillFrame* _frame = nullptr;

private:
    std::shared_ptr<PromptsDouble::Record> _prompts;
    ViewServices* _previous = nullptr;
};
} // namespace

TEST_F(SceneFaceTest, TheMainWindowPutsTheDocumentOnTheFieldScene)
{
    ASSERT_EQ(&ViewServices::Get(), &ViewServices::Quiet());
    _frame = new DrillFrame(nullptr, wxID_ANY, "Stridera", wxPoint(0, 0), wxSize(980, 750),
                            wxDEFAULT_FRAME_STYLE | wxMAXIMIZE | wxFRAME_NO_WINDOW_MENU);
    ViewServices& face = ViewServices::Get();
    EXPECT_EQ(&face, &SceneViewServices::Instance());
    ASSERT_NE(face.GetBullPen(), nullptr) << "the scene has a bull pen; the quiet face has none";
    EXPECT_EQ(face.GetBullPen(), GetGui()->GetBullPen());
    EXPECT_EQ(&face.Figures(), static_cast<ModelControl*>(GetGui()));
    EXPECT_EQ(face.TextBoxPage(), static_cast<wxWindow*>(_frame->GetDrillPanel()));
}
