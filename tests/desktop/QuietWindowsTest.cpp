// The program's windows as a user opens them under a window manager leave
// the toolkit quiet: the start with the New Drill Wizard walked through its
// pages, each equipment editor scrolled through, and the print preview. A
// toolkit warning or critical there means a control given less room than it
// needs, or a hidden one moved. Each window is kept as a build artefact
// (artefacts/Quiet<name>.png).
#include "ProgramStartFixture.h"

#include "app/SrdTextCtrl.h"
#include "frame/LeftPanelContainer.h"
#include "support/ControlInput.h"
#include "support/GtkLog.h"
#include "support/PromptsDouble.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardStart.h"
#include "wizard/myWizardPageSimple.h"

#include <wx/prntbase.h>

#include <string>
#include <typeinfo>

namespace
{
class QuietWindowsTest : public ProgramStartFixture
{
protected:
    void SetUp() override
    {
        ProgramStartFixture::SetUp();
        prompts = PromptsDouble::Install(wxNO);
    }

    // What the toolkit said since the last look, as a failure naming when.
    static void ExpectQuiet(const std::string& when)
    {
        const std::vector<std::string> messages = testsupport::GtkLog::Take();
        EXPECT_TRUE(messages.empty()) << when << ":\n" << testsupport::GtkLog::Lines(messages);
    }

    static void Keep(const wxWindow* window, const std::string& name)
    {
        wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const wxImage shot = testsupport::CaptureAsShown(window);
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/Quiet" + name + ".png", wxBITMAP_TYPE_PNG)) << name;
    }

    static std::string PageName(const wxWizardPage* page)
    {
        const std::string name = typeid(*page).name();
        return name.substr(name.find_first_not_of("0123456789"));
    }

    // The program started, and its wizard closed at its first page.
    void StartAndCloseTheWizard()
    {
        WhenShown<Wizard>([](Wizard& wizard) { wizard.EndModal(wxID_CANCEL); });
        StartProgram();
        ASSERT_TRUE(YieldUntil([] { return testsupport::ModalDialogs().empty(); }, 30000));
        testsupport::SettleWindows();
    }

    ToolPanel* LeftPanel() const
    {
        for (wxWindow* child : frame->GetLeftPanelContainer()->GetBodyPanel()->GetChildren())
            if (auto* panel = dynamic_cast<ToolPanel*>(child); panel && panel->IsShown())
                return panel;
        return nullptr;
    }

    std::shared_ptr<PromptsDouble::Record> prompts;
};
} // namespace

TEST_F(QuietWindowsTest, TheStartAndEachPageOfTheWizard)
{
    bool walked = false;
    WhenShown<Wizard>([&walked](Wizard& wizard) {
        testsupport::SettleWindows();
        ExpectQuiet("the start");
        auto* start = dynamic_cast<WizardStart*>(wizard.GetCurrentPage());
        ASSERT_NE(start, nullptr);
        testsupport::PressButton(start->GetStartButton());
        for (wxWizardPage* page = wizard.GetCurrentPage(); page; page = wizard.GetCurrentPage())
        {
            testsupport::SettleWindows();
            const std::string name = PageName(page);
            ExpectQuiet(name);
            Keep(&wizard, name);
            if (auto* info = dynamic_cast<WizardProductionInfo*>(page))
                info->GetShowTitleText()->SetValue("Quiet");
            if (!page->GetNext())
                break;
            testsupport::PressButton(dynamic_cast<myWizardPageSimple*>(page)->GetNextButton());
            ASSERT_NE(wizard.GetCurrentPage(), page) << name << " did not lead on";
        }
        walked = true;
        wizard.EndModal(wxID_CANCEL);
    });
    StartProgram();
    ASSERT_TRUE(YieldUntil([&walked] { return walked && testsupport::ModalDialogs().empty(); }, 60000));
}

TEST_F(QuietWindowsTest, EachEquipmentEditorScrolledThrough)
{
    StartAndCloseTheWizard();
    ExpectQuiet("the start");
    const struct
    {
        int command;
        std::string name;
    } editors[] = {{850, "UniformEditor"}, {851, "FlagEditor"}, {852, "DrumEditor"}, {823, "PropsEditor"}};
    for (const auto& editor : editors)
    {
        RunMenuCommand(editor.command);
        testsupport::SettleWindows();
        ToolPanel* panel = LeftPanel();
        ASSERT_NE(panel, nullptr) << editor.name;
        Keep(frame, editor.name);
        // Down to the bottom a notch at a time, and back to the top.
        for (int dy : {-30, 30})
        {
            for (int notch = 0; notch < panel->GetContentHeight() / 30 + 1; ++notch)
            {
                panel->ScrollPanel(dy);
                YieldUntil([] { return false; }, 10);
            }
            if (dy < 0)
                Keep(frame, editor.name + "Bottom");
        }
        ExpectQuiet(editor.name);
        ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
        testsupport::SettleWindows();
        ExpectQuiet(editor.name + " closed");
    }
}

TEST_F(QuietWindowsTest, ThePrintPreview)
{
    StartAndCloseTheWizard();
    ExpectQuiet("the start");
    // The boxes of the Help menu first, as a user may open them: after them
    // the window manager shows the preview at its least size before its own.
    for (int box : {static_cast<int>(wxID_ABOUT), 16020})
    {
        WhenShown<wxDialog>([](wxDialog& dialog) {
            testsupport::SettleWindows();
            PressKey(WXK_ESCAPE);
            ExpectClosed(dialog, "Escape");
        });
        RunMenuCommand(box);
    }
    RunMenuCommand(wxID_NEW);
    PressKey('P', wxMOD_CONTROL | wxMOD_ALT);
    ASSERT_TRUE(YieldUntil([] { return FindOpen<wxPreviewFrame>() != nullptr; }, 5000));
    testsupport::SettleWindows();
    wxPreviewFrame* preview = FindOpen<wxPreviewFrame>();
    Keep(preview, "PrintPreview");
    ExpectQuiet("the print preview");
    // Shrunk as far as the user can.
    preview->SetSize(preview->GetMinSize());
    testsupport::SettleWindows();
    Keep(preview, "PrintPreviewLeast");
    ExpectQuiet("the print preview at its least size");
    preview->Close();
    YieldUntil([] { return FindOpen<wxPreviewFrame>() == nullptr; }, 3000);
}
