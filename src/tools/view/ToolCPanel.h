/*
 * Declares a panel that owns a CameraControl and the widgets that drive it, with private handlers
 * passing each event on to that control.
 */
#pragma once
// The camera tool's panel: the fixed views, the five user views with their
// store buttons, centring and resetting the camera, and the performer the
// camera follows.

#include "tools/framework/ToolPanel.h"
#include "tools/view/CameraControl.h"

#include <vector>

class mySkinCheckBox;
class wxButton;
class wxChoice;
class wxSkinButton;

class ToolCPanel : public ToolPanel
{
public:
    // These ids share the panel with the view and store buttons, whose ids are CameraControl's own
    // numbers, so a new id should not fall among those.
    static constexpr int kChoiceId = 17;
    static constexpr int kFollowId = 16;
    static constexpr int kAutoFitId = 352;
    static constexpr int kHomeId = wxID_HOME;

    explicit ToolCPanel(wxWindow* parent);
    ~ToolCPanel() override;

    void UpdateToolDisplay() override;
    void FillPerformerChoice();

    wxChoice* GetPerformerChoice() const { return _choice; }
    mySkinCheckBox* GetFollowBox() const { return _follow; }
    mySkinCheckBox* GetAutoFitBox() const { return _autoFit; }

private:
    void OnButtonCenterView(wxCommandEvent& event);
    void OnButtonHome(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonUpdateView(wxCommandEvent& event);
    void OnCheckFollowPerformer(wxCommandEvent& event);
    void OnCheckAutoFit(wxCommandEvent& event);
    void OnChoicePerformer(wxCommandEvent& event);

    void prv_BuildPresets();
    void prv_BuildFollow();

    CameraControl _control;
    // The widgets are child windows, which wxWidgets destroys with the panel, so these pointers
    // are not deleted here.
    wxSkinButton* _center = nullptr;
    wxSkinButton* _home = nullptr;
    // Fixed views come first, then the user views; the ids, not the positions, tell the handler
    // which view is meant.
    std::vector<wxSkinButton*> _viewButtons;
    std::vector<wxSkinButton*> _storeButtons;
    wxChoice* _choice = nullptr;
    mySkinCheckBox* _follow = nullptr;
    mySkinCheckBox* _autoFit = nullptr;
};
