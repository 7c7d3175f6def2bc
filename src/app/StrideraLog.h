#pragma once
// The program's log target: one line per message in the current run's log
// file, "[%Y-%m-%d %H:%M:%S] " (the toolkit's time stamp format) followed by
// the level's prefix ("Error: ", "Warning: ", none for the others) and the text.

#include <wx/log.h>

#include <iosfwd>

class StrideraLog : public wxLogStream
{
public:
    // The stream is not owned; it must outlive the target.
    explicit StrideraLog(std::ostream* stream);

protected:
    // Every level the log lets through goes to the file, debug and trace
    // included: the base class would send those to the debugger instead.
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override;
};
