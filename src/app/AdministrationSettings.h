#pragma once
// How the program ran, as opposed to how the user wants it to look: whether the
// last run closed properly and the naming and rotation of the log files.

#include <wx/string.h>

#include <cstdint>

class AdministrationSettings
{
public:
    bool GetClosedProperly() const { return _closedProperly; }
    void SetClosedProperly(bool closedProperly) { _closedProperly = closedProperly; }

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

private:
    static wxString prv_LogFilePath(int number);

    bool _closedProperly = true;
    std::int16_t _logIndex = 1;
};
