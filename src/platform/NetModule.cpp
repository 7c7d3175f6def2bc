/*
 * Passes HTTP and FTP transfers on to two functions found by name in a shared library. The first
 * transfer looks them up, and the outcome is kept for the run, so a failed load is not tried
 * again. Without them each transfer fails with one fixed message.
 */
#include "platform/NetModule.h"

#include "platform/NetModuleApi.h"

namespace srd::net
{
namespace
{
const char* const kMissing = "The network module is missing";
} // namespace

struct NetModule::Functions
{
    // Typed from the declarations in the API header, so a changed signature there reaches the
    // calls here.
    decltype(&StrideraNetHttpPerform) httpPerform = nullptr;
    decltype(&StrideraNetFtpPerform) ftpPerform = nullptr;
};

const NetModule::Functions* NetModule::prv_Functions()
{
    // A local static is initialised once even when several workers arrive together; the others
    // wait.
    static const Functions* const functions = []() -> const Functions* {
        void* handle = ProgramModule::Load("libstridera_net.so");
        static Functions found;
        found.httpPerform = ProgramModule::Find<decltype(found.httpPerform)>(handle, "StrideraNetHttpPerform");
        found.ftpPerform = ProgramModule::Find<decltype(found.ftpPerform)>(handle, "StrideraNetFtpPerform");
        // One function missing counts as the whole module missing, so callers need not check each
        // pointer.
        if (!found.httpPerform || !found.ftpPerform)
            return nullptr;
        return &found;
    }();
    return functions;
}

void NetModule::HttpPerform(const wxString& url, const HttpOptions& options, HttpTransfer* transfer,
                            const HttpClient::Progress& progress, HttpResult& result)
{
    if (const Functions* functions = prv_Functions())
    {
        functions->httpPerform(&url, &options, transfer, &progress, &result);
        return;
    }
    result.state = HttpState::Failed;
    result.errorDescription = kMissing;
}

bool NetModule::FtpPerform(const FtpRequest& request, wxString& error)
{
    if (const Functions* functions = prv_Functions())
        return functions->ftpPerform(&request, &error);
    error = kMissing;
    return false;
}
} // namespace srd::net
