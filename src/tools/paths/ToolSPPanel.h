/*
 * Declares a panel that holds control pointers and a tool pointer but no drill data. User edits
 * leave through the handlers that prv_Bind attaches, and values come back through
 * UpdateToolDisplay. Both need the controls that prv_Build creates.
 */
#pragma once
// The set properties tool's panel: every control is rebuilt from the
// document at each refresh, text fields without sending change events.

#include "frame/commands/CommandIds.h"
#include "tools/framework/ToolPanel.h"

class ToolSetProperties;
class myPropertiesButton;
class myPropertiesButtonHalf;
class mySkinCheckBox;
class mySkinRadioButton;
class mySpinCtrl;
class myStaticText;
class wxChoice;
class wxSpinEvent;
class wxTextCtrl;

class ToolSPPanel : public ToolPanel
{
public:
    // Window ids given to the two spins at creation; their handlers are bound on the controls
    // themselves and do not test these ids.
    static constexpr int kCounts = 900;
    static constexpr int kTempo = 918;
    // The button goes up to the main window as its Delete Set command.
    static constexpr int kDeleteSet = cmd::kDeleteSet;

    ToolSPPanel(wxWindow* parent, ToolSetProperties* tool);

    void UpdateToolDisplay() override;

    // The getters hand out the live child controls, not copies. They belong to the panel's window
    // tree, so callers must not delete them or keep them after the panel is destroyed.
    myPropertiesButtonHalf* GetPrevious() const { return _previous; }
    myPropertiesButtonHalf* GetNext() const { return _next; }
    mySpinCtrl* GetCounts() const { return _counts; }
    mySpinCtrl* GetTempo() const { return _tempo; }
    mySkinCheckBox* GetRehearsalMark() const { return _rehearsalMark; }
    wxTextCtrl* GetOverride() const { return _override; }
    mySkinCheckBox* GetHalt() const { return _halt; }
    mySkinRadioButton* GetSetType() const { return _setType; }
    mySkinRadioButton* GetSubsetType() const { return _subsetType; }
    wxChoice* GetPrimaryFocus() const { return _focus1; }
    wxChoice* GetSecondaryFocus() const { return _focus2; }

private:
    // Not owned. The handlers and each refresh dereference it without a test, so the tool has to
    // be there as long as the panel is in use.
    ToolSetProperties* _tool;
    myStaticText* _setLabel = nullptr;
    myPropertiesButtonHalf* _previous = nullptr;
    myPropertiesButtonHalf* _next = nullptr;
    wxChoice* _startingLetter = nullptr;
    mySkinCheckBox* _rehearsalMark = nullptr;
    wxTextCtrl* _override = nullptr;
    wxTextCtrl* _measures = nullptr;
    mySkinCheckBox* _halt = nullptr;
    mySpinCtrl* _counts = nullptr;
    mySpinCtrl* _tempo = nullptr;
    mySkinRadioButton* _setType = nullptr;
    mySkinRadioButton* _subsetType = nullptr;
    wxChoice* _focus1 = nullptr;
    wxChoice* _focus2 = nullptr;
    wxTextCtrl* _notes = nullptr;

    void prv_Build();
    void prv_Bind();
    void prv_Label(const wxString& caption);
    void prv_AfterEdit();
};
