// Each id of the tool table names one tool: the factory makes it and the
// registry has its caption. Two tools under one id would answer each other's
// commands, and the factory keeps only the maker registered last.
#include "core/ToolIds.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"

#include <gtest/gtest.h>

#include <set>

TEST(ToolIdsTest, EveryToolIdHasOneToolAndEveryToolAnId)
{
    std::set<int> ids;
    for (int id : toolid::kAll)
    {
        EXPECT_TRUE(ids.insert(id).second) << "two tools share id " << id;
        EXPECT_TRUE(ToolFactory::IsRegistered(id)) << "no tool folder makes tool " << id;
        EXPECT_FALSE(ToolSingleton::GetCaption(id).empty()) << "tool " << id << " has no caption";
    }
    // The other way round: a maker or a caption under an id the table lacks
    // (a tool registered under a number of its own). The factory lists no
    // ids, so every id a window may carry is asked.
    for (int id = 0; id <= 0xFFFF; ++id)
        if (ToolFactory::IsRegistered(id) || !ToolSingleton::GetCaption(id).empty())
            EXPECT_TRUE(ids.count(id)) << "tool " << id << " is not in the tool table";
}
