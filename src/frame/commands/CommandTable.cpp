/*
 * Holds the fixed tables that describe the main window's commands and builds the menu bar,
 * toolbar, toggle bar and shortcut lists from them. The layouts carry ids; a menu command's text
 * and shortcut stand in its kCommands row, found through FindCommand. AltLetterShortcuts and
 * AllCommandIds walk the built menus, so an item added there reaches them too. The cascadeTool
 * flag must be the same in each call, or menus, toolbar and shortcuts disagree about Cascade. The
 * tables are filled during static initialization, so static initializers in other files must not
 * call in here.
 */
#include "frame/commands/CommandTable.h"

#include "frame/commands/CommandIds.h"

#include <wx/accel.h>
#include <wx/defs.h>
#include <wx/translation.h>

#include <algorithm>

namespace commands
{
namespace
{
// Short names for the last column of kCommands. Radio goes to the tool modes, snaps, selection
// shapes and views, where one choice of a group holds, and Check to on-off commands.
constexpr CommandKind N = CommandKind::Normal;
constexpr CommandKind C = CommandKind::Check;
constexpr CommandKind R = CommandKind::Radio;

// Labels with "\t" inside are translated with their shortcut; the others get
// the shortcut column appended after translation.
const std::vector<CommandRow> kCommands = {
    // File
    {cmd::kNew, wxTRANSLATE("New"), "\tCtrl-Shift-Alt-N", wxTRANSLATE("New Drill"), N},
    {cmd::kOpen, wxTRANSLATE("Open"), "\tCtrl-O", wxTRANSLATE("Open Drill File"), N},
    {cmd::kSave, wxTRANSLATE("Save\tCtrl-S"), "", wxTRANSLATE("Save Current Drill"), N},
    {cmd::kSaveAs, wxTRANSLATE("Save As"), "\tCtrl-Shift-S", wxTRANSLATE("Save Current Drill"), N},
    {cmd::kWizard, wxTRANSLATE("Wizard"), "\tHome", "", N},
    {cmd::kExportProduction, wxTRANSLATE("Export Production"), "\tCtrl-E",
     wxTRANSLATE("Prepare this production for sharing"), N},
    {cmd::kExportShow, wxTRANSLATE("Export Show\tCtrl-Shift-E"), "", wxTRANSLATE("Prepare your show for sharing"), N},
    {cmd::kExportDrlx, wxTRANSLATE("Export drlx\tCtrl-Shift-R"), "", wxTRANSLATE("Export drill in drlx format"), N},
    {cmd::kImportDrlx, wxTRANSLATE("Import drlx / JSON\tCtrl-Shift-I"), "",
     wxTRANSLATE("Import drill in drlx / JSON format"), N},
    {cmd::kLoadMusic, wxTRANSLATE("Load Music"), "\tCtrl-Shift-M", wxTRANSLATE("Load a Piece of Music"), N},
    {cmd::kSyncMusic, wxTRANSLATE("Sync Music"), "\tCtrl-M", wxTRANSLATE("Sync Music with the Drill"), N},
    {cmd::kPageSetup, wxTRANSLATE("Page Set&up..."), "\tCtrl-U", wxTRANSLATE("Page setup"), N},
    {cmd::kPrintPreview, wxTRANSLATE("Print Pre&view"), "\tCtrl-Alt-P", wxTRANSLATE("Print Preview"), N},
    {cmd::kPreviewDotSheets, wxTRANSLATE("Preview Dot Sheets"), "\tCtrl-D", wxTRANSLATE("Preview Dot Sheets"), N},
    {cmd::kPrint, wxTRANSLATE("&Print\tCtrl+P"), "", "", N},
    {cmd::kPrintToPdf, wxTRANSLATE("Print to PDF\tCtrl-Alt+F"), "", "", N},
    {toolid::kShowManager, wxTRANSLATE("Show Manager"), "\tCtrl-1", "", N},
    {cmd::kLanguage, wxTRANSLATE("Language"), "\tCtrl-Alt-l", "", N},
    {cmd::kExit, wxTRANSLATE("E&xit\tAlt-X"), "", wxTRANSLATE("Quit Stridera"), N},
    // Edit
    {cmd::kUndo, wxTRANSLATE("Undo\tCtrl-z"), "", wxTRANSLATE("Undo Last Action"), N},
    {cmd::kRedo, wxTRANSLATE("Redo\tCtrl-y"), "", wxTRANSLATE("Redo Action"), N},
    {cmd::kCopy, wxTRANSLATE("Copy\tCtrl-c"), "", wxTRANSLATE("Copy Selected Form/Performers"), N},
    {cmd::kPaste, wxTRANSLATE("Paste\tCtrl-v"), "", wxTRANSLATE("Paste the Form/Performers"), N},
    {cmd::kSelectAll, wxTRANSLATE("Select All\tCtrl-a"), "", wxTRANSLATE("Select All Forms/Performers"), N},
    {cmd::kPathMode, wxTRANSLATE("Path Mode"), "\tAlt-1", wxTRANSLATE("Edit Performer Paths"), R},
    {cmd::kFormMode, wxTRANSLATE("Form Mode"), "\tAlt-2", wxTRANSLATE("Edit Forms"), R},
    {cmd::kPerformerMode, wxTRANSLATE("Performer Mode"), "\tAlt-3", wxTRANSLATE("Edit Performer Locations"), R},
    {cmd::kHideSelected, wxTRANSLATE("Hide"), "\tCtrl-H", wxTRANSLATE("Hide Selected Performers"), N},
    {cmd::kShowAll, wxTRANSLATE("Show All"), "\tCtrl-Alt-H", wxTRANSLATE("Show All Performers"), N},
    {cmd::kFlipHorizontally, wxTRANSLATE("Flip Horizontally\tCtrl-Shift-H"), "", "", N},
    {cmd::kFlipVertically, wxTRANSLATE("Flip Vertically\tCtrl-Shift-V"), "", "", N},
    {cmd::kSnapOnePace, wxTRANSLATE("&Snap to 1 pace"), "\tCtrl-Alt-1", wxTRANSLATE("Snap to 1 Pace"), R},
    // Ctrl-Alt-2 is also the Performer Editor's: the toolkit gives the key to
    // one of the two items only.
    {cmd::kSnapHalfPace, wxTRANSLATE("&Snap to 1/2 pace"), "\tCtrl-Alt-2", wxTRANSLATE("Snap to 1/2 Pace"), R},
    {cmd::kSnapQuarterPace, wxTRANSLATE("&Snap to 1/4 pace"), "\tCtrl-Alt-3", wxTRANSLATE("Snap to 1/4 Pace"), R},
    {toolid::kOptions, wxTRANSLATE("Options.."), "\tCtrl-Alt-O", wxTRANSLATE("Options"), N},
    // Selection
    {toolid::kGroups, wxTRANSLATE("Groups"), "\tCtrl-g", wxTRANSLATE("Open Group Editor Tool"), N},
    {toolid::kOrdering, wxTRANSLATE("Ordering"), "\tCtrl-4", wxTRANSLATE("Change the Order of Current Selection"), N},
    {cmd::kRectangleSelection, wxTRANSLATE("Rectangle"), "\tAlt-4", wxTRANSLATE("Rectangle Selection"), R},
    {cmd::kLassoSelection, wxTRANSLATE("Lasso"), "\tAlt-5", wxTRANSLATE("Lasso Selection"), R},
    {cmd::kProximitySelection, wxTRANSLATE("Proximity"), "\tAlt-6", wxTRANSLATE("Proximity Selection"), R},
    // Drill
    {cmd::kNextSet, wxTRANSLATE("Next Set"), "\tCtrl+]", wxTRANSLATE("Move to the Next Set"), N},
    {cmd::kPreviousSet, wxTRANSLATE("Previous Set"), "\tCtrl+[", wxTRANSLATE("Move to the Previous Set"), N},
    {cmd::kGoToSet, wxTRANSLATE("&Go to Set..."), "\tCtrl-Alt-G", wxTRANSLATE("Go to Set..."), N},
    {cmd::kGoToStart, wxTRANSLATE("&Go to Start"), "\tCtrl-Home", wxTRANSLATE("Go to Start"), N},
    {cmd::kGoToEnd, wxTRANSLATE("&Go to End"), "\tCtrl-End", wxTRANSLATE("Go to End"), N},
    {cmd::kNextCount, wxTRANSLATE("Next Count"), "\tCtrl+Right", wxTRANSLATE("Move to the Next Count"), N},
    {cmd::kPreviousCount, wxTRANSLATE("Previous Count"), "\tCtrl+Left", wxTRANSLATE("Move to the Previous Count"), N},
    {toolid::kSetProperties, wxTRANSLATE("Set Properties"), "\tCtrl-5", wxTRANSLATE("Edit Set Properties"), N},
    {cmd::kAddSet, wxTRANSLATE("&Add"), "\tCtrl-N", wxTRANSLATE("Add a set after the current last Set"), N},
    {cmd::kDeleteSet, wxTRANSLATE("&Delete"), "\tCtrl-J", wxTRANSLATE("Delete current Set or Subset"), N},
    {cmd::kInsertSubset, wxTRANSLATE("&Insert Subset"), "\tCtrl-Alt-N", wxTRANSLATE("Insert Subset"), N},
    {cmd::kConvertSetToSubset, wxTRANSLATE("&Convert to Subset"), "\tCtrl-Alt-K", wxTRANSLATE("Convert Set to Subset"),
     N},
    {cmd::kConvertSubsetToSet, wxTRANSLATE("Conver&t to Set"), "\tCtrl-K", wxTRANSLATE("Convert Subset to Set"), N},
    {cmd::kRemoveSelectedFromSubset, wxTRANSLATE("&Remove Selected From Subset"), "\tCtrl-Q",
     wxTRANSLATE("Remove Selected Performers From this Subset (they will no longer have a subset here)"), N},
    {cmd::kCropSelectedFromSubset, wxTRANSLATE("&Crop Selected From Subset"), "\tCtrl-Alt-Q",
     wxTRANSLATE("Keep Selected Performers on Subset, Remove all others (they will no longer have a subset here)"), N},
    // Forms
    {toolid::kFormCurve, wxTRANSLATE("Multi-Curve"), "\tAlt-M", wxTRANSLATE("Open Multi-Curve Tool"), N},
    {toolid::kFormLine, wxTRANSLATE("Line"), "\tAlt-L", wxTRANSLATE("Open Line Tool"), N},
    {toolid::kFormCircle, wxTRANSLATE("Circle"), "\tAlt-C", wxTRANSLATE("Open Circle Tool"), N},
    {toolid::kFormArc, wxTRANSLATE("Arc"), "\tAlt-A", wxTRANSLATE("Open Arc Tool"), N},
    {toolid::kFormBlock, wxTRANSLATE("Block"), "\tAlt-B", wxTRANSLATE("Open Block Tool"), N},
    {toolid::kFormClone, wxTRANSLATE("Clone"), "", wxTRANSLATE("Open Clone Tool"), N},
    {cmd::kSaveForms, wxTRANSLATE("Save Forms"), "\tAlt-S", wxTRANSLATE("Save Selected Forms"), N},
    {cmd::kLoadForms, wxTRANSLATE("Load Forms"), "\tAlt-O", wxTRANSLATE("Load Forms"), N},
    // Performer
    {toolid::kPerformerEditor, wxTRANSLATE("Performer Editor"), "\tCtrl-Alt-2",
     wxTRANSLATE("Edit Performer Properties"), N},
    {toolid::kNewPerformers, wxTRANSLATE("Add Performer"), "\tCtrl-2", wxTRANSLATE("Open Add Performer Tool"), N},
    {cmd::kDeleteSelectedPerformers, wxTRANSLATE("Delete Selected Performer"), "\tDelete",
     wxTRANSLATE("Delete the Selected Performer"), N},
    {toolid::kPerformanceDetail, wxTRANSLATE("Performance Detail (Events)"), "\tCtrl-Shift-1",
     wxTRANSLATE("Open Performance Detail (Events) Editor"), N},
    {toolid::kPerformerLabel, wxTRANSLATE("Labels"), "\tCtrl-3", wxTRANSLATE("Open Performer Labels Tool"), N},
    {toolid::kSwitchPerformers, wxTRANSLATE("Switch Performer"), "\tCtrl-7", wxTRANSLATE("Open Switch Performer Tool"),
     N},
    {cmd::kRevertPerformer, wxTRANSLATE("Revert Performer"), "\tCtrl-R", wxTRANSLATE("Open Revert Tool"), N},
    {toolid::kRotatePath, wxTRANSLATE("Rotate Path"), "\tAlt-R", wxTRANSLATE("Open Rotate Path Tool"), N},
    {toolid::kFollowLeader, wxTRANSLATE("Follow Leader"), "\tAlt-F", wxTRANSLATE("Open Follow the Leader Tool"), N},
    {toolid::kCascade, wxTRANSLATE("Cascade Stepoff and Halt\tAlt-C"), "", wxTRANSLATE("Open Cascade Tool"), N},
    // Design
    {toolid::kCanvasEditor, wxTRANSLATE("Canvas Editor"), "\tCtrl-Shift-2", wxTRANSLATE("Open Canvas Editor"), N},
    {toolid::kUniformEditor, wxTRANSLATE("Uniform Editor"), "\tCtrl-Shift-3", wxTRANSLATE("Edit & Save Uniforms"), N},
    {toolid::kFlagEditor, wxTRANSLATE("Flag Editor"), "\tCtrl-Shift-4", wxTRANSLATE("Open Flag Editor"), N},
    {toolid::kProps, wxTRANSLATE("Props"), "\tCtrl-Shift-5", wxTRANSLATE("Open Prop Editor"), N},
    {toolid::kDrumEditor, wxTRANSLATE("Drum Editor"), "\tCtrl-Shift-6", wxTRANSLATE("Open Drum Editor"), N},
    // Playback
    {cmd::kPlayAll, wxTRANSLATE("Play &All\tctrl-shift-p"), "",
     wxTRANSLATE("Play the entire production from the beginning"), N},
    {cmd::kPlayRange, wxTRANSLATE("Play &Range\t(space)"), "",
     wxTRANSLATE("Play the range defined by the green and red markers in the timeline"), N},
    {cmd::kLoop, wxTRANSLATE("&Loop\tctrl-l"), "", wxTRANSLATE("Toggle the looping of the current playback"), C},
    {cmd::kTurtleSpeed, wxTRANSLATE("&Turtle Speed\tctrl-t"), "", wxTRANSLATE("Toggle playback at slow turtle speed"),
     C},
    {cmd::kBunnySpeed, wxTRANSLATE("&Bunny Speed\tctrl-b"), "", wxTRANSLATE("Toggle playback at fast bunny speed"), C},
    // View
    {cmd::kTopView, wxTRANSLATE("2D"), "\tF2", wxTRANSLATE("View 2D Mode"), R},
    {cmd::kPerspectiveView, wxTRANSLATE("3D"), "\tF3", wxTRANSLATE("View 3D Mode"), R},
    {cmd::kPrintLayout, wxTRANSLATE("Print Layout"), "\tF4", wxTRANSLATE("View Print Layout"), R},
    {cmd::kLighting, wxTRANSLATE("Lighting"), "\tCtrl-I", wxTRANSLATE("Toggle Lighting"), C},
    {cmd::kCenterView, wxTRANSLATE("Center View"), "\tCtrl-Shift-c", wxTRANSLATE("Center View"), N},
    {toolid::kCamera, wxTRANSLATE("Camera"), "\tCtrl-Shift-9", wxTRANSLATE("Open Camera Tool"), N},
    {toolid::kCanvasUsage, wxTRANSLATE("Canvas Usage"), "", wxTRANSLATE("Display Canvas Usage Map"), N},
    {toolid::kDisplayOptions, wxTRANSLATE("Display Options"), "\tCtrl-Shift-0", wxTRANSLATE("Set Display Options"), N},
    // Help
    {cmd::kAbout, wxTRANSLATE("&About"), "", wxTRANSLATE("About Stridera"), N},
    {cmd::kCredits, wxTRANSLATE("Credits"), "", wxTRANSLATE("Stridera Credits"), N},
    {cmd::kLogSetData, wxTRANSLATE("Log Set Data"), "", wxTRANSLATE("Save Set data to log file"), N},
    {cmd::kNotificationHistory, wxTRANSLATE("Notification History"), "", wxTRANSLATE("View past notifications"), N},
    {cmd::kOnlineHelp, wxTRANSLATE("&Online Help"), "\tF1", wxTRANSLATE("Go to online Help"), N},
};

// The label stays null because a command's text lives in its kCommands row, so an id used in a
// menu should have a row there.
MenuEntry Item(int id)
{
    return {MenuEntry::Type::Command, id, nullptr, {}};
}

MenuEntry Separator()
{
    return {MenuEntry::Type::Separator, 0, nullptr, {}};
}

// Takes ids rather than entries, so a submenu made here holds commands only, with no separators or
// deeper levels. Its own id is 0, as choosing the heading sends no command.
MenuEntry Submenu(const char* label, std::vector<int> ids)
{
    MenuEntry entry{MenuEntry::Type::Submenu, 0, label, {}};
    for (int id : ids)
        entry.entries.push_back(Item(id));
    return entry;
}

// Keys for commands that have no menu item to carry a shortcut. The plain and the shifted
// character of a key are both listed, so Ctrl with the =/+ key zooms in whether it arrives as '='
// or '+'. The presets run in step with the keys: F5 is kFirstCameraPreset, 70, F11 is 70 + 6 = 76
// and F12 is kLastCameraPreset, 77, so moving either end of that range means changing these rows.
const std::vector<AcceleratorRow> kAccelerators = {
    {wxACCEL_CTRL, '=', cmd::kZoomIn},
    {wxACCEL_CTRL, '+', cmd::kZoomIn},
    {wxACCEL_CTRL, '-', cmd::kZoomOut},
    {wxACCEL_CTRL, '_', cmd::kZoomOut},
    {wxACCEL_CTRL, WXK_NUMPAD_ADD, cmd::kZoomIn},
    {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, cmd::kZoomOut},
    {wxACCEL_CTRL, '0', cmd::kZoomInFar},
    {wxACCEL_CTRL, ')', cmd::kZoomInFar},
    {wxACCEL_CTRL, '9', cmd::kZoomOutFar},
    {wxACCEL_CTRL, '(', cmd::kZoomOutFar},
    {wxACCEL_CTRL, WXK_NUMPAD0, cmd::kZoomInFar},
    {wxACCEL_CTRL, WXK_NUMPAD9, cmd::kZoomOutFar},
    {wxACCEL_CTRL, ' ', cmd::kPlayOrStop},
    {wxACCEL_CTRL, WXK_TAB, cmd::kNextToolMode},
    {wxACCEL_NORMAL, WXK_F5, cmd::kFirstCameraPreset},
    {wxACCEL_NORMAL, WXK_F6, cmd::kFirstCameraPreset + 1},
    {wxACCEL_NORMAL, WXK_F7, cmd::kFirstCameraPreset + 2},
    {wxACCEL_NORMAL, WXK_F8, cmd::kFirstCameraPreset + 3},
    {wxACCEL_NORMAL, WXK_F9, cmd::kFirstCameraPreset + 4},
    {wxACCEL_NORMAL, WXK_F10, cmd::kFirstCameraPreset + 5},
    {wxACCEL_NORMAL, WXK_F11, cmd::kFirstCameraPreset + 6},
    {wxACCEL_NORMAL, WXK_F12, cmd::kLastCameraPreset},
    {wxACCEL_CTRL | wxACCEL_ALT, 'c', cmd::kClearRecentFiles},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'f', cmd::kToggleFormsKey},
};

// A row of id 0 is a gap between groups and has null strings, so test the id before using the name
// or the tip. The views, tool modes and selection shapes are listed again in ViewModeToggles,
// ToolModeToggles and SelectionTypeToggles, and the last group in DisplayToggles. A new toggle has
// to go in here and in the matching list.
const std::vector<ToggleRow> kToggles = {
    {cmd::kPrintLayout, "Print", wxTRANSLATE("Printed Page Mode"), 50},
    {cmd::kPerspectiveView, "3D", wxTRANSLATE("3D Mode"), 50},
    {cmd::kTopView, "2D", wxTRANSLATE("2D Mode"), 50},
    {0, nullptr, nullptr, 0},
    {cmd::kPathMode, "EditPath", wxTRANSLATE("Path Mode"), 25},
    {cmd::kFormMode, "Editform", wxTRANSLATE("Form Selection Mode"), 25},
    {cmd::kPerformerMode, "EditPerformer", wxTRANSLATE("Performer Selection Mode"), 25},
    {0, nullptr, nullptr, 0},
    {cmd::kRectangleSelection, "RecSelect", wxTRANSLATE("Rectangle selection"), 25},
    {cmd::kLassoSelection, "LassoSelect", wxTRANSLATE("Lasso Selection"), 25},
    {cmd::kProximitySelection, "ProxSelect", wxTRANSLATE("Proximity Selection"), 25},
    {0, nullptr, nullptr, 0},
    {cmd::kToggleSnap, "Snap", wxTRANSLATE("Snap to Grid"), 25},
    {cmd::kToggleGrid, "Grid", wxTRANSLATE("Toggle Grid"), 25},
    {cmd::kTogglePathsFrom, "PathFrom", wxTRANSLATE("Toggle Prev. Path"), 25},
    {cmd::kTogglePathsTo, "PathTo", wxTRANSLATE("Toggle Next Path"), 25},
    {cmd::kTogglePathColours, "PathColour", wxTRANSLATE("Toggle Path Colors"), 25},
    {cmd::kToggleAllPaths, "AllPaths", wxTRANSLATE("Toggle All Paths"), 25},
    {cmd::kToggleLabels, "Tags", wxTRANSLATE("Toggle Labels"), 25},
    {cmd::kToggleGroups, "Groups", wxTRANSLATE("Toggle Groups"), 25},
    {cmd::kToggleForms, "Forms", wxTRANSLATE("Toggle Forms (Ctrl+Shift+F)"), 25},
    {cmd::kToggleProps, "Props", wxTRANSLATE("Toggle Props"), 25},
    {cmd::kToggleCanvasTextures, "CanTex", wxTRANSLATE("Toggle Canvas Textures"), 25},
    {cmd::kTogglePerformers, "Performers", wxTRANSLATE("Toggle Performers Drawn"), 25},
    {cmd::kTogglePerformerStyle, "PerfType", wxTRANSLATE("Performer Detail"), 25},
    {cmd::kTogglePaperMode, "PaperMode", wxTRANSLATE("Toggle Paper Mode"), 25},
    {cmd::kToggleFollowCamera, "FollowCam", wxTRANSLATE("Toggle Following Performer"), 25},
    {cmd::kToggleAutoFitCamera, "AutoFitCam", wxTRANSLATE("Toggle Auto Fit Performers"), 25},
    {cmd::kToggleScenery, "Scenery", wxTRANSLATE("Toggle Scenery(Stands)"), 25},
};

// Walks depth first, so the ids come out in menu order, which AltLetterShortcuts relies on. It
// appends without clearing, so one vector can gather several menus.
void CollectIds(const std::vector<MenuEntry>& entries, std::vector<int>& ids)
{
    for (const MenuEntry& entry : entries)
    {
        // Separators, submenu headings and the recent files entry are no commands and add nothing
        // themselves. A submenu's items are picked up by the recursive call, which does nothing
        // for an entry without children.
        if (entry.type == MenuEntry::Type::Command)
            ids.push_back(entry.id);
        CollectIds(entry.entries, ids);
    }
}
} // namespace

