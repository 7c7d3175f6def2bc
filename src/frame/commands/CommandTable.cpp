#include "frame/commands/CommandTable.h"

#include <wx/accel.h>
#include <wx/defs.h>
#include <wx/translation.h>

#include <algorithm>

namespace commands
{
namespace
{
constexpr CommandKind N = CommandKind::Normal;
constexpr CommandKind C = CommandKind::Check;
constexpr CommandKind R = CommandKind::Radio;

constexpr int kCascadeCommand = 832;

// Labels with "\t" inside are translated with their shortcut; the others get
// the shortcut column appended after translation.
const std::vector<CommandRow> kCommands = {
    // File
    {5002, wxTRANSLATE("New"), "\tCtrl-Shift-Alt-N", wxTRANSLATE("New Drill"), N},
    {5000, wxTRANSLATE("Open"), "\tCtrl-O", wxTRANSLATE("Open Drill File"), N},
    {5003, wxTRANSLATE("Save\tCtrl-S"), "", wxTRANSLATE("Save Current Drill"), N},
    {5004, wxTRANSLATE("Save As"), "\tCtrl-Shift-S", wxTRANSLATE("Save Current Drill"), N},
    {335, wxTRANSLATE("Wizard"), "\tHome", "", N},
    {16015, wxTRANSLATE("Export Production"), "\tCtrl-E", wxTRANSLATE("Prepare this production for sharing"), N},
    {16016, wxTRANSLATE("Export Show\tCtrl-Shift-E"), "", wxTRANSLATE("Prepare your show for sharing"), N},
    {16017, wxTRANSLATE("Export drlx\tCtrl-Shift-R"), "", wxTRANSLATE("Export drill in drlx format"), N},
    {16018, wxTRANSLATE("Import drlx / JSON\tCtrl-Shift-I"), "", wxTRANSLATE("Import drill in drlx / JSON format"),
     N},
    {1011, wxTRANSLATE("Load Music"), "\tCtrl-Shift-M", wxTRANSLATE("Load a Piece of Music"), N},
    {1202, wxTRANSLATE("Sync Music"), "\tCtrl-M", wxTRANSLATE("Sync Music with the Drill"), N},
    {5012, wxTRANSLATE("Page Set&up..."), "\tCtrl-U", wxTRANSLATE("Page setup"), N},
    {5013, wxTRANSLATE("Print Pre&view"), "\tCtrl-Alt-P", wxTRANSLATE("Print Preview"), N},
    {330, wxTRANSLATE("Preview Dot Sheets"), "\tCtrl-D", wxTRANSLATE("Preview Dot Sheets"), N},
    {5010, wxTRANSLATE("&Print\tCtrl+P"), "", "", N},
    {331, wxTRANSLATE("Print to PDF\tCtrl-Alt+F"), "", "", N},
    {808, wxTRANSLATE("Show Manager"), "\tCtrl-1", "", N},
    {16021, wxTRANSLATE("Language"), "\tCtrl-Alt-l", "", N},
    {5006, wxTRANSLATE("E&xit\tAlt-X"), "", wxTRANSLATE("Quit Stridera"), N},
    // Edit
    {5007, wxTRANSLATE("Undo\tCtrl-z"), "", wxTRANSLATE("Undo Last Action"), N},
    {5008, wxTRANSLATE("Redo\tCtrl-y"), "", wxTRANSLATE("Redo Action"), N},
    {5032, wxTRANSLATE("Copy\tCtrl-c"), "", wxTRANSLATE("Copy Selected Form/Performers"), N},
    {5033, wxTRANSLATE("Paste\tCtrl-v"), "", wxTRANSLATE("Paste the Form/Performers"), N},
    {5037, wxTRANSLATE("Select All\tCtrl-a"), "", wxTRANSLATE("Select All Forms/Performers"), N},
    {1103, wxTRANSLATE("Path Mode"), "\tAlt-1", wxTRANSLATE("Edit Performer Paths"), R},
    {1102, wxTRANSLATE("Form Mode"), "\tAlt-2", wxTRANSLATE("Edit Forms"), R},
    {1101, wxTRANSLATE("Performer Mode"), "\tAlt-3", wxTRANSLATE("Edit Performer Locations"), R},
    {340, wxTRANSLATE("Hide"), "\tCtrl-H", wxTRANSLATE("Hide Selected Performers"), N},
    {341, wxTRANSLATE("Show All"), "\tCtrl-Alt-H", wxTRANSLATE("Show All Performers"), N},
    {16023, wxTRANSLATE("Flip Horizontally\tCtrl-Shift-H"), "", "", N},
    {16024, wxTRANSLATE("Flip Vertically\tCtrl-Shift-V"), "", "", N},
    {413, wxTRANSLATE("&Snap to 1 pace"), "\tCtrl-Alt-1", wxTRANSLATE("Snap to 1 Pace"), R},
    // Ctrl-Alt-2 is also the Performer Editor's: the toolkit gives the key to
    // one of the two items only.
    {414, wxTRANSLATE("&Snap to 1/2 pace"), "\tCtrl-Alt-2", wxTRANSLATE("Snap to 1/2 Pace"), R},
    {415, wxTRANSLATE("&Snap to 1/4 pace"), "\tCtrl-Alt-3", wxTRANSLATE("Snap to 1/4 Pace"), R},
    {860, wxTRANSLATE("Options.."), "\tCtrl-Alt-O", wxTRANSLATE("Options"), N},
    // Selection
    {802, wxTRANSLATE("Groups"), "\tCtrl-g", wxTRANSLATE("Open Group Editor Tool"), N},
    {809, wxTRANSLATE("Ordering"), "\tCtrl-4", wxTRANSLATE("Change the Order of Current Selection"), N},
    {1150, wxTRANSLATE("Rectangle"), "\tAlt-4", wxTRANSLATE("Rectangle Selection"), R},
    {1151, wxTRANSLATE("Lasso"), "\tAlt-5", wxTRANSLATE("Lasso Selection"), R},
    {1152, wxTRANSLATE("Proximity"), "\tAlt-6", wxTRANSLATE("Proximity Selection"), R},
    // Drill
    {100, wxTRANSLATE("Next Set"), "\tCtrl+]", wxTRANSLATE("Move to the Next Set"), N},
    {101, wxTRANSLATE("Previous Set"), "\tCtrl+[", wxTRANSLATE("Move to the Previous Set"), N},
    {16028, wxTRANSLATE("&Go to Set..."), "\tCtrl-Alt-G", wxTRANSLATE("Go to Set..."), N},
    {16029, wxTRANSLATE("&Go to Start"), "\tCtrl-Home", wxTRANSLATE("Go to Start"), N},
    {16030, wxTRANSLATE("&Go to End"), "\tCtrl-End", wxTRANSLATE("Go to End"), N},
    {1026, wxTRANSLATE("Next Count"), "\tCtrl+Right", wxTRANSLATE("Move to the Next Count"), N},
    {1027, wxTRANSLATE("Previous Count"), "\tCtrl+Left", wxTRANSLATE("Move to the Previous Count"), N},
    {804, wxTRANSLATE("Set Properties"), "\tCtrl-5", wxTRANSLATE("Edit Set Properties"), N},
    {300, wxTRANSLATE("&Add"), "\tCtrl-N", wxTRANSLATE("Add a set after the current last Set"), N},
    {301, wxTRANSLATE("&Delete"), "\tCtrl-J", wxTRANSLATE("Delete current Set or Subset"), N},
    {304, wxTRANSLATE("&Insert Subset"), "\tCtrl-Alt-N", wxTRANSLATE("Insert Subset"), N},
    {302, wxTRANSLATE("&Convert to Subset"), "\tCtrl-Alt-K", wxTRANSLATE("Convert Set to Subset"), N},
    {303, wxTRANSLATE("Conver&t to Set"), "\tCtrl-K", wxTRANSLATE("Convert Subset to Set"), N},
    {315, wxTRANSLATE("&Remove Selected From Subset"), "\tCtrl-Q",
     wxTRANSLATE("Remove Selected Performers From this Subset (they will no longer have a subset here)"), N},
    {316, wxTRANSLATE("&Crop Selected From Subset"), "\tCtrl-Alt-Q",
     wxTRANSLATE("Keep Selected Performers on Subset, Remove all others (they will no longer have a subset here)"), N},
    // Forms
    {810, wxTRANSLATE("Multi-Curve"), "\tAlt-M", wxTRANSLATE("Open Multi-Curve Tool"), N},
    {811, wxTRANSLATE("Line"), "\tAlt-L", wxTRANSLATE("Open Line Tool"), N},
    {812, wxTRANSLATE("Circle"), "\tAlt-C", wxTRANSLATE("Open Circle Tool"), N},
    {814, wxTRANSLATE("Arc"), "\tAlt-A", wxTRANSLATE("Open Arc Tool"), N},
    {813, wxTRANSLATE("Block"), "\tAlt-B", wxTRANSLATE("Open Block Tool"), N},
    {815, wxTRANSLATE("Clone"), "", wxTRANSLATE("Open Clone Tool"), N},
    {332, wxTRANSLATE("Save Forms"), "\tAlt-S", wxTRANSLATE("Save Selected Forms"), N},
    {333, wxTRANSLATE("Load Forms"), "\tAlt-O", wxTRANSLATE("Load Forms"), N},
    // Performer
    {825, wxTRANSLATE("Performer Editor"), "\tCtrl-Alt-2", wxTRANSLATE("Edit Performer Properties"), N},
    {311, wxTRANSLATE("Add Performer"), "\tCtrl-2", wxTRANSLATE("Open Add Performer Tool"), N},
    {312, wxTRANSLATE("Delete Selected Performer"), "\tDelete", wxTRANSLATE("Delete the Selected Performer"), N},
    {820, wxTRANSLATE("Performance Detail (Events)"), "\tCtrl-Shift-1",
     wxTRANSLATE("Open Performance Detail (Events) Editor"), N},
    {821, wxTRANSLATE("Labels"), "\tCtrl-3", wxTRANSLATE("Open Performer Labels Tool"), N},
    {824, wxTRANSLATE("Switch Performer"), "\tCtrl-7", wxTRANSLATE("Open Switch Performer Tool"), N},
    {1009, wxTRANSLATE("Revert Performer"), "\tCtrl-R", wxTRANSLATE("Open Revert Tool"), N},
    {831, wxTRANSLATE("Rotate Path"), "\tAlt-R", wxTRANSLATE("Open Rotate Path Tool"), N},
    {830, wxTRANSLATE("Follow Leader"), "\tAlt-F", wxTRANSLATE("Open Follow the Leader Tool"), N},
    {kCascadeCommand, wxTRANSLATE("Cascade Stepoff and Halt\tAlt-C"), "", wxTRANSLATE("Open Cascade Tool"), N},
    // Design
    {805, wxTRANSLATE("Canvas Editor"), "\tCtrl-Shift-2", wxTRANSLATE("Open Canvas Editor"), N},
    {850, wxTRANSLATE("Uniform Editor"), "\tCtrl-Shift-3", wxTRANSLATE("Edit & Save Uniforms"), N},
    {851, wxTRANSLATE("Flag Editor"), "\tCtrl-Shift-4", wxTRANSLATE("Open Flag Editor"), N},
    {823, wxTRANSLATE("Props"), "\tCtrl-Shift-5", wxTRANSLATE("Open Prop Editor"), N},
    {852, wxTRANSLATE("Drum Editor"), "\tCtrl-Shift-6", wxTRANSLATE("Open Drum Editor"), N},
    // Playback
    {105, wxTRANSLATE("Play &All\tctrl-shift-p"), "", wxTRANSLATE("Play the entire production from the beginning"),
     N},
    {104, wxTRANSLATE("Play &Range\t(space)"), "",
     wxTRANSLATE("Play the range defined by the green and red markers in the timeline"), N},
    {1221, wxTRANSLATE("&Loop\tctrl-l"), "", wxTRANSLATE("Toggle the looping of the current playback"), C},
    {1219, wxTRANSLATE("&Turtle Speed\tctrl-t"), "", wxTRANSLATE("Toggle playback at slow turtle speed"), C},
    {1220, wxTRANSLATE("&Bunny Speed\tctrl-b"), "", wxTRANSLATE("Toggle playback at fast bunny speed"), C},
    // View
    {702, wxTRANSLATE("2D"), "\tF2", wxTRANSLATE("View 2D Mode"), R},
    {701, wxTRANSLATE("3D"), "\tF3", wxTRANSLATE("View 3D Mode"), R},
    {700, wxTRANSLATE("Print Layout"), "\tF4", wxTRANSLATE("View Print Layout"), R},
    {50, wxTRANSLATE("Lighting"), "\tCtrl-I", wxTRANSLATE("Toggle Lighting"), C},
    {1076, wxTRANSLATE("Center View"), "\tCtrl-Shift-c", wxTRANSLATE("Center View"), N},
    {806, wxTRANSLATE("Camera"), "\tCtrl-Shift-9", wxTRANSLATE("Open Camera Tool"), N},
    {839, wxTRANSLATE("Canvas Usage"), "", wxTRANSLATE("Display Canvas Usage Map"), N},
    {861, wxTRANSLATE("Display Options"), "\tCtrl-Shift-0", wxTRANSLATE("Set Display Options"), N},
    // Help
    {5014, wxTRANSLATE("&About"), "", wxTRANSLATE("About Stridera"), N},
    {16020, wxTRANSLATE("Credits"), "", wxTRANSLATE("Stridera Credits"), N},
    {16022, wxTRANSLATE("Log Set Data"), "", wxTRANSLATE("Save Set data to log file"), N},
    {16032, wxTRANSLATE("Notification History"), "", wxTRANSLATE("View past notifications"), N},
    {5009, wxTRANSLATE("&Online Help"), "\tF1", wxTRANSLATE("Go to online Help"), N},
};

MenuEntry Item(int id)
{
    return {MenuEntry::Type::Command, id, nullptr, {}};
}

MenuEntry Separator()
{
    return {MenuEntry::Type::Separator, 0, nullptr, {}};
}

MenuEntry Submenu(const char* label, std::vector<int> ids)
{
    MenuEntry entry{MenuEntry::Type::Submenu, 0, label, {}};
    for (int id : ids)
        entry.entries.push_back(Item(id));
    return entry;
}

const std::vector<AcceleratorRow> kAccelerators = {
    {wxACCEL_CTRL, '=', 1022},
    {wxACCEL_CTRL, '+', 1022},
    {wxACCEL_CTRL, '-', 1025},
    {wxACCEL_CTRL, '_', 1025},
    {wxACCEL_CTRL, WXK_NUMPAD_ADD, 1022},
    {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, 1025},
    {wxACCEL_CTRL, '0', 1020},
    {wxACCEL_CTRL, ')', 1020},
    {wxACCEL_CTRL, '9', 1023},
    {wxACCEL_CTRL, '(', 1023},
    {wxACCEL_CTRL, WXK_NUMPAD0, 1020},
    {wxACCEL_CTRL, WXK_NUMPAD9, 1023},
    {wxACCEL_CTRL, ' ', 1030},
    {wxACCEL_CTRL, WXK_TAB, 1031},
    {wxACCEL_NORMAL, WXK_F5, 70},
    {wxACCEL_NORMAL, WXK_F6, 71},
    {wxACCEL_NORMAL, WXK_F7, 72},
    {wxACCEL_NORMAL, WXK_F8, 73},
    {wxACCEL_NORMAL, WXK_F9, 74},
    {wxACCEL_NORMAL, WXK_F10, 75},
    {wxACCEL_NORMAL, WXK_F11, 76},
    {wxACCEL_NORMAL, WXK_F12, 77},
    {wxACCEL_CTRL | wxACCEL_ALT, 'c', 16027},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'f', 16031},
};

const std::vector<ToggleRow> kToggles = {
    {700, "Print", wxTRANSLATE("Printed Page Mode"), 50},
    {701, "3D", wxTRANSLATE("3D Mode"), 50},
    {702, "2D", wxTRANSLATE("2D Mode"), 50},
    {0, nullptr, nullptr, 0},
    {1103, "EditPath", wxTRANSLATE("Path Mode"), 25},
    {1102, "Editform", wxTRANSLATE("Form Selection Mode"), 25},
    {1101, "EditPerformer", wxTRANSLATE("Performer Selection Mode"), 25},
    {0, nullptr, nullptr, 0},
    {1150, "RecSelect", wxTRANSLATE("Rectangle selection"), 25},
    {1151, "LassoSelect", wxTRANSLATE("Lasso Selection"), 25},
    {1152, "ProxSelect", wxTRANSLATE("Proximity Selection"), 25},
    {0, nullptr, nullptr, 0},
    {355, "Snap", wxTRANSLATE("Snap to Grid"), 25},
    {400, "Grid", wxTRANSLATE("Toggle Grid"), 25},
    {321, "PathFrom", wxTRANSLATE("Toggle Prev. Path"), 25},
    {320, "PathTo", wxTRANSLATE("Toggle Next Path"), 25},
    {346, "PathColour", wxTRANSLATE("Toggle Path Colors"), 25},
    {353, "AllPaths", wxTRANSLATE("Toggle All Paths"), 25},
    {323, "Tags", wxTRANSLATE("Toggle Labels"), 25},
    {322, "Groups", wxTRANSLATE("Toggle Groups"), 25},
    {325, "Forms", wxTRANSLATE("Toggle Forms (Ctrl+Shift+F)"), 25},
    {343, "Props", wxTRANSLATE("Toggle Props"), 25},
    {345, "CanTex", wxTRANSLATE("Toggle Canvas Textures"), 25},
    {342, "Performers", wxTRANSLATE("Toggle Performers Drawn"), 25},
    {327, "PerfType", wxTRANSLATE("Performer Detail"), 25},
    {350, "PaperMode", wxTRANSLATE("Toggle Paper Mode"), 25},
    {351, "FollowCam", wxTRANSLATE("Toggle Following Performer"), 25},
    {352, "AutoFitCam", wxTRANSLATE("Toggle Auto Fit Performers"), 25},
    {354, "Scenery", wxTRANSLATE("Toggle Scenery(Stands)"), 25},
};

void CollectIds(const std::vector<MenuEntry>& entries, std::vector<int>& ids)
{
    for (const MenuEntry& entry : entries)
    {
        if (entry.type == MenuEntry::Type::Command)
            ids.push_back(entry.id);
        CollectIds(entry.entries, ids);
    }
}
} // namespace

