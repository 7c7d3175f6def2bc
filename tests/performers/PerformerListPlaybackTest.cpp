// The playback clock of the performer list, driven by a test clock: counts
// advance one per step, the speed modes scale time, set starts set the beat
// interval and start the metronome, the range end stops (or loops), and a
// delayed count event applies after its delay while playing, never after a
// stop.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"

#include "app/GlobalSettings.h"
#include "app/SettingsViews.h"
#include "core/SeamSlot.h"
#include "core/SingletonRegistry.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/DelayedEventQueue.h"
#include "motion/EventState.h"
#include "performers/PerformerList.h"
#include "performers/PlaybackClock.h"
#include "performers/PlaybackTransport.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include "support/GlCanvas.h"


#include <cal3d/mixer.h>

#include <cmath>

#include <wx/dcmemory.h>
#include <wx/stattext.h>

namespace
{
struct Recorded
{
    long long now = 1000000000000LL;
    std::vector<float> metronomeTempi;
    std::vector<int> accents;
    int metronomeStops = 0;
    int musicStops = 0;
    bool musicLoaded = false;
    int displayMode = 0;
    std::vector<int> musicPlays;
    std::vector<int> delayedPlays;
};

class TestClock : public PlaybackClock
{
public:
    explicit TestClock(Recorded& recorded) : _recorded(recorded) {}
    long long Now() const override { return _recorded.now; }

private:
    Recorded& _recorded;
};

class TestTransport : public PlaybackTransport
{
public:
    explicit TestTransport(Recorded& recorded) : _recorded(recorded) {}
    void StartMetronome(TimelineModel*, float tempo, int, const std::vector<int>& accents, bool) override
    {
        _recorded.metronomeTempi.push_back(tempo);
        _recorded.accents = accents;
    }
    void StopMetronome() override { ++_recorded.metronomeStops; }
    bool IsMusicLoaded() const override { return _recorded.musicLoaded; }
    void PlayMusicFrom(int milliseconds) override { _recorded.musicPlays.push_back(milliseconds); }
    void DelayedPlay(int milliseconds) override { _recorded.delayedPlays.push_back(milliseconds); }
    void StopMusic() override { ++_recorded.musicStops; }

private:
    Recorded& _recorded;
};

class TestViews : public SettingsViews
{
public:
    explicit TestViews(Recorded& recorded) : _recorded(recorded) {}
    int GetViewMode() const override { return _recorded.displayMode; }

private:
    Recorded& _recorded;
};

// A timeline whose playhead the test places.
class TestTimeline : public TimelineModel
{
public:
    std::int64_t GetPlayheadTime() const override { return playhead; }
    std::int64_t playhead = 0;
};

class QueueClock : public DelayedEventQueue::Clock
{
public:
    explicit QueueClock(TimePoint& now) : _now(now) {}
    TimePoint Now() const override { return _now; }

private:
    TimePoint& _now;
};

// The display's performer styles: posed figures, and the 2D markers.
constexpr int kFigureStyle = 40;
constexpr int kMarkerStyle = 42;

class PerformerListPlaybackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int counts : {4, 4, 1})
            sets.AddNewSet(counts, -1, false, true);
        sets.SetTempo(120.0f, 1); // 500 ms a count
        sets.SetTempo(60.0f, 2);  // 1000 ms a count
        sets.SetTimelineModel(&timeline);
        list = PerformerListSingleton::GetInstance();
        list->SetTimelineModel(&timeline);
        SeamSlot<PlaybackClock>::Set(std::make_unique<TestClock>(recorded));
        SeamSlot<PlaybackTransport>::Set(std::make_unique<TestTransport>(recorded));
        SeamSlot<SettingsViews>::Set(std::make_unique<TestViews>(recorded));
        performer = list->AddNewPerformer(0, 0, "James");
        // Its figure, as a drawing in 3D builds it: playback walks it.
        performer->GetModelInstance();
        performer->SetPositionFromVector(VECTOR3(4, 0, 0), 2, 0);
        performer->SetPositionFromVector(VECTOR3(4, 4, 0), 3, 0);
        sets.SetCurrentSetAndCount(1, 0);
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(3, 0, 0));
        timeline.SetPlaybackRange(range);
    }
    void TearDown() override
    {
        list->SetTimelineModel(nullptr);
        GetDrillSetList().SetTimelineModel(nullptr);
        SingletonRegistry::ResetAll();
    }

    void Step(long long ms)
    {
        recorded.now += ms;
        list->update(recorded.now);
    }
    static int Count() { return GetDrillSetList().GetCurrentCount(); }
    // The view the test plays in draws performers in the style.
    static void ShowPerformersAs(int style)
    {
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(style);
    }
    static int Set() { return GetDrillSetList().GetCurrentSet(); }

    // The model of the fixture's performer.
    // Its lower half's mixer: time factor and animation time.
    struct ModelTime
    {
        float timeFactor;
        float animationTime;
    };
    ModelTime Model() const
    {
        CalMixer* mixer = prv_Mixer();
        return {mixer->getTimeFactor(), mixer->getAnimationTime()};
    }
    // The seconds the animation moved on since the time, its cycles
    // wrapping at their common duration.
    float AdvancedSince(float before) const
    {
        const float duration = prv_Mixer()->getAnimationDuration();
        const float moved = Model().animationTime - before;
        return duration > 0.0f ? std::fmod(moved + duration, duration) : moved;
    }
    CalMixer* prv_Mixer() const
    {
        const ModelSet* set = GetGui()->GetModelGroup("James")->GetModelSet(performer->GetModelInstance());
        return set->GetLowerModel()->GetMixer();
    }

    TestTimeline timeline;
    Recorded recorded;
    PerformerListSingleton* list = nullptr;
    boost::shared_ptr<Performer> performer;
};

