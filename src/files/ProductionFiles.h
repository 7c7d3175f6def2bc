#pragma once
// The open production's files: opening a drill file, a drill package or a
// show archive, saving the drill and its show file, the ensemble file and the
// exports. An open reads into a fresh production and puts it in place only
// once the file was read whole (ProductionSwap): a file that cannot be read
// leaves the open production, its file name and its undo history as they
// were. Every file is written atomically.
//
// The implementation is split by file kind: ProductionFiles.cpp (drill file),
// ProductionFilesShow.cpp, ProductionFilesExchange.cpp (packages, archives)
// and ProductionFilesEnsemble.cpp.

#include "core/FileStamp.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"

#include <wx/string.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

class PerformerMetadataList;
class ProductionFilesHost;
class ProductionSegment;
class ProductionSwap;
class ShowArchiveWriter;
class wxFileName;

class ProductionFiles
{
public:
    // The host outlives the files.
    explicit ProductionFiles(ProductionFilesHost& host);
    ~ProductionFiles();
    ProductionFiles(const ProductionFiles&) = delete;
    ProductionFiles& operator=(const ProductionFiles&) = delete;

    ProductionInfo& GetProductionInfo() { return _productionInfo; }

    // ---- The drill file.
    bool HasDrillFile() const { return _hasDrillFile; }
    void SetHasDrillFile(bool hasFile) { _hasDrillFile = hasFile; }
    const wxString& GetDrlxPath() const { return _drlxPath; }
    // The production no longer saves back into the package it came from.
    void ClearDrlxPath() { _drlxPath.clear(); }
    // Whether the production's drill file or show file may be written at
    // the path without the user choosing it: not when a package named it
    // outside the package's own folder and the content folder.
    bool MayWriteUnasked(const wxString& path) const;

    // Opens a production file of any kind, chosen by its extension; true
    // when a drill or package opened and the window shows it (a show
    // archive's import tells its own outcome).
    bool OpenFile(const wxString& path);
    // Opens a drill file with its show file, or within the open show when
    // the host says so (ProductionFilesHost::PrepareForLoad); the drill's
    // production becomes the show's current one and is bound to the file.
    // The window is reset first (ProductionFilesHost::ResetForProduction);
    // a tool that will not close stops the open (false). A file that
    // cannot be read leaves the open production as it was, and the user is
    // told (false). quiet gives up a missing show file silently.
    bool Load(const wxString& path, bool quiet);
    // Opens the drill as Load does, but tells nothing when it does not
    // open: why not, in the user's words and naming the file, is handed
    // back for the caller to tell with what it was doing (an export or an
    // import that needed the drill open).
    bool LoadOrGiveReason(const wxString& path, wxString& reason);
    // Opens the drill file alone: the production record it carries joins
    // the open show (the production of its name becomes current, or the
    // record is appended). False, with the production and the show
    // unchanged and the user told, when it cannot be read.
    bool LoadDrl(const wxString& path);
    // Saves the drill file, then its show file, and the recent-file entry.
    // When the drill file could not be written (or its folder no longer
    // exists) neither file is touched, nothing is marked saved, the
    // production stays bound to the files it had and the user is told
    // once, which file and why (false). A path that names no file (a
    // folder, or the extension alone) writes nothing. Once saved, the
    // production is bound to that drill file: Save writes it next, also
    // when the production came from a package. A show file that could not
    // be written after the drill was is told as such, and leaves the
    // production unsaved (false).
    //
    // The show file written is one in the drill's own folder (the one of
    // the show's name there, else the drill's own show file, else a new one
    // named after the drill), unless the user chose the show's file in
    // another folder or it was read beside the drill opened: a show file
    // that was only found through the path a drill names is read, never
    // written. When there is none to write, the user is asked for its name
    // (before anything is written).
    bool Save(const wxString& path);
    // The production is on disk as the window shows it (its drill file or
    // package was written whole): marked saved, and the window hears of it.
    void MarkSaved();
    // Whether the folder the file is to be in no longer exists.
    static bool IsFolderGone(const wxString& path);
    // What a save of the file this window read or wrote is to do.
    enum class SaveOver
    {
        kWrite,
        // Saved under a name the user gives instead.
        kSaveAs,
        kCancel
    };
    // Before a save writes the file this window read or wrote last: when
    // it has changed on disk since (another window of the program, or
    // another program, saved it), asks whether to overwrite it, save under
    // another name or cancel. kWrite when nothing changed. The next Save
    // of that file then replaces it only while it is the file that was
    // let be replaced: one that another window puts in place while the
    // save writes is not overwritten unasked.
    SaveOver AskBeforeSavingOver(const wxString& path);
    // Whether the last Save wrote no drill because another file took the
    // drill's place while it was written (another window saved it): the
    // caller asks again (AskBeforeSavingOver). Nothing was told.
    bool SaveFoundFileChanged() const { return _foundChanged; }
    // Whether the user, told that the last Save was refused where it was to
    // write (a read-only folder or disk), asked to save under another name;
    // the caller then asks for one. True once for each such answer.
    bool TakeSaveAsRequest() { return std::exchange(_saveAsRequested, false); }