const std::vector<CommandRow>& CommandRows()
{
    return kCommands;
}

const CommandRow* FindCommand(int id)
{
    const auto row = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandRow& r) { return r.id == id; });
    return row == kCommands.end() ? nullptr : &*row;
}

std::vector<MenuLayout> MenuBarLayout(bool cascadeTool)
{
    std::vector<int> pathTools = {831, 830};
    if (cascadeTool)
        pathTools.push_back(kCascadeCommand);
    std::vector<MenuEntry> performer = {Item(825), Item(311), Item(312), Separator(), Item(820), Item(821),
                                        Separator(), Item(824), Item(1009), Separator()};
    for (int id : pathTools)
        performer.push_back(Item(id));

    return {
        {wxTRANSLATE("&File"),
         {Item(5002), Item(5000), {MenuEntry::Type::RecentFiles, 0, wxTRANSLATE("Recently Loaded"), {}}, Item(5003),
          Item(5004), Separator(), Item(335), Separator(), Item(16015), Item(16016), Item(16017), Item(16018),
          Separator(), Item(1011), Item(1202), Separator(), Item(5012), Item(5013), Item(330), Item(5010), Item(331),
          Separator(), Item(808), Item(16021), Separator(), Item(5006)}},
        {wxTRANSLATE("&Edit"),
         {Item(5007), Item(5008), Separator(), Item(5032), Item(5033), Separator(), Item(5037), Separator(),
          Submenu(wxTRANSLATE("Selection Mode"), {1103, 1102, 1101}), Separator(), Item(340), Item(341), Item(16023),
          Item(16024), Separator(), Submenu(wxTRANSLATE("Snap To.."), {413, 414, 415}), Item(860)}},
        {wxTRANSLATE("&Selection"), {Item(802), Item(809), Separator(), Item(1150), Item(1151), Item(1152)}},
        {wxTRANSLATE("D&rill"),
         {Item(100), Item(101), Item(16028), Item(16029), Item(16030), Separator(), Item(1026), Item(1027),
          Separator(), Item(804), Separator(), Item(300), Item(301), Item(304), Separator(), Item(302), Item(303),
          Separator(), Item(315), Item(316)}},
        {wxTRANSLATE("For&ms"),
         {Item(810), Item(811), Item(812), Item(814), Item(813), Item(815), Separator(), Item(332), Item(333)}},
        {wxTRANSLATE("&Performer"), performer},
        {wxTRANSLATE("&Design"), {Item(805), Item(850), Item(851), Item(823), Item(852)}},
        {wxTRANSLATE("Playb&ack"), {Item(105), Item(104), Separator(), Item(1221), Separator(), Item(1219), Item(1220)}},
        {wxTRANSLATE("&View"),
         {Submenu(wxTRANSLATE("View Mode"), {702, 701, 700}), Item(50), Item(1076), Item(806), Separator(), Item(839),
          Item(861)}},
        {wxTRANSLATE("&Help"), {Item(5014), Item(16020), Item(16022), Item(16032), Item(5009)}},
    };
}

