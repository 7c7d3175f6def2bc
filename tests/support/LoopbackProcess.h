#pragma once
// Runs one of the loopback test servers of this folder (a python3 script
// that listens on 127.0.0.1 and prints its port) for as long as the object
// lives. The server also stops by itself when this process goes away.

#include <string>
#include <vector>

namespace testsupport
{
class LoopbackProcess
{
public:
    // `script` is a file of tests/support; the arguments follow it.
    LoopbackProcess(const std::string& script, const std::vector<std::string>& arguments);
    ~LoopbackProcess();
    LoopbackProcess(const LoopbackProcess&) = delete;
    LoopbackProcess& operator=(const LoopbackProcess&) = delete;

    // 0 when the server did not start.
    int GetPort() const { return _port; }

    // The folder of the support files.
    static std::string GetSupportDir();
    // A loopback port on which nothing listens (for connection failures).
    static int GetClosedPort();
    // Writes a self-signed certificate for 127.0.0.1 and its key into the
    // folder (cert.pem, key.pem); false when openssl failed.
    static bool MakeSelfSignedCertificate(const std::string& folder);

private:
    int _pid = -1;
    int _stdin = -1;
    int _port = 0;
};
} // namespace testsupport
