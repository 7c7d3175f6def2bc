// The tool base: forwarding to its panel, hits, and closing the panel.
#include "core/DebugString.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <sstream>
#include <vector>

namespace
{
// A panel that counts the refreshes passed on to it and says it can undo. A tool without a panel
// answers false, so a true from the tool proves that it asked the panel.
class CountingPanel : public ToolPanel
{
public:
    CountingPanel(wxWindow* parent, bool veto) : ToolPanel(parent, true, true), _veto(veto)
    {
        if (veto)
            Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    }
    void UpdateToolDisplay() override { ++updates; }
    bool CanUndo() const override { return true; }

    int updates = 0;

private:
    bool _veto;
};

// Gives the tool base a panel to forward to; the flag decides whether that panel vetoes its
// closing.
class PanelTool : public Tool
{
public:
    explicit PanelTool(bool veto = false) : _veto(veto) {}
    ToolPanel* CreateToolPanel(wxWindow* frame) override
    {
        // Stored in the base's _panel, which forwarding and ClosePanel work on.
        _panel = new CountingPanel(frame, _veto);
        return _panel;
    }

private:
    bool _veto;
};
} // namespace

TEST(ToolTest, AToolWithoutAPanelAnswersFalseAndCloses)
{
    Tool tool;
    EXPECT_FALSE(tool.TakesMouse());
    EXPECT_FALSE(tool.CanUndo());
    EXPECT_FALSE(tool.CanRedo());
    EXPECT_FALSE(tool.HasLocalUndo());
    EXPECT_FALSE(tool.Undo());
    EXPECT_FALSE(tool.Redo());
    tool.UpdateToolDisplay();
    // Having nothing to close counts as success, so such a tool never blocks a switch.
    EXPECT_TRUE(tool.ClosePanel());
    EXPECT_EQ(tool.GetPanel(), nullptr);
}

TEST(ToolTest, SetHitsReplacesTheNames)
{
    Tool tool(true);
    EXPECT_TRUE(tool.TakesMouse());
    const int first[] = {3, 7, 9};
    tool.SetHits(3, first);
    EXPECT_EQ(tool.GetHits(), (std::vector<int>{3, 7, 9}));
    const int second[] = {1};
    tool.SetHits(1, second);
    EXPECT_EQ(tool.GetHits(), std::vector<int>{1});
    // The pointer is still valid, but with a count of 0 none of its names may be taken over.
    tool.SetHits(0, second);
    EXPECT_TRUE(tool.GetHits().empty());
    tool.ClearHits(); // the base keeps nothing else to clear
}

TEST(ToolTest, PanelRefusingToCloseStaysTheTools)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tool");
    PanelTool tool(true);
    // The tool made the panel itself as a CountingPanel, so the downcast holds.
    auto* panel = static_cast<CountingPanel*>(tool.CreateToolPanel(frame));
    tool.UpdateToolDisplay();
    EXPECT_EQ(panel->updates, 1);
    EXPECT_TRUE(tool.CanUndo());
    // The trace sink is one buffer that each writer empties first.
    auto& trace = static_cast<std::ostringstream&>(DebugString());
    // The veto makes the close fail. The tool must then keep its pointer, since the panel is still
    // on the screen.
    EXPECT_FALSE(tool.ClosePanel());
    EXPECT_EQ(trace.str(), "NOT closed properly\n");
    EXPECT_EQ(tool.GetPanel(), panel);
    EXPECT_TRUE(panel->IsShown());

    // A second tool on the same frame, whose panel lets itself be closed.
    PanelTool closing;
    closing.CreateToolPanel(frame);
    // Called only for its side effect: it empties the buffer, so the text of the refused close
    // cannot be taken for that of this one.
    DebugString();
    EXPECT_TRUE(closing.ClosePanel());
    EXPECT_EQ(trace.str(), "Closed properly\n");
    // The pointer is cleared on closing, so the CanUndo call after it has no panel to ask and
    // answers false.
    EXPECT_EQ(closing.GetPanel(), nullptr);
    EXPECT_FALSE(closing.CanUndo());
    frame->Destroy();
}
