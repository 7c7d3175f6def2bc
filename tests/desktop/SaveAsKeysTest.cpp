// Save Drill As of a new drill answered with the keyboard alone: the drill's
// name typed into the file chooser and Return at once, Return on the note
// that the show file needs a name too, then the show's name and Return. Both
// files are written under the names typed, as the Save buttons write them.
#include "ProgramStartFixture.h"

#include "files/ProductionFiles.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace
{
class SaveAsKeysTest : public ProgramStartFixture
{
protected:
    // Types the name where the keyboard is and presses Return right after
    // it, as a user does; the chooser must close.
    static void TypeNameAndReturn(wxFileDialog& chooser, const char* name)
    {
        testsupport::SettleWindows();
        wxUIActionSimulator keys;
        keys.Text(name);
        keys.Char(WXK_RETURN);
        ExpectClosed(chooser, std::string("Return after ") + name);
    }
};
} // namespace

TEST_F(SaveAsKeysTest, ReturnInTheNameFieldSaves)
{
    WhenShown<Wizard>([](Wizard& wizard) {
        testsupport::SettleWindows();
        PressKey(WXK_ESCAPE);
        ExpectClosed(wizard, "Escape");
    });
    StartProgram();
    ASSERT_TRUE(YieldUntil([] { return testsupport::ModalDialogs().empty() && !FindOpen<Wizard>(); }, 30000));
    RunMenuCommand(wxID_NEW);
    testsupport::SettleWindows();

    const wxString folder = frame->GetFiles().GetDefaultSaveDirectory();
    bool showNamed = false;
    WhenShown<wxFileDialog>([&showNamed](wxFileDialog& drill) {
        // The next dialogs come once this one has closed.
        WhenShown<wxMessageDialog>([&showNamed](wxMessageDialog& note) {
            WhenShown<wxFileDialog>([&showNamed](wxFileDialog& show) {
                TypeNameAndReturn(show, "Finale Show");
                showNamed = true;
            });
            testsupport::SettleWindows();
            PressKey(WXK_RETURN);
            ExpectClosed(note, "Return on the note");
        });
        TypeNameAndReturn(drill, "Finale");
    });
    RunMenuCommand(wxID_SAVEAS);
    EXPECT_TRUE(showNamed);
    EXPECT_TRUE(wxFileName::FileExists(folder + "Finale.drl")) << folder;
    EXPECT_TRUE(wxFileName::FileExists(folder + "Finale Show.Sdr")) << folder;
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ Finale");
}
