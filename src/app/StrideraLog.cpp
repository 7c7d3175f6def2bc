#include "app/StrideraLog.h"

#include <wx/datetime.h>

namespace
{
// The toolkit puts ": " after every time stamp; the log's lines carry the
// time stamp format exactly as set, so the level prefix follows it directly.
class TimeStampFormatter : public wxLogFormatter
{
protected:
    wxString FormatTimeMS(wxLongLong_t msec) const override
    {
        const wxString format = wxLog::GetTimestamp();
        if (format.empty())
            return wxString();
        return wxDateTime(wxLongLong(msec)).Format(format);
    }
};
} // namespace

StrideraLog::StrideraLog(std::ostream* stream)
    : wxLogStream(stream)
{
    delete SetFormatter(new TimeStampFormatter);
}

void StrideraLog::DoLogTextAtLevel(wxLogLevel, const wxString& text)
{
    DoLogText(text);
}
