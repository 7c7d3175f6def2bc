#pragma once
// The show manager without its window: which production the panel shows
// (the selected one) beside the one whose drill is open (the show's current
// production), the edits of the show's and the open production's fields,
// the operations on the show's productions (open, add after or before,
// delete, move, add from a drill file, link to another show file, copy a
// neighbour's boundary set), and the open production's ensemble and music.
//
// The show is the open production's show information; the drills reach the
// disk only through the main window's Save. Every edit of the show counts as
// an unsaved change, so that nothing typed here is lost without a question.
// Every question and file choice goes through the prompt seam, the main
// window through ShowManagerHost.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <optional>

class ProductionFiles;
class ProductionInfo;
class ProductionSegment;
class ToolShowManager;

// What the panel shows after a refresh.
struct ShowManagerDisplay
{
    // A production stands at the selected row; nothing else is set otherwise.
    bool valid = false;
    // The selected production is the open one: its own fields may be edited.
    bool isCurrent = false;
    wxString showTitle;
    wxString performingUnit;
    wxString notes;
    wxString productionCount;
    wxString lastSaved;
    wxString currentProduction;
    bool loadEnabled = false;
    wxArrayString rows;
    int selectedRow = 0;
    bool upEnabled = false;
    bool downEnabled = false;
    bool deleteEnabled = false;
    wxString productionName;
    wxString writer;
    int startingSet = 1;
    // The music file's name, without its folders.
    wxString musicFile;
    bool updateFirstEnabled = false;
    bool updateLastEnabled = false;
};

class ShowManager
{
public:
    // Starts with the show's current production selected.
    explicit ShowManager(ToolShowManager& tool);

    // The open production's show information; null without a main window.
    ProductionInfo* GetShow() const;
    int GetSelectedProduction() const { return _selectedProduction; }
    // While a new production's drill is being made: the tool may not go.
    bool IsBusy() const { return _busy; }
    // Logs an error and answers an invalid display when no production
    // stands at the selected row.
    ShowManagerDisplay Describe() const;

    // ---- Single fields.
    void SelectProduction(int row) { _selectedProduction = row; }
    void SetShowTitle(const wxString& text);
    void SetPerformingUnit(const wxString& text);
    void SetNotes(const wxString& text);
    void SetWriter(const wxString& text);
    // False, with a warning in the log and the name kept, for an empty name
    // or one another production has.
    bool RenameSelected(const wxString& name);
    // The number shown for the open drill's first set, also kept in its
    // production's record.
    void SetStartingSet(int number);

    // ---- The productions.
    // Opens the selected production's drill in place of the open one
    // (asking about unsaved changes first), or offers to find a drill file
    // that is gone. False when nothing was opened.
    bool OpenSelectedProduction();
    // A new production after (before) the selected one, whose drill is the
    // open drill's final (first) set; the user then names its file.
    void AddProduction();
    void PrefixProduction();
    // Removes the selected production from the show; its drill file stays.
    // When it is the open one, the first other production is opened first,
    // and nothing is removed when that fails.
    void DeleteProduction();
    void MoveUp(int row);
    void MoveDown(int row);
    // Asks about unsaved changes, then LoadExternalProduction.
    void AddExternalProduction();
    // Opens a drill file the user chooses as a production of the show;
    // false when nothing was opened.
    bool LoadExternalProduction();
    // The production name a drill file keeps; none for a file that is
    // missing, unreadable or of a newer version.
    static std::optional<wxString> GetProductionName(const wxString& path);
    // Reads another show file and makes the open drill's production one of
    // its productions.
    void FindSdrFile();
    // The previous production's last set becomes the open production's
    // first set (positions by performer name, and forms); the next
    // production's first set its last set.
    void UpdateFirstSet();
    void UpdateLastSet();

    // ---- The open production's ensemble and music.
    // Creates the performers of an ensemble file in a drill that has none.
    void LoadEnsemble();
    void SaveEnsemble();
    void LoadMusic();
    void ClearMusic();

private:
    ProductionFiles* prv_Files() const;
    // The new production at the selected row gets the first free name
    // Untitled1, Untitled2, ...
    void prv_NameNewProduction();
    // Turns the open drill into the new (selected) production's drill.
    void PrepareNewProduction();
    // Copies the boundary set of the production `step` rows away into the
    // open production.
    void prv_CopyBoundarySet(int step);

    ToolShowManager& _tool;
    int _selectedProduction = 0;
    bool _busy = false;
};