const std::vector<AcceleratorRow>& AcceleratorRows()
{
    return kAccelerators;
}

int UnshiftedKey(int key)
{
    switch (key)
    {
    case '+':
        return '=';
    case '_':
        return '-';
    case '(':
        return '9';
    case ')':
        return '0';
    default:
        return 0;
    }
}

std::vector<AcceleratorRow> ShiftedDigitShortcuts()
{
    std::vector<AcceleratorRow> rows;
    for (const CommandRow& row : kCommands)
    {
        wxAcceleratorEntry entry;
        const wxString text = wxString(row.label) + row.shortcut;
        if (text.Contains("\t") && entry.FromString(text) && entry.GetFlags() == (wxACCEL_CTRL | wxACCEL_SHIFT) &&
            entry.GetKeyCode() >= '0' && entry.GetKeyCode() <= '9')
            rows.push_back({entry.GetFlags(), entry.GetKeyCode(), row.id});
    }
    return rows;
}

std::vector<AcceleratorRow> AltLetterShortcuts(bool cascadeTool)
{
    std::vector<int> ids;
    for (const MenuLayout& menu : MenuBarLayout(cascadeTool))
        CollectIds(menu.entries, ids);
    std::vector<AcceleratorRow> rows;
    for (int id : ids)
    {
        const CommandRow* row = FindCommand(id);
        wxAcceleratorEntry entry;
        if (!row || !entry.FromString(wxString(row->label) + row->shortcut) || entry.GetFlags() != wxACCEL_ALT ||
            entry.GetKeyCode() < 'A' || entry.GetKeyCode() > 'Z')
            continue;
        const auto sameKey = [&entry](const AcceleratorRow& r) { return r.key == entry.GetKeyCode(); };
        if (std::none_of(rows.begin(), rows.end(), sameKey))
            rows.push_back({entry.GetFlags(), entry.GetKeyCode(), id});
    }
    return rows;
}

