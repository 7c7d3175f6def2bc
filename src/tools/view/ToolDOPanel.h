#pragma once
// The display options tool's panel: the performance switches and, for the
// 2D and the 3D view apart, the performer style, the canvas texture and the
// overlays. It keeps no values of its own: every control shows and writes
// the global settings.

#include "tools/framework/ToolPanel.h"
#include "tools/view/DisplayOptionsControl.h"

#include <array>
#include <vector>

class mySkinCheckBox;
class mySkinRadioButton;
class wxBoxSizer;

class ToolDOPanel : public ToolPanel
{
public:
    explicit ToolDOPanel(wxWindow* parent);
    ~ToolDOPanel() override;

    void UpdateToolDisplay() override;
    void UpdateSceneryRadios();

    DisplayOptionsControl& GetControl() { return _control; }
    // The check box of an option (view ignored for the global ones).
    mySkinCheckBox* GetCheckBox(DisplayOptionsControl::Option option, int view) const;

private:
    // Check boxes are told apart by their ids, from this one on.
    static constexpr int kFirstCheckId = 2000;

    struct CheckEntry
    {
        mySkinCheckBox* box;
        DisplayOptionsControl::Option option;
        int view;
    };
    struct RadioEntry
    {
        mySkinRadioButton* button;
        int code;
    };

    void prv_BuildPerformance();
    void prv_BuildView(int view, const wxString& title);
    void prv_AddCheck(wxBoxSizer* sizer, const wxString& label, DisplayOptionsControl::Option option, int view);
    // Radios carry their code as id; the first starts the group.
    std::vector<RadioEntry> prv_AddRadios(wxBoxSizer* sizer, const std::vector<std::pair<int, wxString>>& radios,
                                          void (ToolDOPanel::*handler)(wxCommandEvent&));
    static void prv_ShowCode(const std::vector<RadioEntry>& group, int code);

    void OnCheck(wxCommandEvent& event);
    void OnRadioScenery(wxCommandEvent& event);
    void OnRadioStyle2D(wxCommandEvent& event) { _control.SetPerformerStyle(0, event.GetId()); }
    void OnRadioStyle3D(wxCommandEvent& event) { _control.SetPerformerStyle(1, event.GetId()); }
    void OnRadioTexture2D(wxCommandEvent& event) { _control.SetCanvasTexture(0, event.GetId()); }
    void OnRadioTexture3D(wxCommandEvent& event) { _control.SetCanvasTexture(1, event.GetId()); }

    DisplayOptionsControl _control;
    std::vector<CheckEntry> _checks;
    std::vector<RadioEntry> _scenery;
    std::array<std::vector<RadioEntry>, 2> _styles;
    std::array<std::vector<RadioEntry>, 2> _textures;
};
