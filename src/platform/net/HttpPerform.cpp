// HTTP(S) transfers of the network module (libstridera_net.so) on libcurl,
// behind HttpClient.
#include "platform/NetModuleApi.h"

#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>

namespace srd::net
{
namespace
{
// Shared by Perform and the two callbacks, which libcurl runs on the same thread inside
// curl_easy_perform, so the plain fields need no lock.
struct TransferContext
{
    const HttpOptions* options = nullptr;
    HttpTransfer* transfer = nullptr;
    const HttpClient::Progress* progress = nullptr;
    std::chrono::steady_clock::time_point lastReport;
    std::uint64_t lastReceived = 0;
    std::string* body = nullptr;
    std::FILE* file = nullptr;
    std::uint64_t received = 0;
    // Tells a stop at the size limit from a failed file write, as libcurl reports both as the same
    // write error.
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* context = static_cast<TransferContext*>(user);
    const size_t bytes = size * count;
    // Checked before anything is kept, so neither the file nor the body passes the limit: with 100
    // allowed and 90 received, a block of 10 fits and one of 20 is refused whole.
    if (context->received + bytes > context->options->maxBodyBytes)
    {
        context->tooLarge = true;
        return 0;
    }
    context->received += bytes;
    if (context->file)
    {
        if (std::fwrite(data, 1, bytes, context->file) != bytes)
            return 0;
    }
    else
    {
        context->body->append(data, bytes);
    }
    return bytes;
}

// libcurl also calls this while no data arrives, so a cancel is noticed during a stall.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* context = static_cast<TransferContext*>(user);
    if (!context->transfer)
        return 0;
    const std::uint64_t received = now > 0 ? static_cast<std::uint64_t>(now) : 0;
    // libcurl gives a total of 0 while the size is not known, so 0 expected bytes means unknown.
    const std::uint64_t expected = total > 0 ? static_cast<std::uint64_t>(total) : 0;
    context->transfer->SetCounts(received, expected);
    const auto time = std::chrono::steady_clock::now();
    // The function is called at most every 100 ms and only when the count has moved, so the last
    // bytes may reach SetCounts alone.
    if (context->progress && *context->progress && received != context->lastReceived &&
        time - context->lastReport >= std::chrono::milliseconds(100))
    {
        context->lastReport = time;
        context->lastReceived = received;
        (*context->progress)(received, expected);
    }
    // Anything but 0 makes libcurl abort; Perform then asks the transfer again to name the result
    // Cancelled.
    return context->transfer->IsCancelled() ? 1 : 0;
}

// Apart from cancelling and the statuses 401 and 407, a failure sets only the description and
// leaves the state as it came in. The caller must therefore not pass in Completed, or a failure
// would read as success.
HttpResult Perform(HttpResult result, const wxString& url, const HttpOptions& options, HttpTransfer* transfer,
                   const HttpClient::Progress& progress)
{
    CurlGlobal::Init();

    TransferContext context;
    context.options = &options;
    context.transfer = transfer;
    context.progress = &progress;
    context.body = &result.body;
    if (!options.outputPath.empty())
    {
        // This empties an existing file before the request is made, and a failed transfer leaves
        // there what it had written.
        context.file = std::fopen(options.outputPath.c_str(), "wb");
        if (!context.file)
        {
            result.errorDescription = "Cannot write the download file";
            return result;
        }
    }

    CURL* curl = curl_easy_init();
    if (!curl)
    {
        if (context.file)
            std::fclose(context.file);
        result.errorDescription = "Cannot create a transfer";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    const std::string address(url.utf8_str());
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit of 1 byte a second, this ends a transfer that stalls for that long,
    // well before a generous total timeout would.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    // Refuses a reply by its announced size, before the body is fetched; WriteBody counts for
    // replies that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Stridera");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
    // Progress calls are off by default in libcurl; without this OnProgress would not run and a
    // cancel would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    // Must be read before the cleanup frees the handle; it is 0 when no reply came.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    // Closing writes out what is still buffered, so a full disk may show only here. The file is
    // closed whatever the code, but a transfer error takes precedence over a closing error.
    if (context.file && std::fclose(context.file) != 0 && code == CURLE_OK)
    {
        result.errorDescription = "Cannot write the download file";
        return result;
    }

    // Asked first because an abort also leaves an error code; a cancel that comes after the last
    // byte still counts.
    if (transfer && transfer->IsCancelled())
    {
        result.state = HttpState::Cancelled;
        result.errorDescription = "Cancelled";
    }
    else if (context.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    {
        result.errorDescription =
            wxString::Format("Reply larger than %llu bytes",
                             static_cast<unsigned long long>(options.maxBodyBytes));
    }
    else if (code != CURLE_OK)
    {
        result.errorDescription = errorBuffer[0] ? wxString::FromUTF8(errorBuffer)
                                                 : wxString::FromUTF8(curl_easy_strerror(code));
    }
    else if (result.status == 401 || result.status == 407)
    {
        result.state = HttpState::Unauthorized;
        result.errorDescription = wxString::Format("HTTP status %ld", result.status);
    }
    else if (result.status >= 400)
    {
        result.errorDescription = wxString::Format("HTTP status %ld", result.status);
    }
    else
    {
        result.state = HttpState::Completed;
    }
    // The text of an error page or a partial reply is not handed on as a body.
    if (result.state != HttpState::Completed)
        result.body.clear();
    return result;
}
} // namespace
} // namespace srd::net

// The result is read as well as written: Perform starts from a copy of it. Only the transfer may
// be null.
extern "C" STRIDERA_MODULE_EXPORT void StrideraNetHttpPerform(const wxString* url, const srd::net::HttpOptions* options,
                                                              srd::net::HttpTransfer* transfer,
                                                              const srd::net::HttpClient::Progress* progress,
                                                              srd::net::HttpResult* result)
{
    *result = srd::net::Perform(*result, *url, *options, transfer, *progress);
}
