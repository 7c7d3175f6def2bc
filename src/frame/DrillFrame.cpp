/*
 * Builds the main window and joins its parts: the menus, the docked panes, the accelerators, the
 * tool registry and the production's files. Construction runs in a fixed order, because the tool
 * set near its end calls back into panes and toolbars made before it. Requests about files go out
 * through one-line methods to the ProductionFiles object, which reaches the window again through a
 * small host class. A single pointer names the current window; a replacement takes it over while
 * the old window still exists, so the destructor gives back shared things only if they are still
 * its own.
 */
#include "frame/DrillFrame.h"
#include "platform/StillTransitions.h"

#include "app/GlobalSettings.h"
#include "app/HotKeyRegistry.h"
#include "app/SettingsViews.h"
#include "core/SeamSlot.h"
#include "frame/Stridera.h"
#include "frame/FramePrintHost.h"
#include "frame/Autosave.h"
#include "frame/LifeCycle.h"
#include "frame/LeftPanelContainer.h"
#include "frame/MainToolbar.h"
#include "frame/MenuBuilder.h"
#include "frame/ToggleToolbar.h"
#include "frame/myAuiDockArt.h"
#include "frame/commands/CommandIds.h"
#include "frame/commands/CommandTable.h"
#include "frame/commands/CommandWindows.h"
#include "sets/SetStructure.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "view/GL_Window.h"
#include "view/PanelMain.h"

#include "print/DrillPanel.h"
#include "print/PageTransform.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "platform/SystemResumeWatch.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "frame/timeline/PanelTimeline.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/accel.h>
#include <wx/cmndata.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/power.h>
#include <wx/timer.h>
#include <wx/wupdlock.h>

#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
// The window built last. It is null before the first one and after the current one is destroyed,
// so callers of GetDrillFrame have to test it.
DrillFrame* s_drillFrame = nullptr;

const wxSize kTimelineMinSize(800, 76);
const wxSize kToolbarMinSize(30, 39);
const wxSize kToggleBarMinSize(30, 23);
const wxSize kLeftPaneMinSize(155, 200);
const wxSize kLeftPaneBestSize(155, 260);

// The display settings follow the view the main window's panel shows: the
// window of the moment, which may be one made in place of the window that
// installed these views (the interface language changed).
class FrameViews : public SettingsViews
{
public:
    int GetViewMode() const override
    {
        // Looked up on each call and not stored, so this object may outlive the window that
        // installed it. Without a window or a panel the base class answers.
        const DrillFrame* frame = GetDrillFrame();
        const PanelMain* panel = frame ? frame->GetPanelMain() : nullptr;
        return panel ? panel->GetDisplayMode() : SettingsViews::GetViewMode();
    }
};

// The frame as the window of the production's files.
class FrameFilesHost : public ProductionFilesHost
{
public:
    // Only keeps the reference: the frame creates this object while its own members are still
    // being initialised, so nothing may be called on it here.
    explicit FrameFilesHost(DrillFrame& frame) : _frame(frame) {}

    void SetTitle(const wxString& title) override { _frame.SetTitle(title); }
    // Only what a closed dialog uncovered: the rest shows what it showed,
    // and a full repaint here (every panel and a frame of the field view)
    // would only show the old state once more before the work.
    void RepaintNow() override { _frame.Update(); }
    void DrillSaved() override { _frame.ProductionSaved(); }
    void UpdateDisplay() override { _frame.UpdateDisplay(); }
    void FitFirstPage() override
    {
        // The page is missing until the main panel exists; there is then nothing to fit.
        if (DrillPanel* page = _frame.GetDrillPanel())
        {
            page->SetDrillSet(1);
            page->CenterPage();
        }
    }
    VECTOR2 CentredPageOrigin(double scaleX, double scaleY) override
    {
        return PageTransform::CentredFieldOrigin(scaleX, scaleY);
    }
    wxWindow* GetWindow() override { return &_frame; }
    bool PrepareForLoad() override
    {
        // The show manager opening one of its show's productions stays open
        // with its show.
        const Tool* tool = ToolSingleton::GetInstance()->GetTool();
        // The answer is false when no tool is active.
        return tool && tool->KeepsShowOnLoad();
    }
    bool CheckForUnsavedChanges() override { return _frame.CheckForUnsavedChanges(); }
    bool ResetForProduction(bool keepTool) override { return _frame.ResetForProduction(keepTool); }
    void ShowOpenedProduction() override { _frame.ShowOpenedProduction(true); }

private:
    DrillFrame& _frame;
};
} // namespace

