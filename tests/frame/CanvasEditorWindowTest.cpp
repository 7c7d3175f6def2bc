// The canvas editor on the real main window: its minor division spins take
// every count they offer, its major division count divides the canvas
// however finely, a canvas file it cannot read is told in the words of the
// canvas loader, and choosing what is already chosen changes nothing.
#include "MainFrameFixture.h"

#include "support/TestFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "platform/wxSkinRadiobutton.h"
#include "tools/view/ToolCEPanel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/spinctrl.h>

namespace
{
constexpr int kCanvasEditorTool = 805;

class CanvasEditorWindowTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        ShowTopView();
        ASSERT_TRUE(ToolSingleton::GetInstance()->SetTool(kCanvasEditorTool));
        panel = dynamic_cast<ToolCEPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
        ASSERT_NE(panel, nullptr);
    }

    // The user's entry in a spin of the panel, as its commit timer sends it.
    void EnterInSpin(int id, int value)
    {
        // By the panel's own list: the ids of the size spins are those of
        // the section headers too.
        mySpinCtrl* spin = panel->GetSpin(id);
        spin->SetValue(value);
        wxSpinEvent entered(wxEVT_SPINCTRL, id);
        entered.SetEventObject(spin);
        entered.SetInt(value);
        spin->ProcessWindowEvent(entered);
    }

    void ClickButton(const wxString& label)
    {
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<myPropertiesButton*>(child); button && button->GetLabel() == label)
            {
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
                return;
            }
        ADD_FAILURE() << "no button " << label;
    }

    ToolCEPanel* panel = nullptr;
};
} // namespace

TEST_F(CanvasEditorWindowTest, TheMinorDivisionSpinsTakeEveryCountTheyOffer)
{
    for (const int count : {64, 65, 100})
    {
        SCOPED_TRACE(count);
        EnterInSpin(ToolCEPanel::kMinorWidth, count);
        EnterInSpin(ToolCEPanel::kMinorDepth, count);
        EXPECT_EQ(GetGui()->GetMinorDivisionsWidth(), count);
        EXPECT_EQ(GetGui()->GetMinorDivisionsDepth(), count);
        EXPECT_EQ(dynamic_cast<mySpinCtrl*>(panel->FindWindow(ToolCEPanel::kMinorWidth))->GetValue(), count);
    }
}

// A hundred divisions across a 60 ft canvas put the major lines 0.6 ft
// apart, and the Edit menu's Undo takes that back.
TEST_F(CanvasEditorWindowTest, TheDivisionCountDividesASmallCanvasUnderAFoot)
{
    EnterInSpin(ToolCEPanel::kWidthFeet, 60);
    ASSERT_FLOAT_EQ(GetGui()->GetCanvasWidth(), 60.0f);
    const float before = GetGui()->GetMajorDistances().first;
    mySkinRadioButton* byDivisions = panel->GetSpacingRadio(CanvasEditor::kWidth, true);
    byDivisions->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, byDivisions->GetRadioButton()->GetId());
    chosen.SetEventObject(byDivisions->GetRadioButton());
    byDivisions->GetRadioButton()->ProcessWindowEvent(chosen);
    ASSERT_TRUE(panel->GetSpin(ToolCEPanel::kWidthDivisions)->IsEnabled());

    EnterInSpin(ToolCEPanel::kWidthDivisions, 100);
    EXPECT_FLOAT_EQ(GetGui()->GetMajorDistances().first, 0.6f);
    EXPECT_EQ(panel->GetSpin(ToolCEPanel::kWidthDivisions)->GetValue(), 100);
    ASSERT_TRUE(RunMenuCommand(wxID_UNDO));
    EXPECT_FLOAT_EQ(GetGui()->GetMajorDistances().first, before);
}

TEST_F(CanvasEditorWindowTest, ACanvasFileThatCannotBeReadIsToldInTheWordsOfTheLoader)
{
    // A canvas file whose width is far beyond any field.
    const wxString path = wxFileName(testsupport::TempFolder("canvas-window"), "huge.cnv").GetFullPath();
    ASSERT_TRUE(GetGui()->SaveField(path));
    wxString text;
    {
        wxFFile file(path, "rb");
        ASSERT_TRUE(file.ReadAll(&text));
    }
    ASSERT_TRUE(text.Replace("1.800000000e+01", "9.000000000e+09", false));
    {
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.Write(text));
    }
    GetGui()->ClearCanvasPath();

    prompts->files = {path};
    ClickButton(_("Load Custom Canvas"));
    ASSERT_EQ(prompts->asked.size(), 1u);
    EXPECT_EQ(prompts->asked.front(),
              "An unknown Error occurred while trying to load the file " + path + ". It is not the right type or it is corrupt. ");
    EXPECT_FLOAT_EQ(GetGui()->GetCanvasWidth(), 360.0f) << "the canvas stays as it was";
}

TEST_F(CanvasEditorWindowTest, ChoosingTheAlignmentAlreadySetLeavesTheDrillSaved)
{
    wxChoice* width = panel->GetAlignWidthChoice();
    // The entry as the choice sends it, with the alignment it stands for.
    const auto choose = [width](int index) {
        width->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, width->GetId());
        chosen.SetEventObject(width);
        chosen.SetInt(index);
        chosen.SetClientObject(width->GetClientObject(static_cast<unsigned>(index)));
        width->GetEventHandler()->ProcessEvent(chosen);
    };
    const int shown = width->GetSelection();
    ASSERT_NE(shown, wxNOT_FOUND);
    const int type = GetGui()->GetGridAlignWidthType();
    GetUndoSingleton()->SetSaved(true);
    choose(shown);
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());
    choose((shown + 1) % static_cast<int>(width->GetCount()));
    ASSERT_NE(GetGui()->GetGridAlignWidthType(), type);
    EXPECT_FALSE(GetUndoSingleton()->IsSaved());
}
