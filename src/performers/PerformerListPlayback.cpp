// The playback clock of the performer list.
#include "performers/PerformerList.h"

#include "app/SettingsViews.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "core/ToolState.h"
#include "core/ViewRefresh.h"
#include "motion/DelayedEventQueue.h"
#include "models/ModelGroup.h"
#include "performers/Performer.h"
#include "performers/PlaybackClock.h"
#include "performers/PlaybackTransport.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "core/ViewServices.h"
#include "models/ModelControl.h"

#include <wx/log.h>

#include <algorithm>

void PerformerListSingleton::SetTimelineModel(TimelineModel* timeline)
{
    // The metronome reads the timeline it was started with.
    if (timeline != _timelineModel)
        SeamSlot<PlaybackTransport>::Get().StopMetronome();
    _timelineModel = timeline;
}

void PerformerListSingleton::RefreshPagePanel()
{
    if (_drillPanel)
        SeamSlot<ViewRefresh>::Get().PerformersMoved();
}

float PerformerListSingleton::prv_PlayingTempo(int set) const
{
    // A set without a tempo plays at one beat a minute rather than not at all.
    const float tempo = GetDrillSetList().GetTempo(set);
    return tempo <= 0.0f ? 1.0f : tempo;
}

long long PerformerListSingleton::prv_BeatIntervalForSet(int set) const
{
    long long interval = static_cast<long long>(60000.0f / prv_PlayingTempo(set));
    // Delays are in beats of the drill as it is shown.
    if (_speedMode == Turtle)
        interval *= 4;
    else if (_speedMode == Hare)
        interval /= 4;
    return interval;
}

void PerformerListSingleton::StartPlayback()
{
    if (_isPlaying)
    {
        StopPlayback();
        return;
    }
    if (GetDrillSetList().GetNumberOfSets() < 2 || !_timelineModel)
        return;
    wxLogStatus("PLS::StartPlayback()");
    if (SeamSlot<ToolState>::Get().IsMouseExclusive())
    {
        SeamSlot<UserPrompts>::Get().Beep();
        return;
    }
    const DrillTime start = _timelineModel->GetPlaybackRange().GetStart();
    _timelineModel->PushPlaybackRange();
    GetDrillSetList().SetCurrentSetSubsetAndCount(start.set, start.subset, 0);
    _timelineModel->PopPlaybackRange();
    _isPlaying = true;
    _largestStepCached = false;
    _timelineModel->OnPlaybackStarted();
    prv_SetDrawFunction("update");
    if (SeamSlot<SettingsViews>::Get().GetViewMode() != 99)
    {
        prv_StartMusic();
        _startClockTime = _lastUpdateTime = SeamSlot<PlaybackClock>::Get().Now();
    }
    else
    {
        // Rendering counts its time from 0, a frame at a time: a clock
        // reading left from an earlier playback would take the small times
        // for music positions and hold the first frames still.
        _startClockTime = _lastUpdateTime = 0;
    }
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    _startPlayTime = _timelineModel->GetTimeForSetAndCount(set, GetDrillSetList().GetCountInSet(set, subset, 0));
    // The first step sets the walk speed of the models: it must be this
    // set's, not that of the set that played last.
    _walkSpeed = prv_PlayingTempo(set) / 120.0;
    _beatInterval = prv_BeatIntervalForSet(set);
    _firstUpdate = true;
}

void PerformerListSingleton::prv_StartMusic()
{
    // Only the normal speed plays in time with the music.
    if (!SeamSlot<PlaybackTransport>::Get().IsMusicLoaded() || _speedMode != Normal)
        return;
    // Every playhead time comes from the drill's 32-bit set times.
    const int playhead = static_cast<int>(_timelineModel->GetPlayheadTime());
    if (playhead >= 0)
        SeamSlot<PlaybackTransport>::Get().PlayMusicFrom(playhead);
    else
        SeamSlot<PlaybackTransport>::Get().DelayedPlay(-playhead);
}

void PerformerListSingleton::StopPlayback()
{
    wxLogStatus("PLS::StopPlayback()");
    SeamSlot<PlaybackTransport>::Get().StopMusic();
    SeamSlot<PlaybackTransport>::Get().StopMetronome();
    // A delayed event must not apply after playback stopped.
    DelayedEventQueue::GetInstance()->Clear();
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    const int count = GetDrillSetList().GetCurrentCount();
    _isPlaying = false;
    _largestStepCached = false;
    if (_timelineModel)
        _timelineModel->OnPlaybackStopped();
    prv_SetDrawFunction("DrawAllPerformers");
    if (_timelineModel)
        _timelineModel->PushPlaybackRange();
    GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0);
    if (_timelineModel)
        _timelineModel->PopPlaybackRange();
    for (const auto& performer : _performers)
    {
        performer->SetCurrentSetAndCount(set, count, false);
        if (!performer->HasProp() && performer->GetBuiltModelInstance() >= 0)
        {
            // The next blend is sent again, from standing, and the upper
            // body's pose starts again from its beginning.
            performer->SetLastMotionType(0);
            ModelControl& figures = SeamSlot<ViewServices>::Get().Figures();
            figures.SetCurrentModel(performer->GetModelName(), performer->GetModelInstance());
            figures.SetMotionBlend(0, 0.0f, 0.0f, 0.0f);
            figures.SetUpperAnimationTime(0.0f);
            SeamSlot<ViewServices>::Get().UpdateModelAnimation(0.001, ModelGroup::kBothParts);
        }
    }
}

