// The playback keys typed on the test display reach the field after File >
// Open and after the progress dialog of a save, without a click on the field
// first.
#include "MainFrameFixture.h"

#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PumpEvents.h"
#include "support/TestFiles.h"
#include "undo/UndoSingleton.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
class FieldFocusTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        frame->Raise();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 3)
            sets.AddNewSet(8, -1, false, true);
        PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James");
        package = wxString::FromUTF8(testsupport::TempFolder("focus")) + "/Parade.drlx";
        ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 3));
        frame->NewDrill();
    }

    void TearDown() override
    {
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        if (list->IsPlaying())
            list->StopPlayback();
        MainFrameFixture::TearDown();
    }

    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    // Lets the toolkit deliver what was typed.
    // Pumps events for a while and, when a progress dialog has closed, until
    // the display has made the main window active again: the focus shows
    // only in an active window, and a busy display gives it back late.
    static void LetTheToolkitRun()
    {
        for (int i = 0; i < 30; ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        testsupport::PumpUntil([] { return wxWindow::FindFocus() != nullptr; }, 3000);
    }

    // Space typed on the display, wherever the focus is.
    static bool SpacePlays()
    {
        wxUIActionSimulator keys;
        keys.Char(' ');
        LetTheToolkitRun();
        return PerformerListSingleton::GetInstance()->IsPlaying();
    }

    void OpenThePackage()
    {
        prompts->files = {package};
        ASSERT_TRUE(Command(wxID_OPEN));
        ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
        LetTheToolkitRun();
    }

    wxWindow* Field() const { return frame->GetPanelMain()->GetGLWindow(); }

    wxString package;
};
} // namespace

// Typing in a text field before the open: afterwards the keys go to the field.
TEST_F(FieldFocusTest, AfterOpeningTheFieldHasTheKeys)
{
    auto* text = new wxTextCtrl(frame->GetPanelMain(), wxID_ANY, "ab", wxPoint(10, 10), wxSize(120, -1));
    text->SetFocus();
    LetTheToolkitRun();
    OpenThePackage();
    EXPECT_EQ(wxWindow::FindFocus(), Field());
    EXPECT_TRUE(SpacePlays());
    EXPECT_EQ(text->GetValue(), "ab");
}

// The save of a package shows its progress dialog; when it goes, the field
// has the keys again.
TEST_F(FieldFocusTest, AfterTheProgressDialogOfASaveTheFieldHasTheKeys)
{
    OpenThePackage();
    Field()->SetFocus();
    LetTheToolkitRun();
    ASSERT_TRUE(Command(300));
    ASSERT_FALSE(GetUndoSingleton()->IsSaved());
    ASSERT_TRUE(Command(wxID_SAVE));
    ASSERT_TRUE(GetUndoSingleton()->IsSaved()) << "written back into the package";
    LetTheToolkitRun();
    EXPECT_EQ(wxWindow::FindFocus(), Field());
    EXPECT_TRUE(SpacePlays());
}