TEST_F(PerformerListPlaybackTest, StartingNeedsTwoSetsAndToggles)
{
    list->StartPlayback();
    ASSERT_TRUE(list->IsPlaying());
    EXPECT_EQ(list->GetDrawFunctionNames(), (std::vector<std::string>{"update"}));
    EXPECT_EQ(list->GetBeatInterval(), 500);
    list->StartPlayback();
    EXPECT_FALSE(list->IsPlaying());
    EXPECT_EQ(list->GetDrawFunctionNames(), (std::vector<std::string>{"DrawAllPerformers"}));
    EXPECT_EQ(recorded.metronomeStops, 1);
}

TEST_F(PerformerListPlaybackTest, OneCountPerStepAndSetStarts)
{
    list->StartPlayback();
    Step(0);
    EXPECT_EQ(Count(), 0);
    Step(2000); // four count times passed: still one count per step
    EXPECT_EQ(Count(), 1);
    EXPECT_DOUBLE_EQ(list->GetWalkSpeed(), 1.0);
    Step(4);
    EXPECT_EQ(Count(), 2);
    Step(2); // closer than 4 ms: skipped
    EXPECT_EQ(Count(), 2);
    Step(4);
    Step(4); // count 3 -> set 2, count 0
    EXPECT_EQ(Set(), 2);
    EXPECT_EQ(Count(), 0);
    Step(1000); // count 1 of set 2: the set begins
    EXPECT_EQ(Count(), 1);
    EXPECT_DOUBLE_EQ(list->GetWalkSpeed(), 0.5);
    EXPECT_EQ(list->GetBeatInterval(), 1000);
    // Drawing while the drill plays keeps the interval.
    wxBitmap page(50, 50, 24);
    wxMemoryDC dc(page);
    list->DrawAllPerformersOnDC(dc, false, -1, -1, nullptr, nullptr);
    EXPECT_EQ(list->GetBeatInterval(), 1000);
}

TEST_F(PerformerListPlaybackTest, MetronomeStartsAtEachSetWhenOn)
{
    timeline.SetMetronomeOn(true);
    timeline.SetUseAccents(false); // a new drill accents
    list->StartPlayback();
    Step(0);
    Step(500);
    EXPECT_EQ(recorded.metronomeTempi, (std::vector<float>{120.0f}));
    EXPECT_TRUE(recorded.accents.empty());
    list->StopPlayback();
    EXPECT_EQ(recorded.metronomeStops, 1);

    // Accents: count 0 and the start of every further subset of the set.
    GetDrillSetList().InsertSubsetAtCount(1, 2);
    timeline.SetUseAccents(true);
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    list->StartPlayback();
    Step(0);
    Step(500);
    EXPECT_EQ(recorded.accents, (std::vector<int>{0, 2}));
}

TEST_F(PerformerListPlaybackTest, MusicPlaysFromThePlayheadOnlyAtNormalSpeed)
{
    struct Case
    {
        int mode;
        int playhead;
        std::vector<int> plays;
        std::vector<int> delayed;
    };
    const Case cases[] = {{Normal, 1500, {1500}, {}}, {Normal, -750, {}, {750}}, {Hare, 1500, {}, {}},
                          {Turtle, -750, {}, {}}};
    recorded.musicLoaded = true;
    for (const Case& c : cases)
    {
        recorded.musicPlays.clear();
        recorded.delayedPlays.clear();
        list->SetSpeedMode(c.mode);
        timeline.playhead = c.playhead;
        list->StartPlayback();
        EXPECT_EQ(recorded.musicPlays, c.plays) << c.mode << " " << c.playhead;
        EXPECT_EQ(recorded.delayedPlays, c.delayed) << c.mode << " " << c.playhead;
        list->StopPlayback();
    }
}

