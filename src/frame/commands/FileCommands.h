#pragma once
// The file commands of the main window: open, open a recent production,
// clear the recent list, save and save as, with the recent-files submenu and
// the question before a file is overwritten (once: the save dialog asks
// about the file chosen in it). Every question and file choice
// goes through the prompt seam; the files themselves are read and written by
// the production's files.

#include "frame/commands/CommandIds.h"

#include <wx/string.h>

#include <functional>

class ProductionFiles;
class ProductionInfo;
class wxMenu;

namespace commands
{
// The ids of the recent-files submenu's items, newest first.
constexpr int kFirstRecentFile = cmd::kFirstRecentFile;
constexpr int kLastRecentFile = cmd::kLastRecentFile;

struct FileContext
{
    ProductionFiles& files;
    // The unsaved-changes question; false when the command must stop.
    std::function<bool()> checkUnsavedChanges;
    // Paints at once what a dialog that closed over the window uncovered.
    std::function<void()> repaintNow;
    std::function<void(const wxString&)> setTitle;
};

// The open dialog's wildcard, with show files when asked.
wxString DrillFileFilter(bool withShowFiles);

void Open(FileContext& context);
// Opens the recent production of the submenu item with this id.
void OpenRecent(FileContext& context, int id);
// Empties the stored recent list (the submenu shows the change when next
// built).
void ClearRecentFiles();
// Writes the production back to the package or drill file it came from,
// else asks for a name. When that file's folder no longer exists, says so
// before anything is asked or written, and offers Save As.
void Save(FileContext& context);
// Asks for a name and saves the production as a drill file.
void SaveAs(FileContext& context);
// Stops playback and loads a chosen music file for the current production
// segment; a file the player cannot load is reported and changes nothing.
void LoadMusic(FileContext& context);
// Loads the music file into the music player and makes it the show's current
// production's music; a file the player cannot load is reported and changes
// nothing (false).
bool LoadMusicFile(ProductionInfo& show, const wxString& path);
// Writes the check of every performer's set data to the log and says so.
void LogSetData();

// Makes the submenu show the stored recent productions, newest first, each
// enabled while its file exists; a disabled placeholder when there are none.
void BuildRecentFilesMenu(wxMenu& menu);
} // namespace commands
