// The mouse wheel turned over the uniform editor in the left pane, with the
// pointer over one of its drop-down lists: the panel scrolls and the list
// keeps its choice, unless the user gave the list the keyboard first.
#include "MainFrameFixture.h"

#include "frame/LeftPanelContainer.h"
#include "tools/framework/ToolPanel.h"

#include <wx/choice.h>
#include <wx/uiaction.h>

#include <dlfcn.h>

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

// Turns the real wheel towards the user by notches, where the pointer is
// (button 5 of the display); the toolkit's own simulator has no wheel. The
// display's calls are found in the libraries the toolkit has loaded.
void WheelDown(int notches)
{
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    const auto close = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
    const auto flush = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "XFlush"));
    const auto button = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(
        dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    ASSERT_TRUE(open && close && flush && button);
    void* display = open(nullptr);
    ASSERT_NE(display, nullptr);
    for (int i = 0; i < notches; ++i)
    {
        button(display, 5, 1, 0);
        button(display, 5, 0, 0);
    }
    flush(display);
    close(display);
    LetTheDisplayDeliver();
}

template <class T> T* FindShown(wxWindow* root)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* found = dynamic_cast<T*>(child); found && found->IsShownOnScreen() && found->IsEnabled())
            return found;
        if (T* below = FindShown<T>(child))
            return below;
    }
    return nullptr;
}

class LeftPanelWheelTest : public MainFrameFixture
{
};
} // namespace

TEST_F(LeftPanelWheelTest, TheWheelScrollsThePanelAndChangesOnlyAFocusedList)
{
    frame->Raise();
    ASSERT_TRUE(RunMenuCommand(850));
    LetTheDisplayDeliver();
    wxWindow* body = frame->GetLeftPanelContainer()->GetBodyPanel();
    auto* panel = FindShown<ToolPanel>(body);
    ASSERT_NE(panel, nullptr);
    auto* list = FindShown<wxChoice>(panel);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetCount(), 1u);
    frame->GetPanelMain()->SetFocus();
    LetTheDisplayDeliver();

    const int choice = list->GetSelection();
    const int offset = panel->GetScrollOffset();
    wxUIActionSimulator pointer;
    pointer.MouseMove(list->GetScreenRect().GetPosition() + wxPoint(10, list->GetSize().y / 2));
    LetTheDisplayDeliver();
    WheelDown(2);
    EXPECT_EQ(list->GetSelection(), choice) << "the list under the pointer changed";
    EXPECT_NE(panel->GetScrollOffset(), offset) << "the panel did not scroll";

    // A list the user clicked into takes the wheel.
    list = FindShown<wxChoice>(panel);
    ASSERT_NE(list, nullptr);
    list->SetFocus();
    pointer.MouseMove(list->GetScreenRect().GetPosition() + wxPoint(10, list->GetSize().y / 2));
    LetTheDisplayDeliver();
    const int before = list->GetSelection();
    WheelDown(1);
    EXPECT_NE(list->GetSelection(), before);
}
