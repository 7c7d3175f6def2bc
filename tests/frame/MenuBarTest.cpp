// The menu bar against the menus the program is specified with, and the
// accelerator table's keys.
#include "frame/DrillFrame.h"
#include "frame/commands/CommandTable.h"

#include <gtest/gtest.h>

#include <wx/accel.h>
#include <wx/menu.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// One line per item: "id label|help kind[*]" with N, C or R for the kind and
// * when checked; "-" for a separator, ">label" before a submenu's items
// and "<" after them.
void Describe(const wxMenu& menu, std::vector<std::string>& lines)
{
    // Items are taken in menu order and appended to the caller's list, so the order of the lines
    // is itself part of what the tests compare. Nothing is cleared here, which lets successive
    // menus and nested submenus build one flat list.
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        // Separators are handled first because they carry no label or help. In the last branch one
        // would come out as an ordinary item line instead of "-".
        if (item->IsSeparator())
            lines.push_back("-");
        else if (item->IsSubMenu())
        {
            // A submenu's own id and help text are left out; only its label is compared.
            lines.push_back(">" + item->GetItemLabel().ToStdString());
            // The recursion writes the submenu's items between the two marks, to whatever depth
            // the menus are nested. An empty submenu therefore gives ">label" directly followed by
            // "<", as "Recently Loaded" does in the expected list.
            Describe(*item->GetSubMenu(), lines);
            // Without this closing mark, an item following the submenu could not be told from one
            // inside it: "Hide", for instance, would read the same whether it stood in the Edit
            // menu or under "Selection Mode".
            lines.push_back("<");
        }
        else
        {
            // Whatever is neither a check nor a radio item counts as N, so the kind is always
            // exactly one letter.
            const char kind = item->IsCheck() ? 'C' : item->IsRadio() ? 'R' : 'N';
            // The label is taken with its "&" mnemonic and the key text after the tab, so a change
            // to either shows up as a difference. IsChecked is asked only of check and radio
            // items, as others have no checked state. A checked radio item 702 gives "702
            // 2D\tF2|View 2D Mode R*"; an item without help keeps the bar, as in "335
            // Wizard\tHome| N".
            lines.push_back(std::to_string(item->GetId()) + " " + item->GetItemLabel().ToStdString() + "|" +
                            item->GetHelp().ToStdString() + " " + kind + (item->IsCheckable() && item->IsChecked() ? "*" : ""));
        }
    }
}

// Flattens a freshly built menu bar into text: a "# " line for the title of each top-level menu,
// then that menu's items from Describe. The switch is passed straight on to the builder, so both
// menu tests share this path and differ only in its value.
std::vector<std::string> DescribeMenuBar(bool cascade)
{
    // The bar is not attached to a frame here, so the unique_ptr owns it and deletes it, together
    // with its menus, on return. The lines hold their own copies of the text and outlive it.
    std::unique_ptr<wxMenuBar> bar(DrillFrame::BuildMenuBar(cascade, nullptr, nullptr));
    std::vector<std::string> lines;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        // GetMenuLabel keeps the mnemonic, which is why the expected titles read "# D&rill" and
        // not "# Drill".
        lines.push_back("# " + bar->GetMenuLabel(i).ToStdString());
        Describe(*bar->GetMenu(i), lines);
    }
    return lines;
}

