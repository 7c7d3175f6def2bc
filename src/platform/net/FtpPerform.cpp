// FTP transfers of the network module (libstridera_net.so) on libcurl,
// behind FtpClient.
#include "platform/NetModuleApi.h"

#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>
#include <wx/arrstr.h>

#include <cstdio>
#include <string>

namespace
{
// libcurl asks with a size of 1, so the items fread counts are bytes; 0 at the end of the file
// ends the upload.
size_t ReadFromFile(char* buffer, size_t size, size_t count, void* user)
{
    return std::fread(buffer, size, count, static_cast<std::FILE*>(user));
}

// Any count other than the bytes given would abort the transfer, and without a callback libcurl
// writes the data to stdout.
size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// Each part of a server path is escaped on its own, so a name cannot add
// folders or commands of its own.
std::string EscapePath(CURL* curl, const wxString& path)
{
    std::string escaped;
    // The escape character 0 turns wxSplit's escaping off, so a backslash stays part of the name.
    for (const wxString& part : wxSplit(path, '/', 0))
    {
        // Leading, doubled and trailing slashes give empty parts: "/a//b c/" becomes "/a/b%20c".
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

// Runs one transfer on the calling thread and returns when it ends. The error is written only when
// the result is false.
extern "C" STRIDERA_MODULE_EXPORT bool StrideraNetFtpPerform(const srd::net::FtpRequest* request, wxString* error)
{
    srd::net::CurlGlobal::Init();
    CURL* curl = curl_easy_init();
    if (!curl)
    {
        *error = "Cannot create a transfer";
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    // The slash at the end makes the URL name a folder: for the path "/a/b" an upload writes the
    // file b in a, while a check enters the folder b.
    const std::string url = "ftp://" + request->host + EscapePath(curl, request->path) + (request->file ? "" : "/");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, request->user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, request->password.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request->connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request->timeoutSeconds);
    // An upload into a folder the server does not have fails instead of making the folder.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    if (request->file)
    {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadFromFile);
        // Read from its current position; the file is not closed here.
        curl_easy_setopt(curl, CURLOPT_READDATA, request->file);
    }
    else
    {
        // Log in and list nothing: only the connection is checked.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK)
    {
        *error = errorBuffer[0] ? wxString::FromUTF8(errorBuffer) : wxString::FromUTF8(curl_easy_strerror(code));
        return false;
    }
    return true;
}