std::vector<ToolbarRow> MainToolbarLayout(bool cascadeTool)
{
    std::vector<ToolbarRow> rows = {
        {5003, "Save", wxTRANSLATE("Save Production")},
        {5000, "Open", wxTRANSLATE("Open Production")},
        {5007, "Undo", wxTRANSLATE("Undo Last Action")},
        {5008, "Redo", wxTRANSLATE("Redo Last Action")},
        {808, "ShowManager", wxTRANSLATE("Show Manager")},
        {0, nullptr, nullptr},
        {311, "AddPerf", wxTRANSLATE("Add Performer Tool")},
        {821, "Labels", wxTRANSLATE("Edit Performer Labels")},
        {802, "Groups", wxTRANSLATE("Groups")},
        {809, "Order", wxTRANSLATE("Selection Ordering")},
        {804, "Sets", wxTRANSLATE("Set Properties")},
        {1009, "Revert", wxTRANSLATE("Revert Performer Tool")},
        {824, "Switch", wxTRANSLATE("Switch Performers")},
        {0, nullptr, nullptr},
        {811, "Line", wxTRANSLATE("Line Form Tool")},
        {810, "Curve", wxTRANSLATE("Multi Curve Form Tool")},
        {814, "Arc", wxTRANSLATE("Arc Form Tool")},
        {813, "Block", wxTRANSLATE("Block Form Tool")},
        {812, "Circle", wxTRANSLATE("Circle Form Tool")},
        {815, "Clone", wxTRANSLATE("Clone Form Tool")},
        {0, nullptr, nullptr},
        {831, "Rotation", wxTRANSLATE("Rotate Path")},
        {830, "Follow", wxTRANSLATE("Follow the Leader")},
    };
    if (cascadeTool)
        rows.push_back({kCascadeCommand, "Cascade", wxTRANSLATE("Cascade Stepoff and Halt")});
    const std::vector<ToolbarRow> rest = {
        {0, nullptr, nullptr},
        {820, "Facing", wxTRANSLATE("Performance Detail (Events)")},
        {805, "Floors", wxTRANSLATE("Canvas Editor")},
        {850, "UniformEd", wxTRANSLATE("Uniform Editor")},
        {851, "FlagEd", wxTRANSLATE("Flag Editor")},
        {823, "Props", wxTRANSLATE("Prop Editor")},
        {0, nullptr, nullptr},
        {806, "Camera", wxTRANSLATE("Camera Tool")},
        {861, "Display", wxTRANSLATE("Display Options")},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

const std::vector<ToggleRow>& ToggleBarLayout()
{
    return kToggles;
}

const std::vector<int>& ViewModeToggles()
{
    static const std::vector<int> ids = {702, 701, 700};
    return ids;
}

const std::vector<int>& ToolModeToggles()
{
    static const std::vector<int> ids = {1101, 1102, 1103};
    return ids;
}

const std::vector<int>& SelectionTypeToggles()
{
    static const std::vector<int> ids = {1150, 1151, 1152};
    return ids;
}

const std::vector<int>& DisplayToggles()
{
    static const std::vector<int> ids = {355, 400, 321, 320, 346, 353, 323, 322, 325,
                                         343, 345, 342, 327, 350, 351, 352, 354};
    return ids;
}

std::vector<int> AllCommandIds(bool cascadeTool)
{
    std::vector<int> ids;
    for (const MenuLayout& menu : MenuBarLayout(cascadeTool))
        CollectIds(menu.entries, ids);
    for (const AcceleratorRow& row : kAccelerators)
        ids.push_back(row.id);
    for (const ToolbarRow& row : MainToolbarLayout(cascadeTool))
        if (row.id != 0)
            ids.push_back(row.id);
    for (const ToggleRow& row : kToggles)
        if (row.id != 0)
            ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
} // namespace commands
