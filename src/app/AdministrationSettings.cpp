/*
 * Keeps the log file numbering and the recent file list, and archives both with the run flags.
 * Logs are named in two ways: NextLogFileName cycles through the numbers by a stored index, while
 * RotateLogFiles shifts the files on disk and leaves that index alone. Recent files are stored
 * oldest first, so the getters count or walk from the back to give newest first. What save writes,
 * load must read in the same order, with the archive's version deciding which fields are there.
 */
#include "app/AdministrationSettings.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>

#include <algorithm>

#include "app/ContentFolders.h"
#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"

namespace
{
const int kLogFileCount = 4;
// A settings file never holds more recent files than the list keeps; a few
// more are tolerated (the list shrinks by one per opened production).
const std::size_t kMaxStoredRecentFiles = 1000;
} // namespace

void AdministrationSettings::AdvanceLogIndex()
{
    // With four log files the index runs 1, 2, 3, 4; from 4 it becomes 5, exceeds the count and
    // returns to 1.
    _logIndex = static_cast<std::int16_t>(_logIndex + 1);
    // Taken as unsigned, so a negative index read from a damaged file wraps too.
    if (static_cast<std::uint16_t>(_logIndex) > kLogFileCount)
        _logIndex = 1;
}

wxString AdministrationSettings::GetLogFileName(int number)
{
    return wxString::Format("StrideraLog_%d.log", number);
}

wxString AdministrationSettings::NextLogFileName(bool advance)
{
    // The index moves before the name is built: at index 2, true gives StrideraLog_3.log and false
    // gives StrideraLog_2.log.
    if (advance)
        AdvanceLogIndex();
    return GetLogFileName(_logIndex);
}

wxString AdministrationSettings::GetNextLogPath()
{
    // Each call advances the index, so a caller that needs the same path twice must keep the
    // result.
    return srd::misc::GetSrdDocumentsDir(true) + NextLogFileName(true);
}

wxString AdministrationSettings::RotateLogFiles(bool rotate)
{
    if (rotate)
    {
        wxString target = prv_LogFilePath(kLogFileCount);
        // Works from the highest number down, so each target has already been moved on when it is
        // overwritten: 3 replaces 4, then 2 replaces 3, then 1 replaces 2. Going upwards would
        // carry log 1 through every name and lose the others.
        for (int number = kLogFileCount - 1; number >= 1; --number)
        {
            const wxString source = prv_LogFilePath(number);
            if (wxFileExists(source))
            {
                // A failed rename is not reported: an old log is not worth
                // a message to the user at start-up.
                wxLogNull quiet;
                wxRenameFile(source, target, true);
            }
            // Moves down even when the source was missing, so a gap in the numbers does not stop
            // the older logs from shifting.
            target = source;
        }
    }
    return prv_LogFilePath(1);
}

wxString AdministrationSettings::prv_LogFilePath(int number)
{
    return srd::misc::GetSrdDocumentsDir(true) + GetLogFileName(number);
}

void AdministrationSettings::SetLastOpenedDrill(const wxString& path)
{
    if (path == srd::misc::GetAutoSavePath())
    {
        wxLogStatus("AdministrationSettings::SetLastOpenedDrill: Attempting to set autoSave");
        return;
    }
    const auto same = std::find_if(_recentFiles.begin(), _recentFiles.end(),
                                   [&path](const RecentFileEntry& entry) { return entry.path == path; });
    // Erasing and appending moves a known path to the newest place with a fresh time.
    if (same != _recentFiles.end())
        _recentFiles.erase(same);
    _recentFiles.emplace_back(path, wxDateTime::Now());
    // With ten entries a new path makes eleven, and the front one, the oldest, is dropped.
    if (_recentFiles.size() > GetMaxRecentFiles())
        _recentFiles.erase(_recentFiles.begin());
}

const RecentFileEntry* AdministrationSettings::prv_RecentEntry(size_t n) const
{
    // Must precede the subtraction below, which is unsigned and would wrap. With three entries, n
    // = 0 gives index 2 and n = 2 gives index 0.
    if (n >= _recentFiles.size())
        return nullptr;
    return &_recentFiles[_recentFiles.size() - 1 - n];
}

