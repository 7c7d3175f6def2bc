// The field scene's equipment list: reading the equipment configuration and
// looking entries up by id and by name.
#include <gtest/gtest.h>

#include "motion/EventTestSupport.h"

#include "equipment/EquipmentTexture.h"
#include "view/Gui.h"

#include <cstdio>

using eventtest::LoadEquipmentList;

namespace
{
// Lists the DrillEnum values in list order, so one comparison checks both which records were kept
// and how they are ordered. It reads the shared Gui at the moment of the call; a test that loads
// twice therefore empties the list in between.
std::vector<int> Ids()
{
    std::vector<int> ids;
    for (const auto& entry : GetGui()->GetEquipmentTextureList())
        ids.push_back(entry->DrillEnum);
    return ids;
}
} // namespace

TEST(GuiTest, OneSingleton)
{
    EXPECT_EQ(GetGui(), GetGui());
    // Two null pointers would also compare equal, so the comparison above needs this check.
    EXPECT_NE(GetGui(), nullptr);
}

TEST(GuiTest, ReadsRecordsEndedByTheirHeight)
{
    // DrillEnum opens a record and the height line puts it in the list. Comment lines, blank
    // lines, the path key and spaces around keys must not disturb the reading.
    LoadEquipmentList("# instruments\n"
                      "\n"
                      "DrillEnum = 1001\n"
                      "  name =  Snare Drum \n"
                      "path = ignored.png\n"
                      "materialPath = Equipment/snare.xrf\r\n"
                      "root1 = Percussion\n"
                      "root2 = Battery\n"
                      "scale = 2\n"
                      "width = 0.5\n"
                      "height = 0.25\n"
                      "DrillEnum = 2001\n"
                      "name=Flag\n"
                      "scale = big\n"
                      "width = wide\n"
                      "height = 3\n"
                      "DrillEnum = 1500\n"
                      "name = No Height\n");
    // 1500 is absent because its text ends before a height line. The assertion stops the test
    // here, since the lines below index the list.
    ASSERT_EQ(Ids(), (std::vector<int>{1001, 2001}));
    const EquipmentTexture& snare = *GetGui()->GetEquipmentTextureList()[0];
    // Spaces before a value are dropped and those after it kept, yet the carriage return that ends
    // the materialPath line is not part of the value.
    EXPECT_EQ(snare.name, "Snare Drum ");
    EXPECT_EQ(snare.materialPath, "Equipment/snare.xrf");
    EXPECT_EQ(snare.root1, "Percussion");
    EXPECT_EQ(snare.root2, "Battery");
    // Sizes are stored already multiplied by the scale: 0.5 * 2 = 1.0 here, and 0.25 * 2 = 0.5 for
    // the height.
    EXPECT_EQ(snare.width, 1.0f);
    EXPECT_EQ(snare.height, 0.5f);
    const EquipmentTexture& flag = *GetGui()->GetEquipmentTextureList()[1];
    // Neither "big" nor "wide" is a number, so scale and width stay at 1, and the height is 3 * 1
    // = 3.
    EXPECT_EQ(flag.scale, 1.0f);
    EXPECT_EQ(flag.width, 1.0f);
    EXPECT_EQ(flag.height, 3.0f);
}

