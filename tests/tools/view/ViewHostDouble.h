#pragma once
// Stands in for the main window in the view tools' tests: it keeps the view
// mode, records redraws and toolbar updates, and offers a frame to parent
// panels and a plain window as the field view's drawing area.

#include "tools/view/ViewToolHost.h"
#include "view/Gui.h"

#include <wx/frame.h>
#include <wx/window.h>

#include <vector>

namespace viewtest
{
class ViewHostDouble : public ViewToolHost
{
public:
    ViewHostDouble()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "view tools", wxDefaultPosition, wxSize(900, 700));
        canvas = new wxWindow(frame, wxID_ANY, wxPoint(160, 0), wxSize(640, 480));
    }
    ~ViewHostDouble() override { frame->Destroy(); }

    int GetViewMode() const override { return mode; }
    bool SetViewMode(int newMode, bool closeEditors) override
    {
        modes.push_back(newMode);
        mode = newMode;
        // The field view puts its camera into the mode it shows.
        GetGui()->GetCamera()->SetMode(newMode == 703 ? 702 : newMode);
        return true;
    }
    void RestoreTopView() override
    {
        ++topViewRestores;
        mode = 702;
    }
    void UpdateDisplay() override { ++redraws; }
    void UpdateToggleToolbar() override { ++toolbarUpdates; }
    wxWindow* GetFieldCanvas() const override { return canvas; }

    int mode = 702;
    std::vector<int> modes;
    int redraws = 0;
    int toolbarUpdates = 0;
    int topViewRestores = 0;
    wxFrame* frame = nullptr;
    wxWindow* canvas = nullptr;
};
} // namespace viewtest
