#pragma once
// The strip of image buttons along the top of the main window: file and
// history commands, the show manager and one button per tool. A click is an
// ordinary button event that travels up to the main frame; the bar itself
// only shows which tool is current and whether Undo and Redo can run.

#include "platform/ButtonImages.h"

#include "platform/TiledStrip.h"

#include <wx/panel.h>

#include <map>

class wxBitmapButton;
class wxBoxSizer;
class wxEraseEvent;
class wxEvent;

struct ToolbarButton
{
    wxBitmapButton* button = nullptr;
    ButtonImages images;
};

class MainToolbar : public wxPanel
{
public:
    static constexpr int kWindowId = 910;

    // The cascade button only with the cascade switch.
    MainToolbar(wxWindow* parent, bool cascadeTool);

    // Style -1 is the borderless style.
    void AddButton(int id, const wxString& tooltip, const wxString& baseName, long style);
    void AddDivider();
    // Shows a tool's button as current (its pressed image at rest) or not;
    // an id without a button is logged and changes nothing.
    void HighlightTool(int id, bool highlighted);
    // Enables Undo and Redo as the current tool's stacks, or the drill's.
    void UpdateUndoRedo();

    const std::map<int, ToolbarButton>& GetButtons() const { return _buttons; }

private:
    void OnEraseBackground(wxEraseEvent& event);
    // The pressed and hover images are read when the mouse first reaches a
    // button, it first takes the focus or its tool is first highlighted.
    void OnButtonFirstUse(wxEvent& event);
    void prv_LoadRest(ToolbarButton& entry);

    wxBoxSizer* _sizer = nullptr;
    TiledStrip _background;
    std::map<int, ToolbarButton> _buttons;
};
