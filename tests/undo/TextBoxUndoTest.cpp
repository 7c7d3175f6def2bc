// Undo of printed-page text boxes (a box deleted and put back with its text,
// its settings changed without touching its text) and the page view's
// refresh after page edits are undone.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "UndoTestSupport.h"
#include "frame/DrillFrame.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "undo/UADrillTextCtrl.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"
#include "sets/DrillTextCtrlObj.h"

using namespace undotest;

namespace
{
// A page view that notes the calls the undo actions make on it.
class RecordingPage : public DrillPanel
{
public:
    explicit RecordingPage(wxWindow* parent) : DrillPanel(parent) {}

    void RequestRedraw() override { calls.push_back("RequestRedraw"); }
    void PlaceTextBoxControls() override { calls.push_back("PlaceTextBoxControls"); }
    void SetFocus() override { calls.push_back("SetFocus"); }

    std::vector<std::string> calls;
};

class TextBoxUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _frame = new DrillFrame;
        BuildDrill();
        DrillTextCtrlObj box(true);
        box.GetExpandWidget().SetMin(1.0f, 2.0f);
        box.GetExpandWidget().SetMax(5.0f, 3.0f);
        box.SetRect(wxRect(10, 20, 120, 40));
        Page().AddTextCtrl(box).CreateControl();
        Box().SetText("Horns up");
    }
    void TearDown() override
    {
        _frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    static Subset& Page() { return *GetDrillSetList().GetSubset(1, 1); }
    static DrillTextCtrlObj& Box() { return Page().GetTextCtrls().front(); }

    // Records the deletion of the box, then deletes it as the text-box tool does.
    void DeleteBox()
    {
        GetUndoSingleton()->AddUndo(std::make_unique<UADrillTextCtrl>(Box(), 1, 1, true, true));
        Box().GetTextControl()->Hide();
        Page().DeleteTextCtrl(Box().GetId());
    }

    DrillFrame* _frame = nullptr;
};
} // namespace

TEST_F(TextBoxUndoTest, DeletedBoxComesBackWithItsTextAndControl)
{
    wxTextCtrl* control = Box().GetTextControl();
    ASSERT_NE(control, nullptr);
    control->ChangeValue("Horns up, bar 12");
    const int id = Box().GetId();
    DeleteBox();

    GetUndoSingleton()->Undo();
    ASSERT_EQ(Page().GetTextCtrls().size(), 1u);
    EXPECT_EQ(Box().GetId(), id);
    EXPECT_EQ(Box().GetTextControl(), control);
    EXPECT_EQ(Box().GetText(), "Horns up, bar 12");

    control->Show();
    GetUndoSingleton()->Redo();
    EXPECT_TRUE(Page().GetTextCtrls().empty());
    EXPECT_FALSE(control->IsShown());
}

// The page view may have dropped the box's control meanwhile: the text
// still comes back.
TEST_F(TextBoxUndoTest, DeletedBoxKeepsItsTextWhenItsControlIsGone)
{
    wxTextCtrl* control = Box().GetTextControl();
    control->ChangeValue("Horns up, bar 12");
    DeleteBox();
    delete control;

    GetUndoSingleton()->Undo();
    ASSERT_EQ(Page().GetTextCtrls().size(), 1u);
    EXPECT_EQ(Box().GetTextControl(), nullptr);
    EXPECT_EQ(Box().GetText(), "Horns up, bar 12");
}

TEST_F(TextBoxUndoTest, SettingsUndoLeavesTheCurrentText)
{
    const wxFont font = Box().GetFont();
    GetUndoSingleton()->AddUndo(std::make_unique<UADrillTextCtrl>(Box(), DrillTime(1, 4, 1), false, false));
    Box().GetExpandWidget().SetMin(3.0f, 4.0f);
    Box().SetRect(wxRect(30, 40, 200, 60));
    const wxFont bold = wxFontInfo(wxSize(0, 20)).Family(wxFONTFAMILY_SWISS).Bold();
    Box().SetFont(bold);
    Box().SetText("Written after the move");

    // The page view lays the restored box out again: its rectangle follows
    // the corners.
    GetUndoSingleton()->Undo();
    EXPECT_EQ(Box().GetExpandWidget().GetMin(), VECTOR3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Box().GetRect(), _frame->GetDrillPanel()->FieldRectToPage(1.0f, 3.0f, 5.0f, 2.0f));
    EXPECT_EQ(Box().GetFont(), font);
    EXPECT_EQ(Box().GetText(), "Written after the move");

    GetUndoSingleton()->Redo();
    EXPECT_EQ(Box().GetRect(), _frame->GetDrillPanel()->FieldRectToPage(3.0f, 3.0f, 5.0f, 4.0f));
    EXPECT_EQ(Box().GetFont(), bold);
    EXPECT_EQ(Box().GetText(), "Written after the move");
}

// A box deleted since its settings were recorded: reported, nothing changes.
TEST_F(TextBoxUndoTest, SettingsUndoOfAMissingBoxIsReported)
{
    GetUndoSingleton()->AddUndo(std::make_unique<UADrillTextCtrl>(Box(), 1, 1, false, false));
    Page().DeleteTextCtrl(Box().GetId());
    const std::string before = Snapshot();
    testsupport::LogCapture log;

    GetUndoSingleton()->Undo();
    EXPECT_TRUE(log.Contains("doesn't exist at set=1, subset=1", wxLOG_Error));
    EXPECT_EQ(Snapshot(), before);
}

// Undoing page edits refreshes the page view the performer list reports to;
// the status line names the action that took the focus.
TEST_F(TextBoxUndoTest, UndoRefreshesThePageView)
{
    auto* page = new RecordingPage(_frame);
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetDrillPanel(), page);
    testsupport::LogCapture log;

    GetUndoSingleton()->AddUndo(std::make_unique<UASubsetChange>(Page(), 1, 1));
    GetUndoSingleton()->Undo();
    EXPECT_EQ(page->calls, (std::vector<std::string>{"RequestRedraw", "PlaceTextBoxControls", "SetFocus"}));
    EXPECT_TRUE(log.Contains("UASubsetChange::HandleUndo SetFocus()", wxLOG_Status));

    page->calls.clear();
    GetUndoSingleton()->AddUndo(std::make_unique<UADrillTextCtrl>(Box(), 1, 1, false, false));
    GetUndoSingleton()->Undo();
    EXPECT_EQ(page->calls, (std::vector<std::string>{"RequestRedraw", "PlaceTextBoxControls", "SetFocus"}));
    EXPECT_TRUE(log.Contains("UADrillTextCtrl::HandleUndo SetFocus()", wxLOG_Status));
}
