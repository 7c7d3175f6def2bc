// Music through the real main window: File > Load Music, the new-drill
// wizard and the show manager attach the music to the drill (Sync Music
// follows), a saved drill, its package and a reopened drill keep it, and a
// new drill or a drill without music plays none. The sound output rests
// until something sounds and once the music is gone, and starts again when
// the computer wakes.
#include "MainFrameFixture.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "platform/RecordingAudioOutput.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PrivateBus.h"
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "timeline/AudioEngine.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/show/ShowManager.h"
#include "tools/show/ToolShowManager.h"
#include "wizard/NewDrillWizardSelections.h"

#include <boost/make_shared.hpp>

#include <wx/ffile.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <wx/filefn.h>

namespace
{
constexpr int kLoadMusic = 1011;
constexpr int kSyncMusic = 1202;
constexpr int kPlayAll = 105;
constexpr int kStart = 337;

class MainFrameMusicTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // As the application does once the window is made.
        frame->UseOwnTimelineModel();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 3; ++set)
            sets.AddNewSet(8, -1, false, true);
        auto performer = boost::make_shared<Performer>();
        performer->SetName("1");
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(1.0f, 1.0f * set, 0.0f), set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        sets.SetCurrentSetAndCount(1, 0);
        folder = wxString::FromUTF8(testsupport::TempFolder("music-show"));
    }

    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    bool Enabled(int id)
    {
        wxUpdateUIEvent update(id);
        frame->ProcessWindowEvent(update);
        return update.GetEnabled();
    }

    wxString WriteTone(const wxString& name)
    {
        const wxString path = folder + "/" + name;
        EXPECT_TRUE(testsupport::WriteTone(path.utf8_string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 44100));
        return path;
    }

    static TimelineModel& Timeline() { return *GetDrillSetList().GetTimelineModel(); }
    static bool PlayerHolds(const wxString& path)
    {
        DrillMediaCtrl* player = DrillMediaCtrl::GetInstance();
        return player->IsLoaded() && player->GetPath() == path && player->Length() > 0;
    }

    wxString folder;
};
} // namespace

TEST_F(MainFrameMusicTest, LoadedMusicBelongsToTheDrillThroughSaveReopenAndExport)
{
    EXPECT_FALSE(Enabled(kSyncMusic));
    const wxString tone = WriteTone("Opener.wav");
    prompts->files = {tone};
    EXPECT_TRUE(Command(kLoadMusic));
    EXPECT_TRUE(PlayerHolds(tone));
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
    EXPECT_TRUE(Enabled(kSyncMusic));
    EXPECT_TRUE(prompts->told.empty());

    // Save As, no show file; a new drill lets the music go.
    const wxString drill = folder + "/Show.drl";
    prompts->files = {drill, wxString()};
    EXPECT_TRUE(Command(wxID_SAVEAS));
    ASSERT_TRUE(wxFileExists(drill));
    const wxString package = folder + "/Show.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 3));
    EXPECT_TRUE(Command(wxID_NEW));
    EXPECT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());
    EXPECT_TRUE(Timeline().GetMusicPath().empty());
    EXPECT_FALSE(Enabled(kSyncMusic));

    // The drill file opens with its music.
    prompts->files = {drill};
    EXPECT_TRUE(Command(wxID_OPEN));
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
    EXPECT_TRUE(PlayerHolds(tone));
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
    EXPECT_TRUE(Enabled(kSyncMusic));

    // So does the package exported from it.
    EXPECT_TRUE(Command(wxID_NEW));
    prompts->files = {package};
    EXPECT_TRUE(Command(wxID_OPEN));
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
    EXPECT_TRUE(PlayerHolds(tone));
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
}

// Opening a drill or a package saved without music, after a drill with
// music, leaves no music to play.
TEST_F(MainFrameMusicTest, AProductionWithoutMusicPlaysNoneOfThePreviousOne)
{
    const wxString silentDrill = folder + "/Silent.drl";
    prompts->files = {silentDrill, wxString()};
    EXPECT_TRUE(Command(wxID_SAVEAS));
    const wxString silentPackage = folder + "/Silent.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(silentPackage, 1, 3));
    for (const wxString& silent : {silentDrill, silentPackage})
    {
        SCOPED_TRACE(silent);
        // Loading music marks the drill changed: each is saved to a file of its own.
        const wxString withMusic = folder + "/WithMusic" + wxFileName(silent).GetExt() + ".drl";
        prompts->files = {WriteTone("Closer.wav")};
        EXPECT_TRUE(Command(kLoadMusic));
        ASSERT_TRUE(DrillMediaCtrl::GetInstance()->IsLoaded());
        prompts->files = {withMusic, wxString()};
        EXPECT_TRUE(Command(wxID_SAVEAS));

        prompts->files = {silent};
        EXPECT_TRUE(Command(wxID_OPEN));
        ASSERT_TRUE(frame->GetTitle().Contains(wxFileName(silent).GetFullName()));
        EXPECT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());
        EXPECT_TRUE(Timeline().GetMusicPath().empty());
        EXPECT_FALSE(Enabled(kSyncMusic));
    }
}

