// The music player over an engine on a recording output: its states, the
// path it keeps, unloading, and the delayed start with its cancellation.
#include <gtest/gtest.h>

#include "platform/RecordingAudioOutput.h"
#include "support/LogCapture.h"
#include "support/SoundFiles.h"
#include "timeline/AudioEngine.h"
#include "timeline/DrillMediaCtrl.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <chrono>
#include <thread>

namespace
{
class DrillMediaCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _previousMaker = AudioEngine::SetOutputMaker([this] {
            auto output = std::make_unique<RecordingAudioOutput>(48000);
            _output = output.get();
            return output;
        });
        _music = wxFileName(wxStandardPaths::Get().GetTempDir(),
                            wxString::Format("stridera-player-%lu.wav", static_cast<unsigned long>(wxGetProcessId())))
                     .GetFullPath();
        ASSERT_TRUE(testsupport::WriteTone(_music.utf8_string(), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 48000));
    }
    void TearDown() override
    {
        DrillMediaCtrl::DestroyInstance();
        AudioEngine::SetOutputMaker(_previousMaker);
        wxRemoveFile(_music);
    }

    // Handles what the worker threads posted, until the condition holds or
    // the time runs out.
    template <class Condition> static bool PumpUntil(Condition condition, int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end)
        {
            wxTheApp->ProcessPendingEvents();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    RecordingAudioOutput* _output = nullptr;
    wxString _music;

private:
    AudioEngine::OutputMaker _previousMaker;
};

TEST_F(DrillMediaCtrlTest, StatesFollowTheEngine)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    EXPECT_EQ(player->GetState(), DrillMediaCtrl::kStopped);
    EXPECT_FALSE(player->Play());
    ASSERT_TRUE(player->Load(_music));
    EXPECT_TRUE(player->IsLoaded());
    EXPECT_EQ(player->Length(), 1000);
    EXPECT_TRUE(player->Play());
    EXPECT_EQ(player->GetState(), DrillMediaCtrl::kPlaying);
    EXPECT_TRUE(player->Pause());
    EXPECT_EQ(player->GetState(), DrillMediaCtrl::kPaused);
    EXPECT_TRUE(player->Seek(250));
    EXPECT_EQ(player->Tell(), 250);
    EXPECT_TRUE(player->Stop());
    EXPECT_EQ(player->GetState(), DrillMediaCtrl::kStopped);
    EXPECT_EQ(player->Tell(), 0);
    player->SetVolume(0.5);
    EXPECT_EQ(player->GetVolume(), 0.5);
}

TEST_F(DrillMediaCtrlTest, PathsAndLoadedFlag)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    // A relative path is kept and logged made absolute, with its dots gone
    // and nothing else expanded.
    const wxString cwd = wxGetCwd();
    wxSetWorkingDirectory(wxFileName(_music).GetPath());
    {
        testsupport::LogCapture log;
        EXPECT_TRUE(player->Load("./sub/../" + wxFileName(_music).GetFullName()));
        EXPECT_EQ(player->GetPath(), _music);
        EXPECT_TRUE(log.Contains(("DrillMediaCtrl::Load: Filename=" + _music).ToStdString()));
    }
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(player->Load("$HOME/song.wav"));
        EXPECT_TRUE(player->GetPath().EndsWith("/$HOME/song.wav")) << player->GetPath();
        EXPECT_FALSE(player->IsLoaded());
    }
    wxSetWorkingDirectory(cwd);
    // Marked loaded by hand, the engine still holds nothing.
    player->SetPath(_music);
    player->SetLoaded(true);
    EXPECT_TRUE(player->IsLoaded());
    EXPECT_FALSE(player->Play());
}

TEST_F(DrillMediaCtrlTest, UnloadMusic)
{
    DrillMediaCtrl::UnloadMusic();
    EXPECT_FALSE(DrillMediaCtrl::HasInstance()) << "unloading makes no player";

    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    player->SetPath("kept");
    DrillMediaCtrl::UnloadMusic();
    EXPECT_EQ(player->GetPath(), "kept") << "nothing loaded: nothing changes";

    ASSERT_TRUE(player->Load(_music));
    ASSERT_TRUE(player->Play());
    DrillMediaCtrl::UnloadMusic();
    EXPECT_FALSE(player->IsLoaded());
    EXPECT_TRUE(player->GetPath().empty());
    EXPECT_EQ(player->GetState(), DrillMediaCtrl::kStopped);
    EXPECT_EQ(player->Length(), 0);
    EXPECT_FALSE(player->Play());
}

TEST_F(DrillMediaCtrlTest, DelayedPlayStartsTheMusicOnceFromItsStart)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    ASSERT_TRUE(player->Load(_music));
    ASSERT_TRUE(player->Seek(700));
    player->DelayedPlay(0);
    ASSERT_TRUE(PumpUntil([&] { return player->GetState() == DrillMediaCtrl::kPlaying; }, 5000));
    EXPECT_EQ(player->Tell(), 0);
    // One request only: paused, nothing starts it again.
    ASSERT_TRUE(player->Pause());
    EXPECT_FALSE(PumpUntil([&] { return player->GetState() == DrillMediaCtrl::kPlaying; }, 100));
}

TEST_F(DrillMediaCtrlTest, AStopDropsTheDelayedStart)
{
    DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
    ASSERT_TRUE(player->Load(_music));
    // Stopped during the wait: the thread ends at once and nothing plays.
    player->DelayedPlay(60000);
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(player->Stop());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // Stopped after the request was posted but before it was handled.
    player->DelayedPlay(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(player->Stop());
    EXPECT_FALSE(PumpUntil([&] { return player->GetState() == DrillMediaCtrl::kPlaying; }, 150));
    // A player destroyed while a start waits joins its thread first.
    player->DelayedPlay(60000);
    DrillMediaCtrl::DestroyInstance();
    EXPECT_FALSE(DrillMediaCtrl::HasInstance());
}
} // namespace
