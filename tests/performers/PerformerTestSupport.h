#pragma once
// Helpers shared by the performer tests.

#include "performers/Performer.h"

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport
{
inline boost::shared_ptr<Performer> MakeNamedPerformer(const std::string& name)
{
    auto performer = boost::make_shared<Performer>();
    performer->SetName(name);
    return performer;
}

// Writes a seed input for the fuzz target `target` when STRIDERA_WRITE_CORPUS
// names the fuzz corpus folder; the corpora are made by our own writers this
// way and committed.
inline void WriteCorpusSeed(const std::string& target, const std::string& file, const std::string& text)
{
    const char* root = std::getenv("STRIDERA_WRITE_CORPUS");
    if (!root || !*root)
        return;
    const std::filesystem::path folder = std::filesystem::path(root) / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file, std::ios::binary) << text;
}
} // namespace testsupport

namespace testsupport
{
// The archive text with the class version of its top-level object (saved as
// an object, not through a pointer) raised to 99: a file from a newer program.
inline std::string WithNewerTopVersion(const std::string& text)
{
    // "22 serialization::archive <library> <tracking> <version> ..."
    size_t at = 0;
    for (int token = 0; token < 4; ++token)
        at = text.find(' ', at) + 1;
    const size_t end = text.find(' ', at);
    return text.substr(0, at) + "99" + text.substr(end);
}
} // namespace testsupport

#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace testsupport
{
// A drill of sets with the given counts (the last set is a single moment),
// made in the set list, and a performer standing at the given start of each.
inline boost::shared_ptr<Performer> MakeDrillPerformer(const std::vector<int>& counts,
                                                       const std::vector<VECTOR3>& starts)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    for (int c : counts)
        sets.AddNewSet(c, -1, false, true);
    auto performer = MakeNamedPerformer("1");
    for (size_t i = 0; i < starts.size(); ++i)
        performer->SetPositionFromVector(starts[i], static_cast<int>(i) + 1, 0);
    return performer;
}

inline bool Near(const VECTOR3& a, const VECTOR3& b)
{
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

// Where the path geometry is broken, a description; empty when it holds:
// each set's path starts at its start, the path of set n ends where set n + 1
// starts, and the last set's path ends where it starts.
inline std::string GeometryFault(const Performer& performer)
{
    std::ostringstream fault;
    const int sets = performer.GetNumberOfSets();
    for (int set = 1; set <= sets; ++set)
    {
        const PerformerSetData* data = performer.GetSetData(set);
        const MotionControl::PathList& paths = data->GetMotionControl()->GetPathList();
        if (paths.empty())
        {
            fault << "set " << set << " has no path; ";
            continue;
        }
        const VECTOR3 start = data->GetStartPosition().GetPosition();
        const VECTOR3 end = set < sets ? performer.GetStartPosition(set + 1) : start;
        const VECTOR3 first = paths.front()->GetPointAt(0.0f);
        const VECTOR3 last = paths.back()->GetPointAt(1.0f);
        if (!Near(first, start))
            fault << "set " << set << " starts at (" << first.x << ", " << first.y << ") not (" << start.x << ", "
                  << start.y << "); ";
        if (!Near(last, end))
            fault << "set " << set << " ends at (" << last.x << ", " << last.y << ") not (" << end.x << ", " << end.y
                  << "); ";
    }
    return fault.str();
}
} // namespace testsupport
