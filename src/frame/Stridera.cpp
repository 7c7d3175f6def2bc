#include "frame/Stridera.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/config.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <csignal>
#include <ctime>
#include <iterator>
#include <sstream>
#include <fstream>
#include <string>
#include <vector>
#include <malloc.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/ContentMigration.h"
#include "app/GlobalSettings.h"
#include "app/HotKeyRegistry.h"
#include "app/LogUploader.h"
#include "app/Publisher.h"
#include "app/Misc.h"
#include "app/StrideraLog.h"
#include "app/UserPrompts.h"
#include "app/WebServiceClient.h"
#include "app/wxTranslationHelper.h"
#include "core/SingletonRegistry.h"
#include "core/SeamSlot.h"
#include "app/WebServiceUi.h"
#include "frame/DrillFrame.h"
#include "frame/commands/CommandIds.h"
#include "frame/LifeCycle.h"
#include "frame/TerminateRequest.h"

namespace
{
// The button command the application queues to itself during start-up; its
// handler starts the main frame's own initialisation.
const int kFrameInitRequest = 1;
// A service address under the reserved ".invalid" domain: an unconfigured
// service fails at once and quietly.
const char* const kDefaultApiUrl = "https://stridera.invalid/api/v1/stridera";
} // namespace

namespace
{
// Milliseconds since the process started (the kernel's start time of the
// process against the boot clock); -1 when unknown.
long MillisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses.
    const std::string::size_type end = content.rfind(')');
    if (end == std::string::npos)
        return -1;
    std::istringstream fields(content.substr(end + 2));
    std::string field;
    // The start time is field 22; the fields here begin with field 3.
    for (int number = 3; number <= 22 && fields >> field; ++number)
    {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<long>((now.tv_sec + now.tv_nsec / 1e9 - started) * 1000.0);
}

// The process's resident memory in kilobytes; -1 when unknown.
long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = -1;
    if (!(statm >> size >> resident))
        return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
} // namespace

namespace
{
// Whether an open file still has a name in some folder: a file removed while
// open takes writes that nobody will ever read.
bool HasAName(const wxFile& file)
{
    struct stat status;
    return fstat(file.fd(), &status) != 0 || status.st_nlink > 0;
}
} // namespace

Stridera& wxGetApp()
{
    return *static_cast<Stridera*>(wxApp::GetInstance());
}

Stridera::Stridera()
    : _logFileStream(prv_PrepareLogFile())
    , _logStream(_logFileStream)
{
    InitBuildSettings();
    Bind(wxEVT_BUTTON, &Stridera::prv_OnInitDrillFrame, this, kFrameInitRequest);
}

Stridera::~Stridera() = default;

wxString Stridera::prv_PrepareLogFile()
{
    // The folders depend on the application's name and the file layout, so
    // both are settled before the first folder is asked for (the settings
    // file is read right here).
    SetAppName("Stridera");
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    _logPath = GlobalSettings::GetInstance()->GetAdministrationSettings()->RotateLogFiles(true);
    return _logPath;
}

bool Stridera::RestoreContentFolders()
{
    const wxString folder = srd::misc::GetSrdDocumentsDir();
    if (wxDirExists(folder))
        return false;
    wxLogWarning("Stridera::RestoreContentFolders the content folder %s was removed; making it again", folder);
    MoveContentDirectories();
    // The log goes on in a file under its name, not in the removed one. A
    // log removed on its own is left alone: another run may write under
    // its name by now.
    wxFile* log = _logFileStream.GetFile();
    if (_logFileStream.IsOk() && !HasAName(*log))
    {
        _logStream.flush();
        log->Close();
        if (!log->Open(_logPath, wxFile::write_append))
            wxLogWarning("Stridera::RestoreContentFolders the log %s cannot be made again", _logPath);
        wxLogStatus("Stridera::RestoreContentFolders the log goes on here after %s was removed", folder);
    }
    SeamSlot<UserPrompts>::Get().Tell(
        wxString::Format(_("The folder %s was removed while Stridera was running.\nIt has been made again with the "
                           "shipped uniforms, flags and drum sets; the files you kept there are gone unless you have "
                           "a copy."),
                         folder),
        _("Stridera's folder was removed"));
    return true;
}

