#pragma once
// The fixture of the performer list tests: fresh singletons, a drill of three
// sets of 8, 8 and 1 counts, and the list.

#include "core/SingletonRegistry.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport
{
class PerformerListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        for (int counts : {8, 8, 1})
            GetDrillSetList().AddNewSet(counts, -1, false, true);
        list = PerformerListSingleton::GetInstance();
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // The performers' names in list order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& performer : list->GetPerformers())
            names.push_back(performer->GetName());
        return names;
    }

    PerformerListSingleton* list = nullptr;
};
} // namespace testsupport
