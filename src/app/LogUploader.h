#pragma once
// Sends a log of the program to the publisher after a run that did not end
// properly. The server and account come from the user's settings and are
// never built in or written to the log; without them nothing is offered or
// sent.

#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>
#include <thread>

// What the upload needs from the settings; the caller fills it.
struct LogUploadSettings
{
    wxString ftpHost;
    wxString ftpUser;
    wxString ftpPassword;
    // The folder on the server, relative to the account's folder.
    wxString remoteFolder = "StrideraLogs";
    // The web page told that a log arrives (http or https); empty: none.
    wxString notifyUrl;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 60;
};

class LogUploader
{
public:
    explicit LogUploader(const LogUploadSettings& settings);
    // Waits for an upload that still runs.
    ~LogUploader();

    // True when server, user and password are all set: only then is the
    // upload offered.
    bool IsConfigured() const;

    // Uploads the previous run's log ("StrideraLog_2.log") or, with
    // `previous` false, the current one, from the content folder. Blocks
    // the calling thread; true when the file reached the server.
    bool SendLogToServer(bool previous);
    // The same on a worker thread; `done` runs on the GUI thread.
    void SendLogToServerInBackground(bool previous, std::function<void(bool)> done);

    // "StrideraLog" and the local time as %Y%m%d%H%M%S, then ".log".
    static wxString GetRemoteFileName(const wxDateTime& time);
    static wxString GetLocalLogPath(bool previous);

private:
    bool prv_Send(const wxString& localPath);

    LogUploadSettings _settings;
    std::thread _worker;
};
