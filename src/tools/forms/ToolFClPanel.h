#pragma once
// The clone form tool's panel: "Create" (the dot count, the number of
// clones, the offsets, the rotational offset, finish-or-start and delete),
// "Dots" (the pattern's points) and "Ordering".

#include "tools/forms/ToolFormPanel.h"

class ToolFormClone;
class wxChoice;

class ToolFClPanel : public ToolFormPanel
{
public:
    static constexpr int kOffsetX = 3011;
    static constexpr int kOffsetY = 3012;
    static constexpr int kRotationalOffset = 3013;
    static constexpr int kNumClones = 3014;

    ToolFClPanel(wxWindow* parent, ToolFormClone* tool);
    ~ToolFClPanel() override;

    void UpdateToolDisplay() override;

    int GetCurrentDot() const { return _currentDot; }
    wxChoice* GetDotChoice() const { return _dotChoice; }
    myPropertiesButton* GetAddDotsButton() const { return _addDots; }
    myStaticText* GetDotsLabel() const { return _dots; }

protected:
    void OnCreateNew() override;

private:
    void OnSpin(wxSpinEvent& event);
    void OnDotChoice(wxCommandEvent& event);
    void OnAddNewDots(wxCommandEvent& event);
    void OnDeleteDot(wxCommandEvent& event);
    // The first button's text follows the drawing.
    void prv_ShowFinishButton();

    ToolFormClone* _tool;
    int _currentDot = 0;
    myStaticText* _dots = nullptr;
    mySpinCtrl* _numClones = nullptr;
    mySpinCtrl* _offsetX = nullptr;
    mySpinCtrl* _offsetY = nullptr;
    mySpinCtrlFloat* _rotation = nullptr;
    wxChoice* _dotChoice = nullptr;
    myPropertiesButton* _addDots = nullptr;
    myPropertiesButton* _deleteDot = nullptr;

    wxDECLARE_EVENT_TABLE();
};
