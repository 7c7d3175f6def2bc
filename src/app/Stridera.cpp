#include "app/Stridera.h"

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <csignal>

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/StrideraLog.h"
#include "core/SingletonRegistry.h"

Stridera& wxGetApp()
{
    return *static_cast<Stridera*>(wxApp::GetInstance());
}

Stridera::Stridera()
    : _logFileStream(prv_PrepareLogFile())
    , _logStream(_logFileStream)
{
}

wxString Stridera::prv_PrepareLogFile()
{
    // The folders depend on the application's name and the file layout, so
    // both are settled before the first folder is asked for.
    SetAppName("Stridera");
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return AdministrationSettings().RotateLogFiles(true);
}

bool Stridera::OnInit()
{
    if (!wxApp::OnInit())
        return false;

    InitVersionInfo();
    InitLogging();
    wxInitAllImageHandlers();
    // Resources are read by paths relative to the executable's folder.
    wxSetWorkingDirectory(srd::misc::GetResourcesDir(true));

    auto* frame = new wxFrame(nullptr, wxID_ANY, _("Stridera"), wxPoint(0, 0), wxSize(980, 750));
    frame->Bind(wxEVT_CLOSE_WINDOW, &Stridera::prv_OnMainFrameClose, this);
    SetTopWindow(frame);
    frame->Show();
    SetSignalHandler(SIGTERM, &Stridera::prv_OnTerminateSignal);

    wxLogStatus("Stridera::OnInit Done");
    return true;
}

int Stridera::OnExit()
{
    SingletonRegistry::DestroyAll();
    return wxApp::OnExit();
}

void Stridera::InitVersionInfo()
{
    _majorVersion = 2;
    _minorVersion = 2;
    _revisionVersion = 2;
    _versionString = wxString::Format("%d.%d.%s%d", _majorVersion, _minorVersion,
                                      _revisionVersion < 10 ? "0" : "", _revisionVersion);
    _installerName = "Stridera_Setup_v" + _versionString + ".exe";
    _fileVersion = 32;
}

void Stridera::InitLogging()
{
    if (!_logFileStream.IsOk())
    {
        wxLogWarning("creating log outputfile stream failed.");
        return;
    }
    if (!_logStream.good())
    {
        wxLogWarning("creating log output stream failed.");
        return;
    }
    // The previous target is flushed by the switch but kept: it may be
    // someone else's to delete.
    wxLog::SetActiveTarget(new StrideraLog(&_logStream));
    wxLog::SetTimestamp("[%Y-%m-%d %H:%M:%S] ");
    wxLog::SetRepetitionCounting(true);

    wxLogStatus("Stridera by the Stridera Project");
    wxLogStatus("https://stridera.example.org");
    wxLogStatus("contact@stridera.example.org");
    wxLogStatus("Starting Stridera Logging...");
    wxLogStatus("Date is %s", wxDateTime::Now().Format("%c"));
    wxLogStatus("Stridera Version: %s", GetVersionString());
    wxLogStatus("on computer running %s", wxGetOsDescription());

    wxLogWarning("Stridera Warning Test.");
    wxLogError("Stridera Error Test.");
    wxLogDebug("Stridera Log Debug Test.");
    wxLogStatus("Stridera Log Status Test.");
}

void Stridera::prv_OnMainFrameClose(wxCloseEvent& event)
{
    wxLogStatus("Shutdown completed successfully");
    event.Skip();
}

void Stridera::prv_OnTerminateSignal(int)
{
    // A terminate request (session end, service manager) closes the program
    // the same way as the window's close button.
    wxLogStatus("Stridera::prv_OnTerminateSignal closing the main window");
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->Close(true);
    else
        wxTheApp->ExitMainLoop();
    // The closed window is deleted, and the loop left, in idle processing;
    // with no other activity on the display nothing would start it.
    wxWakeUpIdle();
}