// A show archive that cannot be read leaves the open drill as it was, its
// music too.
TEST_F(MainFrameMusicTest, ARefusedShowArchiveLeavesTheDrillItsMusic)
{
    const wxString tone = WriteTone("Finale.wav");
    prompts->files = {tone};
    EXPECT_TRUE(Command(kLoadMusic));
    const wxString archive = folder + "/Broken.stridera";
    wxFFile(archive, "w").Write("not an archive");
    prompts->files = {archive};
    EXPECT_TRUE(Command(wxID_OPEN));
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
    EXPECT_TRUE(PlayerHolds(tone));
    EXPECT_TRUE(Enabled(kSyncMusic));
}

// On a machine whose sound output does not open, music is still attached;
// the user is told that it will not be heard.
TEST_F(MainFrameMusicTest, WithoutASoundOutputMusicIsAttachedAndTheUserTold)
{
    const AudioEngine::OutputMaker previous = AudioEngine::SetOutputMaker([] {
        auto output = std::make_unique<RecordingAudioOutput>();
        output->SetHasDevice(false);
        return std::unique_ptr<AudioOutput>(std::move(output));
    });
    DrillMediaCtrl::DestroyInstance();
    const wxString tone = WriteTone("Ballad.wav");
    prompts->files = {tone};
    EXPECT_TRUE(Command(kLoadMusic));
    EXPECT_TRUE(PlayerHolds(tone));
    EXPECT_EQ(Timeline().GetMusicPath(), tone);
    EXPECT_TRUE(Enabled(kSyncMusic));
    ASSERT_EQ(prompts->told.size(), 1u);
    EXPECT_TRUE(prompts->told[0].Contains("sound output")) << prompts->told[0];
    DrillMediaCtrl::DestroyInstance();
    AudioEngine::SetOutputMaker(previous);
}

// A drill's music replaced by bytes that are no music (a download cut short,
// another file copied over it): the reopened drill tells which file, in
// which folder, and why, and so does loading it through File > Load Music.
TEST_F(MainFrameMusicTest, MusicThatIsNoLongerMusicIsToldWithItsFolderAndTheReason)
{
    const wxString tone = WriteTone("Closer.wav");
    prompts->files = {tone};
    EXPECT_TRUE(Command(kLoadMusic));
    const wxString drill = folder + "/Closer.drl";
    prompts->files = {drill, wxString()};
    EXPECT_TRUE(Command(wxID_SAVEAS));
    EXPECT_TRUE(Command(wxID_NEW));
    ASSERT_TRUE(wxFFile(tone, "wb").Write("These bytes are the notes of the rehearsal, not music.\n"));

    const struct
    {
        const char* how;
        std::function<void()> load;
    } ways[] = {
        {"reopening the drill",
         [&] {
             prompts->files = {drill};
             EXPECT_TRUE(Command(wxID_OPEN));
         }},
        {"File > Load Music",
         [&] {
             prompts->files = {tone};
             EXPECT_TRUE(Command(kLoadMusic));
         }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        prompts->told.clear();
        way.load();
        EXPECT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());
        ASSERT_EQ(prompts->told.size(), 1u);
        const wxString told = prompts->told[0];
        EXPECT_TRUE(told.Contains("\"" + tone + "\"")) << told;
        EXPECT_TRUE(told.Contains("not a sound file")) << told;
    }
}

