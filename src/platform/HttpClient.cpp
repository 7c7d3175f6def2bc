/*
 * Runs each GET on a thread of its own and brings the result back through the application's event
 * queue. Worker threads and queued calls hold the shared state weakly, so a call that comes up
 * after the client is gone drops out. One key ties a request's thread to its transfer; both
 * entries leave the maps just before the completion runs. Addresses under the reserved domain are
 * answered with a failure before the network module is touched.
 */
#include "platform/HttpClient.h"

#include <wx/app.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "platform/NetModule.h"

namespace srd::net
{
struct HttpClient::Shared
{
    std::mutex mutex;
    // Cleared under the mutex by the destructor; a queued call that still gets hold of this state
    // then drops out.
    bool alive = true;
    // Counts up for each request, so that requests given the same id stay apart.
    std::uint64_t nextKey = 1;
    std::map<std::uint64_t, std::thread> workers;
    std::map<std::uint64_t, std::shared_ptr<HttpTransfer>> transfers;
};

bool HttpClient::IsHttpUrl(const wxString& url)
{
    const wxString lower = url.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://");
}

namespace
{
// The host of an http(s) address, lower-cased and without a final dot.
wxString HostOf(const wxString& url)
{
    // What follows the two slashes is cut down step by step: "Files.Invalid.:8080/a" becomes
    // "Files.Invalid.:8080", then "Files.Invalid.", then "files.invalid". The path goes first,
    // since an '@' in it would otherwise pass for the end of the user part.
    wxString rest = url.AfterFirst('/').AfterFirst('/');
    const size_t end = rest.find_first_of("/?#");
    if (end != wxString::npos)
        rest.Truncate(end);
    wxString host = rest.AfterLast('@');
    // A literal IPv6 address holds colons of its own; it is never a name.
    if (!host.StartsWith("["))
        host = host.BeforeFirst(':');
    host.MakeLower();
    if (host.EndsWith("."))
        host.RemoveLast();
    return host;
}
} // namespace

bool HttpClient::NamesReservedInvalidHost(const wxString& url)
{
    if (!IsHttpUrl(url))
        return false;
    const wxString host = HostOf(url);
    // The dot keeps a name such as "notinvalid" from matching.
    return host == "invalid" || host.EndsWith(".invalid");
}

HttpResult HttpClient::Perform(int id, const wxString& url, const HttpOptions& options,
                               HttpTransfer* transfer, const Progress& progress)
{
    HttpResult result;
    result.id = id;
    result.outputPath = options.outputPath;
    if (!IsHttpUrl(url))
    {
        // The state stays at its default, Failed, with status 0.
        result.errorDescription = "Not an http(s) address";
        return result;
    }
    if (NamesReservedInvalidHost(url))
    {
        result.errorDescription = "Could not resolve host: " + HostOf(url);
        return result;
    }
    NetModule::HttpPerform(url, options, transfer, progress, result);
    return result;
}

HttpClient::HttpClient() : _shared(std::make_shared<Shared>()) {}

HttpClient::~HttpClient()
{
    std::map<std::uint64_t, std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        _shared->alive = false;
        for (auto& entry : _shared->transfers)
            entry.second->Cancel();
        // Taken out so that the joins happen without the mutex. Every thread has to be joined, as
        // destroying a joinable one ends the program.
        workers.swap(_shared->workers);
        _shared->transfers.clear();
    }
    for (auto& entry : workers)
        entry.second.join();
}

std::shared_ptr<HttpTransfer> HttpClient::Get(int id, const wxString& url, const HttpOptions& options,
                                              Completion completion, Progress progress)
{
    // With null returned nothing was started and the completion does not run.
    if (!IsHttpUrl(url) || !wxTheApp)
        return nullptr;
    auto transfer = std::make_shared<HttpTransfer>();
    std::weak_ptr<Shared> weak = _shared;
    // Held until the thread is stored below, so that a completion cannot look for its key too
    // early.
    std::lock_guard<std::mutex> lock(_shared->mutex);
    const std::uint64_t key = _shared->nextKey++;
    _shared->transfers[key] = transfer;
    Progress post;
    if (progress)
        post = [weak, progress](std::uint64_t received, std::uint64_t expected) {
            wxTheApp->CallAfter([weak, progress, received, expected]() {
                auto shared = weak.lock();
                if (!shared)
                    return;
                {
                    // Released before the callback, which may itself call a method that locks,
                    // such as CancelAll.
                    std::lock_guard<std::mutex> lock(shared->mutex);
                    if (!shared->alive)
                        return;
                }
                progress(received, expected);
            });
        };
    _shared->workers[key] = std::thread([weak, key, id, url, options, transfer, completion, post]() {
        HttpResult result = Perform(id, url, options, transfer.get(), post);
        // The completion is queued to the GUI thread; the worker is joined
        // there, right after it has handed its result over.
        wxTheApp->CallAfter([weak, key, completion, result]() {
            auto shared = weak.lock();
            if (!shared)
                return;
            std::thread worker;
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                if (!shared->alive)
                    return;
                auto found = shared->workers.find(key);
                if (found == shared->workers.end())
                    return;
                worker = std::move(found->second);
                shared->workers.erase(found);
                shared->transfers.erase(key);
            }
            // The worker takes no lock and has only to return, so this wait is short. The
            // completion runs unlocked and may start the next request; its own request is no
            // longer counted as pending.
            worker.join();
            completion(result);
        });
    });
    return transfer;
}

void HttpClient::CancelAll()
{
    // Only sets the flags: the entries stay, and count as pending, until their completions run.
    std::lock_guard<std::mutex> lock(_shared->mutex);
    for (auto& entry : _shared->transfers)
        entry.second->Cancel();
}

std::size_t HttpClient::GetPendingCount() const
{
    std::lock_guard<std::mutex> lock(_shared->mutex);
    return _shared->workers.size();
}
} // namespace srd::net
