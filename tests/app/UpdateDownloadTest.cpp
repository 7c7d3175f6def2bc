// The update check's answer, the offer, and the download: saved under its
// own name in the downloads folder, checked against the service's checksum,
// never made executable or started.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/ServiceReply.h"
#include "app/UpdateDownload.h"
#include "app/WebServiceClient.h"
#include "platform/Sha256.h"
#include "support/DiskCalls.h"
#include "support/TestFiles.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/PumpEvents.h"
#include "support/RecordingServiceUi.h"

using testsupport::CannedReply;
using testsupport::LoopbackHttpServer;
using testsupport::PumpUntil;

namespace
{
using testsupport::kServiceBase;

// Takes a reply through the same two steps, parsing and reading, and returns the plain structure.
// A body that doesn't parse fails the calling test but doesn't stop it.
UpdateResponse ReadUpdate(const std::string& body)
{
    rapidjson::Document document;
    std::vector<wxString> errors;
    EXPECT_TRUE(ServiceReply::Parse(body, document, errors)) << body;
    return ServiceReply::ReadUpdateResponse(document);
}

TEST(UpdateResponse, ReadsTheWrappedMembers)
{
    // The shown version is built from major, minor and revision, not from the "version" member: 2,
    // 3 and 5 give "2.3.05", the revision being padded to two digits.
    const UpdateResponse offer = ReadUpdate(R"({"StrideraUpdateResponse":{"version":"1.0",
        "downloadUrl":"https://x.org/f","filename":"f.tar.gz","releaseNotes":"p","releaseNotesHtml":"<p>h</p>",
        "sha256":"AB","major":2,"minor":3,"revision":5}})");
    EXPECT_TRUE(offer.hasVersion && offer.hasDownloadUrl && offer.hasFilename && offer.hasReleaseNotes &&
                offer.hasReleaseNotesHtml);
    EXPECT_EQ(offer.downloadUrl, "https://x.org/f");
    EXPECT_EQ(offer.releaseNotesHtml, "<p>h</p>");
    EXPECT_EQ(offer.sha256, "AB");
    EXPECT_EQ(offer.GetVersionText(), "2.3.05");

    // A revision that already has two digits stays as it is. A null address counts as present,
    // though it reads as no text, so the has-flag alone doesn't tell that there is an address to
    // use.
    const UpdateResponse other = ReadUpdate(R"({"StrideraUpdateResponse":{"major":2,"minor":3,"revision":12,
        "downloadUrl":null}})");
    EXPECT_EQ(other.GetVersionText(), "2.3.12");
    EXPECT_TRUE(other.hasDownloadUrl);
    EXPECT_TRUE(other.downloadUrl.empty());
    EXPECT_FALSE(other.hasVersion);

    // Members outside the StrideraUpdateResponse wrapper are ignored, so the result keeps its
    // defaults: no address, and 0 for major.
    const UpdateResponse unwrapped = ReadUpdate(R"({"downloadUrl":"https://x.org/f","major":2})");
    EXPECT_FALSE(unwrapped.hasDownloadUrl);
    EXPECT_EQ(unwrapped.major, 0);

    // Numbers aren't converted: the text "2" and the fraction 1.5 both leave their part of the
    // version at 0.
    const UpdateResponse badTypes = ReadUpdate(R"({"StrideraUpdateResponse":{"major":"2","minor":1.5}})");
    EXPECT_EQ(badTypes.major, 0);
    EXPECT_EQ(badTypes.minor, 0);
}

