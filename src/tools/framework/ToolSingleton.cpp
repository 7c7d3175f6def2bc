/*
 * Switches between tools and forwards mouse, pick and draw calls to the current one. A switch
 * resolves the requested id against the view and tool modes, asks the old tool to close, makes the
 * new one through the factory and hands its panel to the host. The switching flag is raised for
 * the whole of that path, so nested switch requests are refused and forwarded calls do not reach a
 * half-replaced tool. Ownership sits in two pointers, one for the kept welcome tool and one for
 * the replaceable tool, while a raw pointer names the one in use.
 */
#include "tools/framework/ToolSingleton.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "core/ToolIds.h"
#include "performers/PerformerList.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolHost.h"
#include "tools/framework/ToolPanel.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/window.h>

#include <algorithm>

wxDEFINE_EVENT(EVT_SET_TOOL, wxCommandEvent);

ToolSingleton* ToolSingleton::s_instance = nullptr;

namespace
{
struct ToolEntry
{
    int id;
    const char* caption;
    bool closeButton;
};

// An id needs a row here before SetTool accepts it. Captions are stored untranslated and only
// marked for extraction; GetCaption translates them on each call.
const ToolEntry kTools[] = {
    {toolid::kRender, wxTRANSLATE("Render to Video"), true},
    {toolid::kNewPerformers, wxTRANSLATE("New Performers"), true},
    {toolid::kPrintMode, wxTRANSLATE("Print Mode"), false},
    {toolid::kGroups, wxTRANSLATE("Groups"), true},
    {toolid::kSetProperties, wxTRANSLATE("Set Properties"), true},
    {toolid::kCanvasEditor, wxTRANSLATE("Canvas Editor"), true},
    {toolid::kCamera, wxTRANSLATE("Camera"), true},
    {toolid::kShowManager, wxTRANSLATE("Show Manager"), true},
    {toolid::kOrdering, wxTRANSLATE("Ordering"), true},
    {toolid::kFormCurve, wxTRANSLATE("Curve Tool"), true},
    {toolid::kFormLine, wxTRANSLATE("Line Tool"), true},
    {toolid::kFormCircle, wxTRANSLATE("Circle Tool"), true},
    {toolid::kFormBlock, wxTRANSLATE("Block Tool"), true},
    {toolid::kFormArc, wxTRANSLATE("Arc Tool"), true},
    {toolid::kFormClone, wxTRANSLATE("Clone Tool"), true},
    {toolid::kPerformanceDetail, wxTRANSLATE("Performance Detail"), true},
    {toolid::kPerformerLabel, wxTRANSLATE("Performer Label"), true},
    {toolid::kRevert, wxTRANSLATE("Revert To..."), true},
    {toolid::kProps, wxTRANSLATE("Create & Edit Props"), true},
    {toolid::kSwitchPerformers, wxTRANSLATE("Switch Performers"), true},
    {toolid::kPerformerEditor, wxTRANSLATE("Performer Editor"), true},
    {toolid::kFollowLeader, wxTRANSLATE("Follow the Leader"), true},
    {toolid::kRotatePath, wxTRANSLATE("Rotate Path"), true},
    {toolid::kCascade, wxTRANSLATE("Cascade Stepoff/Halt"), true},
    {toolid::kCanvasUsage, wxTRANSLATE("Canvas Usage Mapping"), true},
    {toolid::kTextBoxes, wxTRANSLATE("Text Boxes"), true},
    {toolid::kArrows, wxTRANSLATE("Arrows"), true},
    {toolid::kDotSheets, wxTRANSLATE("Dot Sheets"), true},
    {toolid::kUniformEditor, wxTRANSLATE("Uniform Editor"), true},
    {toolid::kFlagEditor, wxTRANSLATE("Flag Editor"), true},
    {toolid::kDrumEditor, wxTRANSLATE("Drum Editor"), true},
    {toolid::kOptions, wxTRANSLATE("Options"), true},
    {toolid::kDisplayOptions, wxTRANSLATE("Display Options"), true},
    {toolid::kWelcome, wxTRANSLATE("Welcome"), false},
    {toolid::kPaths, wxTRANSLATE("Paths"), false},
};

const ToolEntry* FindTool(int id)
{
    const auto entry = std::find_if(std::begin(kTools), std::end(kTools), [id](const ToolEntry& e) { return e.id == id; });
    return entry == std::end(kTools) ? nullptr : entry;
}

// A range test, so an id numbered from kFormCurve through kFormClone counts as a form tool
// whatever its place in kTools.
bool IsFormTool(int id)
{
    return id >= toolid::kFormCurve && id <= toolid::kFormClone;
}

// Tools whose re-selection puts the registry in the paths mode.
bool IsPathTool(int id)
{
    return id == toolid::kFollowLeader || id == toolid::kRotatePath || id == toolid::kCascade || id == toolid::kPaths;
}

// Clears the switching guard on every way out of a switch.
class SwitchGuard
{
public:
    explicit SwitchGuard(bool& flag) : _flag(flag) { _flag = true; }
    ~SwitchGuard() { _flag = false; }

private:
    bool& _flag;
};
} // namespace

