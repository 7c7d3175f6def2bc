#pragma once
// The read-outs under the tool panel: selection count, largest pace, the
// pointer's position, the angle, the tempo and the set and count. The set
// list is handed the labels and writes them; the selection's are also kept
// to the drill when the window is idle.

#include "frame/SelectionReadout.h"
#include "tools/framework/ToolPanel.h"

class InfoPanel : public ToolPanel
{
public:
    static constexpr int kWidth = 155;
    static constexpr int kHeight = 110;

    explicit InfoPanel(wxWindow* parent);
    ~InfoPanel() override;

    void OnPaint(wxPaintEvent& event) override;

private:
    wxBitmap _timePanelBackground;
    SelectionReadout _selection;
};
