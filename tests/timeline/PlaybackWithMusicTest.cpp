// The drill played against music through SDL's dummy audio driver: the
// music's position drives playback as the main view's display update
// passes it on, and the current count, the playhead and the performers
// follow the audio position.
#include <gtest/gtest.h>

#include "app/SettingsViews.h"
#include "core/SeamSlot.h"
#include "core/SingletonRegistry.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PlaybackTransport.h"
#include "sets/DrillSetListSingleton.h"
#include "support/SoundFiles.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <chrono>
#include <thread>

namespace
{
class FieldViews : public SettingsViews
{
public:
    int GetViewMode() const override { return 702; }
};

class PlaybackWithMusicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        _music = wxFileName(wxStandardPaths::Get().GetTempDir(),
                            wxString::Format("stridera-playback-%lu.wav", static_cast<unsigned long>(wxGetProcessId())))
                     .GetFullPath();
        ASSERT_TRUE(testsupport::WriteTone(_music.utf8_string(), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 6 * 48000));
        SeamSlot<PlaybackTransport>::Set(PlaybackTransport::MakeDefault());
        SeamSlot<SettingsViews>::Set(std::make_unique<FieldViews>());
    }
    void TearDown() override
    {
        PerformerListSingleton::GetInstance()->StopPlayback();
        PerformerListSingleton::GetInstance()->SetTimelineModel(nullptr);
        GetDrillSetList().SetTimelineModel(nullptr);
        DrillMediaCtrl::DestroyInstance();
        SeamSlot<PlaybackTransport>::Set(nullptr);
        SeamSlot<SettingsViews>::Set(nullptr);
        SingletonRegistry::ResetAll();
        wxRemoveFile(_music);
    }

    wxString _music;
    TimelineModel timeline;
};

TEST_F(PlaybackWithMusicTest, CountPlayheadAndPerformersFollowTheAudioPosition)
{
    // Two sets of eight counts recorded at 0, 2 and 4 seconds of the music:
    // 250 ms a count.
    DrillSetListSingleton& sets = GetDrillSetList();
    for (int counts : {8, 8, 1})
        sets.AddNewSet(counts, -1, false, true);
    sets.SetTimelineModel(&timeline);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->SetTimelineModel(&timeline);
    auto performer = list->AddNewPerformer(0, 0, "James");
    performer->SetPositionFromVector(VECTOR3(0, 0, 0), 1, 0);
    performer->SetPositionFromVector(VECTOR3(8, 0, 0), 2, 0);
    performer->SetPositionFromVector(VECTOR3(8, 8, 0), 3, 0);
    timeline.SetSetTimes({0, 2000, 4000});
    timeline.ApplySetTimes();
    ASSERT_TRUE(DrillMediaCtrl::GetInstance()->Load(_music));
    sets.SetCurrentSetAndCount(1, 0);
    timeline.CalculateSetAndCount();
    DrillTimeRange range;
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(3, 0, 0));
    timeline.SetPlaybackRange(range);

    list->StartPlayback();
    ASSERT_TRUE(list->IsPlaying());
    DrillMediaCtrl* music = DrillMediaCtrl::GetInstance();
    const auto start = std::chrono::steady_clock::now();
    long long position = 0;
    // The count of set 2 whose time span holds the position.
    const auto countAt = [&](long long at) {
        int count = 0;
        while (timeline.GetTimeForSetAndCount(2, count + 1) <= at)
            ++count;
        return count;
    };
    // A step moves on one count at most: after a stall of a busy machine
    // longer than a count, the next steps catch up. Set 2 plays on until
    // they have.
    const auto caughtUp = [&] { return sets.GetCurrentSet() == 2 && sets.GetCurrentCount() == countAt(position); };
    while ((position < 2650 || !caughtUp()) && position < 3700 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    {
        wxTheApp->ProcessPendingEvents();
        if (music->GetState() == DrillMediaCtrl::kPlaying)
        {
            position = music->Tell();
            list->update(position);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GE(position, 2650) << "the music did not play";

    // The count whose time span holds the music's position is current, the
    // playhead stands on it, and the performer is that far into set 2.
    const int count = countAt(position);
    EXPECT_EQ(sets.GetCurrentSet(), 2);
    EXPECT_EQ(sets.GetCurrentCount(), count);
    EXPECT_EQ(timeline.GetPlayheadTime(), timeline.GetTimeForSetAndCount(2, count));
    EXPECT_EQ(timeline.GetPlayheadRect().x + 5, timeline.GetCountPositions()[static_cast<std::size_t>(8 + count)]);
    const double t0 = timeline.GetTimeForSetAndCount(2, 0);
    const double t1 = timeline.GetTimeForSetAndCount(3, 0);
    const double fraction = (static_cast<double>(position) - t0) / (t1 - t0);
    EXPECT_NEAR(list->GetPlaybackPercent(), fraction, 1e-6);
    EXPECT_NEAR(performer->GetPosition().y, 8.0 * fraction, 0.01);
}
} // namespace