TEST(UpdateDownload, ChoosesAPlainFileName)
{
    UpdateResponse offer;
    // The fallback name is the last part of the address's path with the query cut off, here
    // Stridera-2.3.05.tar.gz without "?token=1".
    offer.downloadUrl = "https://x.org/downloads/Stridera-2.3.05.tar.gz?token=1";
    offer.filename = "Stridera 2.3.05.tar.gz";
    EXPECT_EQ(UpdateDownload::ChooseFileName(offer), "Stridera-2.3.05.tar.gz") << "a name with a blank is refused";
    offer.filename = "Stridera_2.3.05.AppImage";
    EXPECT_EQ(UpdateDownload::ChooseFileName(offer), "Stridera_2.3.05.AppImage");
    // A slash anywhere, a leading dot or a leading dash gets the offered name refused as a whole.
    // It isn't trimmed to a usable rest: "a/b" gives the name from the address, not "b".
    for (const char* hostile : {"../../.bashrc", "/etc/passwd", ".hidden", "a/b", "-rf"})
    {
        offer.filename = hostile;
        EXPECT_EQ(UpdateDownload::ChooseFileName(offer), "Stridera-2.3.05.tar.gz") << hostile;
    }
    // The offered name is still "-rf" from the loop's last round, and this address has no last
    // path part, so neither source gives a name and the fixed one is used.
    offer.downloadUrl = "https://x.org/";
    EXPECT_EQ(UpdateDownload::ChooseFileName(offer), "Stridera_Update");
}