wxString AdministrationSettings::GetRecentFile(size_t n) const
{
    const RecentFileEntry* entry = prv_RecentEntry(n);
    return entry ? entry->path : wxString();
}

wxDateTime AdministrationSettings::GetRecentFileTime(size_t n) const
{
    const RecentFileEntry* entry = prv_RecentEntry(n);
    return entry ? entry->time : wxDateTime();
}

wxDateTime AdministrationSettings::GetRecentFileTime(const wxString& path) const
{
    // Searches from the newest, so the latest time wins if a loaded list holds the path twice.
    for (auto entry = _recentFiles.rbegin(); entry != _recentFiles.rend(); ++entry)
        if (entry->path == path)
            return entry->time;
    return wxDateTime();
}

wxFileName AdministrationSettings::GetRecentFileName(size_t n) const
{
    return wxFileName(GetRecentFile(n));
}

wxString AdministrationSettings::GetMostRecentExistingFile() const
{
    for (auto entry = _recentFiles.rbegin(); entry != _recentFiles.rend(); ++entry)
    {
        if (!entry->path.empty() && wxFileExists(entry->path))
            return entry->path;
    }
    return wxString();
}

wxArrayString AdministrationSettings::GetRecentFiles(bool existingOnly) const
{
    wxArrayString paths;
    for (auto entry = _recentFiles.rbegin(); entry != _recentFiles.rend(); ++entry)
    {
        // Skipped entries leave no gap, so a position in this array need not match the n of
        // GetRecentFile.
        if (entry->path.empty() || (existingOnly && !wxFileExists(entry->path)))
            continue;
        paths.Add(entry->path);
    }
    return paths;
}

template <class Archive>
void AdministrationSettings::save(Archive& ar, const unsigned int) const
{
    ar << _sendLogs << _askToSendLogs;
    ar << _closedProperly << _logIndex;
    ar << _operative;

    // The layout of a standard collection: count, item version, elements.
    const boost::serialization::collection_size_type count(_recentFiles.size());
    const boost::serialization::item_version_type itemVersion(0);
    // Written by hand, so load can read the entries one at a time; both sides must keep this
    // layout.
    ar << count << itemVersion;
    for (const RecentFileEntry& entry : _recentFiles)
        ar << entry;
}

template <class Archive>
void AdministrationSettings::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<AdministrationSettings>(version, "AdministrationSettings");
    ar >> _sendLogs >> _askToSendLogs;
    // Fields an older archive lacks keep the values they had before loading.
    if (version >= 1)
        ar >> _closedProperly >> _logIndex;
    if (version >= 2)
        ar >> _operative;
    if (version < 3)
        return;

    boost::serialization::collection_size_type count;
    ar >> count;
    // The count comes from the file, so it is checked against the limit before reserve uses it.
    const std::size_t size =
        srd::archive::CheckCount(static_cast<long long>(std::size_t(count)), "recent files", kMaxStoredRecentFiles);
    // The item version is present only in archives of library versions above 3; it is read just to
    // reach the first entry.
    if (boost::serialization::library_version_type(3) < ar.get_library_version())
    {
        boost::serialization::item_version_type itemVersion(0);
        ar >> itemVersion;
    }
    // Each entry joins the list as it is read: a file damaged further on
    // keeps the entries before the damage.
    _recentFiles.clear();
    _recentFiles.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
    {
        if (version >= 4)
        {
            RecentFileEntry entry;
            ar >> entry;
            _recentFiles.push_back(entry);
        }
        else
        {
            // Version 3 kept plain paths; their times are unknown.
            wxString path;
            ar >> path;
            _recentFiles.emplace_back(path, wxDateTime());
        }
    }
}

// The template bodies are visible only here, so each archive type in use needs its instantiation
// below.
template void AdministrationSettings::save(srd::archive::OutputArchive&, const unsigned int) const;
template void AdministrationSettings::load(srd::archive::InputArchive&, const unsigned int);
