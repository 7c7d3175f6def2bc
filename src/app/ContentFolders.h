#pragma once
// Where the user's content, the program's settings and its resources live.
// Folder getters take a with-separator flag: callers build file paths by
// appending a file name to a folder fetched with the flag set.
//
// STRIDERA_HOME, when set, stands in for the user's home folder in every
// user folder (documents, data, configuration), so tests and trial runs never
// touch the real user's files. HOME stands in the same way when the toolkit
// cannot read it (a path with a character the locale does not know), so the
// user's folders never move to the password database's home.

#include <wx/string.h>

#include <optional>
#include <vector>

namespace srd::misc
{
// A path named by an environment variable, taken as the bytes it is under
// any locale: it names the same folder when it is handed back to the
// system. None when the variable is not set or empty.
std::optional<wxString> GetEnvironmentPath(const char* name);

// The folder every user folder lies under in place of the toolkit's
// standard ones: STRIDERA_HOME, else a HOME the toolkit could not read;
// none otherwise.
std::optional<wxString> GetHomeStandIn();

// The user's documents folder ($STRIDERA_HOME/Documents when set).
wxString GetUserDocumentsDir(bool withSeparator = false);

// The content folder: "Stridera" in the user's documents folder, created when
// missing and remembered for the rest of the run. When it cannot be created,
// the plain documents folder is returned and the next call tries again.
wxString GetSrdDocumentsDir(bool withSeparator = false);

// A sub-folder of the content folder (not created here).
wxString GetSrdDocumentsSubDir(const wxString& name, bool withSeparator = false);
wxString GetSrdCanvasesDir(bool withSeparator = false);
wxString GetSrdDrillsDir(bool withSeparator = false);
wxString GetSrdFlagsDir(bool withSeparator = false);
wxString GetSrdFormsDir(bool withSeparator = false);
wxString GetSrdDrumsDir(bool withSeparator = false);
wxString GetSrdMusicDir(bool withSeparator = false);
wxString GetSrdPerformerMarkersDir(bool withSeparator = false);
wxString GetSrdPropsDir(bool withSeparator = false);
wxString GetSrdUniformsDir(bool withSeparator = false);

// This run's autosaved copy in the Drills folder: "__autoSave.tmp", or
// "__autoSave-<process id>.tmp" once UseOwnAutoSaveFile has been called.
wxString GetAutoSavePath();
// A run started beside another keeps its autosaved copy in a file of its
// own, so that it never overwrites or deletes the other run's copy.
void UseOwnAutoSaveFile(unsigned long processId);
// The process id in the name of such a run's copy; none for another name.
std::optional<unsigned long> AutoSaveProcessId(const wxString& fileName);

// The program's per-user data folder, which holds the settings file; not
// created here. The XDG data folder ($XDG_DATA_HOME/Stridera), or
// $STRIDERA_HOME/.local/share/Stridera.
wxString GetUserDataDir(bool withSeparator = false);

// The file of the configuration store of the given application name:
// "<name>.conf" in the program's XDG configuration folder
// ($STRIDERA_HOME/.config/Stridera when set).
wxString GetConfigFilePath(const wxString& appName);

// The names of the sub-folders of the content folder that hold the user's
// files of each kind.
const std::vector<wxString>& ContentFolderNames();

// The folders the program keeps the user's files in (the content folder,
// the data folder with the settings and the lock, the configuration folder)
// that cannot be made or written; each is made when it is missing. A folder
// that may be written but takes no file (its disk is full) is among them,
// and `reason` says why in plain words (empty when the folders themselves
// are refused). The content folder's sub-folders that exist are checked too
// (those missing are made with their shipped files later in the start).
std::vector<wxString> GetUnwritableUserFolders(wxString* reason = nullptr);

// The folder of the executable: the resource folders (bitmaps, data, Fonts,
// Translations) are installed beside it.
wxString GetResourcesDir(bool withSeparator = false);

// The user's home folder ($STRIDERA_HOME when set).
wxString GetHomeDir(bool withSeparator = false);
} // namespace srd::misc
