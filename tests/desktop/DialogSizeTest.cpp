// Dialogs as a user sees them once the window manager has put its title
// bar on them: every button stays tall enough to read and press, in the
// export dialog, in the question to send the log of a run that did not
// close properly, whose size is fixed, and in the credits box with its
// licence notices.
#include "ProgramStartFixture.h"

#include "files/DialogExport.h"
#include "frame/DialogAskToSendLog.h"
#include "frame/DialogCredits.h"
#include "platform/wxSkinButton.h"
#include "support/PromptsDouble.h"

#include <wx/button.h>
#include <wx/filename.h>

namespace
{
class DialogSizeTest : public ProgramStartFixture
{
protected:
    // Every button of the dialog is tall enough to read and inside it; the
    // dialog as the display shows it is kept (artefacts/<name>.png).
    static void ExpectReadableButtons(wxDialog& dialog, const std::string& name)
    {
        // The title bar arrives after the dialog is shown.
        testsupport::SettleWindows();
        EXPECT_EQ(testsupport::FrontWindow(), &dialog) << testsupport::Describe(testsupport::FrontWindow());
        const int textHeight = dialog.GetCharHeight();
        int buttons = 0;
        for (wxWindow* child : dialog.GetChildren())
        {
            // A skinned button's face is 18 pixels high.
            int least = 18;
            if (dynamic_cast<wxButton*>(child))
                least = textHeight + 4;
            else if (!dynamic_cast<wxSkinButton*>(child))
                continue;
            ++buttons;
            const wxString label = child->GetLabel();
            EXPECT_GE(child->GetSize().y, least) << label;
            EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(child->GetRect())) << label;
        }
        EXPECT_GT(buttons, 0);
        dialog.Refresh();
        YieldUntil([] { return false; }, 300);
        const wxImage shot = testsupport::CaptureAsShown(&dialog);
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/" + name + ".png", wxBITMAP_TYPE_PNG));
    }
};
} // namespace

TEST_F(DialogSizeTest, ExportProductionsButtonsAreReadableUnderATitleBar)
{
    auto prompts = PromptsDouble::Install(wxNO);
    WhenShown<Wizard>([](Wizard& wizard) { wizard.EndModal(wxID_CANCEL); });
    StartProgram();
    ASSERT_TRUE(YieldUntil([] { return testsupport::ModalDialogs().empty(); }, 30000));
    wxCommandEvent newDrill(wxEVT_MENU, wxID_NEW);
    frame->ProcessWindowEvent(newDrill);
    testsupport::SettleWindows();

    bool seen = false;
    WhenShown<DialogExport>([&seen](DialogExport& dialog) {
        seen = true;
        ExpectReadableButtons(dialog, "ExportProduction");
        dialog.EndModal(wxID_CANCEL);
    });
    wxCommandEvent exportProduction(wxEVT_MENU, 16015);
    frame->ProcessWindowEvent(exportProduction);
    EXPECT_TRUE(seen);
}

TEST_F(DialogSizeTest, TheSendLogQuestionsButtonsAreReadableUnderATitleBar)
{
    // Made as the start makes it.
    DialogAskToSendLog dialog(nullptr, wxID_ANY, "Stridera, drill design", wxDefaultPosition, wxSize(522, 240),
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
    WhenShown<DialogAskToSendLog>([](DialogAskToSendLog& shown) {
        ExpectReadableButtons(shown, "AskToSendLog");
        shown.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

TEST_F(DialogSizeTest, TheCreditsBoxShowsItsNoticesAndItsWholeCloseButton)
{
    WhenShown<Wizard>([](Wizard& wizard) { wizard.EndModal(wxID_CANCEL); });
    StartProgram();
    ASSERT_TRUE(YieldUntil([] { return testsupport::ModalDialogs().empty(); }, 30000));
    testsupport::SettleWindows();

    bool seen = false;
    WhenShown<DialogCredits>([&seen](DialogCredits& dialog) {
        seen = true;
        ExpectReadableButtons(dialog, "Credits");
        // Every line of the box, the last licence notice too, lies within it.
        for (wxWindow* child : dialog.GetChildren())
            EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(child->GetRect())) << child->GetLabel();
        dialog.EndModal(wxID_OK);
    });
    RunMenuCommand(16020);
    EXPECT_TRUE(seen);
}
