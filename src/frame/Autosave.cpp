#include "frame/Autosave.h"

#include "app/ContentFolders.h"
#include "files/ProductionFiles.h"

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
    const ssize_t length = readlink(("/proc/" + process + "/exe").c_str(), target, sizeof target - 1);
    if (length <= 0)
        return std::string();
    std::string name(target, static_cast<size_t>(length));
    const std::string deleted = " (deleted)";
    if (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
        name.erase(name.size() - deleted.size());
    return name;
}

// Whether the process is another run of this program. A process id is
// reused once its process ended, so the id alone does not tell.
bool IsAnotherRun(unsigned long processId)
{
    if (processId == static_cast<unsigned long>(getpid()))
        return false;
    const std::string executable = ExecutableOf(std::to_string(processId));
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
    if (state.playing || state.saved || !state.active || _holds > 0)
    {
        wxLogStatus("Auto Save Revoked");
        return Outcome::Revoked;
    }
    // A write that lets events run (a progress report) must not start a
    // second one into the same file.
    const Hold writing(this);
    const wxString folder = wxFileName(_path).GetPath();
    if (!folder.empty() && !wxDirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    if (!_write(_path))
    {
        wxLogStatus("Auto Save Failed!");
        // Every minute would be too often to hear it: once, until it works.
        if (!_failing)
            prv_Tell(_("Autosave failed: a crash now loses your changes.\nSave your drill; you will be told when it works."));
        _failing = true;
        return Outcome::Failed;
    }
    wxLogStatus("Saved.");
    if (_failing)
        prv_Tell(_("Autosave works again: your changes are kept\nfor recovery after a crash."));
    _failing = false;
    return Outcome::Written;
}

void Autosave::prv_Tell(const wxString& message) const
{
    wxLogStatus("Autosave: told the user: %s", message);
    if (_notice)
        _notice(message);
}

bool Autosave::Exists() const
{
    return wxFileExists(_path);
}

void Autosave::Remove() const
{
    ProductionFiles::RemoveAutosaveCopy(_path);
    for (const wxString& copy : _adopted)
        ProductionFiles::RemoveAutosaveCopy(copy);
}

std::vector<wxString> Autosave::FindOrphans() const
{
    std::vector<wxString> orphans;
    const wxString folder = wxFileName(_path).GetPath();
    if (folder.empty() || !wxDirExists(folder))
        return orphans;
    wxArrayString copies;
    wxDir::GetAllFiles(folder, &copies, "__autoSave-*.tmp", wxDIR_FILES);
    for (const wxString& copy : copies)
    {
        const auto processId = srd::misc::AutoSaveProcessId(wxFileName(copy).GetFullName());
        if (processId && !wxFileName(copy).SameAs(wxFileName(_path)) && !IsAnotherRun(*processId))
            orphans.push_back(copy);
    }
    std::sort(orphans.begin(), orphans.end());
    return orphans;
}

void Autosave::Adopt(const wxString& path)
{
    if (std::find(_adopted.begin(), _adopted.end(), path) == _adopted.end())
        _adopted.push_back(path);
}

Autosave::Hold::Hold(Autosave* autosave) : _autosave(autosave)
{
    if (_autosave)
        ++_autosave->_holds;
}

Autosave::Hold::~Hold()
{
    if (_autosave)
        --_autosave->_holds;
}
