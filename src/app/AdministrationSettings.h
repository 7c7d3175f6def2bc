#pragma once
// How the program ran, as opposed to how the user wants it to look: whether the
// last run closed properly, what to do with the log after an unclean exit, the
// operative status, the naming and rotation of the log files and the list of
// recently opened productions. Part of the global settings and archived with
// them.

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <boost/serialization/split_member.hpp>

#include <cstdint>
#include <vector>

#include "app/RecentFileEntry.h"
#include "core/ArchiveSupport.h"

class wxArrayString;

class AdministrationSettings
{
public:
    bool GetClosedProperly() const { return _closedProperly; }
    void SetClosedProperly(bool closedProperly) { _closedProperly = closedProperly; }
    bool GetSendLogs() const { return _sendLogs; }
    void SetSendLogs(bool sendLogs) { _sendLogs = sendLogs; }
    bool GetAskToSendLogs() const { return _askToSendLogs; }
    void SetAskToSendLogs(bool askToSendLogs) { _askToSendLogs = askToSendLogs; }
    bool GetOperative() const { return _operative; }
    void SetOperative(bool operative) { _operative = operative; }

    std::int16_t GetLogIndex() const { return _logIndex; }
    void AdvanceLogIndex();

    // "StrideraLog_<number>.log".
    static wxString GetLogFileName(int number);
    wxString NextLogFileName(bool advance);
    // The next log file name (advancing the index) in the content folder.
    wxString GetNextLogPath();

    // With `rotate` set, shifts log files 3, 2 and 1 to 4, 3 and 2, so the
    // logs of the three previous runs remain. Always returns the path of log
    // file 1, the one the current run writes.
    wxString RotateLogFiles(bool rotate);

    // Records the path as the newest recent file (the autosave file is never
    // recorded); an older entry of the same path goes, and the list keeps at
    // most GetMaxRecentFiles entries.
    void SetLastOpenedDrill(const wxString& path);
    // The n-th most recent entry, 0 the newest; empty or invalid past the end.
    wxString GetRecentFile(size_t n) const;
    wxDateTime GetRecentFileTime(size_t n) const;
    // When the production at the path was last opened; invalid when the
    // list has no such entry or no time for it.
    wxDateTime GetRecentFileTime(const wxString& path) const;
    wxFileName GetRecentFileName(size_t n) const;
    // The newest entry that names an existing file; empty when none does.
    wxString GetMostRecentExistingFile() const;
    // Full paths, newest first, without empty ones (and, with the flag set,
    // without files that no longer exist).
    wxArrayString GetRecentFiles(bool existingOnly) const;
    // The number of entries, empty ones included.
    size_t GetNumRecentFiles() const { return _recentFiles.size(); }
    void ClearRecentFiles() { _recentFiles.clear(); }
    static size_t GetMaxRecentFiles() { return 10; }

private:
    static wxString prv_LogFilePath(int number);
    // Entry n counted from the newest, or null.
    const RecentFileEntry* prv_RecentEntry(size_t n) const;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    bool _closedProperly = true;
    bool _sendLogs = false;
    bool _askToSendLogs = true;
    std::int16_t _logIndex = 1;
    bool _operative = false;
    // Oldest first, newest last.
    std::vector<RecentFileEntry> _recentFiles;
};

STRIDERA_ARCHIVE_CLASS(AdministrationSettings, 4)