// The Cascade row is here whether or not the tool is offered, as cascadeTool acts on the layouts
// alone. The texts are untranslated: wxTRANSLATE only marks them for the catalogue, so they must
// be translated when they are shown.
const std::vector<CommandRow>& CommandRows()
{
    return kCommands;
}

// Gives null for an id with no row, such as kZoomIn, which has only keys, so callers must test the
// result. The pointer goes into kCommands, which is const and never resized, so it stays valid
// while the program runs. The first match wins, so a second row with the same id would never be
// found.
const CommandRow* FindCommand(int id)
{
    const auto row = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandRow& r) { return r.id == id; });
    return row == kCommands.end() ? nullptr : &*row;
}

// Builds a fresh layout on each call, because the Performer menu depends on cascadeTool. The order
// of the menus matters beyond looks: AltLetterShortcuts gives a shared letter to the item that
// comes first. Circle in Forms and Cascade in Performer both name Alt-C, so moving Performer
// before Forms would hand the key to Cascade.
std::vector<MenuLayout> MenuBarLayout(bool cascadeTool)
{
    std::vector<int> pathTools = {toolid::kRotatePath, toolid::kFollowLeader};
    if (cascadeTool)
        pathTools.push_back(toolid::kCascade);
    // The list ends with a separator that the path tools must follow. Rotate Path and Follow
    // Leader are there even without Cascade, so the menu never ends in a bare line.
    std::vector<MenuEntry> performer = {
        Item(toolid::kPerformerEditor), Item(toolid::kNewPerformers), Item(cmd::kDeleteSelectedPerformers), Separator(),
        Item(toolid::kPerformanceDetail), Item(toolid::kPerformerLabel), Separator(),
        Item(toolid::kSwitchPerformers), Item(cmd::kRevertPerformer), Separator()};
    for (int id : pathTools)
        performer.push_back(Item(id));

    // A line for each run of items between two separators.
    // clang-format off
    return {
        {wxTRANSLATE("&File"),
         {Item(cmd::kNew), Item(cmd::kOpen), {MenuEntry::Type::RecentFiles, 0, wxTRANSLATE("Recently Loaded"), {}},
          Item(cmd::kSave), Item(cmd::kSaveAs), Separator(),
          Item(cmd::kWizard), Separator(),
          Item(cmd::kExportProduction), Item(cmd::kExportShow), Item(cmd::kExportDrlx), Item(cmd::kImportDrlx),
          Separator(),
          Item(cmd::kLoadMusic), Item(cmd::kSyncMusic), Separator(),
          Item(cmd::kPageSetup), Item(cmd::kPrintPreview), Item(cmd::kPreviewDotSheets), Item(cmd::kPrint),
          Item(cmd::kPrintToPdf), Separator(),
          Item(toolid::kShowManager), Item(cmd::kLanguage), Separator(),
          Item(cmd::kExit)}},
        {wxTRANSLATE("&Edit"),
         {Item(cmd::kUndo), Item(cmd::kRedo), Separator(),
          Item(cmd::kCopy), Item(cmd::kPaste), Separator(),
          Item(cmd::kSelectAll), Separator(),
          Submenu(wxTRANSLATE("Selection Mode"), {cmd::kPathMode, cmd::kFormMode, cmd::kPerformerMode}), Separator(),
          Item(cmd::kHideSelected), Item(cmd::kShowAll), Item(cmd::kFlipHorizontally), Item(cmd::kFlipVertically),
          Separator(),
          Submenu(wxTRANSLATE("Snap To.."), {cmd::kSnapOnePace, cmd::kSnapHalfPace, cmd::kSnapQuarterPace}),
          Item(toolid::kOptions)}},
        {wxTRANSLATE("&Selection"),
         {Item(toolid::kGroups), Item(toolid::kOrdering), Separator(),
          Item(cmd::kRectangleSelection), Item(cmd::kLassoSelection), Item(cmd::kProximitySelection)}},
        {wxTRANSLATE("D&rill"),
         {Item(cmd::kNextSet), Item(cmd::kPreviousSet), Item(cmd::kGoToSet), Item(cmd::kGoToStart), Item(cmd::kGoToEnd),
          Separator(),
          Item(cmd::kNextCount), Item(cmd::kPreviousCount), Separator(),
          Item(toolid::kSetProperties), Separator(),
          Item(cmd::kAddSet), Item(cmd::kDeleteSet), Item(cmd::kInsertSubset), Separator(),
          Item(cmd::kConvertSetToSubset), Item(cmd::kConvertSubsetToSet), Separator(),
          Item(cmd::kRemoveSelectedFromSubset), Item(cmd::kCropSelectedFromSubset)}},
        {wxTRANSLATE("For&ms"),
         {Item(toolid::kFormCurve), Item(toolid::kFormLine), Item(toolid::kFormCircle), Item(toolid::kFormArc),
          Item(toolid::kFormBlock), Item(toolid::kFormClone), Separator(),
          Item(cmd::kSaveForms), Item(cmd::kLoadForms)}},
        {wxTRANSLATE("&Performer"), performer},
        {wxTRANSLATE("&Design"),
         {Item(toolid::kCanvasEditor), Item(toolid::kUniformEditor), Item(toolid::kFlagEditor), Item(toolid::kProps),
          Item(toolid::kDrumEditor)}},
        {wxTRANSLATE("Playb&ack"),
         {Item(cmd::kPlayAll), Item(cmd::kPlayRange), Separator(),
          Item(cmd::kLoop), Separator(),
          Item(cmd::kTurtleSpeed), Item(cmd::kBunnySpeed)}},
        {wxTRANSLATE("&View"),
         {Submenu(wxTRANSLATE("View Mode"), {cmd::kTopView, cmd::kPerspectiveView, cmd::kPrintLayout}),
          Item(cmd::kLighting), Item(cmd::kCenterView), Item(toolid::kCamera), Separator(),
          Item(toolid::kCanvasUsage), Item(toolid::kDisplayOptions)}},
        {wxTRANSLATE("&Help"),
         {Item(cmd::kAbout), Item(cmd::kCredits), Item(cmd::kLogSetData), Item(cmd::kNotificationHistory),
          Item(cmd::kOnlineHelp)}},
    };
    // clang-format on
}