void Stridera::InitBuildSettings()
{
    _buildSettings[kApiUrlKey] = kDefaultApiUrl;
    _buildSettings[kEnableCascadeToolKey] = "false";
}

wxString Stridera::GetBuildSetting(const wxString& key) const
{
    const auto entry = _buildSettings.find(key.ToStdString());
    return entry == _buildSettings.end() ? wxString() : entry->second;
}

bool Stridera::IsBuildSettingEnabled(const wxString& key) const
{
    return GetBuildSetting(key) == "true";
}

bool Stridera::OnInit()
{
    // Until the log file takes over, and in its place when it cannot be
    // opened, messages go to the toolkit's own target.
    if (!wxApp::OnInit())
        return false;
    // Told first: everything after it stands on these folders.
    CheckUserFolders();

    // Created now; its answer is asked by the main frame's start-up, and a
    // run beside another autosaves into a file of its own.
    if (IsAnotherInstanceRunning())
        srd::misc::UseOwnAutoSaveFile(wxGetProcessId());
    InitVersionInfo();
    InitLogging();
    CreateInstanceMutex();
    wxInitAllImageHandlers();
    // Resources are read by paths relative to the executable's folder.
    wxSetWorkingDirectory(srd::misc::GetResourcesDir(true));
    _translationHelper = std::make_unique<wxTranslationHelper>(this);
    IsChineseLocale();
    prv_RegisterFonts();

    // Handled once the event loop runs, after OnInit has returned.
    wxCommandEvent* request = new wxCommandEvent(wxEVT_BUTTON, kFrameInitRequest);
    request->SetEventObject(this);
    QueueEvent(request);

    prv_ShowSplashScreen();
    MoveContentDirectories();

    _drillFrame = prv_DoCreateFrame();
    if (!_drillFrame)
    {
        wxLogError("Stridera::OnInit _drillFrame failed to create");
        OnExit();
        return false;
    }

    wxLogStatus("Stridera::OnInit delete splash screen.");
    if (_splashScreen)
        _splashScreen->Destroy();
    // The request follows modal dialogs from now on, so that a terminate
    // signal knows whether one is open.
    TerminateRequest::Get();
    SetSignalHandler(SIGTERM, &lifecycle::OnTerminateSignal);
    Bind(wxEVT_IDLE, &Stridera::prv_OnFirstIdle, this);

    wxLogStatus("Stridera::OnInit Done");
    return true;
}

int Stridera::OnExit()
{
    // Uploads and requests still running end before what they report to.
    _logUploader.reset();
    _webService.reset();
    _translationHelper.reset();
    SingletonRegistry::DestroyAll();
    return wxApp::OnExit();
}

wxString Stridera::GetRunningVersionString()
{
    const auto* app = dynamic_cast<const Stridera*>(wxApp::GetInstance());
    return app ? app->GetVersionString() : wxString();
}

namespace
{
constexpr int kMajorVersion = 2;
constexpr int kMinorVersion = 2;
constexpr int kRevisionVersion = 2;
} // namespace

wxString Stridera::GetBuildVersionString()
{
    return wxString::Format("%d.%d.%s%d", kMajorVersion, kMinorVersion, kRevisionVersion < 10 ? "0" : "",
                            kRevisionVersion);
}

void Stridera::InitVersionInfo()
{
    _majorVersion = kMajorVersion;
    _minorVersion = kMinorVersion;
    _revisionVersion = kRevisionVersion;
    _versionString = GetBuildVersionString();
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
    wxLogStatus(publisher::kWebAddress);
    wxLogStatus(publisher::kEmail);
    wxLogStatus("Starting Stridera Logging...");
    wxLogStatus("Date is %s", wxDateTime::Now().Format("%c"));
    wxLogStatus("Stridera Version: %s", GetVersionString());
    wxLogStatus("on computer running %s", srd::misc::SystemDescription());

    wxLogWarning("Stridera Warning Test.");
    wxLogError("Stridera Error Test.");
    wxLogDebug("Stridera Log Debug Test.");
    wxLogStatus("Stridera Log Status Test.");
}

