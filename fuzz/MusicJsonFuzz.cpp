// The "music" block of a production package (music tempo, music start,
// music path beside the package, set times) read against a list of two
// sets; then the times of counts and the tempi of the sets are worked out as
// playback does. What the block writes must read again and write the same.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "timeline/TimelineModel.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/filename.h>

namespace
{
const wxString& PackagePath()
{
    static const wxString path = wxFileName::GetTempDir() + "/stridera-fuzz-package/show.drlx";
    return path;
}

std::string Written(const TimelineModel& timeline)
{
    rapidjson::Document parent(rapidjson::kObjectType);
    timeline.EmitMusicJsonRapid(parent, parent.GetAllocator(), 1, 2, PackagePath());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    parent.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    fuzzsupport::WithJson(fuzzsupport::AsText(data, size), [](const rapidjson::Document& document) {
        TimelineModel timeline;
        timeline.ImportMusicJsonRapid(document, PackagePath());
        const std::string written = Written(timeline);
        for (int set : {1, 2, 3})
            for (int count : {0, 1, 8, 16})
                timeline.GetTimeForSetAndCount(set, count);
        timeline.CalculateTempoForAllSets();

        rapidjson::Document again;
        again.Parse(written.c_str(), written.size());
        TimelineModel reread;
        reread.ImportMusicJsonRapid(again, PackagePath());
        const std::string rewritten = Written(reread);
        if (rewritten != written)
            fuzzsupport::FailMismatch(written, rewritten);
    });
    return 0;
}
