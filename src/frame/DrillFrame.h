#pragma once
// The main frame. It owns the printed-page view and the production's files
// (the show information, the drill file it is bound to), and offers the
// document services every part of the program calls. Panes, menus and
// commands come with the main frame's window.

#include "sets/ProductionInfo.h"

#include <wx/frame.h>

#include <memory>

class DrillPanel;
class ProductionFiles;
class ProductionFilesHost;
class PerformerMetadataList;
class ProductionSegment;
class ShowArchiveWriter;
class wxCommandEvent;
class wxFileName;

class DrillFrame : public wxFrame
{
public:
    DrillFrame();
    ~DrillFrame() override;

    ProductionInfo& GetProductionInfo();
    DrillPanel* GetDrillPanel() const { return _drillPanel; }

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

    // ---- The production's files: see files/ProductionFiles.h.
    ProductionFiles& GetFiles() { return *_files; }
    bool HasDrillFile() const;
    void SetHasDrillFile(bool hasFile);
    const wxString& GetDrlxPath() const;
    void OpenFile(const wxString& path);
    void Load(const wxString& path, bool quiet);
    bool LoadDrl(const wxString& path);
    bool Save(const wxString& path);
    bool SaveDrl(const wxString& path);
    void ShowLoadError(const wxString& message);
    void NewDrill();
    static wxString EnsureExtension(const wxString& fileName, const wxString& extension);
    wxString GetDefaultSaveDirectory() const;
    wxString GetAutoSaveFilePath() const;
    void LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet);
    bool SaveProductionInfo(const wxString& path);
    void PromptShowFileName();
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

    // Menu handlers of the package and archive commands.
    void OnExportDrlx(wxCommandEvent& event);
    void OnImportDrlx(wxCommandEvent& event);
    void OnExportShow(wxCommandEvent& event);
    void OnExportProduction(wxCommandEvent& event);

private:
    DrillPanel* _drillPanel = nullptr;
    std::unique_ptr<ProductionFilesHost> _filesHost;
    std::unique_ptr<ProductionFiles> _files;
};
// The main frame; null before it is made and after it is destroyed.
DrillFrame* GetDrillFrame();
