// The blocking page read of the log upload's notification.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "app/WebsiteMessage.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

namespace
{
TEST(GetMessageFromWebsite, ReturnsTheReplyOneCharacterPerByte)
{
    wxString home;
    wxGetEnv("STRIDERA_HOME", &home);
    wxFileName::Mkdir(home + "/web", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    testsupport::LoopbackHttpServer server(std::string((home + "/web").utf8_str()));
    ASSERT_NE(server.GetPort(), 0);
    testsupport::CannedReply reply;
    // The last two bytes are one é in UTF-8, yet the reply must come back as seven characters for
    // its seven bytes, not decoded to six.
    reply.body = "sent \xc3\xa9";
    server.SetReply("/downloads/emailOnLog.php", reply);
    const wxString text = srd::misc::GetMessageFromWebsite(server.GetUrl("/downloads/emailOnLog.php"));
    EXPECT_EQ(text, wxString("sent ") + wxUniChar(0xc3) + wxUniChar(0xa9));
}

TEST(GetMessageFromWebsite, FailuresThrowAfterAWarning)
{
    // The first two addresses are turned down with the same message; the third is well formed and
    // fails at the read, so the cases tell the two kinds of failure apart.
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://127.0.0.1/x", "Connection to website is not okay."},
        {"not an address", "Connection to website is not okay."},
        {"http://127.0.0.1:1/x", "Reading stream failed"},
    };
    for (const auto& c : cases)
    {
        testsupport::LogCapture log;
        try
        {
            srd::misc::GetMessageFromWebsite(c.first);
            ADD_FAILURE() << c.first;
        }
        catch (const srd::website_error& e)
        {
            // rfind from position 0 can match only at the start, so this checks the prefix and
            // lets further detail follow it.
            EXPECT_EQ(std::string(e.what()).rfind(c.second, 0), 0u) << e.what();
        }
        EXPECT_EQ(log.Count(wxLOG_Warning), 1) << c.first;
    }
}
} // namespace
