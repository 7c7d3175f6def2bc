#pragma once
// The real main window, shown on the test display, with prompts that answer
// by a double and the toolkit's pending events run.

#include "app/BrowserLauncher.h"
#include "support/BrowserDouble.h"
#include "support/PromptsDouble.h"
#include "support/ScopedSeam.h"
#include "support/WizardRunnerDouble.h"
#include "frame/DrillFrame.h"
#include "support/PumpEvents.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>

#include <cmath>
#include <vector>

class MainFrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The toolbar images and the screenshot, as the program has them.
        wxInitAllImageHandlers();
        prompts = PromptsDouble::Install(wxCANCEL);
        frame = new DrillFrame;
        // Away from the corner where other tests read their windows back
        // from the shared test display.
        frame->Move(600, 420);
        frame->Show();
        testsupport::PumpFor(100);
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // A command of the main window's menus, sent as a menu sends it; true
    // when the window handled it.
    bool RunMenuCommand(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        return frame->GetEventHandler()->ProcessEvent(event);
    }

    // The main window's field view, shown and looking straight down on the
    // field's centre at 20 pixels to a unit.
    GL_Window* ShowTopView()
    {
        PanelMain* panel = frame->GetPanelMain();
        GL_Window* view = panel->GetGLWindow();
        testsupport::PumpUntil([view] { return view->IsShownOnScreen(); }, 5000);
        if (!panel->IsInitialized())
            panel->Initialize();
        Camera& camera = view->GetCamera();
        camera.SetMode(Camera::kModeTop);
        camera.SetOrthoZoom(0.05f);
        camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
        return view;
    }

    // The window point over a field point in the top view.
    static wxPoint TopViewPoint(GL_Window& view, float x, float y)
    {
        const Camera& camera = view.GetCamera();
        const int height = view.GetClientSize().y;
        return wxPoint(static_cast<int>(std::lround(x / camera.GetOrthoZoom() - camera.GetOrthoX())),
                       height - static_cast<int>(std::lround(y / camera.GetOrthoZoom() - camera.GetOrthoY())));
    }

    std::shared_ptr<PromptsDouble::Record> prompts;
    DrillFrame* frame = nullptr;
    std::vector<wxString> opened;
    testsupport::ScopedSeam<BrowserLauncher, testsupport::BrowserDouble> browser{opened};
    // The times the window opened the New Drill Wizard (which the double
    // does not run).
    int wizardOpenings = 0;
    testsupport::ScopedSeam<NewDrillWizardRunner, testsupport::WizardRunnerDouble> wizardRunner{wizardOpenings};
};
