#pragma once
// Blocking FTP on libcurl: the log upload logs in, then stores one file.
// TLS is used whenever the server offers it; credentials are given to the
// library apart from the address, so they never appear in an address or a
// log line.

#include <wx/string.h>

namespace srd::net
{
class FtpClient
{
public:
    FtpClient(const wxString& host, const wxString& user, const wxString& password);

    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 60;

    // Connects and logs in; false when either fails.
    bool Login();
    // Stores the local file as `fileName` in `folder` (a path on the server,
    // never created). False when the folder cannot be entered, the file
    // cannot be stored or the local file cannot be read.
    bool Upload(const wxString& folder, const wxString& fileName, const wxString& localPath);

    // The library's description of the last failure.
    const wxString& GetLastError() const { return _lastError; }

private:
    bool prv_Perform(const wxString& url, const wxString* localPath);

    wxString _host;
    wxString _user;
    wxString _password;
    wxString _lastError;
};
} // namespace srd::net
