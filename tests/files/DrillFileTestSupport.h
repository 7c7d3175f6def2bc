#pragma once
// Helpers of the drill file tests: a small production with sets, subsets,
// performers, count events, groups, set times and music; its JSON form for
// comparing two productions; and a writer of drill files in the layouts of
// the program's older class versions (0 to 4), which makes the fixtures of
// those versions.

#include "../performers/PerformerTestSupport.h"
#include "../sets/SetsTestSupport.h"
#include "core/Archives.h"
#include "core/SeamSlot.h"
#include "support/LegacyLayout.h"
#include "core/wxStringBoostSerialization.h"
#include "frame/DrillFrame.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "performers/Group.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"
#include "support/RoundTrip.h"
#include "timeline/TimelineModel.h"
#include "view/CanvasArchive.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>

#include "support/PromptsDouble.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace filestest
{
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Fills the (empty) document: three sets (the first split 8 + 4), three
// performers with a dot in every set, two count events, a group of the
// ensemble and a group of a subset, set times.
inline void BuildProduction()
{
    setstest::MakeDrill({{8, 4}, {16}, {1}});
    GetDrillSetList().GetDrillSetAt(1)->SetTempo(120.0f);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int n = 1; n <= 3; ++n)
    {
        auto performer = testsupport::MakeNamedPerformer(std::to_string(n));
        list->AppendPerformer(performer);
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(n * 0.5f, set * 0.25f, 0.0f), set, 0);
    }
    list->GetPerformers()[0]->AddCountEvent(2, 4, new CEMarchingTechnique(MarchingStyle::crab));
    list->GetPerformers()[2]->AddCountEvent(1, 9, new CEUniformChange("Red"));
    list->AddNamesToGroup({"2"}, "Brass");
    GetDrillSetList().GetDrillSetAt(1)->GetSubset(1)->ReinstateGroups({"1", "3"}, "Front");
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        timeline->SetSetTime(1, 0);
        timeline->SetSetTime(2, 4000);
        timeline->SetSetTime(3, 12000);
    }
}

// The whole production in its JSON forms (sets, ensemble with its groups,
// show information, timeline and field path), to compare two of them.
inline std::string DocumentJson(ProductionInfo& showInfo, bool withShow = true)
{
    rapidjson::Document json(rapidjson::kObjectType);
    auto& allocator = json.GetAllocator();
    rapidjson::Value sets(rapidjson::kArrayType);
    GetDrillSetList().EmitJsonRapid(sets, allocator, 1, GetDrillSetList().GetNumberOfSets());
    json.AddMember("sets", sets, allocator);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    rapidjson::Value performers(rapidjson::kArrayType);
    for (const auto& performer : list->GetPerformers())
    {
        rapidjson::Value object(rapidjson::kObjectType);
        performer->EmitJsonRapid(object, allocator);
        rapidjson::Value positions(rapidjson::kObjectType);
        performer->EmitPositionDataJsonRapid(positions, allocator, 1, GetDrillSetList().GetNumberOfSets());
        object.AddMember("positionData", positions, allocator);
        performers.PushBack(object, allocator);
    }
    json.AddMember("performers", performers, allocator);
    rapidjson::Value groups(rapidjson::kArrayType);
    list->GetPerformerGroups().EmitJsonRapid(groups, allocator);
    json.AddMember("groups", groups, allocator);
    if (withShow)
    {
        rapidjson::Value show(rapidjson::kObjectType);
        showInfo.EmitJsonRapid(show, wxString(), allocator, 0);
        show.RemoveMember("saveDate"); // the time of the call
        json.AddMember("show", show, allocator);
    }
    std::string timelineText;
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        timelineText = (timeline->GetMusicPath() + wxString::Format("@%lld", static_cast<long long>(timeline->GetMusicStart()))).utf8_string();
        for (int set = 1; set <= timeline->GetNumberOfSetTimes(); ++set)
            timelineText += " " + std::to_string(timeline->GetSetTime(set));
        timelineText += timeline->IsUsingMusicTempo() ? " tempo" : "";
    }
    return testsupport::JsonText(json) + timelineText + " " + GetGui()->GetCanvasPath().utf8_string();
}

inline std::string DocumentJson(DrillFrame& frame, bool withShow = true)
{
    return DocumentJson(frame.GetProductionInfo(), withShow);
}