TEST_F(PerformerListPlaybackTest, ModelsWalkAtTheTempoAndStepOfTheSubset)
{
    ShowPerformersAs(kFigureStyle);
    performer->SetStepMultiplier(2, 0, 3.0f);
    list->StartPlayback();
    Step(0); // set 1 starts: 120 / 120 at a step multiplier of 1
    EXPECT_FLOAT_EQ(Model().timeFactor, 1.0f);
    for (int i = 0; i < 4; ++i)
        Step(500);
    Step(1000); // count 1 of set 2: 60 / 120 at three steps a count
    ASSERT_EQ(Set(), 2);
    EXPECT_FLOAT_EQ(Model().timeFactor, 1.5f);
    float before = Model().animationTime;
    Step(200);
    EXPECT_NEAR(AdvancedSince(before), 0.2f * 1.5f, 1e-5f);

    // Markers show no pose: the skeleton waits for a view that draws it.
    ShowPerformersAs(kMarkerStyle);
    before = Model().animationTime;
    Step(200);
    EXPECT_FLOAT_EQ(Model().animationTime, before);
    ShowPerformersAs(kFigureStyle);

    GlobalSettings::GetInstance()->SetAnimationEnabled(false);
    before = Model().animationTime;
    Step(200);
    EXPECT_FLOAT_EQ(Model().animationTime, before);
}

TEST_F(PerformerListPlaybackTest, ASubsetWalksAtItsOwnStepFromItsFirstCount)
{
    GetDrillSetList().InsertSubsetAtCount(1, 2);
    performer->InsertSubset(1, 1, 2);
    ASSERT_TRUE(performer->HasSubset(1, 1));
    performer->SetStepMultiplier(1, 1, 2.0f);
    list->StartPlayback();
    Step(0);
    Step(500);
    EXPECT_FLOAT_EQ(Model().timeFactor, 1.0f);
    Step(500); // count 2: the first count of subset 1
    Step(500); // its count 1: the subset has begun
    EXPECT_FLOAT_EQ(Model().timeFactor, 2.0f);
}

TEST_F(PerformerListPlaybackTest, SwitchingFromClockToMusicTimeDoesNotJump)
{
    ShowPerformersAs(kFigureStyle);
    list->StartPlayback();
    Step(0);
    const float before = Model().animationTime;
    // Timeline time 0 is the first set's flag (its count 1); its count 0
    // lies one count (500 ms) before it.
    recorded.now += 100;
    list->update(-250); // a music position: 100 ms of clock passed, not 10^12
    EXPECT_EQ(Count(), 0);
    EXPECT_NEAR(AdvancedSince(before), 0.1f, 1e-5f);
    list->update(0); // music time is timeline time from now on
    EXPECT_EQ(Count(), 1);
    list->update(500);
    EXPECT_EQ(Count(), 2);
}

TEST_F(PerformerListPlaybackTest, RenderedFramesCountFromTheStartAfterAnEarlierPlayback)
{
    list->StartPlayback();
    Step(0);
    list->StopPlayback();

    recorded.displayMode = 99;
    recorded.musicLoaded = true;
    GetDrillSetList().SetCurrentSetAndCount(2, 0);
    DrillTimeRange range;
    range.SetStart(DrillTime(2, 0, 0));
    range.SetEnd(DrillTime(3, 0, 0));
    timeline.SetPlaybackRange(range);
    list->StartPlayback();
    EXPECT_TRUE(recorded.musicPlays.empty());
    list->update(0);
    // The models walk at the tempo of the set that starts, not the last one's.
    EXPECT_FLOAT_EQ(Model().timeFactor, 0.5f);
    list->update(1000); // a second of frames: count 1 of set 2
    EXPECT_EQ(Set(), 2);
    EXPECT_EQ(Count(), 1);
}

TEST_F(PerformerListPlaybackTest, SpeedModesScaleTimeAndTheBeat)
{
    struct Case
    {
        int mode;
        long long step;
        int counts;
        long long beat;
    };
    const Case cases[] = {{Normal, 500, 1, 500}, {Hare, 125, 1, 125}, {Turtle, 1999, 0, 2000}, {Turtle, 2000, 1, 2000}};
    for (const Case& c : cases)
    {
        list->SetSpeedMode(c.mode);
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        list->StartPlayback();
        EXPECT_EQ(list->GetBeatInterval(), c.beat) << c.mode;
        Step(0);
        Step(c.step);
        EXPECT_EQ(Count(), c.counts) << c.mode << " " << c.step;
        list->StopPlayback();
    }
}

