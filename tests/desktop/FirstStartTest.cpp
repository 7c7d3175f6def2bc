// The first thing a user sees: the main window maximised with the New Drill
// Wizard in front of it holding the keyboard, at the start and again after a
// file dialog opened from the wizard has closed.
#include "ProgramStartFixture.h"

#include "support/ControlInput.h"
#include "tools/framework/myStrideraButton.h"
#include "wizard/WizardStart.h"

#include <wx/filedlg.h>

namespace
{
class FirstStartTest : public ProgramStartFixture
{
protected:
    // In front of the program's other windows, active and with the keyboard.
    static void ExpectInFront(wxWindow& window, const std::string& when)
    {
        testsupport::SettleWindows();
        EXPECT_EQ(testsupport::FrontWindow(), &window)
            << when << ": in front is " << testsupport::Describe(testsupport::FrontWindow());
        EXPECT_EQ(testsupport::ActiveWindow(), &window)
            << when << ": active is " << testsupport::Describe(testsupport::ActiveWindow());
        EXPECT_EQ(testsupport::FocusWindow(), &window)
            << when << ": the keyboard is in " << testsupport::Describe(testsupport::FocusWindow());
    }
};
} // namespace

TEST_F(FirstStartTest, TheWizardIsInFrontWithTheKeyboardAtStartAndAfterItsFileDialog)
{
    bool done = false;
    WhenShown<Wizard>([&done](Wizard& wizard) {
        ExpectInFront(wizard, "at start");
        const wxImage shot = testsupport::CaptureAsShown(nullptr);
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/FirstStart.png", wxBITMAP_TYPE_PNG));

        WhenShown<wxFileDialog>([](wxFileDialog& chooser) {
            ExpectInFront(chooser, "the file dialog");
            PressKey(WXK_ESCAPE);
            ExpectClosed(chooser, "Escape");
        });
        auto* start = dynamic_cast<WizardStart*>(wizard.GetCurrentPage());
        ASSERT_NE(start, nullptr);
        testsupport::PressButton(start->GetLoadButton());
        ExpectInFront(wizard, "after the file dialog");
        done = true;
        wizard.EndModal(wxID_CANCEL);
    });
    StartProgram();
    EXPECT_TRUE(YieldUntil([&done] { return done; }, 60000));
}
