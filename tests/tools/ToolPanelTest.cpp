// The tool panel base in a window: collapsing and expanding sections,
// scrolling by drag, wheel and slider within the content, Layout returning
// to the top, closing, and an editor panel's private undo.
#include "core/DebugString.h"
#include "support/SyntheticMouse.h"
#include "platform/wxSkinButton.h"
#include "platform/wxSkinSlider.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolPanelEditor.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <sstream>

namespace
{
// Three sections, each a header of 18 px over a block of the given height.
class SectionsPanel : public ToolPanel
{
public:
    // Takes at most four heights, the size of blocks. Heights of 100, 100 and 100 give 3 * (18 +
    // 100) = 354 px of content.
    SectionsPanel(wxWindow* parent, std::initializer_list<int> heights) : ToolPanel(parent, true, true)
    {
        int section = 0;
        for (int height : heights)
        {
            CreateSection(section, wxString::Format("Section %d", section));
            blocks[section] = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(142, height));
            // The sizer goes by the minimum size, so this keeps the block at its full height when
            // the panel is laid out.
            blocks[section]->SetMinSize(wxSize(142, height));
            GetSectionSizer(section)->Add(blocks[section]);
            ++section;
        }
        // Comes after the loop, so the layout sees every section with its block.
        LayoutSections();
    }

    // Owned by the panel as child windows; slots without a section stay null.
    wxWindow* blocks[4] = {};
};

// A panel whose table chains to the toolkit panel's, as the timeline panel's
// does: none of the tool panel's entries reach it.
class ChainedPanel : public ToolPanel
{
public:
    explicit ChainedPanel(wxWindow* parent) : ToolPanel(parent, false, false)
    {
        CreateSection0("Only");
        GetSectionSizer(0)->Add(new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(142, 400)));
        LayoutSections();
    }

private:
    wxDECLARE_EVENT_TABLE();
};

// Naming wxPanel as the base makes the event lookup go straight from this table to the toolkit's
// and pass over ToolPanel's. Without a table of its own the class would use ToolPanel's entries.
wxBEGIN_EVENT_TABLE(ChainedPanel, wxPanel)
wxEND_EVENT_TABLE()

class CountingAction : public UndoAction
{
public:
    // Counts into the test's own variable, because the action itself is handed over to an undo
    // stack.
    explicit CountingAction(int& calls) : _calls(calls) {}
    void HandleUndo() override { ++_calls; }

private:
    int& _calls;
};

class EditorTool : public Tool
{
public:
    ToolPanel* CreateToolPanel(wxWindow* frame) override
    {
        // The tool keeps the panel and the panel is told its tool, so each can reach the other.
        _panel = new ToolPanelEditor(frame);
        _panel->SetTool(this);
        return _panel;
    }
};
} // namespace

class ToolPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        frame = new wxFrame(nullptr, wxID_ANY, "panel");
        frame->SetClientSize(155, 200);
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    // The panel is 200 px tall, the height that the scroll limits in the tests are worked out
    // from.
    SectionsPanel* MakePanel(std::initializer_list<int> heights)
    {
        auto* panel = new SectionsPanel(frame, heights);
        panel->SetSize(0, 0, 155, 200);
        panel->Layout();
        return panel;
    }
    void Toggle(ToolPanel* panel, int section)
    {
        // The event's id is the section's number, which is how the panel tells the headers apart.
        // It starts at the header, as a real click does.
        wxCommandEvent click(wxEVT_BUTTON, section);
        click.SetEventObject(panel->GetSectionHeader(section));
        panel->GetSectionHeader(section)->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* frame = nullptr;
};

TEST_F(ToolPanelTest, ShortContentNeverScrolls)
{
    // The content is 2 * (18 + 40) = 116 px in a panel of 200, so the wheel, a drag and the slider
    // must each leave the offset at 0.
    SectionsPanel* panel = MakePanel({40, 40});
    testsupport::SendMouse(panel, wxEVT_MOUSEWHEEL, {50, 50}, false, -120);
    testsupport::SendMouse(panel, wxEVT_LEFT_DOWN, {50, 150}, true);
    testsupport::SendMouse(panel, wxEVT_MOTION, {50, 20}, true);
    testsupport::SendMouse(panel, wxEVT_LEFT_UP, {50, 20});
    wxCommandEvent slider(wxEVT_SLIDER, panel->GetScrollSlider()->GetId());
    slider.SetInt(100);
    panel->GetScrollSlider()->GetEventHandler()->ProcessEvent(slider);
    EXPECT_EQ(panel->GetScrollOffset(), 0);
}

