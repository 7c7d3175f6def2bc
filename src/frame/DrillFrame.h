#pragma once
// The main window. Its docked panes are the main view, the timeline, the two
// toolbars and the left pane with the current tool's panel; its menus, keys
// and toolbars send commands that its handlers pass to the command functions
// (frame/commands). It owns the show information, binds the production to
// its drill file and offers the document services every part of the program
// calls.

#include "sets/ProductionInfo.h"
#include "tools/framework/ToolHost.h"
#include "view/PanelMain.h"

#include <rapidjson/document.h>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <vector>

class DrillPanel;
class LeftPanelContainer;
class TimelineModel;
class ProductionFiles;
class ProductionFilesHost;
class MainToolbar;
class SettingsViews;
class ToggleToolbar;
class wxCloseEvent;
class wxMenu;
class wxMenuBar;
class wxPageSetupDialogData;
class wxPrintDialogData;
class DrillTime;
class FramePrintHost;
class wxUpdateUIEvent;
class PerformerMetadataList;
class ProductionSegment;
class ShowArchiveWriter;
class wxCommandEvent;
class wxFileName;
class wxKeyEvent;
namespace commands
{
class CommandWindows;
}
class wxPowerResourceBlocker;
class SystemResumeWatch;
class wxTimer;
class wxTimerEvent;
class wxShowEvent;
class wxWizard;
class Autosave;

