#pragma once
// Network transfers, made by a module of their own (libstridera_net.so,
// beside the program's library) that is loaded by the first transfer, on
// the transfer's thread: libcurl and the TLS, name and authentication
// libraries under it stay out of the start.

#include "platform/HttpClient.h"

#include <wx/string.h>

namespace srd::net
{
struct FtpRequest;

class NetModule
{
public:
    // Runs the GET into the result; where the module does not load, the
    // result says so and the transfer has failed.
    static void HttpPerform(const wxString& url, const HttpOptions& options, HttpTransfer* transfer,
                            const HttpClient::Progress& progress, HttpResult& result);
    // False with the reason in `error` when the transfer fails.
    static bool FtpPerform(const FtpRequest& request, wxString& error);

private:
    struct Functions;
    // The module's functions; null when it cannot be loaded.
    static const Functions* prv_Functions();
};
} // namespace srd::net
