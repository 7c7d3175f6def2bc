/*
 * Sends a log file by FTP under a name made from the current time, either on the calling thread or
 * on a worker. Both ways work out the local path first and meet in prv_Send, which checks the
 * settings, logs in, calls the notify page if there is one and transfers the file. The worker uses
 * the settings held in this object, so the object has to outlive it.
 */
#include "app/LogUploader.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <memory>

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/WebsiteMessage.h"
#include "platform/FtpClient.h"

LogUploader::LogUploader(const LogUploadSettings& settings) : _settings(settings)
{
}

LogUploader::~LogUploader()
{
    // Destroying a std::thread that is still joinable would terminate the program, and joining one
    // that never started would throw.
    if (_worker.joinable())
        _worker.join();
}

bool LogUploader::IsConfigured() const
{
    return !_settings.ftpHost.empty() && !_settings.ftpUser.empty() && !_settings.ftpPassword.empty();
}

wxString LogUploader::GetRemoteFileName(const wxDateTime& time)
{
    return "StrideraLog" + time.Format("%Y%m%d%H%M%S") + ".log";
}

wxString LogUploader::GetLocalLogPath(bool previous)
{
    return srd::misc::GetSrdDocumentsDir(true) + AdministrationSettings::GetLogFileName(previous ? 2 : 1);
}

bool LogUploader::SendLogToServer(bool previous)
{
    return prv_Send(GetLocalLogPath(previous));
}

bool LogUploader::prv_Send(const wxString& localPath)
{
    if (!IsConfigured())
    {
        wxLogWarning("LogUploader::SendLogToServer no log server is set up");
        return false;
    }
    srd::net::FtpClient ftp(_settings.ftpHost, _settings.ftpUser, _settings.ftpPassword);
    ftp.connectTimeoutSeconds = _settings.connectTimeoutSeconds;
    ftp.timeoutSeconds = _settings.timeoutSeconds;
    if (!ftp.Login())
    {
        wxLogError("Couldn't connect to %s with ftp", _settings.ftpHost);
        wxLogDebug("LogUploader::SendLogToServer %s", ftp.GetLastError());
        return false;
    }
    const wxString remoteName = GetRemoteFileName(wxDateTime::Now());

    if (!_settings.notifyUrl.empty())
    {
        try
        {
            // Asked outside the log call: a dropped log level skips its arguments.
            const wxString reply = srd::misc::GetMessageFromWebsite(_settings.notifyUrl);
            wxLogDebug("emailOnLog.php result: %s", reply);
        }
        catch (const srd::website_error& e)
        {
            // A failed notification is only logged; the upload still goes ahead.
            wxLogError("Sending email failed: %s", e.what());
        }
    }

    // Checked before the transfer starts, so a missing log never leaves an
    // empty file on the server.
    if (!wxFileName::IsFileReadable(localPath))
    {
        wxLogError("Failed to open %s", localPath);
        return false;
    }
    if (!ftp.Upload(_settings.remoteFolder, remoteName, localPath))
    {
        wxLogDebug("LogUploader::SendLogToServer %s", ftp.GetLastError());
        return false;
    }
    wxLogStatus("Wrote Log to server successfully. %s", remoteName);
    return true;
}

void LogUploader::SendLogToServerInBackground(bool previous, std::function<void(bool)> done)
{
    // Assigning to a joinable std::thread terminates the program, so a second call blocks here
    // until the first upload is over.
    if (_worker.joinable())
        _worker.join();
    // The folder is found here: its getter belongs to the GUI thread.
    const wxString localPath = GetLocalLogPath(previous);
    _worker = std::thread([this, localPath, done]() {
        const bool sent = prv_Send(localPath);
        // Captures only the callback and the result, not `this`, so the uploader may already be
        // gone when the GUI thread runs it.
        wxTheApp->CallAfter([done, sent]() {
            if (done)
                done(sent);
        });
    });
}
