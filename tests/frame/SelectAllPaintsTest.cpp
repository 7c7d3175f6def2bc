// Ctrl+A shows its result at once and then the window rests: the panels
// beside the field and the bars (the commands a selection enables) are
// painted within the command, and no theme fade keeps the window painting
// afterwards, with the performer editor open beside the field too.
#include "MainFrameFixture.h"

#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PumpEvents.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/performers/ToolPerformerEditor.h"

#include <wx/eventfilter.h>
#include <wx/stattext.h>

#include <functional>

namespace
{
constexpr int kSelectedCount = 12;

// Counts the paints of the windows a test picks.
class Paints : public wxEventFilter
{
public:
    explicit Paints(std::function<bool(wxWindow*)> counted) : _counted(std::move(counted))
    {
        wxEvtHandler::AddFilter(this);
    }
    ~Paints() override { wxEvtHandler::RemoveFilter(this); }
    Paints(const Paints&) = delete;
    Paints& operator=(const Paints&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()); window && _counted(window))
                ++count;
        return Event_Skip;
    }
    int count = 0;

private:
    std::function<bool(wxWindow*)> _counted;
};

// The label that counts the selection, among the window's children.
wxStaticTextBase* SelectionCountLabel(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* text = dynamic_cast<wxStaticTextBase*>(child); text && text->GetLabel().StartsWith("# Selected"))
            return text;
        if (wxStaticTextBase* found = SelectionCountLabel(child))
            return found;
    }
    return nullptr;
}

class SelectAllPaintsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        while (sets.GetNumberOfSets() < 1)
            sets.AddNewSet(8, -1, false, true);
        PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
        for (int i = 0; i < kSelectedCount; ++i)
            performers->AddNewPerformer(-10.0f + 1.5f * i, 2.0f, "James")->SetPositionToSubset(1, 0);
        sets.SetCurrentSetAndCount(1, 0);
        ShowTopView();
        testsupport::YieldFor(300);
    }
};
} // namespace

TEST_F(SelectAllPaintsTest, TheSelectionCountIsPaintedWithinTheCommandAndTheWindowThenRests)
{
    for (const int tool : {0, ToolPerformerEditor::kToolId})
    {
        if (tool != 0)
            ToolSingleton::GetInstance()->SetTool(tool);
        if (PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true))
            selection->Clear();
        SeamSlot<ViewRefresh>::Get().SelectionChanged();
        testsupport::YieldFor(400);
        wxStaticTextBase* label = SelectionCountLabel(frame);
        ASSERT_NE(label, nullptr);

        Paints ofLabel([label](wxWindow* window) { return window == label; });
        ASSERT_TRUE(RunMenuCommand(wxID_SELECTALL));
        EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), kSelectedCount) << "tool " << tool;
        EXPECT_EQ(label->GetLabel(), wxString::Format("# Selected: %d", kSelectedCount)) << "tool " << tool;
        // Painted before the command returned, not at a later frame.
        EXPECT_GE(ofLabel.count, 1) << "tool " << tool;

        Paints ofFrame([this](wxWindow* window) { return window == frame; });
        // Long enough for a fade of the theme's to run its course: a fade
        // repaints at every display frame, a dozen times; a busy display
        // may add a paint or two.
        testsupport::YieldFor(400);
        EXPECT_LE(ofFrame.count, 4) << "tool " << tool;
    }
}