TEST_F(ToolPanelTest, ScrollingMovesTheContentWithinItsEnds)
{
    SectionsPanel* panel = MakePanel({100, 100, 100}); // 354 px of content in 200
    const int scrollable = panel->GetContentHeight() - panel->GetClientSize().y;
    // 354 - 200 = 154 px can be scrolled, so the offset runs from 0 down to -154.
    ASSERT_EQ(scrollable, 3 * 118 - 200);
    const int blockTop = panel->blocks[0]->GetPosition().y;

    testsupport::SendMouse(panel, wxEVT_MOUSEWHEEL, {50, 50}, false, -120); // one notch
    EXPECT_EQ(panel->GetScrollOffset(), -30);
    EXPECT_EQ(panel->blocks[0]->GetPosition().y, blockTop - 30) << "the children move with the content";
    EXPECT_EQ(panel->GetScrollSlider()->GetPosition(), wxPoint(ToolPanel::kContentWidth, 0)) << "the slider stays";

    // Dragging with the button held: down past the top stops at the top...
    testsupport::SendMouse(panel, wxEVT_LEFT_DOWN, {50, 100}, true);
    EXPECT_TRUE(panel->IsDragScrolling());
    // The pointer moves 90 px down from y 100. From -30 that would give 60, so the offset stops at
    // 0.
    testsupport::SendMouse(panel, wxEVT_MOTION, {50, 190}, true);
    EXPECT_EQ(panel->GetScrollOffset(), 0);
    // ...and up past the bottom stops with the bottom at the panel's bottom.
    testsupport::SendMouse(panel, wxEVT_MOTION, {50, -400}, true);
    EXPECT_EQ(panel->GetScrollOffset(), -scrollable);
    testsupport::SendMouse(panel, wxEVT_LEFT_UP, {50, -400});
    EXPECT_FALSE(panel->IsDragScrolling());
    // The motion still says the button is down, so it is the release event that ended the drag,
    // not the button state.
    testsupport::SendMouse(panel, wxEVT_MOTION, {50, 100}, true);
    EXPECT_EQ(panel->GetScrollOffset(), -scrollable) << "released: no more drag";
    EXPECT_EQ(panel->GetScrollSlider()->GetValue(), 100);

    // The slider and the offset agree both ways.
    wxCommandEvent slider(wxEVT_SLIDER, panel->GetScrollSlider()->GetId());
    // Half of the slider's 100 stands for half of the 154 px, an offset of -77.
    slider.SetInt(50);
    panel->GetScrollSlider()->GetEventHandler()->ProcessEvent(slider);
    EXPECT_EQ(panel->GetScrollOffset(), -scrollable / 2);
    EXPECT_EQ(panel->GetScrollSlider()->GetValue(), 50);

    panel->Layout();
    EXPECT_EQ(panel->GetScrollOffset(), 0);
    EXPECT_EQ(panel->GetScrollSlider()->GetValue(), 0);
    EXPECT_EQ(panel->blocks[0]->GetPosition().y, blockTop);
}

TEST_F(ToolPanelTest, CollapsingReturnsToTheTopExceptForTheSecondSection)
{
    // Four sections make 472 px, and 372 px with one collapsed, so there is still something to
    // scroll after each toggle.
    SectionsPanel* panel = MakePanel({100, 100, 100, 100});
    panel->ScrollPanel(-60);
    Toggle(panel, 0);
    // A collapsed section's contents are hidden while its header stays, so the same header can
    // expand it again.
    EXPECT_FALSE(panel->GetMainSizer()->IsShown(panel->GetSectionSizer(0)));
    EXPECT_EQ(panel->GetScrollOffset(), 0);
    EXPECT_EQ(panel->GetSectionHeader(0)->GetImage(wxSkinWindow::kNormal).GetSize(), wxSize(142, 18));

    panel->ScrollPanel(-60);
    Toggle(panel, 0); // expanding keeps the place
    EXPECT_TRUE(panel->GetMainSizer()->IsShown(panel->GetSectionSizer(0)));
    EXPECT_EQ(panel->GetScrollOffset(), -60);

    Toggle(panel, 1); // the second section keeps it too
    EXPECT_EQ(panel->GetScrollOffset(), -60);
    Toggle(panel, 1);
    // Far more than there is, to reach the bottom: 472 - 200 gives an offset of -272.
    panel->ScrollPanel(-1000);
    const int bottom = panel->GetScrollOffset();
    // With 100 px less content the lowest offset is -(372 - 200) = -172, so the old -272 has to
    // move up.
    Toggle(panel, 1); // kept, but clamped to the shorter content
    EXPECT_EQ(panel->GetScrollOffset(), -(panel->GetContentHeight() - 200));
    EXPECT_GT(panel->GetScrollOffset(), bottom);
    Toggle(panel, 1);
    panel->ScrollPanel(-1000);
    Toggle(panel, 2); // collapsing the third returns to the top
    EXPECT_EQ(panel->GetScrollOffset(), 0);
}