// Shared by all windows and cleared by each construction, so a window made after a shutdown does
// not start out marked as shut down.
bool DrillFrame::_shutDown = false;

DrillFrame* GetDrillFrame()
{
    return s_drillFrame;
}

DrillFrame::DrillFrame()
    : DrillFrame(nullptr, wxID_ANY, _("Stridera"), wxPoint(0, 0), wxSize(980, 750),
                 wxDEFAULT_FRAME_STYLE | wxMAXIMIZE | wxFRAME_NO_WINDOW_MENU)
{
}

// _files is built from *_filesHost, so the class must declare _filesHost first: members are
// initialised in the order of their declaration, not of this list. The steps in the body depend on
// each other too: the panes need the layout manager to have its window, and the first tool needs
// the panes.
DrillFrame::DrillFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style, "frame")
    , _auiManager(nullptr, wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_LIVE_RESIZE)
    , _filesHost(std::make_unique<FrameFilesHost>(*this))
    , _files(std::make_unique<ProductionFiles>(*_filesHost))
    , _documentTitle(title)
{
    _shutDown = false;
    wxLogStatus("DrillFrame::DrillFrame");
    // Set before the panes and tools are built, so that code they run can already find this window
    // through GetDrillFrame. If another window was current, this one takes its place now.
    s_drillFrame = this;
    StillTransitions::ApplyEverywhere();
    _auiManager.SetManagedWindow(this);
    {
        // Holds back the toolkit's log messages for this block: a missing icon file leaves the
        // window without an icon and shows no error.
        wxLogNull quiet;
        wxIcon icon;
        if (icon.LoadFile("bitmaps/icon1.ico", wxBITMAP_TYPE_ICO))
            SetIcon(icon);
    }
    // The manager owns the art provider from here on and deletes it.
    _auiManager.SetArtProvider(new myAuiDockArt);
    wxFont font = GetFont();
    font.SetPixelSize(wxSize(0, 10));
    SetFont(font);
    GetDrillSetList();
    PerformerListSingleton::GetInstance();
    HotKeyRegistry::GetInstance();

    // The views replaced here are kept and put back by the destructor. They may be those of an
    // older window that is already gone; they hold no pointer to it and ask GetDrillFrame each
    // time.
    _previousViews = SeamSlot<SettingsViews>::Set(std::make_unique<FrameViews>());
    CreateMenuBar();
    InitPageSetup();
    CreatePanes();
    // Added after CreatePanes, so the loop there that hides panes does not touch it.
    _leftPanelContainer = new LeftPanelContainer(this, &_auiManager);
    _auiManager.AddPane(_leftPanelContainer, wxAuiPaneInfo()
                                                 .Name("LeftPanelContainer")
                                                 .Left()
                                                 .Row(0)
                                                 .Position(0)
                                                 .MinSize(kLeftPaneMinSize)
                                                 .BestSize(kLeftPaneBestSize)
                                                 .CaptionVisible(false)
                                                 .Floatable(false)
                                                 .Movable(false)
                                                 .DockFixed(true));
    CreateAcceleratorTable();

    // The registry gets the manager and the frame before its first tool, since a tool's panel is
    // shown through this frame. ShowToolPanel uses _leftPanelContainer without a test, so the
    // container has to exist by now.
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetAuiManager(&_auiManager);
    tools->SetFrame(this);
    tools->SetTool(ToolSingleton::kWelcomeTool);
    // Changes to panes take effect only with this call.
    _auiManager.Update();
    // The timeline's pane takes its own size: collapsed, as wide as it is,
    // and it does not hold the window wider than it is shown.
    static_cast<PanelTimeline*>(_timelinePane)->SetPaneSize();
}

void DrillFrame::UseOwnTimelineModel()
{
    // The cast relies on CreatePanelTimeline, which stores a PanelTimeline in this plain window
    // pointer; the panes must have been created.
    static_cast<PanelTimeline*>(_timelinePane)->InstallModel();
}

