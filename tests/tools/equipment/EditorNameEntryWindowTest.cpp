// The name entry of the flag and uniform editors on the program's window,
// worked with the real pointer and keyboard of the test display: Save As
// opens on a click, and a name typed key by key is kept whole while the red
// warning gives way under it.
#include "EditorFrameFixture.h"

#include "app/SrdTextCtrl.h"
#include "core/ToolIds.h"
#include "equipment/Flag.h"
#include "equipment/Uniform.h"
#include "tools/equipment/ToolFEPanel.h"
#include "tools/equipment/ToolFlagEditor.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/equipment/ToolUniformEditor.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"

#include <wx/uiaction.h>

#include <filesystem>

namespace
{
// Lets the toolkit deliver what the display sends.
void LetTheDisplayDeliver()
{
    for (int i = 0; i < 30; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

class EditorNameEntryWindowTest : public editortest::EditorFrameFixture
{
protected:
    void SetUp() override
    {
        EditorFrameFixture::SetUp();
        frame->Raise();
        LetTheDisplayDeliver();
    }

    // A click of the real pointer on the middle of the control.
    static void ClickOn(wxWindow* control)
    {
        ASSERT_TRUE(control->IsShownOnScreen());
        wxUIActionSimulator pointer;
        const wxRect rect = control->GetScreenRect();
        pointer.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        LetTheDisplayDeliver();
        pointer.MouseClick();
        LetTheDisplayDeliver();
    }
    // The text typed on the keyboard, wherever the focus is.
    static void Type(const char* text)
    {
        wxUIActionSimulator keys;
        keys.Text(text);
        LetTheDisplayDeliver();
    }
};
} // namespace

TEST_F(EditorNameEntryWindowTest, AFlagNameTypedAfterSaveAsIsKeptWhole)
{
    Command(ToolFlagEditor::kId);
    ToolFEPanel* panel = CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([panel] { return panel->GetSaveAsButton()->IsShownOnScreen(); }));

    ClickOn(panel->GetSaveAsButton());
    ASSERT_TRUE(panel->GetEditor().GetSession().IsNameEntryOpen()) << "Save As opened nothing";
    EXPECT_TRUE(panel->GetNameExistsWarning()->IsShown());
    // The entry has the keyboard, its text chosen to be typed over; the
    // warning gives way at the first key and the entry keeps the keyboard.
    ASSERT_EQ(wxWindow::FindFocus(), panel->GetNameText());
    Type("Lincoln Flag");
    EXPECT_EQ(panel->GetNameText()->GetValue(), "Lincoln Flag");
    EXPECT_FALSE(panel->GetNameExistsWarning()->IsShown());
    EXPECT_TRUE(panel->GetAcceptButton()->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), panel->GetNameText());
    // Tab goes on to the creator.
    Type("\tLincoln High");
    EXPECT_EQ(panel->GetCreatorText()->GetValue(), "Lincoln High");

    Click(panel->GetAcceptButton());
    EXPECT_FALSE(panel->GetEditor().GetSession().IsNameEntryOpen());
    EXPECT_EQ(panel->GetEditor().GetItemName(), "Lincoln Flag");
    EXPECT_EQ(panel->GetEditor().GetItemCreator(), "Lincoln High");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(srd::misc::GetSrdFlagsDir(true).utf8_string()) /
                                        "Lincoln Flag.flag"));
}

TEST_F(EditorNameEntryWindowTest, TheUniformEditorsSaveAsOpensOnAClickAndTakesTheTypedName)
{
    Command(toolid::kUniformEditor);
    auto* tool = dynamic_cast<ToolUniformEditor*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_NE(tool, nullptr);
    ToolUEPanel* panel = tool->GetUEPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([panel] { return panel->GetSaveAsButton()->IsShownOnScreen(); }));

    ClickOn(panel->GetSaveAsButton());
    ASSERT_TRUE(panel->GetAcceptButton()->IsShown()) << "Save As opened nothing";
    EXPECT_TRUE(panel->GetNameExistsWarning()->IsShown());
    // Keys typed now go to the entry, as in the flag editor.
    ASSERT_EQ(wxWindow::FindFocus(), panel->GetNameText());
    Type("Lincoln Band");
    EXPECT_EQ(panel->GetNameText()->GetValue(), "Lincoln Band");
    EXPECT_FALSE(panel->GetNameExistsWarning()->IsShown());
    EXPECT_TRUE(panel->GetAcceptButton()->IsEnabled());

    Click(panel->GetAcceptButton());
    EXPECT_FALSE(panel->GetAcceptButton()->IsShown());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Lincoln Band");
}
