/*
 * Decides when the production and an editor's unsaved edits are written aside, and finds the
 * copies that ended runs left. The tick methods turn a State into an Outcome; when a write is due
 * they take a Hold for its length and pass the result to prv_Report, which follows one failure
 * flag for the production and one for the editor. The find methods only list copies, judging each
 * by the process id in its name and by /proc; Remove deletes another run's copy only after Adopt
 * took it over.
 */
#include "frame/Autosave.h"

#include "app/ContentFolders.h"
#include "files/ProductionFiles.h"
#include "frame/EditorRecoveryCopy.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <climits>
#include <string>
#include <unistd.h>
#include <utility>

namespace
{
// The executable a process runs, as the system names it; empty when the
// process does not exist (or is not this user's to look at). A file
// replaced while it runs is named with " (deleted)" after it.
std::string ExecutableOf(const std::string& process)
{
    char target[PATH_MAX];
    // readlink puts no null at the end, so the string is built from the returned length. A failed
    // call returns -1 and gives the empty name.
    const ssize_t length = readlink(("/proc/" + process + "/exe").c_str(), target, sizeof target - 1);
    if (length <= 0)
        return std::string();
    std::string name(target, static_cast<size_t>(length));
    const std::string deleted = " (deleted)";
    // "/opt/app (deleted)" has 18 characters, loses the last 10 and becomes "/opt/app", so a run
    // whose file was replaced still compares equal to one started from the new file.
    if (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
        name.erase(name.size() - deleted.size());
    return name;
}

// Whether the process is another run of this program. A process id is
// reused once its process ended, so the id alone does not tell.
bool IsAnotherRun(unsigned long processId)
{
    // Asked first, because the comparison below would match this run with itself.
    if (processId == static_cast<unsigned long>(getpid()))
        return false;
    const std::string executable = ExecutableOf(std::to_string(processId));
    // Without the empty check, two links that cannot be read would count as the same program.
    return !executable.empty() && executable == ExecutableOf("self");
}
} // namespace

Autosave::Autosave(const wxString& path, Writer write, Notice notice)
    : _path(path), _write(std::move(write)), _notice(std::move(notice))
{
}

Autosave::Outcome Autosave::Tick(const State& state)
{
    wxLogStatus("Auto Saving...");
    // Asked before playback, so that with nothing to write the answer during playback is Revoked
    // and the caller is not sent into quick repeats by Deferred.
    if (state.saved || _holds > 0)
    {
        wxLogStatus("Auto Save Revoked");
        return Outcome::Revoked;
    }
    if (state.playing)
    {
        wxLogStatus("Auto Save waits for playback to stop");
        return Outcome::Deferred;
    }
    return prv_Write(state);
}

Autosave::Outcome Autosave::BeforePlayback(const State& state)
{
    // After a write at change count 7, playback started at count 7 writes nothing and at count 8
    // writes. Tick makes no such comparison: it writes at each call while the production is
    // unsaved.
    if (state.saved || state.playing || _holds > 0 || (_writtenChanges && *_writtenChanges == state.changes))
        return Outcome::Revoked;
    wxLogStatus("Auto Saving the changes made before playback...");
    return prv_Write(state);
}

Autosave::Outcome Autosave::prv_Write(const State& state)
{
    // A write that lets events run (a progress report) must not start a
    // second one into the same file.
    const Hold writing(this);
    const wxString folder = wxFileName(_path).GetPath();
    if (!folder.empty() && !wxDirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const Outcome outcome = prv_Report(
        _write(_path), _failing,
        _("Autosave failed: a crash now loses your changes.\nSave your drill; you will be told when it works."),
        _("Autosave works again: your changes are kept\nfor recovery after a crash."));
    // A failure at count 8 after a write at 7 leaves 7 here, so BeforePlayback still takes 8 as
    // unwritten.
    if (outcome == Outcome::Written)
        _writtenChanges = state.changes;
    return outcome;
}

Autosave::Outcome Autosave::TickEditor(const State& state, const EditorEdits* edits)
{
    // Comes before the hold and playback checks, so outdated edits are removed even while writing
    // is held back. The saved flag plays no part for the editor.
    if (!edits)
    {
        RemoveEditorCopy();
        return Outcome::Revoked;
    }
    if (_holds > 0)
        return Outcome::Revoked;
    if (state.playing)
        return Outcome::Deferred;
    const Hold writing(this);
    wxLogStatus("Auto Saving the editor's changes to '%s'...", edits->item);
    return prv_Report(
        EditorRecoveryCopy::Write(_path, edits->tool, edits->item, edits->write), _editorFailing,
        _("Autosave failed: a crash now loses the editor's changes.\nSave them; you will be told when it works."),
        _("Autosave works again: the editor's changes are kept\nfor recovery after a crash."));
}

// The flag is a reference to the caller's member, so the two kinds of write are told apart. For
// the results failed, failed, written, written, the user hears the failure at the first and the
// recovery at the third.
Autosave::Outcome Autosave::prv_Report(bool written, bool& failing, const wxString& failure,
                                       const wxString& recovered)
{
    if (!written)
    {
        wxLogStatus("Auto Save Failed!");
        // Every minute would be too often to hear it: once, until it works.
        if (!failing)
            prv_Tell(failure);
        failing = true;
        return Outcome::Failed;
    }
    wxLogStatus("Saved.");
    if (failing)
        prv_Tell(recovered);
    failing = false;
    return Outcome::Written;
}

void Autosave::RemoveEditorCopy() const
{
    EditorRecoveryCopy::Remove(_path);
}

void Autosave::prv_Tell(const wxString& message) const
{
    wxLogStatus("Autosave: told the user: %s", message);
    // The notice is empty by default, and calling an empty std::function throws.
    if (_notice)
        _notice(message);
}

bool Autosave::Exists() const
{
    return wxFileExists(_path);
}

void Autosave::Remove() const
{
    for (const wxString& copy : _adopted)
    {
        ProductionFiles::RemoveAutosaveCopy(copy);
        EditorRecoveryCopy::Remove(copy);
    }
    ProductionFiles::RemoveAutosaveCopy(_path);
    RemoveEditorCopy();
}

std::vector<wxString> Autosave::FindOrphans() const
{
    return prv_FindOrphans("__autoSave-*.tmp", wxDIR_FILES, wxString());
}

std::vector<wxString> Autosave::FindOrphanEditorCopies() const
{
    // Built from an empty path so that only the ending FolderOf adds is left; it completes the
    // pattern here and is cut off each name found.
    const wxString suffix = EditorRecoveryCopy::FolderOf(wxString());
    return prv_FindOrphans("__autoSave-*.tmp" + suffix, wxDIR_DIRS, suffix);
}

// The entries of the pattern beside the copy, less the suffix, that name the
// copy of a run that ended.
std::vector<wxString> Autosave::prv_FindOrphans(const wxString& pattern, int flags, const wxString& suffix) const
{
    std::vector<wxString> orphans;
    const wxString folder = wxFileName(_path).GetPath();
    wxDir dir(folder);
    if (folder.empty() || !wxDirExists(folder) || !dir.IsOpened())
        return orphans;
    wxString name;
    for (bool found = dir.GetFirst(&name, pattern, flags); found; found = dir.GetNext(&name))
    {
        const wxString copyName = name.Left(name.length() - suffix.length());
        const wxString copy = folder + wxFileName::GetPathSeparator() + copyName;
        const auto processId = srd::misc::AutoSaveProcessId(copyName);
        // The path comparison keeps this run's live copy off the list: IsAnotherRun answers false
        // for its own id too. Names that yield no process id are passed over.
        if (processId && !wxFileName(copy).SameAs(wxFileName(_path)) && !IsAnotherRun(*processId))
            orphans.push_back(copy);
    }
    std::sort(orphans.begin(), orphans.end());
    return orphans;
}

void Autosave::Adopt(const wxString& path)
{
    // FindOrphans and FindOrphanEditorCopies can return the same path for one run, which is kept
    // once.
    if (std::find(_adopted.begin(), _adopted.end(), path) == _adopted.end())
        _adopted.push_back(path);
}

Autosave::Hold::Hold(Autosave* autosave) : _autosave(autosave)
{
    // A count rather than a flag lets holds overlap: with two alive, the end of the first leaves 1
    // and writing stays blocked. A null pointer makes the hold do nothing; otherwise the Autosave
    // must outlive it.
    if (_autosave)
        ++_autosave->_holds;
}

Autosave::Hold::~Hold()
{
    if (_autosave)
        --_autosave->_holds;
}