// What an older drill file stores where the current one stores its paths.
struct LegacyPaths
{
    wxString field = "NONE";
    wxString music;
    int musicStart = 0;
};

// The timeline body of class version V: the flag, below version 2 a list
// the reader discards, the set times, from version 1 on the music part.
template <int V>
struct LegacyTimeline
{
    const TimelineModel* timeline;
    const LegacyPaths* paths;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        const bool useMusicTempo = timeline->IsUsingMusicTempo();
        ar << useMusicTempo;
        if (V < 2)
            WriteInts(ar, {7, 11});
        std::vector<int> times;
        for (int set = 1; set <= timeline->GetNumberOfSetTimes(); ++set)
            times.push_back(timeline->GetSetTime(set));
        WriteInts(ar, times);
        if (V >= 1)
            WriteMusic(ar, *paths);
    }

    template <class Archive>
    static void WriteInts(Archive& ar, const std::vector<int>& values)
    {
        ar << boost::serialization::collection_size_type(values.size());
        ar << boost::serialization::item_version_type(0);
        for (int value : values)
            ar << value;
    }

    // The music part as class versions below 2 keep it: a value of their
    // own between the path and the music start.
    template <class Archive>
    static void WriteMusic(Archive& ar, const LegacyPaths& paths)
    {
        const bool hasMusic = !paths.music.empty();
        ar << hasMusic;
        if (hasMusic)
            ar << paths.music;
        const int ownValue = 77;
        ar << ownValue;
        ar << paths.musicStart;
    }
};

// The drill body of class version V (0 to 4), written from the document in
// memory: no file version; the segment and the field path from version 1;
// the timeline in its version 0 body followed by the separate music part
// below version 3, in its version 1 body from version 3. The drill version
// is the set list's (0.9), so no separate forms block belongs in the file.
template <int V>
struct LegacyDrill
{
    ProductionSegment segment;
    LegacyPaths paths;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        DrillSetListSingleton& setList = GetDrillSetList();
        const float drillVersion = setList.drillVersion;
        ar << drillVersion;
        if (V >= 1)
            ar << segment;
        ar << *PerformerListSingleton::GetInstance();
        if (V >= 1)
            ar << paths.field;
        // From version 4 a drill without a canvas file keeps the canvas.
        if (V >= 4 && paths.field == "NONE")
        {
            const CanvasArchive field(GetGui()->GetCanvas(), GetGui()->GetBullPen());
            ar << field;
        }
        ar << setList;
        if constexpr (V < 3)
        {
            const LegacyTimeline<0> timeline{setList.GetTimelineModel(), &paths};
            ar << timeline;
            LegacyTimeline<0>::WriteMusic(ar, paths);
        }
        else
        {
            const LegacyTimeline<1> timeline{setList.GetTimelineModel(), &paths};
            ar << timeline;
        }
    }
};

template <int V>
std::string WriteLegacyDrill(const ProductionSegment& segment, const LegacyPaths& paths)
{
    LegacyDrill<V> drill;
    drill.segment = segment;
    drill.paths = paths;
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << static_cast<const LegacyDrill<V>&>(drill);
    }
    return out.str();
}
// A main window over the production BuildProduction makes, with a folder
// of its own for the files a test writes and the prompts answered by the
// double; everything is put back at the end.
class DrillWindowTest : public ::testing::Test
{
protected:
    void OpenWindow(std::filesystem::path folder, int answer)
    {
        _folder = std::move(folder);
        _record = PromptsDouble::Install(answer);
        GetDrillSetList().SetTimelineModel(&_timeline);
        _frame = new DrillFrame;
        _frame->NewDrill();
        BuildProduction();
    }

    void TearDown() override
    {
        if (_frame)
            _frame->Destroy();
        GetDrillSetList().SetTimelineModel(nullptr);
        SeamSlot<UserPrompts>::Set(nullptr);
        std::filesystem::remove_all(_folder);
    }

    wxString Path(const std::string& name) const { return wxString((_folder / name).string()); }

    std::filesystem::path _folder;
    TimelineModel _timeline;
    std::shared_ptr<PromptsDouble::Record> _record;
    DrillFrame* _frame = nullptr;
};

} // namespace filestest

STRIDERA_TEST_VERSION_IS_PARAMETER(int, filestest::LegacyDrill)
STRIDERA_TEST_VERSION_IS_PARAMETER(int, filestest::LegacyTimeline)
