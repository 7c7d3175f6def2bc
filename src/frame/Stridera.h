#pragma once
// The application object: owns the log file, the translation helper, the
// single-instance checker and the built-in settings, and runs the program's
// start-up and exit.

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/splash.h>
#include <wx/stdstream.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/wfstream.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

class LogUploader;
class WebServiceClient;
class WebServiceUi;
class wxConfigBase;
class wxCloseEvent;
class wxIdleEvent;
class wxSingleInstanceChecker;
class wxTranslationHelper;

class Stridera : public wxApp
{
public:
    // Keys of the built-in settings table.
    static constexpr const char* kApiUrlKey = "Bm_API_URL";
    static constexpr const char* kEnableCascadeToolKey = "ENABLE_CASCADE_TOOL";

    // Creates the global settings (reading the settings file), rotates the
    // log files and opens the current one; nothing is logged to it before
    // InitLogging.
    Stridera();
    ~Stridera() override;

    bool OnInit() override;
    // Releases the translation helper (which saves the chosen language) and
    // tears down every process-wide singleton while the toolkit still runs.
    int OnExit() override;

    // Makes the log file the log target and writes the banner; when the file
    // could not be opened, logging stays with the target in use (the
    // standard error, from the start of OnInit).
    void InitLogging();
    // Tells the user in plain words when the content, data or configuration
    // folder cannot be made or written, and what that means; returns once the
    // user has read it.
    void CheckUserFolders();
    // Version 2.2.02, drill file version 32.
    void InitVersionInfo();
    void InitBuildSettings();
    // Marks the running program for its installer. Linux has no named system
    // mutex; the call is kept and logged.
    void CreateInstanceMutex();
    // Copies the shipped content folders into the user's content folder,
    // never replacing a file that is there.
    void MoveContentDirectories();
    // Only logs the executable's name: the program takes no arguments.
    void ParseCommandLineArgs();

    const wxString& GetVersionString() const { return _versionString; }
    // The version of the running program; empty when the application
    // object is not Stridera's (tests run in an application of their own).
    static wxString GetRunningVersionString();
    // The version this build is, as InitVersionInfo sets it ("2.2.02").
    static wxString GetBuildVersionString();
    int GetMajor() const { return _majorVersion; }
    int GetMinor() const { return _minorVersion; }
    int GetRevision() const { return _revisionVersion; }
    int GetFileVersion() const { return _fileVersion; }
    int GetLoadedFileVersion() const { return _loadedFileVersion; }
    void SetLoadedFileVersion(int version) { _loadedFileVersion = version; }
    const wxString& GetInstallerName() const { return _installerName; }
    void SetInstallerName(const wxString& name) { _installerName = name; }
    void SetVersionString(const wxString& version) { _versionString = version; }

    // The value of a built-in setting; empty for an unknown key.
    wxString GetBuildSetting(const wxString& key) const;
    // True exactly when the setting's value is "true".
    bool IsBuildSettingEnabled(const wxString& key) const;

    // True when the interface language is Chinese; asked once per language.
    bool IsChineseLocale();
    // Whether another instance of the program runs (never a reason to refuse
    // this one).
    bool IsAnotherInstanceRunning();

    // Lets the user choose the interface language and rebuilds the main frame
    // in it; false when the user cancelled.
    bool ChangeLanguage();

    // The web service: the update check, new notifications and the release
    // notes of a version (see WebServiceClient). The client is made on first
    // use from the built-in and the user's settings.
    void CheckForNewVersion();
    void CheckForNotifications();
    void FetchVersionUpdatesFromAPI(const wxString& versionText,
                                    std::function<void(const wxString& html, const wxString& plain)> onDone);
    // The client shows what it learns through SeamSlot<WebServiceUi>.
    WebServiceClient& GetWebServiceClient();

    // Sends the previous run's log (or the current one) to the log server of
    // the settings; false when it did not arrive or no server is set.
    bool SendLogToServer(bool previous);
    LogUploader& GetLogUploader();

    // The application's part of the main frame's start-up (the frame's
    // start runs it first): the check of the previous run with the offer to
    // send its log, the update and notification requests, and the release
    // notes of a newly installed version.
    void OnMainFrameInit();
    // The end of the main frame's close: marks the run as closed properly,
    // saves the settings and logs the shutdown. Nothing while the frame is
    // rebuilt in another language.
    void OnMainFrameClosed();

    // The content folder is where this run put it. When it was removed
    // under the running program, the folders are made again with their
    // shipped files, the log starts anew under its name, and the user is
    // told. True when the folder had to be made again.
    bool RestoreContentFolders();

    // The main frame; null before start-up and once it has been destroyed.
    wxFrame* GetDrillFrame() const { return _drillFrame.get(); }
    wxTranslationHelper* GetTranslationHelper() const { return _translationHelper.get(); }

private:
    enum class Answer
    {
        Unknown,
        No,
        Yes
    };

    wxString prv_PrepareLogFile();
    wxFrame* prv_DoCreateFrame();
    void prv_RegisterFonts();
    void prv_ShowSplashScreen();
    void prv_OnInitDrillFrame(wxCommandEvent& event);
    void prv_OnFirstIdle(wxIdleEvent& event);

    void prv_OfferLogUpload();
    void prv_ShowInstalledReleaseNotes(const wxString& version, const wxString& html, const wxString& plain);

    wxWeakRef<wxFrame> _drillFrame;
    // The store of "lastNotificationTimestamp", under the name "StrideraV2".
    std::unique_ptr<wxConfigBase> _serviceStore;
    std::unique_ptr<WebServiceClient> _webService;
    std::unique_ptr<LogUploader> _logUploader;
    wxString _installerName;
    wxString _versionString;
    int _majorVersion = 0;
    int _minorVersion = 0;
    int _revisionVersion = 0;
    int _fileVersion = 0;
    int _loadedFileVersion = 0;
    Answer _chineseLocale = Answer::Unknown;
    std::unique_ptr<wxTranslationHelper> _translationHelper;
    std::unique_ptr<wxSingleInstanceChecker> _instanceChecker;
    // Set by prv_PrepareLogFile, which the log stream's construction runs.
    wxString _logPath;
    wxFileOutputStream _logFileStream;
    wxStdOutputStream _logStream;
    std::map<std::string, wxString> _buildSettings;
    // The splash screen closes itself after its time-out; the pointer is
    // cleared then, so it is destroyed only once.
    wxWeakRef<wxSplashScreen> _splashScreen;
    // Set while the main frame is closed to be rebuilt in another language.
    bool _rebuildingFrame = false;
    // Set once the main frame has closed for good: requests still queued
    // from the start-up are dropped.
    bool _shuttingDown = false;
};

wxDECLARE_APP(Stridera);
