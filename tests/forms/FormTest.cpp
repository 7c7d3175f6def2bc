#include <gtest/gtest.h>

#include "forms/Form.h"

TEST(Form, ParseFormName)
{
    const struct
    {
        const char* name;
        bool parsed;
        int form, set, subset;
    } cases[] = {
        {"Form 3 Set 2 Subset 1", true, 3, 2, 1},
        {"BullPen 0 Set 1 Subset 0", true, 0, 1, 0},
        {"Form 12 Set 40 Subset 7 extra", true, 12, 40, 7},
        // Anything else leaves the caller's defaults.
        {"New Form", false, -1, 1, 0},
        {"form 3 Set 2 Subset 1", false, -1, 1, 0},
        {"Form 3 Set 2", false, -1, 1, 0},
        {"Form x Set 2 Subset 1", false, -1, 1, 0},
        {"Form 3 Set 99999999999999999999 Subset 1", false, -1, 1, 0},
        {"", false, -1, 1, 0},
    };
    for (const auto& c : cases)
    {
        int set = 1, subset = 0, form = -1;
        EXPECT_EQ(c.parsed, Form::ParseFormName(c.name, set, subset, form)) << c.name;
        EXPECT_EQ(c.form, form) << c.name;
        EXPECT_EQ(c.set, set) << c.name;
        EXPECT_EQ(c.subset, subset) << c.name;
    }
}