void Stridera::CheckUserFolders()
{
    wxString reason;
    const std::vector<wxString> folders = srd::misc::GetUnwritableUserFolders(&reason);
    if (folders.empty())
        return;
    wxString list;
    for (const wxString& folder : folders)
        list += "\n    " + folder;
    wxLogWarning("Stridera::CheckUserFolders these folders cannot be written:%s%s", list,
                 reason.empty() ? wxString() : "\n    " + reason);
    // Answered before the start goes on, so that no window of it covers the
    // message.
    const wxString advice =
        reason.empty() ? _("Make these folders writable, and save your drills elsewhere until then.")
                       : reason + " " + _("Make room on their disk, and save your drills elsewhere until then.");
    SeamSlot<UserPrompts>::Get().Ask(
        _("Stridera cannot create or write its folders:") + "\n" + list + "\n\n" +
            _("Your settings will not be kept, no copy of your work is saved for recovery after a crash, and "
              "drills cannot be saved there.") +
            " " + advice,
        _("Stridera cannot write its folders"), wxOK | wxICON_WARNING);
}

void Stridera::CreateInstanceMutex()
{
    wxLogStatus("Stridera::CreateInstanceMutex: no named system mutex on this system; none created.");
}

void Stridera::MoveContentDirectories()
{
    wxLogStatus("Stridera::MoveContentDirectories: no per-user virtual store on this system; "
                "only the shipped folders are copied.");
    wxArrayString roots;
    roots.Add(srd::misc::GetResourcesDir(true));
    ContentMigration::Run(roots);
}

void Stridera::ParseCommandLineArgs()
{
    wxLogStatus("Stridera::ParseCommandLineArgs");
    const wxString first = argc > 0 ? wxString(argv[0]) : wxString();
    wxLogStatus("Stridera::ParseCommandLineArgs: AppName=%s", first.AfterLast(wxFILE_SEP_PATH));
}

bool Stridera::IsChineseLocale()
{
    if (_chineseLocale != Answer::Unknown)
        return _chineseLocale == Answer::Yes;
    // "Set: " in the Chinese catalogue.
    const wxString chinese = wxString::FromUTF8("\xE5\x9C\xBA\xE6\x99\xAF\xEF\xBC\x9A");
    const bool isChinese = wxGetTranslation("Set: ") == chinese;
    _chineseLocale = isChinese ? Answer::Yes : Answer::No;
    wxLogDebug("Stridera::IsChineseLocale: (%s)", isChinese ? "true" : "false");
    return isChinese;
}

bool Stridera::IsAnotherInstanceRunning()
{
    if (!_instanceChecker)
    {
        // The lock lies in the user data folder, so STRIDERA_HOME separates
        // trial runs from the user's own.
        const wxString folder = srd::misc::GetUserDataDir();
        if (!wxDirExists(folder))
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        auto checker = std::make_unique<wxSingleInstanceChecker>();
        if (!checker->Create("." + GetAppName() + "-" + wxGetUserId() + ".lock", folder))
            return false;
        _instanceChecker = std::move(checker);
    }
    return _instanceChecker->IsAnotherRunning();
}

bool Stridera::ChangeLanguage()
{
    if (!_translationHelper)
        return false;
    wxArrayString names;
    wxArrayLong identifiers;
    _translationHelper->GetInstalledLanguages(names, identifiers);
    if (!_translationHelper->AskUserForLanguage(names, identifiers))
        return false;

    _chineseLocale = Answer::Unknown;
    IsChineseLocale();
    if (wxFrame* frame = prv_DoCreateFrame())
        _drillFrame = frame;
    return true;
}

void Stridera::prv_RegisterFonts()
{
    const wxString folder = srd::misc::GetResourcesDir(true) + "Fonts";
    wxLogDebug("Stridera::OnInit: fontPath=%s", folder);
    if (!wxDirExists(folder))
        return;
    // Registered with the system's font configuration, the fonts serve the
    // screen and the PDF output alike.
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
    for (const wxString& file : files)
    {
        if (!wxFont::AddPrivateFont(file))
            wxLogWarning("Stridera::OnInit: the font %s could not be registered.", file);
    }
}

void Stridera::prv_ShowSplashScreen()
{
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile("bitmaps/Stridera_Splash_Screen.jpg", wxBITMAP_TYPE_JPEG))
            return;
    }
    _splashScreen = new wxSplashScreen(wxBitmap(image), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 100, nullptr,
                                       wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
}

