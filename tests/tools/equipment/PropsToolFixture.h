#pragma once
// A drill for the props tool's tests: two sets, no performers, and the props
// tool made current as the registry makes it, without its panel.

#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/EventState.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/equipment/ToolProps.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

#include <gtest/gtest.h>

class PropsToolFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.AddNewSet(8, -1, false, true);
        sets.AddNewSet(0, -1, false, true);
        GetUndoSingleton()->ClearAll();
        ToolSingleton::GetInstance()->SetTool(ToolProps::kToolId);
        tool = dynamic_cast<ToolProps*>(ToolSingleton::GetInstance()->GetTool());
        ASSERT_TRUE(tool);
    }
    void TearDown() override { ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0); }

    static PerformerListSingleton& List() { return *PerformerListSingleton::GetInstance(); }

    // A carrier of the prop at the point, facing the angle, added to the
    // selection (not recorded for undo).
    boost::shared_ptr<Performer> Carrier(PropBase* prop, const VECTOR3& at, float facing)
    {
        const boost::shared_ptr<Performer> carrier = List().AddNewPerformer(at.x, at.y, "James");
        carrier->SetProp(prop);
        List().SetAllPositionsToCurrentSubset();
        carrier->GetEventState().GetUpperBody() = CEAngleUpperBody(facing);
        List().SelectPerformerByName(wxString::FromUTF8(carrier->GetName().c_str()), false);
        return carrier;
    }
    static Prop* Box(const VECTOR3& size = VECTOR3(0.375f, 0.025f, 0.5f))
    {
        return new Prop(size, VECTOR3(1, 1, 0));
    }

    ToolProps* tool = nullptr;
};
