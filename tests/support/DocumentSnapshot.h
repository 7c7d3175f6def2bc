/*
 * Gathers the state held by the set list and performer singletons into one RapidJSON tree, then
 * writes that tree out as a string. Performers and set times keep their order, so a mere
 * reordering changes the text too.
 */
#pragma once
// The document (every set with its subsets, every performer with its data
// in every set, and the recorded set times) as one JSON text: two
// snapshots differ exactly when the document does.

#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace testsupport
{
inline std::string DocumentSnapshot()
{
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    DrillSetListSingleton& sets = GetDrillSetList();
    rapidjson::Value setData(rapidjson::kArrayType);
    sets.EmitJsonRapid(setData, allocator, 1, sets.GetNumberOfSets());
    document.AddMember("setData", setData, allocator);
    rapidjson::Value performers(rapidjson::kArrayType);
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
    {
        rapidjson::Value entry(rapidjson::kObjectType);
        performer->EmitJsonRapid(entry, allocator);
        rapidjson::Value positions(rapidjson::kObjectType);
        performer->EmitPositionDataJsonRapid(positions, allocator, 1, sets.GetNumberOfSets());
        // AddMember and PushBack move the value and leave the source null, so each value must be
        // filled before it is handed over.
        entry.AddMember("positionData", positions, allocator);
        performers.PushBack(entry, allocator);
    }
    document.AddMember("performers", performers, allocator);
    // Without a timeline the key is left out, which differs from a timeline with no times, written
    // as an empty array.
    if (const TimelineModel* timeline = sets.GetTimelineModel())
    {
        rapidjson::Value times(rapidjson::kArrayType);
        for (int time : timeline->GetSetTimes())
            times.PushBack(time, allocator);
        document.AddMember("setTimes", times, allocator);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    // Copied into the returned string, as the buffer dies with this call.
    return buffer.GetString();
}
} // namespace testsupport