// Runs the real client against a loopback server. One server serves the whole suite, while
// replies, recorded requests, downloads folder and payload are set afresh for each test.
class UpdateDownloadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { server = new LoopbackHttpServer(testsupport::TempFolder("http")); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(server->GetPort(), 0) << "the loopback server did not start";
        server->ClearReplies();
        server->ClearRequests();
        wxSetEnv("STRIDERA_SERVICE_URL", server->GetUrl(kServiceBase));
        // The counter outlives the fixture objects, so each test gets a folder of its own and
        // FilesInDownloads sees no file of an earlier test.
        static int folderNumber = 0;
        downloads = wxString(testsupport::TempFolder(wxString::Format("downloads-%d", ++folderNumber)));
        settings.major = 2;
        settings.minor = 2;
        settings.revision = 2;
        settings.downloadsDir = downloads;
        settings.download.stallSeconds = 5;
        payload.clear();
        // Numbered lines make every stretch of the payload different, so a part that is lost,
        // repeated or out of order shows in the comparison. The lines add up to 228,890 bytes,
        // enough to be sent in many parts.
        for (int i = 0; i < 20000; ++i)
            payload += "block " + std::to_string(i) + "\n";
    }

    void TearDown() override { wxUnsetEnv("STRIDERA_SERVICE_URL"); }

    // The update check answers with an offer of 2.3.05 downloadable from
    // the server; the file is sent in parts.
    void Offer(const std::string& sha256, bool announced = true, int chunks = 4, double chunkDelay = 0.05)
    {
        // The body is put together at run time because the download address holds the port the
        // server got. The checksum is inserted unescaped, so it must be plain text such as hex
        // digits.
        std::ostringstream body;
        body << R"({"StrideraUpdateResponse":{"version":"1.0","downloadUrl":")"
             << server->GetUrl("/files/Stridera-2.3.05.tar.gz") << R"(","filename":"Stridera-2.3.05.tar.gz",)"
             << R"("releaseNotes":"Fixes","sha256":")" << sha256 << R"(","major":2,"minor":3,"revision":5}})";
        CannedReply check;
        check.body = body.str();
        server->SetReply(kServiceBase + "/update", check);
        CannedReply file;
        file.body = payload;
        // Without an announced length the client can't tell how large the file will be, and so
        // can't work out a percentage.
        file.noLength = !announced;
        file.chunks = chunks;
        file.chunkDelaySeconds = chunkDelay;
        server->SetReply("/files/Stridera-2.3.05.tar.gz", file);
    }

    // Runs the update check and, when the offer is taken, the download.
    void CheckAndDownload(WebServiceClient& client)
    {
        // The check only starts here; its reply is handled while events are pumped, and an
        // accepted offer starts the download from there. The wait therefore needs both conditions:
        // no request pending, and either no download at all or one that has stopped running. A
        // failed wait ends this helper, not the test that called it.
        client.CheckForNewVersion();
        ASSERT_TRUE(PumpUntil([&] {
            return client.GetHttpClient().GetPendingCount() == 0 &&
                   (!client.GetDownload() || !client.GetDownload()->IsRunning());
        }));
    }

    std::vector<wxString> FilesInDownloads() const
    {
        std::vector<wxString> names;
        wxDir dir(downloads);
        wxString name;
        // Hidden files are listed too, so a partial file under a dotted name would be found.
        // Subfolders are not listed.
        for (bool more = dir.GetFirst(&name, "", wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
            names.push_back(name);
        return names;
    }

    static LoopbackHttpServer* server;
    WebServiceSettings settings;
    // The client reports to this object, and the tests read from it what the user would have been
    // shown. It also gives the answers to the offer and the cancel question, which must be set
    // before the check runs.
    testsupport::RecordingServiceUi ui;
    wxString downloads;
    std::string payload;
};

LoopbackHttpServer* UpdateDownloadTest::server = nullptr;

TEST_F(UpdateDownloadTest, OnlyAnAddressAndAVersionMakeAnOffer)
{
    const char* const noOffer[] = {
        R"({"StrideraUpdateResponse":{"downloadUrl":"http://127.0.0.1/f","major":0,"minor":0,"revision":0}})",
        R"({"StrideraUpdateResponse":{"downloadUrl":"http://127.0.0.1/f"}})",
        R"({"StrideraUpdateResponse":{"downloadUrl":"","major":2,"minor":3,"revision":5}})",
        R"({"downloadUrl":"http://127.0.0.1/f","major":2,"minor":3,"revision":5})",
        R"({"StrideraUpdateResponse":)",
    };
    // One client takes all the replies in turn, so an unusable or broken answer must not keep the
    // next check from running.
    WebServiceClient client(settings, ui);
    for (const char* body : noOffer)
    {
        CannedReply reply;
        reply.body = body;
        server->SetReply(kServiceBase + "/update", reply);
        CheckAndDownload(client);
    }
    EXPECT_TRUE(ui.offers.empty());

    // From here on the offer is complete, and only the user's refusal stands between it and the
    // download.
    ui.acceptUpdate = false;
    Offer("");
    CheckAndDownload(client);
    ASSERT_EQ(ui.offers.size(), 1u);
    EXPECT_EQ(ui.offers[0].GetVersionText(), "2.3.05");
    EXPECT_EQ(ui.offers[0].releaseNotes, "Fixes");
    EXPECT_EQ(client.GetDownload(), nullptr) << "a declined offer downloads nothing";
    // The server's own record is checked as well, since a missing download object wouldn't rule
    // out that the file had been asked for.
    for (const std::string& request : server->GetRequests())
        EXPECT_EQ(request.find("/files/"), std::string::npos);
}

TEST_F(UpdateDownloadTest, VerifiedDownloadIsSavedAndNeverMadeExecutable)
{
    // The service may write the checksum in capitals: the digest is turned to upper case here and
    // must still match.
    Offer(wxString(srd::net::Sha256::OfText(payload)).Upper().ToStdString());
    WebServiceClient client(settings, ui);
    // Has to exist before the download starts, so that the flush and the rename are among the
    // calls it sees.
    const testsupport::DiskCallLog log;
    CheckAndDownload(client);
    // Put in place as every file of the program: flushed, then renamed.
    EXPECT_TRUE(log.ReplacedSafely((downloads + "/Stridera-2.3.05.tar.gz").utf8_string()));

    ASSERT_NE(client.GetDownload(), nullptr);
    EXPECT_EQ(client.GetDownload()->GetState(), UpdateDownload::State::Saved);
    const wxString expected = downloads + "/Stridera-2.3.05.tar.gz";
    ASSERT_EQ(ui.saved.size(), 1u);
    EXPECT_EQ(ui.saved[0], expected);
    EXPECT_TRUE(ui.failures.empty());
    EXPECT_TRUE(ui.progressEnded);
    EXPECT_EQ(testsupport::ReadBytes(expected), payload);
    EXPECT_EQ(FilesInDownloads(), std::vector<wxString>{"Stridera-2.3.05.tar.gz"}) << "no partial file is left";
    struct stat info;
    ASSERT_EQ(::stat(expected.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH), 0u);
    // Asserted, not just expected, because back() below must not be called on an empty vector.
    ASSERT_FALSE(ui.progress.empty());
    // Percentages may repeat but must not fall from one report to the next.
    for (size_t i = 1; i < ui.progress.size(); ++i)
        EXPECT_LE(ui.progress[i - 1], ui.progress[i]);
    EXPECT_LE(ui.progress.back(), 100);
}

TEST_F(UpdateDownloadTest, ChecksumMismatchIsRefusedAndNothingKept)
{
    // The checksum is a proper digest, only of another text. The transfer itself succeeds, so it
    // is the comparison afterwards that makes the download fail.
    Offer(srd::net::Sha256::OfText("something else"));
    WebServiceClient client(settings, ui);
    testsupport::LogCapture log;
    CheckAndDownload(client);
    ASSERT_NE(client.GetDownload(), nullptr);
    EXPECT_EQ(client.GetDownload()->GetState(), UpdateDownload::State::Failed);
    EXPECT_TRUE(ui.saved.empty());
    EXPECT_EQ(ui.failures.size(), 1u);
    EXPECT_TRUE(FilesInDownloads().empty());
    EXPECT_TRUE(log.Contains("checksum mismatch", wxLOG_Error));
}

TEST_F(UpdateDownloadTest, ExistingFileIsNotReplaced)
{
    Offer("");
    // The user's own file is in place under the offered name before the check begins.
    std::ofstream(std::string((downloads + "/Stridera-2.3.05.tar.gz").fn_str())) << "mine";
    WebServiceClient client(settings, ui);
    CheckAndDownload(client);
    ASSERT_EQ(ui.saved.size(), 1u);
    // The number goes in front of the whole ".tar.gz", not before the last dot, so the file keeps
    // its type; the dots within 2.3.05 are not taken for the start of an extension.
    EXPECT_EQ(ui.saved[0], downloads + "/Stridera-2.3.05-1.tar.gz");
    EXPECT_EQ(testsupport::ReadBytes(downloads + "/Stridera-2.3.05.tar.gz"), "mine");
    EXPECT_EQ(testsupport::ReadBytes(ui.saved[0]), payload);
}

TEST_F(UpdateDownloadTest, WithoutAnnouncedSizeProgressStaysAtZero)
{
    Offer("", false);
    WebServiceClient client(settings, ui);
    CheckAndDownload(client);
    ASSERT_EQ(ui.saved.size(), 1u);
    // Progress is reported once, as 0, and no percentage is made up from the bytes received.
    EXPECT_EQ(ui.progress, std::vector<int>{0});
    EXPECT_EQ(testsupport::ReadBytes(ui.saved[0]), payload);
}

TEST_F(UpdateDownloadTest, CancelledDownloadLeavesNothing)
{
    // Fifty parts, 0.05 seconds apart, stretch the transfer to about two and a half seconds, so
    // the cancel arrives while most of the file is still to come.
    Offer("", true, 50, 0.05);
    ui.cancelAtPercent = 1;
    WebServiceClient client(settings, ui);
    CheckAndDownload(client);
    ASSERT_NE(client.GetDownload(), nullptr);
    // A cancel has an end state of its own and isn't counted as a failure.
    EXPECT_EQ(client.GetDownload()->GetState(), UpdateDownload::State::Cancelled);
    EXPECT_TRUE(ui.saved.empty());
    EXPECT_TRUE(FilesInDownloads().empty());
}

TEST_F(UpdateDownloadTest, FailedDownloadLeavesNothing)
{
    Offer("");
    // Must follow Offer, which sets a good reply for the same path. The update check still
    // succeeds, and only the file is missing.
    CannedReply missing;
    missing.status = 404;
    server->SetReply("/files/Stridera-2.3.05.tar.gz", missing);
    WebServiceClient client(settings, ui);
    testsupport::LogCapture log;
    CheckAndDownload(client);
    EXPECT_EQ(client.GetDownload()->GetState(), UpdateDownload::State::Failed);
    EXPECT_EQ(ui.failures.size(), 1u);
    EXPECT_TRUE(FilesInDownloads().empty());
    EXPECT_TRUE(log.Contains("Download failed", wxLOG_Error));
}
} // namespace
