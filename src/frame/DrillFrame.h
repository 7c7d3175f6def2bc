#pragma once
// The main window. Its docked panes are the main view, the timeline, the two
// toolbars and the left pane with the current tool's panel; its menus, keys
// and toolbars send commands that its handlers pass to the command functions
// (frame/commands). It owns the show information, binds the production to
// its drill file and offers the document services every part of the program
// calls.

#include "sets/ProductionInfo.h"
#include "tools/framework/ToolHost.h"

#include <rapidjson/document.h>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <memory>

class DrillPanel;
class LeftPanelContainer;
class MainToolbar;
class PanelMain;
class SettingsViews;
class ToggleToolbar;
class wxCloseEvent;
class wxMenu;
class wxMenuBar;
class wxPageSetupDialogData;
class wxUpdateUIEvent;
class PerformerMetadataList;
class ProductionSegment;
class ShowArchiveWriter;
class wxCommandEvent;
class wxFileName;

class DrillFrame : public wxFrame, public ToolHost
{
public:
    // The main window as the application makes it.
    DrillFrame();
    DrillFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
               long style);
    ~DrillFrame() override;

    ProductionInfo& GetProductionInfo() { return _productionInfo; }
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
    void UpdateToggleToolbar();
    // Shows the tool mode on the toggle bar.
    void SetSelectionType(int mode);
    // Switches the main view; false, with the view kept, when an editor that
    // needs the old view refuses to close.
    bool SetViewMode(int mode, bool closeEditors);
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

    // ---- Document services.
    // The common redraw after a change.
    void UpdateDisplay();
    // Splits the subset holding the count of the set; false, with nothing
    // changed, when a subset already begins there or no subset holds it.
    bool InsertSubset(int set, int subset, int count);

    // ---- The drill file.
    bool HasDrillFile() const { return _hasDrillFile; }
    void SetHasDrillFile(bool hasFile) { _hasDrillFile = hasFile; }
    const wxString& GetDrlxPath() const { return _drlxPath; }

    // Opens a production file of any kind, chosen by its extension.
    void OpenFile(const wxString& path);
    // Loads a drill file. A file that cannot be read leaves the open
    // production as it was. quiet gives up a missing show file silently.
    void Load(const wxString& path, bool quiet);
    // Reads the drill file into the document; false, with the document
    // unchanged and the user told, when it cannot be read.
    bool LoadDrl(const wxString& path);
    // Saves the drill file, its show file and the recent-file entry; false,
    // with the user told and nothing marked saved, when the drill file could
    // not be written.
    bool Save(const wxString& path);
    // Writes the drill file in place of the old one only once it is complete.
    bool SaveDrl(const wxString& path);
    // Tells the user, titles the window anew and, when the document cannot
    // be kept, starts a new drill.
    void ShowLoadError(const wxString& message);
    // An empty drill with one set, bound to no file.
    void NewDrill();

    static wxString EnsureExtension(const wxString& fileName, const wxString& extension);
    wxString GetDefaultSaveDirectory() const;
    wxString GetAutoSaveFilePath() const;

    // ---- The show file.
    // Finds and loads the show file; both strings may be changed.
    void LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet);
    bool SaveProductionInfo(const wxString& path);
    void PromptShowFileName();
    // The segment kept in a drill file; false when the file cannot be read
    // or is of a newer version, the segment then unchanged.
    static bool LoadProduction(const wxString& drillPath, ProductionSegment& segment);

    // ---- The ensemble file.
    void SaveEnsemble();
    // Writes the ensemble to the file, ".json" appended unless it ends so.
    bool SaveEnsembleTo(const wxString& path);
    // The "performers" array of a chosen ensemble file, in a JSON document;
    // null when cancelled or unreadable (the user is told).
    std::unique_ptr<PerformerMetadataList> LoadEnsemble();
    std::unique_ptr<PerformerMetadataList> LoadEnsembleFrom(const wxString& path);

    // ---- The JSON drill package and the shared show archive.
    // True when the document differs from what was last saved.
    bool HasUnsavedChanges() const;
    // Asks whether sets first..last of numSets are to be exported.
    bool ConfirmDrlxExportRange(int first, int last, int numSets);
    // Writes sets first..last as a package; true only when the package is
    // complete on disk. A failure is shown to the user.
    bool SaveDrlxRapid(const wxString& path, int first, int last);
    // Opens, parses and imports a package or a plain production JSON file.
    void LoadDrlxRapid(wxString path);
    // Unpacks a show archive into the content folder and opens its drill;
    // true when the archive was opened and every entry read.
    bool ImportProduction(wxFileName archive, bool askOverwrite);
    // Writes every production of the show, the show file and what they use
    // into the archive; true when the archive is complete.
    bool ExportShow(const wxString& path);
    // Adds the current drill as "Drills/<file name>".
    void WriteDrillToArchive(ShowArchiveWriter& writer);
    // Offers to save unsaved changes before an export that reopens the
    // drill; true when the export may go on (nothing would be lost).
    bool EnsureSavedForExport();

    // Menu handlers of the package and archive commands.
    void OnExportDrlx(wxCommandEvent& event);
    void OnImportDrlx(wxCommandEvent& event);
    void OnExportShow(wxCommandEvent& event);
    void OnExportProduction(wxCommandEvent& event);

private:
    void CreateMenuBar();
    void InitPageSetup();
    void CreatePanes();
    PanelMain* CreatePanelMain();
    wxWindow* CreatePanelTimeline();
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
    void OnNotBuilt(wxCommandEvent& event);
    void OnQueuedSetTool(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    // Set once a close has completed: a second close does nothing.
    static bool _shutDown;

    ProductionInfo _productionInfo;
    PanelMain* _panelMain = nullptr;
    MainToolbar* _mainToolbar = nullptr;
    ToggleToolbar* _toggleToolbar = nullptr;
    LeftPanelContainer* _leftPanelContainer = nullptr;
    wxWindow* _timelinePane = nullptr;
    wxMenu* _editMenu = nullptr;
    wxMenu* _recentFilesMenu = nullptr;
    std::unique_ptr<wxPageSetupDialogData> _pageSetupData;
    // The views the display settings asked before this window.
    std::unique_ptr<SettingsViews> _previousViews;
    wxAuiManager _auiManager;
    bool _hasDrillFile = false;
    wxString _drlxPath;
    wxString _autoSavePath;

    // The document as it is, to be put back when a load fails.
    struct Snapshot;
    std::unique_ptr<Snapshot> prv_TakeSnapshot();
    bool prv_RestoreSnapshot(const Snapshot& snapshot);
    void prv_ResetForLoad();
    static wxString prv_FindShowFile(const wxString& fileName, const wxString& drillFolder);

    wxDECLARE_EVENT_TABLE();
};

// The main frame; null before it is made and after it is destroyed.
DrillFrame* GetDrillFrame();
