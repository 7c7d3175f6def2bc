#include "app/AdministrationSettings.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "app/ContentFolders.h"

namespace
{
const int kLogFileCount = 4;
}

void AdministrationSettings::AdvanceLogIndex()
{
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
    if (advance)
        AdvanceLogIndex();
    return GetLogFileName(_logIndex);
}

wxString AdministrationSettings::GetNextLogPath()
{
    return srd::misc::GetSrdDocumentsDir(true) + NextLogFileName(true);
}

wxString AdministrationSettings::RotateLogFiles(bool rotate)
{
    if (rotate)
    {
        wxString target = prv_LogFilePath(kLogFileCount);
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
            target = source;
        }
    }
    return prv_LogFilePath(1);
}

wxString AdministrationSettings::prv_LogFilePath(int number)
{
    return srd::misc::GetSrdDocumentsDir(true) + GetLogFileName(number);
}
