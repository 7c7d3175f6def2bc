#pragma once
// What the network module (platform/net: transfers on libcurl) exports to
// the program, which finds these functions by name once it loaded the
// module (platform/NetModule).

#include "platform/HttpClient.h"
#include "platform/ProgramModule.h"

#include <wx/string.h>

#include <cstdio>
#include <string>

namespace srd::net
{
// One FTP transfer: a login check without a file, else a store of the open
// file at the path.
struct FtpRequest
{
    std::string host; // UTF-8, a server name only
    std::string user;
    std::string password;
    wxString path;
    std::FILE* file = nullptr;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 60;
};
} // namespace srd::net

extern "C" {
// Runs the GET into the result (whose id and output path are set).
void StrideraNetHttpPerform(const wxString* url, const srd::net::HttpOptions* options,
                            srd::net::HttpTransfer* transfer, const srd::net::HttpClient::Progress* progress,
                            srd::net::HttpResult* result);
// False with the library's description of the failure in `error`.
bool StrideraNetFtpPerform(const srd::net::FtpRequest* request, wxString* error);
}