    // Asks before a save replaces the file at the path, also one the save
    // dialog has asked about already. True when the file may be written.
    static bool ConfirmOverwrite(const wxString& path);
    // Writes the drill file in place of the old one only once it is complete.
    bool SaveDrl(const wxString& path);
    // Tells the user why a file did not open; the open production, its
    // file and the window's title stay.
    void ShowLoadError(const wxString& message);
    // An empty drill with one set, bound to no file, its first page fitted
    // to the field.
    void NewDrill();
    // Gives the first set the printed page's scale of a new drill on the
    // current field and centres the page on it.
    void FitFirstPage();

    // The autosaved copy: the drill file and, beside it, the show
    // information (the drill file keeps only its own production). False when
    // either could not be written; a show copy that could not be written is
    // not left behind older than the drill.
    bool WriteAutosaveCopy(const wxString& path);
    static wxString AutosaveShowPath(const wxString& path);
    static void RemoveAutosaveCopy(const wxString& path);

    static wxString EnsureExtension(const wxString& fileName, const wxString& extension);
    // The file types offered where a drill is saved under a new name.
    static wxString GetDrlSaveFilter();
    // Whether the path names a file: a name other than the extension alone.
    static bool HasFileName(const wxString& path, const wxString& extension);
    wxString GetDefaultSaveDirectory() const;
    wxString GetAutoSaveFilePath() const;

    // ---- The show file.
    // Finds and reads the show file into the show information; both strings
    // may be changed. A show file that cannot be found or read changes
    // nothing (false).
    // The show file read this way is the user's choice: saves write it.
    bool LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet);
    // Writes the show file at the path, which the show is bound to from
    // now on; false, with the user told which file and why, when it could
    // not be written.
    bool SaveProductionInfo(const wxString& path);
    // The show file a save of the drill at that path writes; empty when the
    // user is to name one (the show has none yet, or its own has gone).
    wxString ShowFileToWrite(const wxString& drillPath) const;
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
    // Asks for the ensemble file to open; empty when the user cancels.
    wxString ChooseEnsembleFile();
    std::unique_ptr<PerformerMetadataList> LoadEnsembleFrom(const wxString& path);

    // ---- The JSON drill package and the shared show archive.
    // True when the document differs from what was last saved.
    bool HasUnsavedChanges() const;
    // Asks whether sets first..last of numSets are to be exported.
    bool ConfirmDrlxExportRange(int first, int last, int numSets);
    // Writes sets first..last as a package; true only when the package is
    // complete on disk. A failure is shown to the user.
    bool SaveDrlxRapid(const wxString& path, int first, int last);
    // Opens, parses and imports a package or a plain production JSON file,
    // once the window is reset as for a drill file; true when it opened.
    bool LoadDrlxRapid(const wxString& path);
    // Unpacks a show archive into the content folder and opens its drill;
    // true when the archive was opened and every entry read.
    bool ImportProduction(const wxFileName& archive, bool askOverwrite);
    // Writes every production of the show, the show file and what they use
    // into the archive, opening each production in turn, then the one open
    // before; true when the archive is complete. A drill that does not open
    // stops the export: no archive is written and the open production keeps
    // its files. Every failure is told.
    bool ExportShow(const wxString& path);
    // Adds the current drill as "Drills/<file name>".
    void WriteDrillToArchive(ShowArchiveWriter& writer);
    // Offers to save unsaved changes before an export that reopens the
    // drill; true when the export may go on (nothing would be lost).
    bool EnsureSavedForExport();

    // The package and archive commands: each asks what it needs and does it.
    void ExportDrlx();
    void ImportDrlx();
    void ExportShowAsked();
    void ExportProduction();

