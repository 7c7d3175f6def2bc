// Keys a user presses on the real windows: Escape closes the wizard and the
// boxes of the Help menu and the print preview, and the menus' Ctrl+Shift
// digit shortcuts open their tools although Shift makes the digit another
// character.
#include "ProgramStartFixture.h"

#include "support/PromptsDouble.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/dialog.h>
#include <wx/prntbase.h>

namespace
{
class ShortcutKeysTest : public ProgramStartFixture
{
protected:
    void SetUp() override
    {
        ProgramStartFixture::SetUp();
        prompts = PromptsDouble::Install(wxNO);
    }

    // The program started, and its wizard closed with Escape.
    void StartAndLeaveTheWizard()
    {
        WhenShown<Wizard>([](Wizard& wizard) {
            testsupport::SettleWindows();
            PressKey(WXK_ESCAPE);
            ExpectClosed(wizard, "Escape");
        });
        StartProgram();
        ASSERT_TRUE(YieldUntil([] { return testsupport::ModalDialogs().empty() && !FindOpen<Wizard>(); }, 30000));
        testsupport::SettleWindows();
    }

    std::shared_ptr<PromptsDouble::Record> prompts;
};
} // namespace

TEST_F(ShortcutKeysTest, EscapeClosesTheWizardTheHelpBoxesAndThePrintPreview)
{
    StartAndLeaveTheWizard();

    const struct
    {
        int command;
        std::string name;
    } boxes[] = {{wxID_ABOUT, "About"}, {16020, "Credits"}};
    for (const auto& box : boxes)
    {
        WhenShown<wxDialog>([name = box.name](wxDialog& dialog) {
            testsupport::SettleWindows();
            PressKey(WXK_ESCAPE);
            ExpectClosed(dialog, name + ": Escape");
        });
        RunMenuCommand(box.command);
    }

    // A drill with a page to preview, and the preview's own shortcut.
    RunMenuCommand(wxID_NEW);
    PressKey('P', wxMOD_CONTROL | wxMOD_ALT);
    ASSERT_TRUE(YieldUntil([] { return FindOpen<wxPreviewFrame>() != nullptr; }, 5000));
    testsupport::SettleWindows();
    PressKey(WXK_ESCAPE);
    const bool closed = YieldUntil([] { return FindOpen<wxPreviewFrame>() == nullptr; }, 3000);
    EXPECT_TRUE(closed) << "Escape left the print preview open";
    if (!closed)
        FindOpen<wxPreviewFrame>()->Destroy();
}

TEST_F(ShortcutKeysTest, CtrlShiftWithADigitOpensTheMenusTool)
{
    StartAndLeaveTheWizard();
    const struct
    {
        int digit;
        int tool;
    } cases[] = {{'1', 820}, {'2', 805}, {'3', 850}, {'4', 851}, {'5', 823}, {'6', 852}};
    ToolSingleton* tools = ToolSingleton::GetInstance();
    for (const auto& c : cases)
    {
        PressKey(c.digit, wxMOD_CONTROL | wxMOD_SHIFT);
        YieldUntil([&] { return tools->GetToolId() == c.tool; }, 3000);
        EXPECT_EQ(tools->GetToolId(), c.tool) << "Ctrl+Shift+" << static_cast<char>(c.digit);
        tools->SetTool(ToolSingleton::kDefaultTool);
        testsupport::SettleWindows();
    }
}
