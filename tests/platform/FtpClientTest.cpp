// FTP with TLS whenever the server offers it: a server that requires TLS is
// only reached through it, and its certificate is checked like any other.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/FtpClient.h"
#include "support/LoopbackProcess.h"

namespace
{
TEST(FtpClient, TlsIsUsedWhenOfferedAndItsCertificateChecked)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    const wxString folder = home + "/ftps";
    wxFileName::Mkdir(folder + "/root", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string base(folder.utf8_str());
    ASSERT_TRUE(testsupport::LoopbackProcess::MakeSelfSignedCertificate(base));
    testsupport::LoopbackProcess server("loopback_ftp.py",
                                        {base + "/root", "user", "pass", base + "/cert.pem", base + "/key.pem"});
    ASSERT_NE(server.GetPort(), 0) << "the loopback FTPS server did not start";

    srd::net::FtpClient ftp(wxString::Format("127.0.0.1:%d", server.GetPort()), "user", "pass");
    ftp.connectTimeoutSeconds = 5;
    ftp.timeoutSeconds = 10;
    // The server refuses a plain login, so reaching the certificate check
    // shows that TLS was asked for; the self-signed certificate is refused.
    EXPECT_FALSE(ftp.Login());
    EXPECT_TRUE(ftp.GetLastError().Lower().Contains("certificate")) << ftp.GetLastError();
}
} // namespace