class DrillFrame : public wxFrame, public ToolHost
{
public:
    // The main window as the application makes it.
    DrillFrame();
    DrillFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
               long style);
    ~DrillFrame() override;

    ProductionInfo& GetProductionInfo();
    DrillPanel* GetDrillPanel() const;

    // ---- Panes and bars.
    wxAuiManager& GetAuiManager() { return _auiManager; }
    PanelMain* GetPanelMain() const { return _panelMain; }
    MainToolbar* GetMainToolbar() const { return _mainToolbar; }
    ToggleToolbar* GetToggleToolbar() const { return _toggleToolbar; }
    LeftPanelContainer* GetLeftPanelContainer() const { return _leftPanelContainer; }
    wxWindow* GetTimelinePane() const { return _timelinePane; }
    wxMenu* GetEditMenu() const { return _editMenu; }
    wxMenu* GetRecentFilesMenu() const { return _recentFilesMenu; }

    // The menu bar of the commands' table, with the cascade tool's item
    // only when the cascade switch is on.
    static wxMenuBar* BuildMenuBar(bool cascadeTool, wxMenu** editMenu, wxMenu** recentFilesMenu);
    // Whether the program's built-in switch shows the cascade tool.
    static bool IsCascadeToolEnabled();

    // Enables the toolbar's Undo and Redo buttons from the stacks in use.
    void UpdateUndoRedoButtons();
    // Sets the toggle bar's display toggles from the settings.
    void UpdateToggleToolbar() override;
    // Shows the tool mode on the toggle bar.
    void SetSelectionType(int mode);
    // Switches the main view; false, with the view kept, when an editor that
    // needs the old view refuses to close.
    bool SetViewMode(int mode, bool closeEditors);
    // Shows or hides docked panes: 16 the left pane, 64 both toolbars, 128
    // the timeline, 240 all four following the timeline.
    void TogglePanes(int which);
    // Asks about unsaved changes; false when the caller must stop.
    bool CheckForUnsavedChanges();

    // ---- The tool registry's host.
    wxWindow* GetToolParent() override { return this; }
    void ShowToolPane() override;
    void ShowToolPanel(wxWindow* panel, const wxString& caption, bool closeButton) override;
    void HighlightTool(int id, bool on) override;
    void ShowToolMode(int mode) override { SetSelectionType(mode); }
    void UpdateAfterToolSwitch() override;

    // Adds a set at the current set (the add-set command).
    void AddSet();
    // Deletes subset `subset` of the set, or the whole set for subset 0, from
    // the performers and the set list. With adjustTimes the set's recorded
    // time goes too and its counts go to the set before it; with refresh the
    // document moves back to the set. False, with nothing changed, while the
    // current tool holds the mouse or when there is no such subset (or only
    // one set), so that undo actions know whether the deletion happened.
    bool DeleteSet(int set, int subset, bool adjustTimes, bool refresh);

    // Asks, then deletes the selected performers (cannot be undone).
    void DeleteSelectedPerformers();
    // Nudges the selection a tenth of a minor grid step (an arrow key code).
    void OnMoveSelected(int keyCode);
    // The window's parts as the commands see them (made on first use).
    commands::CommandWindows& GetCommandWindows();

    // ---- Document services.
    // The common redraw after a change.
    void UpdateDisplay();
    // Splits the subset holding the count of the set; false, with nothing
    // changed, when a subset already begins there or no subset holds it.
    bool InsertSubset(int set, int subset, int count);

    // ---- The production's files: see files/ProductionFiles.h.
    ProductionFiles& GetFiles() { return *_files; }
    bool HasDrillFile() const;
    void SetHasDrillFile(bool hasFile);
    const wxString& GetDrlxPath() const;
    void OpenFile(const wxString& path);
    bool Load(const wxString& path, bool quiet);
    bool LoadDrl(const wxString& path);
    bool Save(const wxString& path);
    bool SaveDrl(const wxString& path);
    void ShowLoadError(const wxString& message);
    void NewDrill();
    static wxString EnsureExtension(const wxString& fileName, const wxString& extension);
    wxString GetDefaultSaveDirectory() const;
    wxString GetAutoSaveFilePath() const;
    bool LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet);
    bool SaveProductionInfo(const wxString& path);
    static bool LoadProduction(const wxString& drillPath, ProductionSegment& segment);
    void SaveEnsemble();
    bool SaveEnsembleTo(const wxString& path);
    std::unique_ptr<PerformerMetadataList> LoadEnsemble();
    std::unique_ptr<PerformerMetadataList> LoadEnsembleFrom(const wxString& path);
    bool HasUnsavedChanges() const;
    bool ConfirmDrlxExportRange(int first, int last, int numSets);
    bool SaveDrlxRapid(const wxString& path, int first, int last);
    void LoadDrlxRapid(const wxString& path);
    bool ImportProduction(const wxFileName& archive, bool askOverwrite);
    bool ExportShow(const wxString& path);
    void WriteDrillToArchive(ShowArchiveWriter& writer);
    bool EnsureSavedForExport();

    // ---- Output and help (DrillFrameOutput.cpp).
    // Writes pages firstPage up to, not including, lastPage to a PDF file
    // the user chooses; false for an invalid range, a cancelled dialog or a
    // file that cannot be written.
    bool PrintToPdf(int firstPage, int lastPage);
    // Opens a preview of the dot sheets of the sets from `from` to `to`.
    void PreviewDotSheets(const DrillTime& from, const DrillTime& to);
    void OnPrint(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPreviewDotSheets(wxCommandEvent& event);
    void OnPrintToPdf(wxCommandEvent& event);
    void OnPageSetup(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnCredits(wxCommandEvent& event);
    void OnNotificationHistory(wxCommandEvent& event);
    // Shows the past notifications (the reply's "notifications" value) and
    // returns when the user closed the list; a value that is no array or an
    // empty one only says there is nothing to show.
    static void ShowNotificationHistory(wxWindow* parent, const rapidjson::Value& notifications);
    wxPrintDialogData& GetPrintDialogData() { return *_printDialogData; }
    // The paper and margins the printouts use.
    wxPageSetupDialogData& GetPageSetupData() { return *_pageSetupData; }

    // Menu handlers of the package and archive commands.
    void OnExportDrlx(wxCommandEvent& event);
    void OnImportDrlx(wxCommandEvent& event);
    void OnExportShow(wxCommandEvent& event);
    void OnExportProduction(wxCommandEvent& event);

    // ---- Life cycle (frame/LifeCycle.h).
    // Offers to open the autosaved production; true when it was opened.
    bool OfferAutosaveRecovery();
    // Fits the camera until it stops moving, then redraws once (the
    // loaders call it).
    bool WaitForCameraToSettle();
    // Before a production takes the open one's place (an open, an import,
    // the New Drill Wizard's drill): performer selection, the top view and
    // the default tool, unless keepTool. False when the tool will not close.
    bool ResetForProduction(bool keepTool);
    // After it took its place: the toggle bar reads the display options
    // afresh and the page drops its selection square; with centreCamera
    // the camera looks at the field's centre and settles.
    void ShowOpenedProduction(bool centreCamera);
    // After a suspend: the system's wake from sleep, heard from the login
    // manager on the system bus (WatchForResume), restarts the sound output.
    void OnPowerResume();
    // Starts writing the production aside every period; null before.
    void StartAutosave(const wxString& path, int milliseconds);
    Autosave* GetAutosave() const { return _autosave.get(); }
    wxTimer* GetAutoSaveTimer() const { return _autoSaveTimer.get(); }
    // Playback is about to start, holding autosave back while it runs: the
    // edits made before it are written to the autosaved copy first.
    void KeepEditsBeforePlayback();
    // The drill was saved whole: a failing autosave no longer puts work
    // at risk, and the title stops saying so.
    void ProductionSaved();
    // The title names the production; while autosave cannot write it also
    // says so, until a write works again or the drill is saved.
    void SetTitle(const wxString& title) override;
    // Keeps the system from sleeping for the rest of the run.
    void HoldPowerRequest();
    // Calls OnPowerResume whenever the computer wakes, for the rest of the
    // run.
    void WatchForResume();
    // Fills the recent-files submenu from the settings.
    void BuildRecentFilesMenu(wxMenu* menu);
    // Closes the New Drill Wizard when it is open.
    void CloseWizard();
    // Runs the call once the display shows the window (at once when it
    // does): under a window manager the window appears some time after it
    // was shown, in front of any dialog shown over it before then.
    void CallWhenOnScreen(std::function<void()> call);

private:
    void CreateMenuBar();
    void InitPageSetup();
    void CreatePanes();
    PanelMain* CreatePanelMain();
    wxWindow* CreatePanelTimeline();
public:
    // Gives the set list and the performer list the time model of the
    // timeline pane's window (the program's start does so).
    void UseOwnTimelineModel();

private:
    MainToolbar* CreateMainToolbar();
    ToggleToolbar* CreateToggleToolbar();
    void CreateAcceleratorTable();

    // ---- Command handlers (DrillFrameCommands.cpp).
    void OnNew(wxCommandEvent& event);
    void OnOpenTool(wxCommandEvent& event);
    void OnFormTool(wxCommandEvent& event);
    void OnSelectionTool(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnShowAll(wxCommandEvent& event);
    void OnToolMode(wxCommandEvent& event);
    void OnViewMode(wxCommandEvent& event);
    void OnSelectionType(wxCommandEvent& event);
    void OnSnapType(wxCommandEvent& event);
    void OnPlaybackSpeed(wxCommandEvent& event);
    void OnLoop(wxCommandEvent& event);
    void OnAddSet(wxCommandEvent& event);
    void OnSaveForms(wxCommandEvent& event);
    void OnLoadForms(wxCommandEvent& event);
    void OnConvertForm(wxCommandEvent& event);
    void OnLanguage(wxCommandEvent& event);
    void OnShortcut(wxCommandEvent& event);
    void OnWizard(wxCommandEvent& event);
    void OnSyncMusic(wxCommandEvent& event);
    void OnNotBuilt(wxCommandEvent& event);
    void OnQueuedSetTool(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // After the update of an item of the File menu (Sync Music, the recent
    // files): the toolbar's Undo and Redo and the display toggles follow the
    // document; after one of the Performer menu's: Undo and Redo.
    void prv_BringToolbarsInStep(int id);
    // SetViewMode, drawing the view as `redraw` says.
    bool prv_SetViewMode(int mode, bool closeEditors, PanelMain::Redraw redraw);
    // Copy, flip, hide, insert subset and help.
    void OnFlip(wxCommandEvent& event);
    void OnHideSelected(wxCommandEvent& event);
    void OnInsertSubset(wxCommandEvent& event);
    void OnOnlineHelp(wxCommandEvent& event);
    // View and display.
    void OnCameraPreset(wxCommandEvent& event);
    void OnZoom(wxCommandEvent& event);
    void OnCenterView(wxCommandEvent& event);
    void OnLighting(wxCommandEvent& event);
    void OnToggleGrid(wxCommandEvent& event);
    void OnTogglePathsFrom(wxCommandEvent& event);
    void OnTogglePathsTo(wxCommandEvent& event);
    void OnTogglePathColours(wxCommandEvent& event);
    void OnToggleAllPaths(wxCommandEvent& event);
    void OnToggleLabels(wxCommandEvent& event);
    void OnToggleGroups(wxCommandEvent& event);
    void OnToggleForms(wxCommandEvent& event);
    void OnToggleProps(wxCommandEvent& event);
    void OnToggleCanvasTextures(wxCommandEvent& event);
    void OnTogglePerformers(wxCommandEvent& event);
    void OnToggleScenery(wxCommandEvent& event);
    void OnToggleSnap(wxCommandEvent& event);
    void OnToggleAutoFitCamera(wxCommandEvent& event);
    void OnTogglePerformerStyle(wxCommandEvent& event);
    void OnTogglePaperMode(wxCommandEvent& event);
    void OnToggleFollowCamera(wxCommandEvent& event);
    // Navigation and playback.
    void OnNextSet(wxCommandEvent& event);
    void OnPreviousSet(wxCommandEvent& event);
    void OnGoToStart(wxCommandEvent& event);
    void OnGoToEnd(wxCommandEvent& event);
    void OnPlayRange(wxCommandEvent& event);
    void OnPlayAll(wxCommandEvent& event);
    void OnPrependSet(wxCommandEvent& event);
    // Sets and subsets.
    void OnDeleteSet(wxCommandEvent& event);
    void OnConvertSetToSubset(wxCommandEvent& event);
    void OnConvertSubsetToSet(wxCommandEvent& event);
    void OnRemoveSelectedFromSubset(wxCommandEvent& event);
    void OnCropSelectedFromSubset(wxCommandEvent& event);
    void OnGoToSet(wxCommandEvent& event);
    // Selection and keys.
    void OnDeleteSelectedPerformers(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Whether the window with the keyboard focus edits text.
    static bool FocusEditsText();
    // Life cycle and file commands.
    void OnInit(wxCommandEvent& event);
    void OnTimerAutoSave(wxTimerEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnOpenRecent(wxCommandEvent& event);
    void OnClearRecentProductions(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnUpdateRecentFiles(wxUpdateUIEvent& event);
    void OnLoadMedia(wxCommandEvent& event);
    void OnLogSetData(wxCommandEvent& event);

    // Set once a close has completed: a second close does nothing.
    static bool _shutDown;

    PanelMain* _panelMain = nullptr;
    MainToolbar* _mainToolbar = nullptr;
    ToggleToolbar* _toggleToolbar = nullptr;
    LeftPanelContainer* _leftPanelContainer = nullptr;
    wxWindow* _timelinePane = nullptr;
    wxMenu* _editMenu = nullptr;
    wxMenu* _recentFilesMenu = nullptr;
    std::unique_ptr<wxPageSetupDialogData> _pageSetupData;
    std::unique_ptr<wxPrintDialogData> _printDialogData;
    std::unique_ptr<FramePrintHost> _printHost;
    // The views the display settings asked before this window.
    std::unique_ptr<SettingsViews> _previousViews;
    wxAuiManager _auiManager;
    std::unique_ptr<ProductionFilesHost> _filesHost;
    std::unique_ptr<ProductionFiles> _files;
    // The title as the files set it, without the autosave warning.
    wxString _documentTitle;
    std::unique_ptr<commands::CommandWindows> _commandWindows;
    std::unique_ptr<Autosave> _autosave;
    std::unique_ptr<wxTimer> _autoSaveTimer;
    int _autoSavePeriod = 0;
    std::unique_ptr<wxPowerResourceBlocker> _powerBlocker;
    std::unique_ptr<SystemResumeWatch> _resumeWatch;
    // The New Drill Wizard while it is open; null otherwise.
    wxWizard* _wizard = nullptr;
    // Whether the display shows the window yet, and what waits for it.
    bool _onScreen = false;
    std::vector<std::function<void()>> _whenOnScreen;
    void OnShow(wxShowEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// The main frame; null before it is made and after it is destroyed.
DrillFrame* GetDrillFrame();
