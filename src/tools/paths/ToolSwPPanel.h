#pragma once
// The switch performers tool's panel: the From and Until positions, the
// buttons that move Until, the rotation and the button that switches.

#include "tools/framework/ToolPanel.h"

class ToolSwitchPerformer;
class myPropertiesButton;
class mySpinCtrl;
class myStaticText;

class ToolSwPPanel : public ToolPanel
{
public:
    static constexpr int kPrevious = 1014;
    static constexpr int kNext = 1013;
    static constexpr int kFirst = 102;
    static constexpr int kLast = 103;
    static constexpr int kRotation = 917;
    static constexpr int kPerform = 5100;

    ToolSwPPanel(wxWindow* parent, ToolSwitchPerformer* tool);
    ~ToolSwPPanel() override;

    // The rotation is kept within 1 .. n - 1 of the selection it works on.
    void UpdateToolDisplay() override;

    const myStaticText* GetFromText() const { return _from; }
    const myStaticText* GetUntilText() const { return _until; }
    mySpinCtrl* GetRotationSpin() const { return _rotation; }
    myPropertiesButton* GetPerformButton() const { return _perform; }

private:
    ToolSwitchPerformer* _tool;
    myStaticText* _from = nullptr;
    myStaticText* _until = nullptr;
    mySpinCtrl* _rotation = nullptr;
    myPropertiesButton* _perform = nullptr;

    void OnButton(wxCommandEvent& event);
};