// The expected lines with the cascade switch on, in the order DescribeMenuBar yields them.
// Neighbouring string literals without a comma between them join into one element, as in rows 315
// and 316, so every row must end in a comma or it merges with the next.
const std::vector<std::string> kMenus = {
    "# &File",
    "5002 New\tCtrl-Shift-Alt-N|New Drill N",
    "5000 Open\tCtrl-O|Open Drill File N",
    ">Recently Loaded",
    "<",
    "5003 Save\tCtrl-S|Save Current Drill N",
    "5004 Save As\tCtrl-Shift-S|Save Current Drill N",
    "-",
    "335 Wizard\tHome| N",
    "-",
    "16015 Export Production\tCtrl-E|Prepare this production for sharing N",
    "16016 Export Show\tCtrl-Shift-E|Prepare your show for sharing N",
    "16017 Export drlx\tCtrl-Shift-R|Export drill in drlx format N",
    "16018 Import drlx / JSON\tCtrl-Shift-I|Import drill in drlx / JSON format N",
    "-",
    "1011 Load Music\tCtrl-Shift-M|Load a Piece of Music N",
    "1202 Sync Music\tCtrl-M|Sync Music with the Drill N",
    "-",
    "5012 Page Set&up...\tCtrl-U|Page setup N",
    "5013 Print Pre&view\tCtrl-Alt-P|Print Preview N",
    "330 Preview Dot Sheets\tCtrl-D|Preview Dot Sheets N",
    "5010 &Print\tCtrl+P| N",
    "331 Print to PDF\tCtrl-Alt+F| N",
    "-",
    "808 Show Manager\tCtrl-1| N",
    "16021 Language\tCtrl-Alt-l| N",
    "-",
    "5006 E&xit\tAlt-X|Quit Stridera N",
    "# &Edit",
    "5007 Undo\tCtrl-z|Undo Last Action N",
    "5008 Redo\tCtrl-y|Redo Action N",
    "-",
    "5032 Copy\tCtrl-c|Copy Selected Form/Performers N",
    "5033 Paste\tCtrl-v|Paste the Form/Performers N",
    "-",
    "5037 Select All\tCtrl-a|Select All Forms/Performers N",
    "-",
    ">Selection Mode",
    "1103 Path Mode\tAlt-1|Edit Performer Paths R",
    "1102 Form Mode\tAlt-2|Edit Forms R",
    "1101 Performer Mode\tAlt-3|Edit Performer Locations R*",
    "<",
    "-",
    "340 Hide\tCtrl-H|Hide Selected Performers N",
    "341 Show All\tCtrl-Alt-H|Show All Performers N",
    "16023 Flip Horizontally\tCtrl-Shift-H| N",
    "16024 Flip Vertically\tCtrl-Shift-V| N",
    "-",
    ">Snap To..",
    "413 &Snap to 1 pace\tCtrl-Alt-1|Snap to 1 Pace R*",
    "414 &Snap to 1/2 pace\tCtrl-Alt-2|Snap to 1/2 Pace R",
    "415 &Snap to 1/4 pace\tCtrl-Alt-3|Snap to 1/4 Pace R",
    "<",
    "860 Options..\tCtrl-Alt-O|Options N",
    "# &Selection",
    "802 Groups\tCtrl-g|Open Group Editor Tool N",
    "809 Ordering\tCtrl-4|Change the Order of Current Selection N",
    "-",
    "1150 Rectangle\tAlt-4|Rectangle Selection R*",
    "1151 Lasso\tAlt-5|Lasso Selection R",
    "1152 Proximity\tAlt-6|Proximity Selection R",
    "# D&rill",
    "100 Next Set\tCtrl+]|Move to the Next Set N",
    "101 Previous Set\tCtrl+[|Move to the Previous Set N",
    "16028 &Go to Set...\tCtrl-Alt-G|Go to Set... N",
    "16029 &Go to Start\tCtrl-Home|Go to Start N",
    "16030 &Go to End\tCtrl-End|Go to End N",
    "-",
    "1026 Next Count\tCtrl+Right|Move to the Next Count N",
    "1027 Previous Count\tCtrl+Left|Move to the Previous Count N",
    "-",
    "804 Set Properties\tCtrl-5|Edit Set Properties N",
    "-",
    "300 &Add\tCtrl-N|Add a set after the current last Set N",
    "301 &Delete\tCtrl-J|Delete current Set or Subset N",
    "304 &Insert Subset\tCtrl-Alt-N|Insert Subset N",
    "-",
    "302 &Convert to Subset\tCtrl-Alt-K|Convert Set to Subset N",
    "303 Conver&t to Set\tCtrl-K|Convert Subset to Set N",
    "-",
    "315 &Remove Selected From Subset\tCtrl-Q|Remove Selected Performers From this Subset (they will no longer have a "
    "subset here) N",
    "316 &Crop Selected From Subset\tCtrl-Alt-Q|Keep Selected Performers on Subset, Remove all others (they will no "
    "longer have a subset here) N",
    "# For&ms",
    "810 Multi-Curve\tAlt-M|Open Multi-Curve Tool N",
    "811 Line\tAlt-L|Open Line Tool N",
    "812 Circle\tAlt-C|Open Circle Tool N",
    "814 Arc\tAlt-A|Open Arc Tool N",
    "813 Block\tAlt-B|Open Block Tool N",
    "815 Clone|Open Clone Tool N",
    "-",
    "332 Save Forms\tAlt-S|Save Selected Forms N",
    "333 Load Forms\tAlt-O|Load Forms N",
    "# &Performer",
    "825 Performer Editor\tCtrl-Alt-2|Edit Performer Properties N",
    "311 Add Performer\tCtrl-2|Open Add Performer Tool N",
    "312 Delete Selected Performer\tDelete|Delete the Selected Performer N",
    "-",
    "820 Performance Detail (Events)\tCtrl-Shift-1|Open Performance Detail (Events) Editor N",
    "821 Labels\tCtrl-3|Open Performer Labels Tool N",
    "-",
    "824 Switch Performer\tCtrl-7|Open Switch Performer Tool N",
    "1009 Revert Performer\tCtrl-R|Open Revert Tool N",
    "-",
    "831 Rotate Path\tAlt-R|Open Rotate Path Tool N",
    "830 Follow Leader\tAlt-F|Open Follow the Leader Tool N",
    "832 Cascade Stepoff and Halt\tAlt-C|Open Cascade Tool N",
    "# &Design",
    "805 Canvas Editor\tCtrl-Shift-2|Open Canvas Editor N",
    "850 Uniform Editor\tCtrl-Shift-3|Edit & Save Uniforms N",
    "851 Flag Editor\tCtrl-Shift-4|Open Flag Editor N",
    "823 Props\tCtrl-Shift-5|Open Prop Editor N",
    "852 Drum Editor\tCtrl-Shift-6|Open Drum Editor N",
    "# Playb&ack",
    "105 Play &All\tctrl-shift-p|Play the entire production from the beginning N",
    // The toolkit shows no text after the tab that names no key.
    "104 Play &Range|Play the range defined by the green and red markers in the timeline N",
    "-",
    "1221 &Loop\tctrl-l|Toggle the looping of the current playback C",
    "-",
    "1219 &Turtle Speed\tctrl-t|Toggle playback at slow turtle speed C",
    "1220 &Bunny Speed\tctrl-b|Toggle playback at fast bunny speed C",
    "# &View",
    ">View Mode",
    "702 2D\tF2|View 2D Mode R*",
    "701 3D\tF3|View 3D Mode R",
    "700 Print Layout\tF4|View Print Layout R",
    "<",
    "50 Lighting\tCtrl-I|Toggle Lighting C*",
    "1076 Center View\tCtrl-Shift-c|Center View N",
    "806 Camera\tCtrl-Shift-9|Open Camera Tool N",
    "-",
    "839 Canvas Usage|Display Canvas Usage Map N",
    "861 Display Options\tCtrl-Shift-0|Set Display Options N",
    "# &Help",
    "5014 &About|About Stridera N",
    "16020 Credits|Stridera Credits N",
    "16022 Log Set Data|Save Set data to log file N",
    "16032 Notification History|View past notifications N",
    "5009 &Online Help\tF1|Go to online Help N",
};
} // namespace