wxFrame* Stridera::prv_DoCreateFrame()
{
    const bool replacing = _drillFrame && GetTopWindow() == _drillFrame.get();
    if (replacing)
    {
        _rebuildingFrame = true;
        const bool closed = _drillFrame->Close(false);
        _rebuildingFrame = false;
        if (!closed)
            return nullptr;
        SetTopWindow(nullptr);
    }

    auto* frame = new DrillFrame(nullptr, wxID_ANY, _("Stridera"), wxPoint(0, 0), wxSize(980, 750),
                                 wxDEFAULT_FRAME_STYLE | wxMAXIMIZE | wxFRAME_NO_WINDOW_MENU);
    frame->UseOwnTimelineModel();
    frame->Maximize();
    SetTopWindow(frame);
    ParseCommandLineArgs();

    wxLogStatus("Stridera::OnInit Show the frame.");
    frame->Show();
    // The first frame starts once the event loop runs; one made in place of
    // a closed frame starts now, with no previous run to check.
    if (replacing)
        lifecycle::StartAgain(*frame);
    wxLogStatus("Stridera::OnInit OnFirstSet.");
    return frame;
}

void Stridera::prv_OnInitDrillFrame(wxCommandEvent& event)
{
    if (event.GetId() != kFrameInitRequest)
    {
        event.Skip();
        return;
    }
    // A program closed before its event loop got here has nothing to start.
    if (_shuttingDown)
        return;
    if (!_drillFrame)
    {
        wxLogError("Stridera::prv_OnInitDrillFrame - DrillFrame is NULL");
        return;
    }
    wxLogStatus("Stridera::prv_OnInitDrillFrame");
    _drillFrame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, cmd::kInit));
}

