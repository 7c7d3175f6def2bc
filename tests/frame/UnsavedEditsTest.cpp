// Every edit of what the drill file keeps reaches the close question, whether
// it records undo or not: a saved drill is opened on the real main window,
// edited as a user edits it, and closed; the window asks, Yes saves, and the
// drill opened again on a new window holds the edit.
#include "MainFrameFixture.h"

#include "equipment/Prop.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillTextCtrlObj.h"
#include "print/HighlightTextCtrl.h"
#include "print/PageView.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "timeline/TimelineModel.h"
#include "tools/equipment/ToolProps.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolSetProperties.h"
#include "tools/print/ToolPrintMode.h"
#include "tools/print/ToolPrintTxtCtrl.h"
#include "tools/view/CanvasEditor.h"
#include "tools/view/ToolCEPanel.h"
#include "view/CanvasGridNumbering.h"
#include "view/CanvasGridNumberingSide.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <wx/textctrl.h>

#include <cmath>
#include <functional>

namespace
{
constexpr int kLoadMusic = 1011;
constexpr int kDeletePerformers = 312;
constexpr int kCanvasEditorTool = 805;
const wxColour kRed(200, 10, 10);

// Page scales are kept in single precision.
bool Near(double a, double b)
{
    // The tolerance covers what single precision loses: 0.2 kept as a float reads back about 3e-9
    // too large, far below 1e-6, while the scales the drill is saved with, 0.2 and 0.3, stay
    // clearly apart.
    return std::abs(a - b) < 1e-6;
}

// One round runs WriteSavedDrill, Open, the edit, CloseAnsweringYes and Reopen, in that order.
// Between the last two, frame is null, so nothing that goes through the window may be called
// there.
class UnsavedEditsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        folder = wxString::FromUTF8(testsupport::TempFolder("unsaved-edits"));
        tone = folder + "/Opener.wav";
        ASSERT_TRUE(testsupport::WriteTone(tone.utf8_string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 44100));
    }

    bool Command(int id)
    {
        // The handler runs before ProcessWindowEvent returns, so a command's effect can be checked
        // at once. For the same reason, file answers must be queued in prompts before the command
        // is sent.
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    // Three sets (the first and last pages with views of their own), a
    // performer, a prop's carrier and a text box on the first page, saved
    // under the name with a show file.
    void WriteSavedDrill(const wxString& name)
    {
        // Open reads this path later, so it loads whichever drill was written last.
        drill = folder + "/" + name + ".drl";
        Command(wxID_NEW);
        DrillSetListSingleton& sets = GetDrillSetList();
        // Each set is added with the last set current. The limit of five tries ends the loop if
        // AddSet adds nothing, where waiting for three sets alone would never finish.
        for (int tries = 0; sets.GetNumberOfSets() < 3 && tries < 5; ++tries)
        {
            sets.SetCurrentSetAndCount(sets.GetNumberOfSets(), 0);
            frame->AddSet();
        }
        // The two scales must differ, or Set All Page Views would have nothing to change on page
        // 3. Fit to Page is judged by page 1 having left 0.2.
        sets.GetSubset(1, 0)->SetPrintUserScale(0.2, 0.2);
        sets.GetSubset(3, 0)->SetPrintUserScale(0.3, 0.3);
        // The name "1" is what the row that deletes performers selects by. The performer stands at
        // y = 1, 2 and 3 in sets 1, 2 and 3.
        auto performer = boost::make_shared<Performer>();
        performer->SetName("1");
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(2.0f, 1.0f * set, 0.0f), set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        // Appended second, the prop's carrier sits at index 1 of the list, where the row that
        // deletes a prop looks for it.
        PerformerListSingleton::GetInstance()->AddNewPerformer(-4.0f, 0.0f, "James")->SetProp(new Prop);
        DrillTextCtrlObj box(true);
        box.SetText("Old words");
        box.GetExpandWidget().SetMax(-6.0f, 4.0f);
        box.GetExpandWidget().SetMin(2.0f, 1.0f);
        sets.GetSubset(1, 0)->AddTextCtrl(box);
        sets.SetCurrentSetAndCount(1, 0);
        prompts->files = {drill, folder + "/" + name + ".Sdr"};
        Command(wxID_SAVEAS);
        // A failed ASSERT in a helper leaves only that helper; the test body carries on with its
        // next call.
        ASSERT_TRUE(wxFileExists(drill));
    }

    void Open()
    {
        prompts->files = {drill};
        Command(wxID_OPEN);
        ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
    }

    // Closes the window answering Yes; whether it asked about unsaved changes.
    bool CloseAnsweringYes()
    {
        // A new double that answers Yes replaces the one used during the edit, so the search below
        // is about the questions of this close.
        prompts = PromptsDouble::Install(wxYES);
        frame->Close();
        // Closing a top-level window only schedules its deletion; idle processing carries it out.
        // The pointer is cleared afterwards because it no longer refers to a window.
        wxTheApp->ProcessIdle();
        frame = nullptr;
        for (const wxString& question : prompts->asked)
            if (question.Contains("have not been saved"))
                return true;
        return false;
    }

    // A new main window, as the next start makes it, with the drill open.
    void Reopen()
    {
        // This double stays in force into the next round, so a row whose edit asks for
        // confirmation has to install one that answers Yes.
        prompts = PromptsDouble::Install(wxCANCEL);
        frame = new DrillFrame;
        frame->Move(600, 420);
        frame->Show();
        // SetUp did this for the first window only; each new window needs it again.
        frame->UseOwnTimelineModel();
        testsupport::PumpFor(100);
        Open();
    }

    // Makes the tool with this id current and returns it as T, or null if the registry holds a
    // tool of another type.
    template <class T>
    static T* CurrentTool(int id)
    {
        ToolSingleton::GetInstance()->SetTool(id);
        return dynamic_cast<T*>(ToolSingleton::GetInstance()->GetTool());
    }

    // Shows the printed page, lets pending events run, and then takes whatever tool is current.
    // The result is null if that is not the print tool, and the rows use it without a check.
    ToolPrintMode* PrintMode()
    {
        Command(PanelMain::kPrintedPage);
        testsupport::PumpFor(50);
        return dynamic_cast<ToolPrintMode*>(ToolSingleton::GetInstance()->GetTool());
    }

    // Looks the page up anew on each call, so the same check reads the old drill before the edit
    // and the reopened one afterwards. The set must exist, since the pointer is dereferenced
    // unchecked.
    static Subset& Page(int set) { return *GetDrillSetList().GetSubset(set, 0); }

    wxString folder;
    wxString drill;
    wxString tone;
};

