#pragma once
// The application object: owns the log file and runs the program's start-up.

#include <wx/app.h>
#include <wx/stdstream.h>
#include <wx/wfstream.h>

class wxCloseEvent;

class Stridera : public wxApp
{
public:
    // Rotates the log files and opens the current one; nothing is logged to
    // it before InitLogging.
    Stridera();

    bool OnInit() override;
    // Tears down every process-wide singleton while the toolkit still runs.
    int OnExit() override;

    // Makes the log file the log target and writes the banner; when the file
    // could not be opened, logging stays with the toolkit's default target.
    void InitLogging();
    // Version 2.2.02, drill file version 32.
    void InitVersionInfo();

    const wxString& GetVersionString() const { return _versionString; }
    int GetMajor() const { return _majorVersion; }
    int GetMinor() const { return _minorVersion; }
    int GetRevision() const { return _revisionVersion; }
    int GetFileVersion() const { return _fileVersion; }

private:
    wxString prv_PrepareLogFile();
    void prv_OnMainFrameClose(wxCloseEvent& event);
    static void prv_OnTerminateSignal(int signal);

    wxString _installerName;
    wxString _versionString;
    int _majorVersion = 0;
    int _minorVersion = 0;
    int _revisionVersion = 0;
    int _fileVersion = 0;
    wxFileOutputStream _logFileStream;
    wxStdOutputStream _logStream;
};

wxDECLARE_APP(Stridera);
