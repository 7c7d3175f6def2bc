/*
 * Checks where a Toast appears on its parent frame, how long it stays and what ends it: its time,
 * a click on its close label, or the end of its parent. The frame and the toasts are held by weak
 * references, which turn null once the window is destroyed. No test waits for real time, since
 * Tick calls the timer handler directly. A toast that has ended is destroyed later, when pending
 * events are processed.
 */
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "app/Toast.h"

namespace
{
class ToastTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _frame = new wxFrame(nullptr, wxID_ANY, "notices", wxDefaultPosition, wxSize(600, 400));
        _frame->Show();
    }
    void TearDown() override
    {
        // A test may have deleted the frame itself; the weak reference then gives null, and
        // deleting null does nothing.
        delete _frame.get();
        wxTheApp->ProcessPendingEvents();
    }

    static void Tick(Toast* toast, int ticks)
    {
        for (int i = 0; i < ticks && toast; ++i)
        {
            wxTimer timer;
            wxTimerEvent event(timer);
            toast->OnTimer(event);
        }
    }

    static wxStaticText* CloseLabel(Toast* toast)
    {
        for (wxWindow* child : toast->GetChildren())
        {
            auto* label = dynamic_cast<wxStaticText*>(child);
            if (label && label->GetLabel() == "X")
                return label;
        }
        return nullptr;
    }

    wxWeakRef<wxFrame> _frame;
};
} // namespace

TEST_F(ToastTest, ANoticeSitsInTheBottomRightCornerAndEndsAfterItsTime)
{
    wxWeakRef<Toast> toast = new Toast(_frame, "The music was de-synced");
    const wxSize client = _frame->GetClientSize();
    // The notice is 300 by 80, so these offsets leave 24 pixels free to its right and below it:
    // 324 = 300 + 24 and 104 = 80 + 24.
    EXPECT_EQ(toast->GetPosition(), wxPoint(client.GetWidth() - 324, client.GetHeight() - 104));
    EXPECT_EQ(toast->GetSize(), wxSize(300, 80));
    EXPECT_TRUE(toast->IsShown());
    EXPECT_TRUE(toast->IsTimerRunning());

    Tick(toast.get(), 185);
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->IsShown());

    // 185 ticks leave the notice up; the 186th stops the timer and hides it.
    Tick(toast.get(), 1);
    EXPECT_FALSE(toast->IsTimerRunning());
    EXPECT_FALSE(toast->IsShown());
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(toast);
}

TEST_F(ToastTest, ClickingItsCloseLabelEndsItAtOnce)
{
    wxWeakRef<Toast> toast = new Toast(_frame, "Undo restores it");
    wxStaticText* close = CloseLabel(toast.get());
    ASSERT_NE(close, nullptr);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(close);
    close->GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(toast->IsTimerRunning());
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(toast);
}

TEST_F(ToastTest, ANarrowParentPlacesItPartlyOutside)
{
    _frame->SetClientSize(200, 300);
    wxWeakRef<Toast> toast = new Toast(_frame, "narrow");
    EXPECT_LT(toast->GetPosition().x, 0);
    // The notice goes with its parent.
    delete _frame.get();
    EXPECT_FALSE(toast);
}