// After DeleteInstance the next call builds a fresh registry, with default modes and no host, and
// registers it again.
ToolSingleton* ToolSingleton::GetInstance()
{
    if (!s_instance)
    {
        s_instance = new ToolSingleton;
        SingletonRegistry::Register("ToolSingleton", &DeleteInstance, &DeleteInstance);
    }
    return s_instance;
}

void ToolSingleton::DeleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// Defined here because destroying the unique_ptr members needs the complete Tool type, which the
// header only declares.
ToolSingleton::~ToolSingleton() = default;

wxString ToolSingleton::GetCaption(int id)
{
    const ToolEntry* entry = FindTool(id);
    return entry ? wxGetTranslation(entry->caption) : wxString();
}

// The new mode is stored before any tool switch because GetDefaultToolId reads it. Leaving kPaths
// for kGroups with the paths tool current calls SetTool(0), which then picks the welcome tool, or
// the print tool in the print view; with the old mode still stored it could pick the paths tool
// again.
void ToolSingleton::SetToolMode(int mode)
{
    if (mode < 1100 || mode > 1148)
        return;
    const int oldMode = _toolMode;
    _toolMode = mode;
    if (_host)
        _host->ShowToolMode(mode);
    if (oldMode == kPaths && _toolId == kPathsTool && mode != kPaths)
        SetTool(kDefaultTool);
    if (mode == kPerformerSelection)
        PerformerListSingleton::GetInstance()->UpdateSelectionWidgets(true, true);
    else if (mode == kFormSelection)
    {
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetShowForms(true);
        if (_host)
            _host->UpdateToggleToolbar();
    }
}

int ToolSingleton::GetDefaultToolId() const
{
    // The print view outranks the paths mode when both hold.
    if (_viewMode == kPrintModeTool)
        return kPrintModeTool;
    return _toolMode == kPaths ? kPathsTool : kWelcomeTool;
}

bool ToolSingleton::SetTool(int requested)
{
    wxLogStatus("ToolSingleton::SetTool: %i", requested);
    if (_switching)
        return false;
    const int oldId = _toolId;
    SwitchGuard guard(_switching);

    // Tells the factory how the tool was reached: in the paths mode, outside the print view,
    // SetTool(0) makes the paths tool with true, while SetTool(kPathsTool) makes it with false.
    const bool reachedAsDefault = requested == kDefaultTool || requested == kWelcomeTool;
    const int id = reachedAsDefault ? GetDefaultToolId() : requested;
    // Unknown ids are turned away before the current tool is asked to close, so a bad request does
    // not cost the user the open tool.
    if (!FindTool(id))
    {
        wxLogWarning("ToolSingleton::SetTool: there is no tool %i", id);
        return false;
    }
    if (!_welcomeTool)
        _welcomeTool = ToolFactory::Create(kWelcomeTool, {});
    if (_host)
        _host->ShowToolPane();
    // The welcome panel is already docked, so it is not rebuilt.
    if (oldId == kWelcomeTool && id == kWelcomeTool)
        return true;

    if (_tool && id == oldId)
        return prv_SameTool();
    // The welcome tool skips this step: it is not asked to close and survives for its next turn.
    if (_tool && oldId != kWelcomeTool)
    {
        // A refusal leaves the current tool and its id in place; the tool is destroyed only after
        // it has agreed.
        if (!_tool->ClosePanel())
        {
            wxLogStatus("ToolSingleton::SetTool: Closing old tool failed. %i", oldId);
            return false;
        }
        _ownedTool.reset();
    }
    // Clears the pointer to the tool just destroyed, so GetTool returns null rather than a
    // dangling address while the new tool is being made.
    _tool = nullptr;
    // Set before prv_MakeTool, whose SetToolMode call would otherwise still see the paths tool as
    // current and ask for the default tool.
    _toolId = id;
    _tool = prv_MakeTool(id, reachedAsDefault);
    prv_ShowPanel(id);
    if (_host)
    {
        _host->HighlightTool(oldId, false);
        _host->HighlightTool(id, true);
    }
    // Pane changes in wxAUI take effect only on Update, so this follows the docking.
    if (_auiManager)
        _auiManager->Update();
    if (_host)
        _host->UpdateAfterToolSwitch();
    return true;
}