void Stridera::prv_OnFirstIdle(wxIdleEvent& event)
{
    // The start-up time and memory, on the standard output, where the
    // start-up measurement (scripts/startup-time) reads them; the log keeps
    // to the program's own steps.
    Unbind(wxEVT_IDLE, &Stridera::prv_OnFirstIdle, this);
    // What the start's steps freed (decoded images, model files, the GL
    // set-up's scratch) is handed back now: the allocator keeps up to 32 MB
    // free for the frames to come (core/HeapTuning.cpp), and a program
    // waiting for its user would hold that much for nothing.
    malloc_trim(0);
    timespec processor{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    std::printf("first idle event %ld ms after the process started (%ld ms of processor time, %ld kB resident)\n",
                MillisecondsSinceProcessStart(), static_cast<long>(processor.tv_sec * 1000 + processor.tv_nsec / 1000000),
                ResidentKilobytes());
    std::fflush(stdout);
    event.Skip();
}

void Stridera::OnMainFrameInit()
{
    // After the close the run must stay marked as closed properly.
    if (_shuttingDown)
        return;
    GlobalSettings* settings = GlobalSettings::GetInstance();
    AdministrationSettings* administration = settings->GetAdministrationSettings();
    // A second instance finds the flag of the running first one cleared: it
    // is no sign of an unclean exit.
    if (administration->GetClosedProperly() || IsAnotherInstanceRunning())
        wxLogStatus("DrillFrame::OnInit: Stridera closed properly last time");
    else
        prv_OfferLogUpload();
    administration->SetClosedProperly(false);
    settings->Save();
    wxLogStatus("Stridera::prv_OnMainFrameInit the run is marked as open.");

    CheckForNewVersion();
    CheckForNotifications();
    const wxString version = GetVersionString();
    if (settings->IsNewVersion(version))
    {
        FetchVersionUpdatesFromAPI(version, [this, version](const wxString& html, const wxString& plain) {
            prv_ShowInstalledReleaseNotes(version, html, plain);
        });
    }
}

void Stridera::prv_OfferLogUpload()
{
    wxLogStatus("Stridera didn't close properly last time! Asking to send log");
    // Without a log server in the settings there is nothing to offer.
    if (!GetLogUploader().IsConfigured())
    {
        wxLogStatus("Stridera::OnMainFrameInit no log server is set up; the log is not offered.");
        return;
    }
    AdministrationSettings* administration = GlobalSettings::GetInstance()->GetAdministrationSettings();
    if (administration->GetAskToSendLogs())
    {
        const UserPrompts::SendLogAnswer answer = SeamSlot<UserPrompts>::Get().AskToSendLog();
        administration->SetSendLogs(answer == UserPrompts::SendLogAnswer::Send);
        GlobalSettings::GetInstance()->Save();
    }
    else
        wxLogStatus("User does not want to be asked if the logs should be sent or not");
    if (!administration->GetSendLogs())
    {
        wxLogStatus("User does not want logs to be sent");
        return;
    }
    // On a worker, so a slow server never holds the window still.
    GetLogUploader().SendLogToServerInBackground(true, [](bool sent) {
        if (!sent)
            wxLogError("DrillFrame::OnInit Logs could not be sent to server.");
    });
}

void Stridera::prv_ShowInstalledReleaseNotes(const wxString& version, const wxString& html, const wxString& plain)
{
    // Without notes (the service could not be reached, or gave none) a box
    // would only say so, in front of the start's own windows: nothing is
    // shown, and the version stays unseen, so that a later start asks again.
    if (html.empty() && plain.empty())
    {
        wxLogStatus("Stridera::prv_ShowInstalledReleaseNotes no release notes for %s; asked again next start",
                    version);
        return;
    }
    SeamSlot<WebServiceUi>::Get().ShowReleaseNotes(version, html, plain);
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->SetLastVersion(version);
    settings->Save();
}

WebServiceClient& Stridera::GetWebServiceClient()
{
    if (!_webService)
    {
        if (!_serviceStore)
            _serviceStore = srd::misc::OpenConfigStore("StrideraV2");
        GlobalSettings* settings = GlobalSettings::GetInstance();
        WebServiceSettings service;
        service.builtInBaseUrl = GetBuildSetting(kApiUrlKey);
        service.baseUrlSetting = settings->GetServiceUrl();
        service.major = _majorVersion;
        service.minor = _minorVersion;
        service.revision = _revisionVersion;
        service.operative = settings->GetAdministrationSettings()->GetOperative();
        service.config = _serviceStore.get();
        _webService = std::make_unique<WebServiceClient>(service, SeamSlot<WebServiceUi>::Get());
    }
    return *_webService;
}

void Stridera::CheckForNewVersion()
{
    GetWebServiceClient().CheckForNewVersion();
}

void Stridera::CheckForNotifications()
{
    GetWebServiceClient().CheckForNotifications();
}

void Stridera::FetchVersionUpdatesFromAPI(const wxString& versionText,
                                          std::function<void(const wxString& html, const wxString& plain)> onDone)
{
    GetWebServiceClient().FetchVersionUpdatesFromAPI(versionText, std::move(onDone));
}

LogUploader& Stridera::GetLogUploader()
{
    if (!_logUploader)
    {
        const GlobalSettings* settings = GlobalSettings::GetInstance();
        LogUploadSettings upload;
        upload.ftpHost = settings->GetLogServerHost();
        upload.ftpUser = settings->GetLogServerUser();
        upload.ftpPassword = settings->GetLogServerPassword();
        if (!settings->GetLogServerFolder().empty())
            upload.remoteFolder = settings->GetLogServerFolder();
        upload.notifyUrl = settings->GetLogNotifyUrl();
        _logUploader = std::make_unique<LogUploader>(upload);
    }
    return *_logUploader;
}

bool Stridera::SendLogToServer(bool previous)
{
    return GetLogUploader().SendLogToServer(previous);
}

void Stridera::OnMainFrameClosed()
{
    if (!_rebuildingFrame)
    {
        _shuttingDown = true;
        _drillFrame = nullptr;
        // A program closed before its first idle event has no start-up time.
        Unbind(wxEVT_IDLE, &Stridera::prv_OnFirstIdle, this);
        HotKeyRegistry::DeleteInstance();
        // Requests and uploads still running end here, so that nothing
        // reports after the shutdown is logged.
        _logUploader.reset();
        _webService.reset();
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->GetAdministrationSettings()->SetClosedProperly(true);
        settings->Save();
        GlobalSettings::DeleteInstance();
        wxLogStatus("Shutdown completed successfully");
    }
}

