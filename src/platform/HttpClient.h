#pragma once
// A small HTTP(S) client on libcurl standing in for the toolkit's web
// requests. Every request runs on a joinable worker thread of its own; its
// result is handed to the GUI thread, where the completion runs exactly once.

#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace srd::net
{
// How a request ended, in the toolkit's terms: an HTTP status of 400 or more
// counts as failed (401 and 407 as unauthorized).
enum class HttpState
{
    Completed,
    Failed,
    Cancelled,
    Unauthorized
};

struct HttpOptions
{
    long connectTimeoutSeconds = 10;
    // Limit for the whole transfer; 0 means none (downloads use the stall
    // limit instead).
    long timeoutSeconds = 30;
    // A transfer slower than one byte a second for this long is given up.
    long stallSeconds = 30;
    // A larger reply is refused, whether it announces its size or not.
    std::uint64_t maxBodyBytes = 1024 * 1024;
    // When set, the body is written to this file instead of kept in memory.
    std::string outputPath;
};

struct HttpResult
{
    int id = 0;
    HttpState state = HttpState::Failed;
    long status = 0;
    std::string body;
    wxString errorDescription;
    std::string outputPath;
};

// One running request: its byte counters can be read, and it can be
// cancelled, from the GUI thread.
class HttpTransfer
{
public:
    void Cancel() { _cancelled = true; }
    bool IsCancelled() const { return _cancelled; }
    // Bytes received so far and the size the reply announced (0: unknown).
    std::uint64_t GetBytesReceived() const { return _received; }
    std::uint64_t GetBytesExpected() const { return _expected; }
    // Set by the transfer's worker.
    void SetCounts(std::uint64_t received, std::uint64_t expected)
    {
        _received = received;
        _expected = expected;
    }

private:
    std::atomic<bool> _cancelled{false};
    std::atomic<std::uint64_t> _received{0};
    std::atomic<std::uint64_t> _expected{0};
};

class HttpClient
{
public:
    using Completion = std::function<void(const HttpResult&)>;
    // Bytes received and announced (0: unknown), reported on the GUI thread
    // a few times a second while the transfer runs.
    using Progress = std::function<void(std::uint64_t received, std::uint64_t expected)>;

    HttpClient();
    // Cancels what still runs and waits for the workers; completions that
    // were not delivered yet are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. The completion runs once on the GUI thread, on every
    // path; null when the address is not an http(s) address.
    std::shared_ptr<HttpTransfer> Get(int id, const wxString& url, const HttpOptions& options,
                                      Completion completion, Progress progress = nullptr);

    void CancelAll();
    // Number of requests whose completion has not run yet.
    std::size_t GetPendingCount() const;

    // The same request, blocking the calling thread (for worker threads).
    // `progress` is called on that thread.
    static HttpResult Perform(int id, const wxString& url, const HttpOptions& options,
                              HttpTransfer* transfer = nullptr, const Progress& progress = nullptr);

    static bool IsHttpUrl(const wxString& url);
    // Whether the address names a host under the top-level domain reserved
    // never to resolve (".invalid"): such a request fails as an unknown host
    // would, without loading the network module and the libraries under it.
    static bool NamesReservedInvalidHost(const wxString& url);

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};
} // namespace srd::net
