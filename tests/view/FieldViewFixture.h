#pragma once
// A shown main view panel with its field view set up, over a drill of three
// sets, in the top view at 20 pixels to a field unit centred on the field's
// centre; and the window point of a field point.

#include "performers/PerformerList.h"
#include "tools/framework/ToolSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include "../performers/PerformerListFixture.h"
#include "../support/PumpEvents.h"

#include <wx/frame.h>
#include <wx/utils.h>

#include <cmath>

namespace testsupport
{
class FieldViewFixture : public PerformerListFixture
{
protected:
    static constexpr float kZoom = 0.05f;

    // How the panel is shown: after the toolkit has handled what showing it
    // asked for, or as the program's start shows it, before anything waits.
    enum class Shown { Settled, AsAtStart };

    explicit FieldViewFixture(Shown shown = Shown::Settled) : _shown(shown) {}

    void SetUp() override
    {
        PerformerListFixture::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "field", wxPoint(40, 40), wxSize(360, 280));
        panel = new PanelMain(frame);
        frame->Show();
        view = panel->GetGLWindow();
        ASSERT_TRUE(PumpUntil([this] { return view->IsShownOnScreen(); }, 5000));
        if (_shown == Shown::Settled)
            wxYield();
        if (!panel->IsInitialized())
            panel->Initialize();
        ShowTopView();
    }

    void TearDown() override
    {
        ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
        frame->Destroy();
        wxYield();
        PerformerListFixture::TearDown();
    }

    void ShowTopView()
    {
        Camera& camera = view->GetCamera();
        camera.SetMode(Camera::kModeTop);
        camera.SetOrthoZoom(kZoom);
        camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
    }

    // The window point (y downwards) over a field point in the top view.
    wxPoint At(float x, float y) const
    {
        const Camera& camera = view->GetCamera();
        const int height = view->GetClientSize().y;
        return wxPoint(static_cast<int>(std::lround(x / camera.GetOrthoZoom() - camera.GetOrthoX())),
                       height - static_cast<int>(std::lround(y / camera.GetOrthoZoom() - camera.GetOrthoY())));
    }

    wxFrame* frame = nullptr;
    PanelMain* panel = nullptr;
    GL_Window* view = nullptr;

private:
    Shown _shown;
};
} // namespace testsupport
