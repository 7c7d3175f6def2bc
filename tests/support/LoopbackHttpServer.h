#pragma once
// A loopback HTTP server for one test executable, with canned replies per
// path and a record of every request it received.

#include <memory>
#include <string>
#include <vector>

#include "support/LoopbackProcess.h"

namespace testsupport
{
// The web service's path below the loopback server's address.
inline const std::string kServiceBase = "/api/v1/stridera";

struct CannedReply
{
    int status = 200;
    std::string body;
    int repeat = 1;
    double delaySeconds = 0;
    // Sends no Content-Length (the body ends with the connection).
    bool noLength = false;
    // The body goes out in this many parts, with a pause between them.
    int chunks = 1;
    double chunkDelaySeconds = 0;
    // Sent as the Location header (for redirects) when not empty.
    std::string location;
};

class LoopbackHttpServer
{
public:
    // Files of the server go to `folder`.
    // With `tls` set, it speaks HTTPS with a self-signed certificate that
    // no client trusts.
    explicit LoopbackHttpServer(const std::string& folder, bool tls = false);

    int GetPort() const { return _process ? _process->GetPort() : 0; }
    std::string GetUrl(const std::string& path) const;

    // Sets the reply of a path (without its query); other paths get 404.
    void SetReply(const std::string& path, const CannedReply& reply);
    void ClearReplies();
    // Path and query of every request so far, in order.
    std::vector<std::string> GetRequests() const;
    void ClearRequests();

private:
    void prv_WriteRoutes() const;

    std::string _scheme = "http";
    std::string _routesPath;
    std::string _logPath;
    std::vector<std::pair<std::string, CannedReply>> _replies;
    std::unique_ptr<LoopbackProcess> _process;
};
} // namespace testsupport
