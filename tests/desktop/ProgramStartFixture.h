#pragma once
// The program as a user starts it, under a window manager: the shipped
// content copied into the user's folders, the main window made, maximised
// and shown as the application does, then its start command, which opens
// the New Drill Wizard. Dialogs are the real ones; a test acts from inside
// their modal loops (WhenShown) and answers them with real keys.

#include "app/ContentMigration.h"
#include "app/GlobalSettings.h"
#include "app/AdministrationSettings.h"
#include "frame/DrillFrame.h"
#include "frame/LifeCycle.h"
#include "support/PumpEvents.h"
#include "support/WindowManager.h"
#include "wizard/Wizard.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <string>

class ProgramStartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::WaitForWindowManager()) << "no window manager on the display";
        wxInitAllImageHandlers();
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->GetAdministrationSettings()->ClearRecentFiles();
        settings->SetAutoOpenLatest(false);
        wxArrayString shipped;
        shipped.Add(wxGetCwd() + "/");
        ContentMigration::Run(shipped);
    }

    void TearDown() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The main window as the application makes and shows it, and its start.
    void StartProgram()
    {
        frame = new DrillFrame(nullptr, wxID_ANY, "Stridera", wxPoint(0, 0), wxSize(980, 750),
                               wxDEFAULT_FRAME_STYLE | wxMAXIMIZE | wxFRAME_NO_WINDOW_MENU);
        frame->UseOwnTimelineModel();
        frame->Maximize();
        wxTheApp->SetTopWindow(frame);
        frame->Show();
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, lifecycle::kInitCommand));
    }

    // Runs the action from inside the modal loop of the first modal dialog
    // of type T, once there is one; fails if none comes in time. A timer
    // looks, so the toolkit goes on handling the display meanwhile.
    template <class T> static void WhenShown(std::function<void(T&)> action, int timeoutMs = 20000)
    {
        const auto deadline = wxGetLocalTimeMillis() + timeoutMs;
        auto* timer = new wxTimer;
        timer->Bind(wxEVT_TIMER, [timer, action, deadline](wxTimerEvent&) {
            T* found = nullptr;
            for (wxDialog* open : testsupport::ModalDialogs())
                if (auto* dialog = dynamic_cast<T*>(open))
                    found = dialog;
            if (!found && wxGetLocalTimeMillis() < deadline)
                return;
            timer->Stop();
            if (found)
                action(*found);
            else
                ADD_FAILURE() << "no " << typeid(T).name() << " was shown";
            wxTheApp->CallAfter([timer] { delete timer; });
        });
        timer->Start(20);
    }

    // A command of the main window's menus, sent as a menu sends it.
    void RunMenuCommand(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    // The open top-level window of type T that is not being closed; null
    // for none.
    template <class T> static T* FindOpen()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<T*>(window); found && !found->IsBeingDeleted())
                return found;
        return nullptr;
    }

    // Lets the toolkit deliver what the display sends until the condition
    // holds or the time is up.
    static bool YieldUntil(const std::function<bool()>& done, int timeoutMs)
    {
        const auto deadline = wxGetLocalTimeMillis() + timeoutMs;
        while (!done())
        {
            if (wxGetLocalTimeMillis() > deadline)
                return false;
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        return true;
    }

    // A key pressed and released on the display, where the keyboard focus is.
    static void PressKey(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator keys;
        keys.Char(key, modifiers);
        YieldUntil([] { return false; }, 100);
    }

    // Waits for a modal dialog to end by itself; ends it (and fails) when it
    // does not, so the test goes on.
    static void ExpectClosed(wxDialog& dialog, const std::string& how)
    {
        const bool closed = YieldUntil([&dialog] { return !dialog.IsModal(); }, 3000);
        EXPECT_TRUE(closed) << how << " left " << testsupport::Describe(&dialog) << " open";
        if (!closed)
            dialog.EndModal(wxID_CANCEL);
    }

    DrillFrame* frame = nullptr;
};