TEST(MenuBarTest, MenusWithTheCascadeSwitchOn)
{
    const std::vector<std::string> built = DescribeMenuBar(true);
    // The sizes must agree before the loop, which indexes kMenus by positions in the built list.
    // An ASSERT ends the test here on a mismatch.
    ASSERT_EQ(built.size(), kMenus.size());
    // Comparing line by line reports each differing row with its index, where one comparison of
    // the whole lists would bury it.
    for (size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(built[i], kMenus[i]) << "line " << i;
}

// Takes the full list, drops one row and compares everything else, so the test also fails if the
// switch adds, moves or alters another item.
TEST(MenuBarTest, WithoutTheCascadeSwitchOnlyTheCascadeItemGoes)
{
    std::vector<std::string> expected = kMenus;
    // The text must equal the cascade row in kMenus exactly, tab included: erase needs an iterator
    // to an existing element, so the two have to be edited together.
    expected.erase(std::find(expected.begin(), expected.end(),
                             "832 Cascade Stepoff and Halt\tAlt-C|Open Cascade Tool N"));
    EXPECT_EQ(DescribeMenuBar(false), expected);
}

TEST(MenuBarTest, AcceleratorKeys)
{
    // Rows are compared by position, so the order matters as well as the content. Several keys may
    // lead to one id: '=', '+' and the numpad's plus all give 1022.
    const struct
    {
        // A set of wxACCEL_ flags joined with |; 0 means the key is pressed alone, as for F5 to
        // F12.
        int modifiers;
        // Either a character or a WXK_ code, which is why the field is an int and not a char.
        int key;
        int id;
    } expected[] = {
        {wxACCEL_CTRL, '=', 1022},          {wxACCEL_CTRL, '+', 1022},
        {wxACCEL_CTRL, '-', 1025},          {wxACCEL_CTRL, '_', 1025},
        {wxACCEL_CTRL, WXK_NUMPAD_ADD, 1022}, {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, 1025},
        {wxACCEL_CTRL, '0', 1020},          {wxACCEL_CTRL, ')', 1020},
        {wxACCEL_CTRL, '9', 1023},          {wxACCEL_CTRL, '(', 1023},
        {wxACCEL_CTRL, WXK_NUMPAD0, 1020},  {wxACCEL_CTRL, WXK_NUMPAD9, 1023},
        {wxACCEL_CTRL, ' ', 1030},          {wxACCEL_CTRL, WXK_TAB, 1031},
        {0, WXK_F5, 70},                    {0, WXK_F6, 71},
        {0, WXK_F7, 72},                    {0, WXK_F8, 73},
        {0, WXK_F9, 74},                    {0, WXK_F10, 75},
        {0, WXK_F11, 76},                   {0, WXK_F12, 77},
        {wxACCEL_CTRL | wxACCEL_ALT, 'c', 16027}, {wxACCEL_CTRL | wxACCEL_SHIFT, 'f', 16031},
    };
    const std::vector<commands::AcceleratorRow>& rows = commands::AcceleratorRows();
    // Guards the indexing of the fixed array below; std::size takes its length from the
    // initializer, so a new row needs no separate count.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // The three fields are checked apart, each with the row index in its message, so a failure
        // tells which part of which row differs.
        EXPECT_EQ(rows[i].modifiers, expected[i].modifiers) << i;
        EXPECT_EQ(rows[i].key, expected[i].key) << i;
        EXPECT_EQ(rows[i].id, expected[i].id) << i;
    }
}
