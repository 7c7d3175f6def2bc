// Making a model current by a name that keeps the group found: the same
// group as a lookup by the plain name, a new group after a new name, and never
// a group that was forgotten.
#include <gtest/gtest.h>

#include "models/ModelControl.h"
#include "models/ModelGroup.h"

namespace
{
TEST(ModelControlNameTest, AKeptGroupStaysTheOneTheNameFinds)
{
    ModelControl control;
    ModelName name(wxString("James"));
    control.SetCurrentModel(name, 2);
    ModelGroup* james = control.GetCurrentModelGroup();
    ASSERT_NE(nullptr, james);
    EXPECT_EQ(james, control.GetModelGroup("James"));
    EXPECT_EQ(2, james->GetCurrentInstance());

    // Another model made current in between does not stick to the name.
    control.SetCurrentModel(wxString("Sally"), 0);
    control.SetModelEquipment(name, 3, 0);
    EXPECT_EQ(james, control.GetCurrentModelGroup());
    EXPECT_EQ(3, james->GetCurrentInstance());

    name = wxString("Sally");
    control.SetCurrentModel(name, 1);
    EXPECT_EQ(control.GetModelGroup("Sally"), control.GetCurrentModelGroup());
}

TEST(ModelControlNameTest, ForgottenGroupsAreFoundAnew)
{
    ModelControl control;
    ModelName name(wxString("James"));
    control.SetCurrentModel(name, 0);
    control.ClearModels();
    control.SetCurrentModel(name, 1);
    ModelGroup* current = control.GetCurrentModelGroup();
    EXPECT_EQ(control.GetModelGroup("James"), current);
    EXPECT_EQ(1, current->GetCurrentInstance());

    // Nor does another control's group of the same name stand in.
    ModelControl other;
    other.SetCurrentModel(name, 0);
    EXPECT_EQ(other.GetModelGroup("James"), other.GetCurrentModelGroup());
    EXPECT_NE(current, other.GetCurrentModelGroup());
}
} // namespace