TEST_F(PerformerListPlaybackTest, RangeEndStopsAndLoopRestarts)
{
    DrillTimeRange range;
    range.SetStart(DrillTime(1, 0, 0));
    range.SetEnd(DrillTime(1, 2, 0));
    timeline.SetPlaybackRange(range);
    list->StartPlayback();
    Step(0);
    Step(500);
    EXPECT_TRUE(list->IsPlaying());
    Step(500); // count 2 reaches the end of the range
    EXPECT_FALSE(list->IsPlaying());
    EXPECT_EQ(Set(), 1);
    EXPECT_EQ(Count(), 0); // back at the start of the subset

    timeline.SetLoopPlayback(true);
    list->StartPlayback();
    Step(0);
    Step(500);
    Step(500);
    EXPECT_TRUE(list->IsPlaying());
    EXPECT_EQ(Count(), 0);
}

TEST_F(PerformerListPlaybackTest, ResettingTheListStopsPlayback)
{
    recorded.musicLoaded = true;
    list->StartPlayback();
    Step(0);
    const int metronomeStops = recorded.metronomeStops;
    list->Reset(); // a production is opened while the old one plays
    EXPECT_FALSE(list->IsPlaying());
    EXPECT_EQ(recorded.musicStops, 1);
    EXPECT_GT(recorded.metronomeStops, metronomeStops);
}

TEST_F(PerformerListPlaybackTest, PerformersFollowTheFractionOfTheSet)
{
    list->StartPlayback();
    Step(0);
    Step(500);
    Step(500); // count 2 of 4 at 1000 ms of 2000
    EXPECT_NEAR(list->GetPlaybackPercent(), 0.5, 1e-9);
    EXPECT_NEAR(performer->GetPosition().x, 2.0f, 1e-3f);
}

TEST_F(PerformerListPlaybackTest, DelayedEventsApplyWhilePlayingAndNeverAfterAStop)
{
    DelayedEventQueue::Clock::TimePoint now{};
    DelayedEventQueue* queue = DelayedEventQueue::GetInstance();
    SeamSlot<DelayedEventQueue::Clock>::Set(std::make_unique<QueueClock>(now));
    EventState& state = performer->GetEventState();
    const CEAngleUpperBody event(90.0f, FacingType::none, 2.0f);

    list->StartPlayback();
    Step(0);
    queue->Schedule(state, event); // 2 beats of 500 ms
    now += std::chrono::milliseconds(999);
    queue->ProcessDue();
    EXPECT_EQ(queue->GetPendingCount(), 1u);
    now += std::chrono::milliseconds(1);
    queue->ProcessDue();
    EXPECT_EQ(queue->GetPendingCount(), 0u);
    EXPECT_FLOAT_EQ(state.GetUpperBody().GetAngle(), 90.0f);

    const CEAngleUpperBody later(180.0f, FacingType::none, 1.0f);
    queue->Schedule(state, later);
    list->StopPlayback();
    EXPECT_EQ(queue->GetPendingCount(), 0u);
    now += std::chrono::seconds(5);
    queue->ProcessDue();
    EXPECT_NE(state.GetUpperBody().GetAngle(), 180.0f);

    // Clearing the list (a new or loaded production) drops them too.
    list->StartPlayback();
    Step(0);
    queue->Schedule(state, later);
    list->Reset();
    EXPECT_EQ(queue->GetPendingCount(), 0u);
}
// A recorded edit, for what watches the undo list.
class EditMade : public UndoAction
{
public:
    void HandleUndo() override {}
};

TEST_F(PerformerListPlaybackTest, TheLargestStepShownWhilePlayingFollowsAnEdit)
{
    testsupport::GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "steps");
    auto* label = new wxStaticText(frame, wxID_ANY, "");
    GetDrillSetList().SetLargestStepTextCtrl(label);
    const auto expected = [this] {
        return "Largest Step: " + PerformerListSingleton::GetStepSizeText(performer->GetLargestStepInSubset(1, 0));
    };
    list->StartPlayback();
    // One count a step (closer than 4 ms apart is skipped): into set 2.
    for (const long long ms : {0, 2000, 4, 4, 4})
        Step(ms);
    ASSERT_EQ(Set(), 2);
    list->DrawAllPerformers(GL_RENDER, -1, -1);
    const wxString before = label->GetLabel();
    EXPECT_EQ(before, expected());
    // Twice as far into set 2, recorded for undo while the drill plays.
    performer->SetPositionFromVector(VECTOR3(8, 0, 0), 2, 0);
    GetUndoSingleton()->AddUndo(std::make_unique<EditMade>());
    Step(4);
    ASSERT_EQ(Set(), 2);
    list->DrawAllPerformers(GL_RENDER, -1, -1);
    EXPECT_NE(label->GetLabel(), before);
    EXPECT_EQ(label->GetLabel(), expected());
    list->StopPlayback();
    GetDrillSetList().SetLargestStepTextCtrl(nullptr);
    frame->Destroy();
}
} // namespace