// Shortcuts written in the menu texts are not in this list; they stand in kCommands, and
// ShiftedDigitShortcuts and AltLetterShortcuts derive rows of this same type from them.
const std::vector<AcceleratorRow>& AcceleratorRows()
{
    return kAccelerators;
}

// Maps a shifted character of kAccelerators to the one the same key gives without Shift on a US
// keyboard, so '(' becomes '9'. The four cases cover the shifted characters in that table, and a
// new one there needs a case here. Zero means there is no such mapping, also for plain characters
// such as '=', and must not be taken for a key code.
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

// Finds the Ctrl-Shift-digit shortcuts by parsing the menu texts, so a changed shortcut in
// kCommands carries over by itself. Performance Detail has Ctrl-Shift-1, which gives both flags
// and the key '1', so it gets a row. Export Show, with Ctrl-Shift-E, fails the digit range, and
// the half pace snap, with Ctrl-Alt-2, fails the flags.
std::vector<AcceleratorRow> ShiftedDigitShortcuts()
{
    std::vector<AcceleratorRow> rows;
    for (const CommandRow& row : kCommands)
    {
        wxAcceleratorEntry entry;
        // A shortcut sits either inside the label or in its own column, never in both, so the
        // joined text has at most one tab.
        const wxString text = wxString(row.label) + row.shortcut;
        // Text without a tab, such as Clone, has no shortcut and is dropped before parsing. The
        // flags are compared whole, not masked, so an extra modifier rules a row out.
        if (text.Contains("\t") && entry.FromString(text) && entry.GetFlags() == (wxACCEL_CTRL | wxACCEL_SHIFT) &&
            entry.GetKeyCode() >= '0' && entry.GetKeyCode() <= '9')
            rows.push_back({entry.GetFlags(), entry.GetKeyCode(), row.id});
    }
    return rows;
}