void PerformerListSingleton::prv_StartSetMetronome(int set, float tempo)
{
    const int counts = GetDrillSetList().GetCountsForSet(set);
    std::vector<int> accents;
    const bool useAccents = _timelineModel->UseAccents();
    if (useAccents)
    {
        accents.push_back(0);
        int total = 0;
        DrillSet* drillSet = GetDrillSetList().GetDrillSetAt(set);
        const int subsets = drillSet ? drillSet->GetNumberOfSubsets() : 1;
        for (int s = 0; s + 1 < subsets; ++s)
        {
            total += GetDrillSetList().GetCountsForSubset(set, s);
            if (total < counts)
                accents.push_back(total);
        }
    }
    SeamSlot<PlaybackTransport>::Get().StartMetronome(_timelineModel, tempo, counts, accents, useAccents);
}

void PerformerListSingleton::update(long long now)
{
    if (!_isPlaying || !_timelineModel)
        return;
    int subset = 0;
    int set = GetDrillSetList().GetCurrentSet(&subset);
    const int count = GetDrillSetList().GetCurrentCount();
    bool setStarted = false;
    bool subsetStarted = false;
    if (_firstUpdate)
        (subset > 0 ? subsetStarted : setStarted) = true;

    // From clock readings to music positions: take the given time as
    // timeline time from now on, without a jump.
    if (now < _startClockTime - 100000000LL)
    {
        const long long sys = SeamSlot<PlaybackClock>::Get().Now();
        _startClockTime = _startPlayTime;
        _lastUpdateTime = now - (sys - _lastUpdateTime);
    }
    long long elapsed = now - _startClockTime;
    long long delta = now - _lastUpdateTime;
    if (now < _startClockTime)
    {
        _lastUpdateTime = now;
        return;
    }
    if (delta < 4 && !_firstUpdate)
        return;
    if (_speedMode == Hare)
    {
        elapsed *= 4;
        delta *= 4;
    }
    else if (_speedMode == Turtle)
    {
        elapsed /= 4;
        delta /= 4;
    }
    const long long playTime = elapsed + _startPlayTime;

    if (playTime >= _timelineModel->GetTimeForSetAndCount(set, count + 1))
    {
        // Moving the position must not move the range that plays.
        _timelineModel->PushPlaybackRange();
        if (count + 1 >= GetDrillSetList().GetCountsForSet(set))
        {
            ++set;
            GetDrillSetList().SetCurrentSetAndCount(set, 0);
        }
        else
        {
            GetDrillSetList().SetCurrentSetAndCount(set, GetDrillSetList().GetCurrentCount() + 1);
            if (GetDrillSetList().GetCurrentCount() == 1)
            {
                const float tempo = prv_PlayingTempo(set);
                setStarted = true;
                _walkSpeed = tempo / 120.0;
                _beatInterval = prv_BeatIntervalForSet(set);
                if (_timelineModel->IsMetronomeOn())
                    prv_StartSetMetronome(set, tempo);
            }
            else if (GetDrillSetList().GetCurrentCountInSubset() == 1)
                subsetStarted = true;
        }
        _timelineModel->PopPlaybackRange();
        const bool ended = set < GetDrillSetList().GetNumberOfSets()
                               ? GetDrillSetList().GetCurrentDrillTime() >= _timelineModel->GetPlaybackRange().GetEnd()
                               : true;
        if (ended)
        {
            StopPlayback();
            if (_timelineModel->IsLooping())
                StartPlayback();
            return;
        }
    }

    const int t0 = _timelineModel->GetTimeForSetAndCount(set, 0);
    const int t1 = _timelineModel->GetTimeForSetAndCount(set + 1, 0);
    const double d = static_cast<double>(t1 - t0);
    const double fraction = d != 0.0 ? (playTime - t0) / d : 0.0;
    _playbackPercent = std::clamp(fraction, 0.0, 1.0);
    const float seconds = static_cast<float>(delta) / 1000.0f;
    for (const auto& performer : _performers)
    {
        prv_AnimateModel(*performer, set, subset, setStarted || subsetStarted, seconds);
        performer->SetPositionToFraction(set, static_cast<float>(_playbackPercent));
    }
    _lastUpdateTime = now;
    _firstUpdate = false;
}

void PerformerListSingleton::prv_AnimateModel(Performer& performer, int set, int subset, bool started, float seconds)
{
    // A figure not built yet is built standing when first drawn.
    if (performer.GetBuiltModelInstance() < 0 && !performer.DrawsFigure())
        return;
    ViewServices& view = SeamSlot<ViewServices>::Get();
    view.Figures().SetCurrentModel(performer.GetModelName(), performer.GetModelInstance());
    if (started)
    {
        view.SetAnimationSpeed(1.0f);
        view.Figures().UpdateAnimation(_firstUpdate ? 0.0 : 0.5, ModelGroup::kBothParts);
        view.SetAnimationSpeed(static_cast<float>(_walkSpeed) * performer.GetSubsetSpeedFactor(set, subset));
    }
    // The markers of the top view show no pose: the figures' skeletons are
    // moved on only in a view that draws them.
    if (Performer::ViewShowsPose())
        view.UpdateModelAnimation(seconds, ModelGroup::kBothParts);
}

void PerformerListSingleton::UpdatePerformerAnimations(int pass)
{
    if (pass != -1)
        return;
    const int counts = GetDrillSetList().GetCountsForSet(GetDrillSetList().GetCurrentSet());
    const float offset =
        static_cast<float>(_playbackPercent * counts) - static_cast<float>(GetDrillSetList().GetCurrentCount());
    SeamSlot<ViewServices>::Get().BeginPerformerMarkers();
    for (const auto& performer : _performers)
        if (performer->IsShown())
            performer->UpdateAnimation(static_cast<float>(_playbackPercent), offset);
    SeamSlot<ViewServices>::Get().EndPerformerMarkers();
}