private:
    ProductionFilesHost& _host;
    ProductionInfo _productionInfo;
    bool _hasDrillFile = false;
    wxString _drlxPath;
    wxString _autoSavePath;
    // The show file saves may write although it lies in another folder
    // than the drill: the user chose it, or it was read beside the drill
    // that was opened (a show of productions in several folders).
    wxString _writableShowPath;
    // The drill or package this window read or wrote last, and how it was.
    wxString _boundPath;
    FileStamp _boundStamp;
    // The file the next Save may replace, as it was when that was asked.
    wxString _replaceablePath;
    FileStamp _replaceableStamp;
    bool _foundChanged = false;
    bool _saveAsRequested = false;
    // The drill and show files a package named outside the folders it may
    // name; forgotten when another production takes the place.
    std::set<wxString> _namedByPackage;

    // While a caller tells why a drill did not open (LoadOrGiveReason),
    // the reason is kept here instead of being told.
    wxString* _heldLoadError = nullptr;

    // Notes the files the production read from the package names.
    void prv_NoteNamedByPackage(const wxString& packagePath);
    // Gives the printed pages a package left without a scale or an origin
    // what a new drill's first page gets: the scale of the field's kind and
    // the origin that centres the whole field.
    void prv_FitUnplacedPages(const std::vector<DrillSetListSingleton::UnplacedPage>& pages);

    // Opens each production of the show in turn and adds it with what it
    // uses; why one did not open, which stops the export, or empty.
    wxString prv_AddShowProductions(ShowArchiveWriter& writer, const wxString& showName, bool& replaced);
    // Opens again the drill open before the export, when another took its
    // place; otherwise, or when it does not open, the production open keeps
    // the paths of its own files. Why it did not open, or empty.
    wxString prv_PutBackAfterExport(ShowArchiveWriter& writer, bool replaced, const wxString& drill);

    // Asks for the show file's name; empty when the user cancels.
    wxString prv_AskShowFileName();
    // Writes the show as it is to the file; false when it was not written.
    bool prv_WriteShowFile(const wxString& path);
    // Writes the show file once the drill is in place; false, with the user
    // told that the drill was saved and the show file was not (and why),
    // when it could not be written.
    bool prv_SaveShowAfterDrill(const wxString& drillPath, const wxString& showPath);

    // The file is the one this window has read or written last, as it is
    // on disk now; other running copies learn that it is open here. An
    // empty path: none.
    void prv_Bind(const wxString& path);
    // The same after an open; the user is told (unless quiet) when another
    // running copy has the file open too.
    void prv_BindOpened(const wxString& path, bool quiet);

    // Writes the drill file; with onlyOver, only while the file at the
    // path is still that one (or none).
    bool prv_WriteDrill(const wxString& path, const FileStamp* onlyOver);

    // Opens the drill file, with its show file when asked, through one swap;
    // what is read is the source (the drill file itself, or a newer copy
    // of it that a stopped save left).
    bool prv_OpenDrill(const wxString& path, bool withShow, bool quiet, const wxString& source);
    // After Load read the drill (from the source): binds the production to
    // its file, names it in the title, goes to its start and shows it.
    void prv_ShowLoaded(const wxString& path, const wxString& source, bool withinShow, bool quiet);
    // The file to read for the drill: a newer copy that a stopped save left
    // beside it when the user takes it, else the drill file.
    wxString prv_OfferNewerCopy(const wxString& path);
    // Reads the drill file into the fresh production of a swap; the message
    // for the user when it cannot be read. newer tells a file that was read
    // whole but that a newer program wrote.
    wxString prv_ReadDrill(const wxString& path, ProductionSwap& swap, bool& newer);
    // Reads the drill alone while the open show waits aside, then lets the
    // record it carries join the show.
    bool prv_OpenDrillIntoShow(const wxString& path, const wxString& source);
    // Gives the segment read from the drill its show file and its place.
    void prv_AttachShowInfo(const wxString& path, ProductionInfo& showInfo, bool quiet);
    // The current segment's drill file is the path; its starting set is the
    // set list's.
    static void prv_BindCurrentSegment(const wxString& path, ProductionInfo& showInfo);
    // Reads the show information kept beside an autosaved copy; false, with
    // the user told what is not recovered, when there is none to read.
    static bool prv_ReadAutosaveShow(const wxString& path, ProductionInfo& showInfo);
    // Finds and reads the show file a drill names into the show information.
    bool prv_ReadShowInfo(ProductionInfo& showInfo, wxString& showPath, wxString& drillFolder, bool quiet);
    static wxString prv_FindShowFile(const wxString& fileName, const wxString& drillFolder);
    // The show file a drill names, looked for beside the drill first: a
    // drill copied to another folder with its show file uses that copy, not
    // the show file of the folder it was first saved in. The stored path
    // when there is none beside it.
    static wxString prv_ShowFileOf(const wxString& storedPath, const wxString& drillFolder);
};
