#pragma once
// The read-outs under the tool panel: selection count, largest pace, the
// pointer's position, the angle, the tempo and the set and count. The set
// list is handed the labels and writes them.

#include <wx/panel.h>

class InfoPanel : public wxPanel
{
public:
    static constexpr int kWidth = 155;
    static constexpr int kHeight = 110;

    explicit InfoPanel(wxWindow* parent);
    ~InfoPanel() override;
};
