/*
 * Logs in to a server or stores one local file on it, through a single request handed to the
 * network module. Login and Upload both go through prv_Perform, which checks the host, opens the
 * file if there is one and fills in the request. A false result leaves its reason in _lastError.
 */
#include "platform/FtpClient.h"

#include <cstdio>
#include <string>

#include "platform/NetModule.h"
#include "platform/NetModuleApi.h"

namespace srd::net
{
FtpClient::FtpClient(const wxString& host, const wxString& user, const wxString& password)
    : _host(host), _user(user), _password(password)
{
}

bool FtpClient::Login()
{
    return prv_Perform("", nullptr);
}

bool FtpClient::Upload(const wxString& folder, const wxString& fileName, const wxString& localPath)
{
    // The name must be a single path component, since it is joined to the folder: "/shows" and
    // "a.drl" give "/shows/a.drl".
    if (fileName.empty() || fileName.Contains("/"))
    {
        _lastError = "Bad remote file name";
        return false;
    }
    return prv_Perform(folder + "/" + fileName, &localPath);
}

bool FtpClient::prv_Perform(const wxString& path, const wxString* localPath)
{
    _lastError.clear();
    // A host from the settings names a server and nothing more: no user,
    // path or scheme of its own.
    if (_host.empty() || _host.find_first_of("/@?#\\ \t\r\n") != wxString::npos)
    {
        _lastError = "Bad server name";
        return false;
    }
    std::FILE* file = nullptr;
    if (localPath)
    {
        // Opened before the request is made, so an unreadable file fails without contacting the
        // server.
        file = std::fopen(std::string(localPath->utf8_str()).c_str(), "rb");
        if (!file)
        {
            _lastError = "Cannot read " + *localPath;
            return false;
        }
    }
    FtpRequest request;
    request.host = std::string(_host.utf8_str());
    request.user = std::string(_user.utf8_str());
    request.password = std::string(_password.utf8_str());
    request.path = path;
    request.file = file;
    request.connectTimeoutSeconds = connectTimeoutSeconds;
    request.timeoutSeconds = timeoutSeconds;
    const bool stored = NetModule::FtpPerform(request, _lastError);
    if (file)
        std::fclose(file);
    return stored;
}
} // namespace srd::net
