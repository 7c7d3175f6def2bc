// The timeline's block of a drill file (set times, music tempo and the
// music, in every class version) read against a list of two sets; then the
// times of counts and the tempi of the sets are worked out and the playhead
// placed, as playback and the timeline strip do. What the timeline saves
// must load again and save to the same bytes.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "timeline/TimelineModel.h"

namespace
{
void Evaluate(TimelineModel& timeline)
{
    for (int set : {1, 2, 3})
        for (int count : {0, 1, 8, 16})
            timeline.GetTimeForSetAndCount(set, count);
    timeline.CalculateTempoForAllSets();
    timeline.SetPlayhead(2, 4);
    int set = 0;
    int subset = 0;
    int count = 0;
    timeline.FindClosestCountPos(100, set, subset, count);
}

std::string Saved(const TimelineModel& timeline)
{
    return fuzzsupport::Saved([&timeline](srd::archive::OutputArchive& archive) { archive << timeline; });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    TimelineModel timeline;
    bool read = false;
    fuzzsupport::WithArchive(fuzzsupport::AsText(data, size), [&](srd::archive::InputArchive& archive) {
        archive >> timeline;
        read = true;
    });
    if (!read)
        return 0;
    const std::string saved = Saved(timeline);
    Evaluate(timeline);
    fuzzsupport::CheckResave(saved, [](srd::archive::InputArchive& archive) {
        TimelineModel again;
        archive >> again;
        return Saved(again);
    });
    return 0;
}
