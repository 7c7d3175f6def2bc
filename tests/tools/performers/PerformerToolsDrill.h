#pragma once
// The drill of the performer editor and label tool tests: three sets of
// eight counts, each split into two subsets at count 4, set 2 current, and
// performers 1, 2, ... standing apart with the default labels (direction
// (0, 1), length 40); and the tool of an id opened through the registry,
// with its panel in a frame of the test's own.

#include <gtest/gtest.h>

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

#include <boost/make_shared.hpp>

#include <wx/frame.h>

#include <initializer_list>
#include <string>

class PerformerToolsDrill : public ::testing::Test
{
protected:
    static constexpr int kSets = 3;

    void SetUp() override
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= kSets; ++set)
            sets.AddNewSet(8, -1, false, true);
        for (int set = 1; set <= kSets; ++set)
            sets.InsertSubsetAtCount(set, 4);
        for (int i = 1; i <= Performers(); ++i)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(i));
            for (int set = 1; set <= kSets; ++set)
            {
                performer->SetPositionFromVector(VECTOR3(3.0f * i, 0.0f, 0.0f), set, 0);
                performer->InsertSubset(set, 1, 4);
                for (int subset = 0; subset < 2; ++subset)
                    performer->SetLabelDirectionAndLength(VECTOR2(0.0f, 1.0f), 40.0f, set, subset);
            }
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetSubsetAndCount(2, 0, 0);
        PerformerListSingleton::GetInstance()->SetAllPositionsToCurrentCount();
        GetUndoSingleton()->ClearAll();
    }
    void TearDown() override
    {
        ToolSingleton::DeleteInstance();
        if (_parent)
            _parent->Destroy();
    }

    virtual int Performers() const { return 5; }

    static boost::shared_ptr<Performer> Find(int number)
    {
        return PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(number));
    }
    static void Select(std::initializer_list<int> numbers)
    {
        PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true);
        selection->Clear();
        for (int number : numbers)
            selection->Add(Find(number));
    }
    static int UndoCount() { return GetUndoSingleton()->GetUndoCount(); }
    static void ExpectNear(const VECTOR2& actual, const VECTOR2& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4);
        EXPECT_NEAR(actual.y, expected.y, 1e-4);
    }

    // The tool of the id, made current as a menu command would, and its panel.
    template <class T>
    T* Open(int id)
    {
        ToolSingleton::GetInstance()->SetTool(id);
        return dynamic_cast<T*>(ToolSingleton::GetInstance()->GetTool());
    }
    template <class P>
    P* PanelOf(Tool* tool)
    {
        if (!_parent)
            _parent = new wxFrame(nullptr, wxID_ANY, "panel");
        return dynamic_cast<P*>(tool->CreateToolPanel(_parent));
    }

private:
    wxFrame* _parent = nullptr;
};