// One row of the test: kept must be false on the freshly opened drill and true once the edit was
// made, saved and reopened. The functions reach the window through the fixture when called,
// because it is replaced between make and the second kept.
struct Edit
{
    const char* what;
    std::function<void()> make;
    std::function<bool()> kept;
};
} // namespace

TEST_F(UnsavedEditsTest, EveryEditOfTheDrillIsAskedAboutOnCloseAndKept)
{
    // The values are chosen to differ from what WriteSavedDrill stores, for example 0.09 pasted
    // over a scale of 0.2. The outline row passes 4 and expects 5 back from the scene, so argument
    // and stored thickness are one apart.
    const Edit edits[] = {
        {"notes typed on the printed page",
         [this] {
             // Called for its effect alone: the printed page has to be up before its notes are
             // typed.
             PrintMode();
             frame->GetDrillPanel()->GetNotesCtrl()->WriteText("Horns up");
         },
         [] { return Page(1).GetNotes() == "Horns up"; }},
        {"text typed into a text box",
         [this] {
             PrintMode();
             auto* boxes = CurrentTool<ToolPrintTxtCtrl>(ToolPrintTxtCtrl::kToolId);
             // The box is selected first, then the words go into its edit control, as typing would
             // put them; the check reads the text from the box itself after reopening.
             boxes->SetCurrentSelection(&Page(1).GetTextCtrls().front(), 0);
             Page(1).GetTextCtrls().front().GetTextControl()->SetValue("New words");
         },
         [] { return Page(1).GetTextCtrls().size() == 1 && Page(1).GetTextCtrls().front().GetText() == "New words"; }},
        {"Set All Page Views", [this] { PrintMode()->SetAllPageViews(); },
         [] { return Near(Page(3).GetPrintUserScaleX(), Page(1).GetPrintUserScaleX()); }},
        {"Paste View", [this] { PrintMode()->PasteView(PageView(VECTOR2(1.0f, 2.0f), 0.09, 0.09)); },
         [] { return Near(Page(1).GetPrintUserScaleX(), 0.09); }},
        {"Fit to Page", [this] { PrintMode()->FitToPage(); }, [] { return !Near(Page(1).GetPrintUserScaleX(), 0.2); }},
        {"a print colour", [this] { PrintMode()->SetPrintColour(ToolPrintMode::kYardlineColour, kRed); },
         [] { return GetGui()->GetColour(ToolPrintMode::kYardlineColour) == kRed; }},
        {"the outline's thickness", [this] { PrintMode()->SetOutlineThickness(4); },
         [] { return GetGui()->GetOutlineThickness() == 5; }},
        {"File > Load Music",
         [this] {
             prompts->files = {tone};
             Command(kLoadMusic);
         },
         [this] { return GetDrillSetList().GetTimelineModel()->GetMusicPath() == tone; }},
        {"a grid name in the canvas editor",
         [] {
             // Only the switch of tool matters here, so the plain Tool type will do; the panel is
             // then fetched from the current tool.
             CurrentTool<Tool>(kCanvasEditorTool);
             auto* panel = dynamic_cast<ToolCEPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
             panel->GetEditor().SetNumberingStart(7);
         },
         [] { return GetGui()->GetCanvas().GetGridNumbering().GetSide(CanvasEditor::kFrontRecord).startingValue == 7; }},
        {"the measures of a set",
         [] { CurrentTool<ToolSetProperties>(ToolSetProperties::kToolId)->SetMeasures("12-16"); },
         [] { return Page(1).GetMusicalMeasures() == "12-16"; }},
        {"the first rehearsal letter",
         [] { CurrentTool<ToolSetProperties>(ToolSetProperties::kToolId)->SetStartingLetter('C'); },
         [] { return GetDrillSetList().GetProductionSegment()->GetStartingRehearsalMarkLetter() == 'C'; }},
        {"performers deleted",
         [this] {
             PerformerListSingleton::GetInstance()->SelectPerformerByName("1", true);
             // The double left by Reopen in the round before answers Cancel, which would turn down
             // the deletion.
             prompts = PromptsDouble::Install(wxYES);
             Command(kDeletePerformers);
         },
         [] { return PerformerListSingleton::GetInstance()->GetIndexByName("1") < 0; }},
        {"a prop deleted in the props tool",
         [this] {
             PerformerListSingleton& list = *PerformerListSingleton::GetInstance();
             // Index 1 is the carrier that WriteSavedDrill appended. One performer of two is
             // expected afterwards, so deleting the prop takes its carrier along.
             list.SelectPerformerByName(wxString::FromUTF8(list.GetPerformers()[1]->GetName().c_str()), true);
             auto* props = CurrentTool<ToolProps>(ToolProps::kToolId);
             prompts = PromptsDouble::Install(wxYES);
             props->OnButtonDelete();
         },
         [] { return PerformerListSingleton::GetInstance()->GetNumberOfPerformers() == 1; }},
    };
    int row = 0;
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(edit.what);
        // Each row gets files of its own, Edit1.drl, Edit2.drl and so on, so no round opens a
        // drill that an earlier edit has changed.
        WriteSavedDrill(wxString::Format("Edit%d", ++row));
        Open();
        // Without this check, an edit that sets a value the drill already has would pass at the
        // end without proving anything. A failure ends the whole test, later rows included.
        ASSERT_FALSE(edit.kept()) << "the saved drill has it already";
        edit.make();
        EXPECT_TRUE(CloseAnsweringYes());
        Reopen();
        EXPECT_TRUE(edit.kept());
    }
}