// Gathers the Alt-letter shortcuts of the menu items, at most one row a letter. Working from the
// layout keeps Cascade out when the flag is off and lets menu order settle clashes. With the flag
// on, Circle is met before Cascade, so Alt-C is Circle's and Cascade gets no row.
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
        // The order of the tests matters: the row is used only once found, and the flags and key
        // only after a successful parse. Alt-L for Line passes, Alt-1 for Path Mode fails the
        // letter range, and Ctrl-Alt-G for Go to Set fails the flags.
        if (!row || !entry.FromString(wxString(row->label) + row->shortcut) || entry.GetFlags() != wxACCEL_ALT ||
            entry.GetKeyCode() < 'A' || entry.GetKeyCode() > 'Z')
            continue;
        // The key alone is enough to spot a clash, because the rows kept so far all have Alt as
        // their only modifier.
        const auto sameKey = [&entry](const AcceleratorRow& r) { return r.key == entry.GetKeyCode(); };
        if (std::none_of(rows.begin(), rows.end(), sameKey))
            rows.push_back({entry.GetFlags(), entry.GetKeyCode(), id});
    }
    return rows;
}

// A row of id 0 with null strings is a gap, as in kToggles. The list is joined from two parts so
// that Cascade, when offered, closes the path tools after Follow and before the next gap. The tips
// are the toolbar's own: Save reads "Save Production" here and "Save Current Drill" in kCommands,
// so a change of wording may be needed in both.
std::vector<ToolbarRow> MainToolbarLayout(bool cascadeTool)
{
    std::vector<ToolbarRow> rows = {
        {cmd::kSave, "Save", wxTRANSLATE("Save Production")},
        {cmd::kOpen, "Open", wxTRANSLATE("Open Production")},
        {cmd::kUndo, "Undo", wxTRANSLATE("Undo Last Action")},
        {cmd::kRedo, "Redo", wxTRANSLATE("Redo Last Action")},
        {toolid::kShowManager, "ShowManager", wxTRANSLATE("Show Manager")},
        {0, nullptr, nullptr},
        {toolid::kNewPerformers, "AddPerf", wxTRANSLATE("Add Performer Tool")},
        {toolid::kPerformerLabel, "Labels", wxTRANSLATE("Edit Performer Labels")},
        {toolid::kGroups, "Groups", wxTRANSLATE("Groups")},
        {toolid::kOrdering, "Order", wxTRANSLATE("Selection Ordering")},
        {toolid::kSetProperties, "Sets", wxTRANSLATE("Set Properties")},
        {cmd::kRevertPerformer, "Revert", wxTRANSLATE("Revert Performer Tool")},
        {toolid::kSwitchPerformers, "Switch", wxTRANSLATE("Switch Performers")},
        {0, nullptr, nullptr},
        {toolid::kFormLine, "Line", wxTRANSLATE("Line Form Tool")},
        {toolid::kFormCurve, "Curve", wxTRANSLATE("Multi Curve Form Tool")},
        {toolid::kFormArc, "Arc", wxTRANSLATE("Arc Form Tool")},
        {toolid::kFormBlock, "Block", wxTRANSLATE("Block Form Tool")},
        {toolid::kFormCircle, "Circle", wxTRANSLATE("Circle Form Tool")},
        {toolid::kFormClone, "Clone", wxTRANSLATE("Clone Form Tool")},
        {0, nullptr, nullptr},
        {toolid::kRotatePath, "Rotation", wxTRANSLATE("Rotate Path")},
        {toolid::kFollowLeader, "Follow", wxTRANSLATE("Follow the Leader")},
    };
    if (cascadeTool)
        rows.push_back({toolid::kCascade, "Cascade", wxTRANSLATE("Cascade Stepoff and Halt")});
    // This part begins with the gap, so the path tools stay set apart with or without Cascade.
    const std::vector<ToolbarRow> rest = {
        {0, nullptr, nullptr},
        {toolid::kPerformanceDetail, "Facing", wxTRANSLATE("Performance Detail (Events)")},
        {toolid::kCanvasEditor, "Floors", wxTRANSLATE("Canvas Editor")},
        {toolid::kUniformEditor, "UniformEd", wxTRANSLATE("Uniform Editor")},
        {toolid::kFlagEditor, "FlagEd", wxTRANSLATE("Flag Editor")},
        {toolid::kProps, "Props", wxTRANSLATE("Prop Editor")},
        {0, nullptr, nullptr},
        {toolid::kCamera, "Camera", wxTRANSLATE("Camera Tool")},
        {toolid::kDisplayOptions, "Display", wxTRANSLATE("Display Options")},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

const std::vector<ToggleRow>& ToggleBarLayout()
{
    return kToggles;
}

// Built on the first call and shared from then on. The ids run from 700 to 702 without a hole, and
// CommandUiRule tests that range, from kPrintLayout to kTopView, before it compares an id with the
// display mode. A view with an id outside it would get no check mark from there.
const std::vector<int>& ViewModeToggles()
{
    static const std::vector<int> ids = {cmd::kTopView, cmd::kPerspectiveView, cmd::kPrintLayout};
    return ids;
}

// The order is that of the ids, 1101 to 1103, and the reverse of the toggle bar's. The first and
// last are also the ends of the tool mode range in CommandUiRule, so a new mode must fit between
// them or move an end.
const std::vector<int>& ToolModeToggles()
{
    static const std::vector<int> ids = {cmd::kPerformerMode, cmd::kFormMode, cmd::kPathMode};
    return ids;
}

// CommandUiRule uses the first and last of these, 1150 and 1152, as the ends of its shape range. A
// further shape needs the next id and a new upper end there.
const std::vector<int>& SelectionTypeToggles()
{
    static const std::vector<int> ids = {cmd::kRectangleSelection, cmd::kLassoSelection, cmd::kProximitySelection};
    return ids;
}

// Names the 17 toggles of the bar that belong to none of the three lists above, in the bar's
// order. CommandUiRule returns an empty state for them, so it neither enables nor checks them.
// kToggleFormsKey is absent because it has a key but no button.
const std::vector<int>& DisplayToggles()
{
    static const std::vector<int> ids = {
        cmd::kToggleSnap,           cmd::kToggleGrid,      cmd::kTogglePathsFrom,      cmd::kTogglePathsTo,
        cmd::kTogglePathColours,    cmd::kToggleAllPaths,  cmd::kToggleLabels,         cmd::kToggleGroups,
        cmd::kToggleForms,          cmd::kToggleProps,     cmd::kToggleCanvasTextures, cmd::kTogglePerformers,
        cmd::kTogglePerformerStyle, cmd::kTogglePaperMode, cmd::kToggleFollowCamera,   cmd::kToggleAutoFitCamera,
        cmd::kToggleScenery};
    return ids;
}

// Joins the ids that the menus, extra keys, toolbar and toggle bar can send, in ascending order
// and without repeats. The recent files' ids are not among them, since their menu entry is not of
// type Command, nor are ids that stand in none of these layouts, such as kInit and kAutosaveTimer.
std::vector<int> AllCommandIds(bool cascadeTool)
{
    std::vector<int> ids;
    for (const MenuLayout& menu : MenuBarLayout(cascadeTool))
        CollectIds(menu.entries, ids);
    for (const AcceleratorRow& row : kAccelerators)
        ids.push_back(row.id);
    // Gaps have to be skipped by hand here and below, or 0 would be returned as a command id.
    for (const ToolbarRow& row : MainToolbarLayout(cascadeTool))
        if (row.id != 0)
            ids.push_back(row.id);
    for (const ToggleRow& row : kToggles)
        if (row.id != 0)
            ids.push_back(row.id);
    // std::unique drops only equal neighbours, so the sort has to come first. kSave arrives from
    // both the File menu and the toolbar, and kTopView from the View menu and the toggle bar; each
    // is left once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
} // namespace commands
