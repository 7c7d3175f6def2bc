#include "platform/FtpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <string>

#include "platform/CurlGlobal.h"

namespace srd::net
{
namespace
{
size_t ReadFromFile(char* buffer, size_t size, size_t count, void* user)
{
    return std::fread(buffer, size, count, static_cast<std::FILE*>(user));
}

size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// Each part of a server path is escaped on its own, so a name cannot add
// folders or commands of its own.
std::string EscapePath(CURL* curl, const wxString& path)
{
    std::string escaped;
    for (const wxString& part : wxSplit(path, '/', 0))
    {
        if (part.empty())
            continue;
        const std::string raw(part.utf8_str());
        char* piece = curl_easy_escape(curl, raw.c_str(), static_cast<int>(raw.size()));
        escaped += '/';
        escaped += piece ? piece : "";
        curl_free(piece);
    }
    return escaped;
}
} // namespace

FtpClient::FtpClient(const wxString& host, const wxString& user, const wxString& password)
    : _host(host), _user(user), _password(password)
{
    CurlGlobal::Init();
}

bool FtpClient::Login()
{
    return prv_Perform("", nullptr);
}

bool FtpClient::Upload(const wxString& folder, const wxString& fileName, const wxString& localPath)
{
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
        file = std::fopen(std::string(localPath->utf8_str()).c_str(), "rb");
        if (!file)
        {
            _lastError = "Cannot read " + *localPath;
            return false;
        }
    }
    CURL* curl = curl_easy_init();
    if (!curl)
    {
        if (file)
            std::fclose(file);
        _lastError = "Cannot create a transfer";
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const std::string url = "ftp://" + std::string(_host.utf8_str()) + EscapePath(curl, path) +
                            (localPath ? "" : "/");
    const std::string user(_user.utf8_str());
    const std::string password(_password.utf8_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    if (file)
    {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadFromFile);
        curl_easy_setopt(curl, CURLOPT_READDATA, file);
    }
    else
    {
        // Log in and list nothing: only the connection is checked.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (file)
        std::fclose(file);
    if (code != CURLE_OK)
    {
        _lastError = errorBuffer[0] ? wxString::FromUTF8(errorBuffer)
                                    : wxString::FromUTF8(curl_easy_strerror(code));
        return false;
    }
    return true;
}
} // namespace srd::net
