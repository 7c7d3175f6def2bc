#pragma once
// The tool registry: exactly one tool is current. It makes tools by id,
// closes and deletes the previous one (never the welcome tool, which it
// keeps), docks the new tool's panel in the left pane through its host (the
// main frame), keeps the tool mode and the main panel's view mode, and passes
// the field view's clicks, picks and drawing to the current tool.

#include <wx/event.h>

#include <memory>
#include <vector>

#include "core/ToolIds.h"
#include "core/ToolState.h"

class Tool;
class ToolHost;
class wxAuiManager;

// The main frame's own command event: its id is the tool to switch to.
wxDECLARE_EVENT(EVT_SET_TOOL, wxCommandEvent);

class ToolSingleton
{
public:
    // Tool modes.
    static constexpr int kPerformerSelection = ToolState::kPerformerSelection;
    static constexpr int kFormSelection = ToolState::kFormSelection;
    static constexpr int kPaths = ToolState::kPaths;
    static constexpr int kGroups = ToolState::kGroups;

    // Tool ids the registry opens by itself.
    static constexpr int kDefaultTool = 0;
    static constexpr int kPrintModeTool = toolid::kPrintMode;
    static constexpr int kWelcomeTool = toolid::kWelcome;
    static constexpr int kPathsTool = toolid::kPaths;

    static ToolSingleton* GetInstance();
    static void DeleteInstance();

    // The main window's docking manager and the host of the tool panels.
    void SetAuiManager(wxAuiManager* manager) { _auiManager = manager; }
    void SetFrame(ToolHost* host) { _host = host; }
    ToolHost* GetFrame() const { return _host; }

    int GetToolMode() const { return _toolMode; }
    // Modes outside 1100..1148 are ignored.
    void SetToolMode(int mode);
    // The main panel's display mode as it last reported it.
    void SetViewMode(int mode) { _viewMode = mode; }
    int GetViewMode() const { return _viewMode; }

    // Makes the tool of the id current; 0 and the welcome tool's id open the
    // default tool. False, with nothing changed, while a switch runs, when
    // the current tool's panel refuses to close, or for an id no tool has.
    bool SetTool(int id);
    // Switches later, from the event loop: a tool cannot go while one of its
    // own handlers runs.
    void QueueSetTool(int id);
    // The print-mode tool while the page view shows, the paths tool in the
    // paths mode, else the welcome tool.
    int GetDefaultToolId() const;
    // The caption of a tool id; empty for an id no tool has.
    static wxString GetCaption(int id);

    Tool* GetTool() const { return _tool; }
    int GetToolId() const { return _toolId; }
    // A tool is current and no switch runs.
    bool IsToolActive() const { return _toolId != 0 && !_switching; }
    bool IsCurrentTool(int id) const { return _toolId == id && !_switching; }
    // Makes the tool current under the id without closing the old one's
    // panel or docking a new one; null forgets the current tool.
    void SetCurrentTool(std::unique_ptr<Tool> tool, int id);

    // The current tool takes left clicks first, or holds the mouse.
    bool ToolTakesMouse() const;
    bool ToolIsMouseExclusive() const;
    // The field view's input for the current tool.
    void OnMouseMotion(double x, double y);
    // A pick on the tool's objects: the names from the tool's id on. The
    // tool is given the names after its id.
    void ProcessHits(int count, const int* names);
    void ClearHits();
    const std::vector<int>& GetHits() const { return _hits; }
    void DrawTool(unsigned int renderMode);
    // Refreshes the current tool's panel, except while playback runs.
    void UpdateToolDisplay();

private:
    ToolSingleton() = default;
    ~ToolSingleton();
    ToolSingleton(const ToolSingleton&) = delete;
    ToolSingleton& operator=(const ToolSingleton&) = delete;

    Tool* prv_MakeTool(int id, bool reachedAsDefault);
    bool prv_SameTool();
    void prv_ShowPanel(int id);

    wxAuiManager* _auiManager = nullptr;
    ToolHost* _host = nullptr;
    int _toolId = 0;
    // The current tool; owned through _ownedTool unless it is the welcome tool.
    Tool* _tool = nullptr;
    std::unique_ptr<Tool> _ownedTool;
    std::unique_ptr<Tool> _welcomeTool;
    int _toolMode = kPerformerSelection;
    int _viewMode = 702;
    bool _switching = false;
    std::vector<int> _hits;

    static ToolSingleton* s_instance;
};