TEST_F(ToolPanelTest, CollapseAndExpandFromCode)
{
    SectionsPanel* panel = MakePanel({100, 100, 100});
    // With true the header is hidden along with the contents, unlike a click on the header.
    // ExpandSection1 brings both back.
    panel->CollapseSection1(true);
    EXPECT_FALSE(panel->GetSectionHeader(1)->IsShown());
    EXPECT_FALSE(panel->GetMainSizer()->IsShown(panel->GetSectionSizer(1)));
    panel->ExpandSection1();
    EXPECT_TRUE(panel->GetSectionHeader(1)->IsShown());
    EXPECT_TRUE(panel->GetMainSizer()->IsShown(panel->GetSectionSizer(1)));

    panel->EnableSection(2, false);
    EXPECT_FALSE(panel->blocks[2]->IsEnabled());
    EXPECT_TRUE(panel->blocks[1]->IsEnabled());
}

TEST_F(ToolPanelTest, ClosingAlwaysSucceedsAndTheToolForgetsItsPanel)
{
    EditorTool tool;
    ToolPanel* panel = tool.CreateToolPanel(frame);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(tool.ClosePanel());
    EXPECT_EQ(tool.GetPanel(), nullptr);
    // The window is only scheduled for deletion, so the pointer may still be compared here, while
    // the tool has already let go of it.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(panel));
}

TEST_F(ToolPanelTest, EditorPanelUndoNeverReachesTheGlobalStack)
{
    int globalUndos = 0;
    // Gives the global stack something to undo, so a command that got past the panel would show up
    // in the count.
    GetUndoSingleton()->AddUndo(std::make_unique<CountingAction>(globalUndos));
    EditorTool tool;
    tool.CreateToolPanel(frame);

    EXPECT_TRUE(tool.HasLocalUndo());
    EXPECT_FALSE(tool.CanUndo());
    EXPECT_TRUE(tool.Undo()) << "an empty private stack still takes the command";
    EXPECT_TRUE(tool.Redo());
    EXPECT_EQ(globalUndos, 0);
    EXPECT_TRUE(GetUndoSingleton()->HasUndo());

    int localUndos = 0;
    tool.GetEditorPanel()->GetUndoStack().AddUndo(std::make_unique<CountingAction>(localUndos));
    EXPECT_TRUE(tool.CanUndo());
    EXPECT_TRUE(tool.Undo());
    EXPECT_EQ(localUndos, 1);
    EXPECT_EQ(globalUndos, 0);
    // The panel belongs to the frame and would outlast the local tool, so it is closed while the
    // tool still exists.
    tool.ClosePanel();
}

TEST_F(ToolPanelTest, APanelChainedToTheToolkitsTableGetsNoneOfTheToolPanelsEntries)
{
    auto* panel = new ChainedPanel(frame);
    panel->SetSize(0, 0, 155, 200);
    EXPECT_EQ(panel->GetScrollSlider(), nullptr) << "made without a scroll bar";
    // The content is 18 + 400 px in a panel of 200, so this notch would scroll by 30 if the
    // panel's wheel entry were reached.
    testsupport::SendMouse(panel, wxEVT_MOUSEWHEEL, {50, 50}, false, -120);
    testsupport::SendMouse(panel, wxEVT_LEFT_DOWN, {50, 150}, true);
    EXPECT_FALSE(panel->IsDragScrolling());
    // Carries id 0, the first section's, so with ToolPanel's entries in place it would collapse
    // that section.
    wxCommandEvent header(wxEVT_BUTTON, 0);
    panel->GetEventHandler()->ProcessEvent(header);
    EXPECT_TRUE(panel->GetMainSizer()->IsShown(panel->GetSectionSizer(0)));
    EXPECT_EQ(panel->GetScrollOffset(), 0);
}

// A scroll event of the window and a change of its focus each leave their
// trace text in the debug sink.
TEST_F(ToolPanelTest, ScrollEventsAndFocusChangesLeaveTheirTraces)
{
    SectionsPanel* panel = MakePanel({100});
    // The sink is one buffer that each writer empties first: what it holds
    // after the event is the event's trace.
    auto& sink = static_cast<std::ostringstream&>(DebugString());
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN);
    scroll.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(scroll);
    EXPECT_EQ(sink.str(), "ToolPanel::OnScroll\n");
    // Losing and gaining the focus leave the same text, so both passes expect the same trace.
    for (const wxEventType type : {wxEVT_KILL_FOCUS, wxEVT_SET_FOCUS})
    {
        // Empties the sink, so the trace of the event before cannot satisfy the check.
        DebugString();
        wxFocusEvent focus(type);
        focus.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(focus);
        EXPECT_EQ(sink.str(), "ToolPanel::OnKillFocus\n");
    }
}