// However the music was first attached, the saved drill opens with it loaded,
// on the timeline, and Play All plays it; a drill whose production alone
// names its music (as the new-drill wizard once left it) opens so too.
TEST_F(MainFrameMusicTest, MusicAttachedAnyWayComesBackWithTheReopenedDrillAndPlays)
{
    const wxString tone = WriteTone("Anthem.wav");
    const struct
    {
        const char* how;
        std::function<void()> attach;
    } ways[] = {
        {"the new-drill wizard",
         [&] {
             NewDrillWizardSelections selections;
             ASSERT_EQ(selections.StoreProductions({{"Anthem", tone}}),
                       NewDrillWizardSelections::ProductionsCheck::Stored);
             selections.Apply();
         }},
        {"File > Load Music",
         [&] {
             prompts->files = {tone};
             EXPECT_TRUE(Command(kLoadMusic));
         }},
        {"the show manager",
         [&] {
             ToolSingleton::GetInstance()->SetTool(ToolShowManager::kToolId);
             auto* manager = dynamic_cast<ToolShowManager*>(ToolSingleton::GetInstance()->GetTool());
             ASSERT_NE(manager, nullptr);
             prompts->files = {tone};
             manager->GetManager().LoadMusic();
             ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
         }},
        {"the production alone",
         [&] { frame->GetProductionInfo().SetCurrentSegmentMusicPath(tone); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        EXPECT_TRUE(Command(wxID_NEW));
        way.attach();
        for (int set = 2; set <= 3; ++set)
            GetDrillSetList().AddNewSet(8, -1, false, true);
        const wxString drill = folder + "/" + way.how + ".drl";
        prompts->files = {drill, folder + "/" + way.how + ".Sdr"};
        EXPECT_TRUE(Command(wxID_SAVEAS));
        EXPECT_TRUE(Command(wxID_NEW));
        ASSERT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());

        prompts->files = {drill};
        EXPECT_TRUE(Command(wxID_OPEN));
        EXPECT_TRUE(PlayerHolds(tone));
        EXPECT_EQ(Timeline().GetMusicPath(), tone);
        EXPECT_TRUE(Enabled(kSyncMusic));
        EXPECT_TRUE(Command(kPlayAll));
        EXPECT_TRUE(PerformerListSingleton::GetInstance()->IsPlaying());
        EXPECT_TRUE(testsupport::PumpUntil(
            [] { return DrillMediaCtrl::GetInstance()->GetState() == DrillMediaCtrl::kPlaying; }, 2000));
        PerformerListSingleton::GetInstance()->StopPlayback();
    }
}

// The sound output starts with the first sound: loading music leaves it at
// rest, playing starts it, and stopping playback stops the music alone (a
// click still sounding ends as it would). Once the music is unloaded the
// output rests again.
TEST_F(MainFrameMusicTest, TheSoundOutputRunsFromTheFirstSoundUntilTheMusicGoes)
{
    RecordingAudioOutput* output = nullptr;
    const AudioEngine::OutputMaker previous = AudioEngine::SetOutputMaker([&output] {
        auto made = std::make_unique<RecordingAudioOutput>();
        output = made.get();
        return std::unique_ptr<AudioOutput>(std::move(made));
    });
    DrillMediaCtrl::DestroyInstance();
    const wxString tone = WriteTone("Opener.wav");
    prompts->files = {tone};
    EXPECT_TRUE(Command(kLoadMusic));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetState(), AudioOutput::kStopped);

    EXPECT_TRUE(Command(kPlayAll));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return output->GetState() == AudioOutput::kStarted; }, 3000));
    EXPECT_TRUE(Command(kPlayAll));
    EXPECT_FALSE(PerformerListSingleton::GetInstance()->IsPlaying());
    EXPECT_NE(DrillMediaCtrl::GetInstance()->GetState(), DrillMediaCtrl::kPlaying);
    EXPECT_EQ(output->GetState(), AudioOutput::kStarted);
    Timeline().UnloadMusic();
    EXPECT_EQ(output->GetState(), AudioOutput::kStopped);
    DrillMediaCtrl::DestroyInstance();
    AudioEngine::SetOutputMaker(previous);
}

// While the computer sleeps the sound device may stop. Once the window has
// started, the login manager's word on the system bus that the computer
// woke starts it again while music plays; its word that the computer is
// going to sleep does not, and an output at rest (no music left) stays at
// rest.
TEST_F(MainFrameMusicTest, TheSoundOutputStartsAgainWhenTheComputerWakes)
{
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.GetAddress().empty());
    const char* previousBus = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    const std::string restoreBus = previousBus ? previousBus : "";
    setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.GetAddress().c_str(), 1);
    EXPECT_TRUE(Command(kStart));

    RecordingAudioOutput* output = nullptr;
    const AudioEngine::OutputMaker previous = AudioEngine::SetOutputMaker([&output] {
        auto made = std::make_unique<RecordingAudioOutput>();
        output = made.get();
        return std::unique_ptr<AudioOutput>(std::move(made));
    });
    DrillMediaCtrl::DestroyInstance();
    // Half a minute of music: longer than the test plays it.
    const wxString tone = folder + "/Nocturne.wav";
    ASSERT_TRUE(testsupport::WriteTone(tone.utf8_string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 30 * 44100));
    prompts->files = {tone};
    EXPECT_TRUE(Command(kLoadMusic));
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(Command(kPlayAll));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return output->GetState() == AudioOutput::kStarted; }, 3000));

    // The bus is heard in the toolkit's event loop, which runs until the
    // output is in that state (or the time is up).
    const auto runUntil = [&output](AudioOutput::State state, int milliseconds) {
        return testsupport::PumpUntil(
            [&] {
                wxYield();
                return output->GetState() == state;
            },
            milliseconds);
    };
    // The watch connects in the background: the wake is announced until it
    // is heard.
    output->StopDevice();
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] {
            EXPECT_TRUE(bus.AnnounceSleep(false));
            return runUntil(AudioOutput::kStarted, 50);
        },
        5000));
    output->StopDevice();
    EXPECT_TRUE(bus.AnnounceSleep(true));
    EXPECT_FALSE(runUntil(AudioOutput::kStarted, 300));
    EXPECT_TRUE(bus.AnnounceSleep(false));
    EXPECT_TRUE(runUntil(AudioOutput::kStarted, 3000));

    EXPECT_TRUE(Command(kPlayAll));
    Timeline().UnloadMusic();
    ASSERT_EQ(output->GetState(), AudioOutput::kStopped);
    EXPECT_TRUE(bus.AnnounceSleep(false));
    EXPECT_FALSE(runUntil(AudioOutput::kStarted, 300));

    DrillMediaCtrl::DestroyInstance();
    AudioEngine::SetOutputMaker(previous);
    if (previousBus)
        setenv("DBUS_SYSTEM_BUS_ADDRESS", restoreBus.c_str(), 1);
    else
        unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}