// Takes things down in the reverse of their dependence: first the tool, then the layout manager,
// then the shared views and the window pointer. When a replacement window has already registered
// itself with the tool registry, the tools are its own and are left alone.
DrillFrame::~DrillFrame()
{
    // A window destroyed without being closed still has its tool: the tool
    // holds parts of this window (the page view, its panel, the text boxes'
    // controls) and ends now, while they exist.
    if (ToolSingleton::GetInstance()->GetFrame() == this)
        ToolSingleton::DeleteInstance();
    // The manager hooks itself into the frame's event handling and must be detached before the
    // frame is destroyed.
    _auiManager.UnInit();
    // A window made in place of this one (another interface language) is
    // built before this one goes, and keeps its views.
    if (s_drillFrame == this)
    {
        SeamSlot<SettingsViews>::Set(std::move(_previousViews));
        s_drillFrame = nullptr;
    }
}

// Null until CreatePanelMain has run, so callers test the result.
DrillPanel* DrillFrame::GetDrillPanel() const
{
    return _panelMain ? _panelMain->GetDrillPanel() : nullptr;
}

// False as well when the running application is not a Stridera object, or when there is none. The
// menus, the toolbar and the accelerators all ask here, so they agree on whether the tool is
// offered.
bool DrillFrame::IsCascadeToolEnabled()
{
    const auto* app = dynamic_cast<Stridera*>(wxApp::GetInstance());
    return app && app->IsBuildSettingEnabled(Stridera::kEnableCascadeToolKey);
}

void DrillFrame::CreateMenuBar()
{
    // Fills _editMenu and _recentFilesMenu as it builds, so the recent files can be added only
    // after it. The menus belong to the menu bar; the two fields only point at them.
    SetMenuBar(BuildMenuBar(IsCascadeToolEnabled(), &_editMenu, &_recentFilesMenu));
    BuildRecentFilesMenu(_recentFilesMenu);
    // Under a window manager the toolkit holds the first frame back, two
    // pixels wide, until the manager has told it the frame's borders, and
    // shows it at that width before its real size comes: the menu titles
    // cannot fit there, which the toolkit reports as a critical. The menu
    // bar joins once the frame is on the screen, before anything is drawn.
    GetMenuBar()->Hide();
    CallWhenOnScreen([this] { GetMenuBar()->Show(); });
}

// Print data goes in a circle: the stored settings fill the page setup, its data is written back,
// and the print dialog then starts from the stored result. Keep that order, or the two dialogs may
// begin with different data.
void DrillFrame::InitPageSetup()
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    _pageSetupData = std::make_unique<wxPageSetupDialogData>(settings->GetPrintData());
    // The toolkit takes these margins in millimetres, so each side gets 10 mm.
    _pageSetupData->SetMarginTopLeft(wxPoint(10, 10));
    _pageSetupData->SetMarginBottomRight(wxPoint(10, 10));
    settings->SetPrintData(_pageSetupData->GetPrintData(), false);
    _printDialogData = std::make_unique<wxPrintDialogData>(settings->GetPrintData());
    _printHost = std::make_unique<FramePrintHost>(*this);
}

// The names given to the panes are the keys for finding them again, here and in ShowToolPane, so a
// renamed pane must be renamed in each lookup.
void DrillFrame::CreatePanes()
{
    wxLogStatus("DrillFrame::CreatePanes");
    _auiManager.AddPane(CreatePanelMain(), wxAuiPaneInfo().Name("panelMain").CenterPane().PaneBorder(false));
    _auiManager.AddPane(CreatePanelTimeline(), wxAuiPaneInfo()
                                                   .Name("PanelTimeline")
                                                   .Bottom()
                                                   .MinSize(kTimelineMinSize)
                                                   .CaptionVisible(false)
                                                   .CloseButton(false)
                                                   .PaneBorder(false)
                                                   .Floatable(false)
                                                   .Fixed());
    // Both bars get the same fixed pane and differ in name, caption, row and minimum size: the
    // main toolbar is in row 0, the toggles below it in row 1.
    const auto toolbarPane = [](const char* name, const wxString& caption, int row, const wxSize& minSize) {
        return wxAuiPaneInfo()
            .Name(name)
            .Caption(caption)
            .Top()
            .Row(row)
            .Position(1)
            .MinSize(minSize)
            .CaptionVisible(false)
            .CloseButton(false)
            .Dockable(false)
            .Fixed()
            .Movable(false)
            .PaneBorder(false);
    };
    _auiManager.AddPane(CreateMainToolbar(), toolbarPane("tb", _("Toolbar"), 0, kToolbarMinSize));
    _auiManager.AddPane(CreateToggleToolbar(), toolbarPane("tbt", _("Toggle Toolbar"), 1, kToggleBarMinSize));
    wxAuiPaneInfoArray& panes = _auiManager.GetAllPanes();
    // None of the panes added above is marked as a toolbar pane, the two bars included, so this
    // hides all four and the list below shows them again by name. A pane added above but left out
    // of that list stays hidden.
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (!panes[i].IsToolbar())
            panes[i].Hide();
    for (const char* name : {"PanelTimeline", "panelMain", "tb", "tbt"})
        _auiManager.GetPane(name).Show();
}