TEST(GuiTest, StopsAtALastLineWithoutEndOrAnUnknownKey)
{
    // The second height line has no line end and is not taken, so record 2 is never finished.
    LoadEquipmentList("DrillEnum = 1\nname = A\nheight = 1\nDrillEnum = 2\nname = B\nheight = 1");
    EXPECT_EQ(Ids(), std::vector<int>{1});

    // Without this, the id 1 from the first load could pass for a result of the second.
    GetGui()->ClearEquipmentTextures();
    testing::internal::CaptureStdout();
    LoadEquipmentList("DrillEnum = 1\nheight = 1\ncolour = red\nDrillEnum = 2\nheight = 1\n");
    // Fetching the text also ends the capture, which must happen before the next one starts.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Ids(), std::vector<int>{1});
    EXPECT_EQ(out, "bitmaps/Equipment/Equipment.cfg(3): Invalid syntax.\n");

    GetGui()->ClearEquipmentTextures();
    testing::internal::CaptureStdout();
    LoadEquipmentList("DrillEnum = 1\nname Snare\nheight = 1\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "bitmaps/Equipment/Equipment.cfg(2): Invalid syntax.\n");
    EXPECT_TRUE(Ids().empty());
}

TEST(GuiTest, KeysBeforeTheFirstRecordAreSkipped)
{
    // The orphaned height closes no record and, unlike an unknown key, does not stop the reading:
    // 7 still arrives.
    LoadEquipmentList("name = Orphan\nheight = 1\nDrillEnum = 7\nname = Tuba\nheight = 1\n");
    EXPECT_EQ(Ids(), std::vector<int>{7});
}

TEST(GuiTest, LookupsByIdAndName)
{
    // One name under two ids and one id under two names: in both directions the earliest entry
    // wins.
    LoadEquipmentList("DrillEnum = 1801\nname = Snare\nheight = 1\n"
                      "DrillEnum = 1802\nname = Snare\nheight = 1\n"
                      "DrillEnum = 1801\nname = Tenor\nheight = 1\n");
    const Gui* gui = GetGui();
    EXPECT_EQ(gui->GetEquipmentName(1801), "Snare");
    EXPECT_EQ(gui->GetEquipmentName(1802), "Snare");
    EXPECT_EQ(gui->GetEquipmentName(5), "None");
    EXPECT_EQ(gui->GetEquipmentId("Snare"), 1801);
    // Tenor leads to 1801, but 1801 leads back to Snare, so the two lookups are not inverses when
    // ids repeat.
    EXPECT_EQ(gui->GetEquipmentId("Tenor"), 1801);
    EXPECT_EQ(gui->GetEquipmentId("snare"), 0);
    // "None" is only the answer for an unknown id, not an entry, so it gets the 0 of an unknown
    // name.
    EXPECT_EQ(gui->GetEquipmentId("None"), 0);
}

TEST(GuiTest, MissingConfigurationLeavesTheListEmpty)
{
    // The configuration path is relative, so changing the directory hides the file. The directory
    // belongs to the whole process and is restored before the check.
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(wxGetenv("STRIDERA_HOME"));
    GetGui()->CreateEquipmentTextures();
    wxSetWorkingDirectory(previous);
    EXPECT_TRUE(Ids().empty());
}

TEST(GuiTest, EquipmentForEachModel)
{
    // The ids lie around the border between the models: 1999 goes to James, 2005 to Sally and 2000
    // to neither.
    LoadEquipmentList("DrillEnum = 1999\nname = Tuba\nheight = 1\n"
                      "DrillEnum = 2000\nname = Nobody\nheight = 1\n"
                      "DrillEnum = 2005\nname = Flag\nheight = 1\n");
    const Gui* gui = GetGui();
    const auto names = [gui](const wxString& model) {
        std::vector<wxString> found;
        for (const EquipmentTexture* entry : gui->GetEquipmentTexturesForModel(model))
            found.push_back(entry->name);
        return found;
    };
    EXPECT_EQ(names("James"), std::vector<wxString>{"Tuba"});
    EXPECT_EQ(names("Sally"), std::vector<wxString>{"Flag"});
    EXPECT_TRUE(names("Bob").empty());
    // The entry left out for the models is still in the list and can be found by name.
    ASSERT_NE(gui->GetEquipmentTextureByName("Nobody"), nullptr);
    EXPECT_EQ(gui->GetEquipmentTextureByName("Nobody")->DrillEnum, 2000);
    EXPECT_EQ(gui->GetEquipmentTexture(2005), gui->GetEquipmentTextureByName("Flag"));
    // An unknown id gives null here, where GetEquipmentName gives "None".
    EXPECT_EQ(gui->GetEquipmentTexture(7), nullptr);
}

TEST(GuiTest, MarkerNamesAndMarbleSizes)
{
    // Small letters are doubled, so "qq.png" and "Q.png" differ even where file names ignore case;
    // signs get a short word.
    const std::pair<wxUniChar, const char*> names[] = {
        {'q', "qq.png"}, {'Q', "Q.png"}, {'7', "7.png"}, {'[', "ast.png"}, {'&', "and.png"}, {'.', "prd.png"}};
    for (const auto& c : names)
        EXPECT_EQ(Gui::GetCharacterMarkerName(c.first), c.second);

    Gui* gui = GetGui();
    // Top view at 0.04 units a pixel: a blue marble 0.45 across half, lifted 0.26.
    EXPECT_FLOAT_EQ(gui->GetMarbleHalfSide(Gui::kMarbleSizes[Gui::kMarbleBlue]), 0.45f);
    EXPECT_FLOAT_EQ(gui->GetMarbleLift(), 0.26f);
    // Perspective at distance 15: they scale with the distance.
    gui->GetCamera()->SetMode(Camera::kModePerspective);
    // 0.09375 * 0.08 * 15 = 0.1125; the lift below is 0.01 * 15 = 0.15.
    EXPECT_FLOAT_EQ(gui->GetMarbleHalfSide(Gui::kMarbleSizes[Gui::kMarbleRed]), 0.09375f * 0.08f * 15.0f);
    EXPECT_FLOAT_EQ(gui->GetMarbleLift(), 0.15f);
}
