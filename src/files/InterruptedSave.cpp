#include "files/InterruptedSave.h"

#include "core/ArchiveFile.h"
#include "core/AtomicFile.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "sets/ProductionInfo.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The modification time of the file; false when it does not exist.
bool ModifiedAt(const wxString& path, timespec& time)
{
    struct stat status;
    if (::stat(path.fn_str(), &status) != 0)
        return false;
    time = status.st_mtim;
    return true;
}

bool IsLater(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}
} // namespace

wxString InterruptedSave::FindNewerDrill(const wxString& drillPath)
{
    const wxFileName drill(drillPath);
    const wxDir folder(drill.GetPath());
    if (!folder.IsOpened())
        return wxString();
    timespec drillTime{};
    const bool drillExists = ModifiedAt(drillPath, drillTime);
    std::vector<std::pair<timespec, wxString>> copies;
    wxString name;
    for (bool more = folder.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_HIDDEN); more; more = folder.GetNext(&name))
    {
        if (!AtomicFile::IsTemporaryName(name, drill.GetFullName()))
            continue;
        const wxString copy = wxFileName(drill.GetPath(), name).GetFullPath();
        timespec copyTime{};
        if (ModifiedAt(copy, copyTime) && (!drillExists || IsLater(copyTime, drillTime)))
            copies.emplace_back(copyTime, copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return IsLater(a.first, b.first); });
    for (const auto& copy : copies)
        if (ReadsWhole(copy.second))
            return copy.second;
    return wxString();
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
    return srd::archive::ReadArchiveFile(path, file.Reader(version), "InterruptedSave") && !file.IsNewerVersion();
}
