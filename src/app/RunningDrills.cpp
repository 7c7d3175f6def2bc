#include "app/RunningDrills.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "core/FileComponent.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
// This run's lock, and the folder it was taken in (tests move the home).
struct OwnLock
{
    int fd = -1;
    wxString folder;
};

OwnLock& Own()
{
    static OwnLock lock;
    return lock;
}

wxString RegistryFolder()
{
    return srd::misc::GetUserDataDir(true) + "Open drills";
}

wxString EntryPath(const wxString& folder, long processId, const char* extension)
{
    return wxString::Format("%s/%ld.%s", folder, processId, extension);
}

// The path as every run writes it: absolute, links resolved where it
// exists.
wxString Canonical(const wxString& path)
{
    const wxString real = srd::path::RealPath(path);
    if (!real.empty())
        return real;
    wxFileName name(path);
    name.MakeAbsolute();
    return name.GetFullPath();
}

// A file that is already gone is no failure.
void RemoveEntry(const wxString& path)
{
    ::unlink(path.fn_str());
}

bool SameFileAsPath(int fd, const wxString& path)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::stat(path.fn_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

void Unlock()
{
    OwnLock& own = Own();
    if (own.fd < 0)
        return;
    RemoveEntry(EntryPath(own.folder, wxGetProcessId(), "drill"));
    RemoveEntry(EntryPath(own.folder, wxGetProcessId(), "lock"));
    ::close(own.fd);
    own.fd = -1;
    own.folder.clear();
}

// Takes this run's lock in the current folder; false when it cannot.
bool Lock()
{
    OwnLock& own = Own();
    const wxString folder = RegistryFolder();
    if (own.fd >= 0 && own.folder == folder)
        return true;
    Unlock();
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    const wxString path = EntryPath(folder, wxGetProcessId(), "lock");
    // Another run that found an older run of this id gone removes its lock
    // file while holding it: the lock then taken is on a file without a
    // name, and is taken again on a new one.
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        const int fd = ::open(path.fn_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX) == 0 && SameFileAsPath(fd, path))
        {
            own.fd = fd;
            own.folder = folder;
            return true;
        }
        ::close(fd);
    }
    return false;
}

// Whether the run of that id still runs; what a run that ended left goes.
bool StillRuns(const wxString& folder, long processId)
{
    const wxString lockPath = EntryPath(folder, processId, "lock");
    const int fd = ::open(lockPath.fn_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        return true;
    }
    RemoveEntry(EntryPath(folder, processId, "drill"));
    if (fd >= 0)
    {
        RemoveEntry(lockPath);
        ::close(fd);
    }
    return false;
}

wxString ReadEntry(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return wxString::FromUTF8(bytes);
}
} // namespace

void RunningDrills::SetOpen(const wxString& drillPath)
{
    if (!Lock())
    {
        wxLogWarning("RunningDrills: other runs cannot learn which drill this one has open");
        return;
    }
    const wxString entry = EntryPath(Own().folder, wxGetProcessId(), "drill");
    if (drillPath.empty())
    {
        RemoveEntry(entry);
        return;
    }
    // Opening the drill again leaves the entry as it is: a write would only
    // wait for the disk to hold what it already holds.
    const wxString canonical = Canonical(drillPath);
    if (ReadEntry(entry) != canonical)
        srd::misc::WriteFileAtomically(entry, canonical.utf8_string());
}

std::vector<long> RunningDrills::OthersWithOpen(const wxString& drillPath)
{
    std::vector<long> others;
    const wxString folder = RegistryFolder();
    const wxDir entries(folder);
    if (drillPath.empty() || !entries.IsOpened())
        return others;
    const wxString wanted = Canonical(drillPath);
    wxString name;
    for (bool more = entries.GetFirst(&name, "*.drill", wxDIR_FILES); more; more = entries.GetNext(&name))
    {
        long processId = 0;
        if (!wxFileName(name).GetName().ToLong(&processId) || processId <= 0 ||
            processId == static_cast<long>(wxGetProcessId()))
            continue;
        if (StillRuns(folder, processId) && ReadEntry(EntryPath(folder, processId, "drill")) == wanted)
            others.push_back(processId);
    }
    return others;
}

void RunningDrills::Leave()
{
    Unlock();
}