// Runs while the switching flag is up, so it calls the tool directly; the registry's own
// UpdateToolDisplay would do nothing here. Choosing the same tool again also restores the mode
// that belongs to it.
bool ToolSingleton::prv_SameTool()
{
    wxLogStatus("ToolSingleton::SetTool: New tool is same as old tool.");
    if (!PerformerListSingleton::GetInstance()->IsPlaying())
        _tool->UpdateToolDisplay();
    if (IsFormTool(_toolId))
        SetToolMode(kFormSelection);
    else if (IsPathTool(_toolId))
        SetToolMode(kPaths);
    return true;
}

// Returns a borrowed pointer; ownership stays in _welcomeTool or _ownedTool. For form tools the
// mode changes before the factory runs, so a tool's constructor already finds the form mode set.
Tool* ToolSingleton::prv_MakeTool(int id, bool reachedAsDefault)
{
    if (id == kWelcomeTool && _welcomeTool)
        return _welcomeTool.get();
    if (IsFormTool(id))
        SetToolMode(kFormSelection);
    _ownedTool = ToolFactory::Create(id, ToolCreation{reachedAsDefault});
    // A tool whose folder has not registered it yet stands as a tool
    // without a panel.
    if (!_ownedTool)
        _ownedTool = std::make_unique<Tool>();
    return _ownedTool.get();
}

// Needs an id with a row in kTools, which SetTool has checked, since the entry is used without a
// null test. Without a host no panel is made.
void ToolSingleton::prv_ShowPanel(int id)
{
    wxWindow* panel = _host ? _tool->CreateToolPanel(_host->GetToolParent()) : nullptr;
    const wxString caption = GetCaption(id);
    const ToolEntry* entry = FindTool(id);
    if (_host)
        _host->ShowToolPanel(panel, caption, entry->closeButton);
    wxLogStatus("ToolSingleton::SetTool: %s", caption);
}

// The event queue takes ownership of the heap-allocated event. The fallback looks the registry up
// again when it runs instead of capturing this one, which may have been deleted by then.
void ToolSingleton::QueueSetTool(int id)
{
    if (_host && _host->GetToolParent())
    {
        wxQueueEvent(_host->GetToolParent(), new wxCommandEvent(EVT_SET_TOOL, id));
        return;
    }
    // Without a main window the switch still waits for the event loop.
    wxTheApp->CallAfter([id] { ToolSingleton::GetInstance()->SetTool(id); });
}

void ToolSingleton::SetCurrentTool(std::unique_ptr<Tool> tool, int id)
{
    // The assignment destroys the previously owned tool at once; a kept welcome tool is
    // unaffected.
    _ownedTool = std::move(tool);
    _tool = _ownedTool.get();
    _toolId = _tool ? id : 0;
}

bool ToolSingleton::ToolTakesMouse() const
{
    return IsToolActive() && _tool && _tool->TakesMouse();
}

bool ToolSingleton::ToolIsMouseExclusive() const
{
    return IsToolActive() && _tool && _tool->IsMouseExclusive();
}

void ToolSingleton::OnMouseMotion(double x, double y)
{
    if (IsToolActive() && _tool)
        _tool->OnMouseMotion(VECTOR3(static_cast<float>(x), static_cast<float>(y), 0.0f));
}

// With count 3 and names 7, 2, 5, all three are stored but the tool receives count 2 and the names
// 2, 5. A count of 1 gives the tool an empty pick, and a count below 1 leaves the earlier hits
// standing.
void ToolSingleton::ProcessHits(int count, const int* names)
{
    if (!IsToolActive() || !_tool || count < 1)
        return;
    ClearHits();
    _hits.assign(names, names + count);
    _tool->SetHits(count - 1, names + 1);
}

void ToolSingleton::ClearHits()
{
    // The stored list empties even during a switch; only the call to the tool depends on one being
    // active.
    _hits.clear();
    if (IsToolActive() && _tool)
        _tool->ClearHits();
}

void ToolSingleton::DrawTool(unsigned int renderMode)
{
    if (IsToolActive() && _tool)
        _tool->Draw(renderMode);
}

void ToolSingleton::UpdateToolDisplay()
{
    if (IsToolActive() && _tool && !PerformerListSingleton::GetInstance()->IsPlaying())
        _tool->UpdateToolDisplay();
}
