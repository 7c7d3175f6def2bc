// A request to a host under the domain reserved never to resolve (the
// program's unconfigured service address) fails as an unknown host does,
// without loading the network module: the start asks such an address three
// times. In a file of its own, so that no other request of this process has
// loaded the module before.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/HttpClient.h"
#include "support/PumpEvents.h"

using srd::net::HttpClient;
using srd::net::HttpResult;
using srd::net::HttpState;

namespace
{
bool NetModuleLoaded()
{
    void* handle = dlopen("libstridera_net.so", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}
} // namespace

TEST(ReservedInvalidHost, OnlyHostsUnderTheReservedDomainAreKnownNotToResolve)
{
    const struct
    {
        const char* url;
        bool reserved;
    } cases[] = {
        {"https://stridera.invalid/api/v1/stridera", true},
        {"HTTP://Service.Example.INVALID:8080/x?y=1", true},
        {"https://user:secret@host.invalid/", true},
        {"https://host.invalid./", true},
        {"https://invalid/", true},
        {"https://invalid.example.org/", false},
        {"https://example.org/host.invalid", false},
        {"https://example.org/?next=a.invalid", false},
        {"https://a.invalid@example.org/", false},
        {"https://notinvalid/", false},
        {"http://127.0.0.1:8080/", false},
        {"http://[::1]:8080/", false},
        {"ftp://host.invalid/", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(HttpClient::NamesReservedInvalidHost(entry.url), entry.reserved) << entry.url;
}

TEST(ReservedInvalidHost, RequestFailsAsAnUnknownHostWithoutTheNetworkModule)
{
    ASSERT_FALSE(NetModuleLoaded()) << "another request of this process loaded the module";
    HttpClient client;
    std::vector<HttpResult> results;
    ASSERT_TRUE(client.Get(7, "https://stridera.invalid/api/v1/stridera/update?x=1", {},
                           [&](const HttpResult& result) { results.push_back(result); }));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !results.empty(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].id, 7);
    EXPECT_EQ(results[0].state, HttpState::Failed);
    EXPECT_EQ(results[0].errorDescription, "Could not resolve host: stridera.invalid");
    EXPECT_FALSE(NetModuleLoaded());
}