PanelMain* DrillFrame::CreatePanelMain()
{
    wxLogStatus("DrillFrame::CreatePanelMain");
    _panelMain = new PanelMain(this);
    return _panelMain;
}

wxWindow* DrillFrame::CreatePanelTimeline()
{
    _timelinePane = new PanelTimeline(this);
    return _timelinePane;
}

MainToolbar* DrillFrame::CreateMainToolbar()
{
    _mainToolbar = new MainToolbar(this, IsCascadeToolEnabled());
    return _mainToolbar;
}

ToggleToolbar* DrillFrame::CreateToggleToolbar()
{
    _toggleToolbar = new ToggleToolbar(this);
    return _toggleToolbar;
}

// Collects the entries in order of precedence: the command table with its Shift variants, then the
// shifted digits, then the Alt letters. A row of the last two groups is added only if its key
// combination is still free.
void DrillFrame::CreateAcceleratorTable()
{
    wxLogStatus("DrillFrame::CreateAcceleratorTable");
    std::vector<wxAcceleratorEntry> entries;
    for (const commands::AcceleratorRow& row : commands::AcceleratorRows())
    {
        entries.emplace_back(row.modifiers, row.key, row.id);
        // On GTK a character typed with Shift ("+", "_", "(", ")") comes with
        // Shift held, and with Ctrl some come as the key's own character
        // ("=" for "+"): both trigger the same command.
        if (const int key = commands::UnshiftedKey(row.key))
        {
            entries.emplace_back(row.modifiers | wxACCEL_SHIFT, row.key, row.id);
            entries.emplace_back(row.modifiers | wxACCEL_SHIFT, key, row.id);
        }
    }
    // A key the table has already keeps its command (Ctrl+Shift+9 zooms).
    std::vector<commands::AcceleratorRow> menuKeys = commands::ShiftedDigitShortcuts();
    const std::vector<commands::AcceleratorRow> altKeys = commands::AltLetterShortcuts(IsCascadeToolEnabled());
    menuKeys.insert(menuKeys.end(), altKeys.begin(), altKeys.end());
    for (const commands::AcceleratorRow& row : menuKeys)
        if (std::none_of(entries.begin(), entries.end(), [&row](const wxAcceleratorEntry& entry) {
                // Both the modifiers and the key must match to count as taken. The list grows
                // during the loop, so among the menu keys as well the first row with a combination
                // wins.
                return entry.GetFlags() == row.modifiers && entry.GetKeyCode() == row.key;
            }))
            entries.emplace_back(row.modifiers, row.key, row.id);
    // The table copies the entries, so the local vector may go.
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// Builds the bar from the layout table without touching a frame's fields; the two menus of
// interest go back through the pointers. The caller owns the bar until it is attached to a frame.
wxMenuBar* DrillFrame::BuildMenuBar(bool cascadeTool, wxMenu** editMenu, wxMenu** recentFilesMenu)
{
    auto* bar = new wxMenuBar;
    for (const commands::MenuLayout& layout : commands::MenuBarLayout(cascadeTool))
    {
        wxMenu* menu = MenuBuilder::Build(layout.entries, recentFilesMenu);
        // Compared before translation, so the match holds in each interface language. It does
        // depend on the exact title in the layout: with another title there, *editMenu is not
        // written. A null editMenu means the caller does not want it.
        if (editMenu && wxString(layout.title) == "&Edit")
            *editMenu = menu;
        bar->Append(menu, wxGetTranslation(layout.title));
    }
    // The first item of each radio group starts checked, and the view's
    // defaults: performer mode, the top view and the lighting.
    for (int id : {cmd::kPerformerMode, cmd::kTopView, cmd::kLighting})
        bar->Check(id, true);
    return bar;
}

// ---- The tool registry's host.

void DrillFrame::ShowToolPane()
{
    // The pane is not valid before the constructor has added it, and the request is then dropped.
    // The layout is redone only when the pane was hidden, which spares a full arrangement on each
    // call.
    wxAuiPaneInfo& pane = _auiManager.GetPane("LeftPanelContainer");
    if (pane.IsOk() && !pane.IsShown())
    {
        pane.Show();
        _auiManager.Update();
    }
}

// Puts the tool's panel into the one container on the left. It does not make the pane visible;
// that is the work of ShowToolPane.
void DrillFrame::ShowToolPanel(wxWindow* panel, const wxString& caption, bool closeButton)
{
    _leftPanelContainer->SetPanel(panel);
    _leftPanelContainer->SetCaption(caption);
    _leftPanelContainer->ShowCloseButton(closeButton);
}

void DrillFrame::HighlightTool(int id, bool on)
{
    // Does nothing until the toolbar has been made. The other updates of the two bars below have
    // the same test, so they may be called during construction.
    if (_mainToolbar)
        _mainToolbar->HighlightTool(id, on);
}

// The display is updated after the stale copy is dealt with, whether or not there is an autosave
// object.
void DrillFrame::UpdateAfterToolSwitch()
{
    // An editor closed with its changes saved or dropped leaves nothing to
    // recover.
    if (_autosave)
        lifecycle::DropStaleEditorCopy(*_autosave);
    UpdateDisplay();
}

void DrillFrame::UpdateUndoRedoButtons()
{
    if (_mainToolbar)
        _mainToolbar->UpdateUndoRedo();
}

void DrillFrame::UpdateToggleToolbar()
{
    if (_toggleToolbar)
        _toggleToolbar->UpdateToggles();
}

void DrillFrame::SetSelectionType(int mode)
{
    if (_toggleToolbar)
        _toggleToolbar->SetToolMode(mode);
}

// The busy cursor and the frozen window last until the end of the method, so the steps of the
// change are not painted one by one.
void DrillFrame::AddSet()
{
    wxBusyCursor busy;
    wxWindowUpdateLocker freeze(this);
    commands::AddSetAfterCurrent();
}

// The result tells whether the deletion took place, and a failed one leaves the display alone.
// With refresh false the caller has to call UpdateDisplay itself, which lets several deletions
// share one repaint.
bool DrillFrame::DeleteSet(int set, int subset, bool adjustTimes, bool refresh)
{
    if (!commands::DeleteSetOrSubset(set, subset, adjustTimes, refresh))
        return false;
    if (refresh)
        UpdateDisplay();
    return true;
}

// The page is marked and its cached canvas dropped before the repaint is requested, or the paint
// could reuse the old picture. Refresh only queues the paint and, with false, does not erase the
// background first. The main panel is then updated separately, even if there is no page.
void DrillFrame::UpdateDisplay()
{
    // A change may have touched the canvas: the page draws it anew.
    if (DrillPanel* page = GetDrillPanel())
    {
        page->SetPageDirty(true);
        page->InvalidateCanvasCache();
        page->Refresh(false);
    }
    if (_panelMain)
        _panelMain->UpdateDisplay();
}

// The second argument is accepted but not used: the split depends on the set and the count. Unlike
// DeleteSet, this does not call UpdateDisplay.
bool DrillFrame::InsertSubset(int set, int, int count)
{
    wxWindowUpdateLocker freeze(this);
    return commands::SplitSubset(set, count);
}

// ---------------------------------------------------------------- the production's files

ProductionInfo& DrillFrame::GetProductionInfo() { return _files->GetProductionInfo(); }
// From here on the methods hand their arguments and results straight through, so rules about files
// belong in ProductionFiles. What that class needs from the window, such as its title or the check
// for unsaved changes, comes back through FrameFilesHost.
bool DrillFrame::HasDrillFile() const { return _files->HasDrillFile(); }
void DrillFrame::SetHasDrillFile(bool hasFile) { _files->SetHasDrillFile(hasFile); }
const wxString& DrillFrame::GetDrlxPath() const { return _files->GetDrlxPath(); }
void DrillFrame::OpenFile(const wxString& path) { _files->OpenFile(path); }
bool DrillFrame::Load(const wxString& path, bool quiet) { return _files->Load(path, quiet); }
bool DrillFrame::LoadDrl(const wxString& path) { return _files->LoadDrl(path); }
bool DrillFrame::Save(const wxString& path) { return _files->Save(path); }
bool DrillFrame::SaveDrl(const wxString& path) { return _files->SaveDrl(path); }
void DrillFrame::ShowLoadError(const wxString& message) { _files->ShowLoadError(message); }
void DrillFrame::NewDrill() { _files->NewDrill(); }
// Goes to the class and not to _files, so it does not depend on the production that is open.
wxString DrillFrame::EnsureExtension(const wxString& fileName, const wxString& extension)
{
    return ProductionFiles::EnsureExtension(fileName, extension);
}
wxString DrillFrame::GetDefaultSaveDirectory() const { return _files->GetDefaultSaveDirectory(); }
wxString DrillFrame::GetAutoSaveFilePath() const { return _files->GetAutoSaveFilePath(); }
// The path and the folder are passed by reference and may be changed by the call, so callers pass
// variables of their own.
bool DrillFrame::LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet)
{
    return _files->LoadProductionInfo(showPath, drillFolder, quiet);
}
bool DrillFrame::SaveProductionInfo(const wxString& path) { return _files->SaveProductionInfo(path); }
// Also independent of the open production: it is given a path and a segment and does not go
// through _files.
bool DrillFrame::LoadProduction(const wxString& drillPath, ProductionSegment& segment)
{
    return ProductionFiles::LoadProduction(drillPath, segment);
}
void DrillFrame::SaveEnsemble() { _files->SaveEnsemble(); }
bool DrillFrame::SaveEnsembleTo(const wxString& path) { return _files->SaveEnsembleTo(path); }
// The caller owns the list that is returned; the frame keeps no pointer to it. The same holds for
// LoadEnsembleFrom.
std::unique_ptr<PerformerMetadataList> DrillFrame::LoadEnsemble() { return _files->LoadEnsemble(); }
std::unique_ptr<PerformerMetadataList> DrillFrame::LoadEnsembleFrom(const wxString& path)
{
    return _files->LoadEnsembleFrom(path);
}
bool DrillFrame::HasUnsavedChanges() const { return _files->HasUnsavedChanges(); }
bool DrillFrame::ConfirmDrlxExportRange(int first, int last, int numSets)
{
    return _files->ConfirmDrlxExportRange(first, last, numSets);
}
bool DrillFrame::SaveDrlxRapid(const wxString& path, int first, int last)
{
    return _files->SaveDrlxRapid(path, first, last);
}
void DrillFrame::LoadDrlxRapid(const wxString& path) { _files->LoadDrlxRapid(path); }
bool DrillFrame::ImportProduction(const wxFileName& archive, bool askOverwrite)
{
    return _files->ImportProduction(archive, askOverwrite);
}
bool DrillFrame::ExportShow(const wxString& path) { return _files->ExportShow(path); }
void DrillFrame::WriteDrillToArchive(ShowArchiveWriter& writer) { _files->WriteDrillToArchive(writer); }
bool DrillFrame::EnsureSavedForExport() { return _files->EnsureSavedForExport(); }

// These handlers ignore the event and pass no path, while SaveDrlxRapid, LoadDrlxRapid and
// ExportShow above work on a path from their caller. A command that already knows its file should
// use those.
void DrillFrame::OnExportDrlx(wxCommandEvent&) { _files->ExportDrlx(); }
void DrillFrame::OnImportDrlx(wxCommandEvent&) { _files->ImportDrlx(); }
void DrillFrame::OnExportShow(wxCommandEvent&) { _files->ExportShowAsked(); }
void DrillFrame::OnExportProduction(wxCommandEvent&) { _files->ExportProduction(); }
