/*
 * Finds what a stopped save left beside a file, and clears away what was left unfinished.
 * FindNewerCopy gathers the whole copies newer than the file and returns the newest that the
 * caller's test accepts; for drills that test is ReadsWhole, which loads the copy into a throwaway
 * production. RemovePartialCopies works apart from this search: it collects folders from several
 * sources and has each one cleaned.
 */
#include "files/InterruptedSave.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/FolderLedger.h"
#include "app/GlobalSettings.h"
#include "core/ArchiveFile.h"
#include "core/AtomicFile.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "sets/ProductionInfo.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace
{
// The modification time of the file; false when it does not exist.
bool ModifiedAt(const wxString& path, timespec& time)
{
    struct stat status;
    // Any failure of stat counts as no file, not only a missing one; FindNewerCopy then considers
    // copies of any age.
    if (::stat(path.fn_str(), &status) != 0)
        return false;
    time = status.st_mtim;
    return true;
}

bool IsLater(const timespec& a, const timespec& b)
{
    // Nanoseconds decide only within the same second. Equal times give false, which std::sort
    // requires, and so a copy exactly as old as the file is not offered.
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}
} // namespace

wxString InterruptedSave::FindNewerCopy(const wxString& path, const ReadsWholeAs& readsWhole)
{
    timespec fileTime{};
    const bool fileExists = ModifiedAt(path, fileTime);
    std::vector<std::pair<timespec, wxString>> copies;
    for (const wxString& copy : AtomicFile::LeftCopies(path))
    {
        timespec copyTime{};
        if (AtomicFile::IsWholeCopy(copy) && ModifiedAt(copy, copyTime) && (!fileExists || IsLater(copyTime, fileTime)))
            copies.emplace_back(copyTime, copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return IsLater(a.first, b.first); });
    // The full read comes last and stops at the first success; a damaged newest copy gives way to
    // the next older one.
    for (const auto& copy : copies)
        if (readsWhole(copy.second))
            return copy.second;
    return wxString();
}

wxString InterruptedSave::FindNewerDrill(const wxString& drillPath)
{
    return FindNewerCopy(drillPath, ReadsWhole);
}

bool InterruptedSave::ReadsWhole(const wxString& path)
{
    // Read into fresh parts that the swap drops again: nothing of the open
    // production changes.
    ProductionInfo scratch;
    ProductionSwap swap(scratch);
    DrillFile file(swap, path);
    int version = 0;
    const wxLogNull quiet;
    // A drill that reads without error but has a newer version is refused too.
    return srd::archive::ReadArchiveFile(path, file.Reader(version), "InterruptedSave") && !file.IsNewerVersion();
}

void InterruptedSave::RemovePartialCopies()
{
    // A set, so that a folder reached by several routes under the same spelling is cleaned once.
    std::set<wxString> folders = {srd::misc::GetSrdDocumentsDir(), wxFileName(srd::misc::GetAutoSavePath()).GetPath(),
                                  srd::misc::GetUserDataDir(),
                                  wxFileName(srd::misc::GetConfigFilePath("Stridera")).GetPath()};
    for (const wxString& name : srd::misc::ContentFolderNames())
        folders.insert(srd::misc::GetSrdDocumentsSubDir(name));
    if (const AdministrationSettings* admin = GlobalSettings::GetInstance()->GetAdministrationSettings())
        for (const wxString& drill : admin->GetRecentFiles(true))
            folders.insert(wxFileName(AtomicFile::Resolve(drill)).GetPath());
    // Wherever else a write began (a PDF printed, a package exported).
    for (const wxString& folder : FolderLedger::Read())
        folders.insert(folder);
    for (const wxString& folder : folders)
        if (!folder.empty())
            AtomicFile::RemovePartialCopies(folder);
}
