#pragma once
// The id of every command the main window handles: the menus, the keys, the
// main toolbar, the toggle bar and the window's own commands. The command
// table, the menu and toolbar layouts, the frame's event table and the
// enable rules all name them from here. The toolkit's standard commands keep
// their standard ids, and a command that opens a tool is the tool's id.

#include "core/ToolIds.h"

#include <wx/defs.h>

namespace cmd
{
// File
inline constexpr int kNew = wxID_NEW;
inline constexpr int kOpen = wxID_OPEN;
inline constexpr int kSave = wxID_SAVE;
inline constexpr int kSaveAs = wxID_SAVEAS;
inline constexpr int kWizard = 335;
inline constexpr int kExportProduction = 16015;
inline constexpr int kExportShow = 16016;
inline constexpr int kExportDrlx = 16017;
inline constexpr int kImportDrlx = 16018;
inline constexpr int kLoadMusic = 1011;
inline constexpr int kSyncMusic = 1202;
inline constexpr int kPageSetup = wxID_PAGE_SETUP;
inline constexpr int kPrintPreview = wxID_PREVIEW;
inline constexpr int kPreviewDotSheets = 330;
inline constexpr int kPrint = wxID_PRINT;
inline constexpr int kPrintToPdf = 331;
inline constexpr int kShowManager = toolid::kShowManager;
inline constexpr int kLanguage = 16021;
inline constexpr int kExit = wxID_EXIT;
// The recently loaded files' submenu, one id a file.
inline constexpr int kFirstRecentFile = 16002;
inline constexpr int kLastRecentFile = 16011;
inline constexpr int kClearRecentFiles = 16027;

// Edit
inline constexpr int kUndo = wxID_UNDO;
inline constexpr int kRedo = wxID_REDO;
inline constexpr int kCopy = wxID_COPY;
inline constexpr int kPaste = wxID_PASTE;
inline constexpr int kSelectAll = wxID_SELECTALL;
// The tool modes, also the toggle bar's.
inline constexpr int kPerformerMode = 1101;
inline constexpr int kFormMode = 1102;
inline constexpr int kPathMode = 1103;
inline constexpr int kHideSelected = 340;
inline constexpr int kShowAll = 341;
inline constexpr int kFlipHorizontally = 16023;
inline constexpr int kFlipVertically = 16024;
inline constexpr int kSnapOnePace = 413;
inline constexpr int kSnapHalfPace = 414;
inline constexpr int kSnapQuarterPace = 415;
inline constexpr int kOptions = toolid::kOptions;

// Selection
inline constexpr int kGroups = toolid::kGroups;
inline constexpr int kOrdering = toolid::kOrdering;
// The selection shapes, also the toggle bar's.
inline constexpr int kRectangleSelection = 1150;
inline constexpr int kLassoSelection = 1151;
inline constexpr int kProximitySelection = 1152;

// Drill
inline constexpr int kNextSet = 100;
inline constexpr int kPreviousSet = 101;
inline constexpr int kGoToSet = 16028;
inline constexpr int kGoToStart = 16029;
inline constexpr int kGoToEnd = 16030;
inline constexpr int kNextCount = 1026;
inline constexpr int kPreviousCount = 1027;
inline constexpr int kSetProperties = toolid::kSetProperties;
inline constexpr int kAddSet = 300;
inline constexpr int kDeleteSet = 301;
inline constexpr int kConvertSetToSubset = 302;
inline constexpr int kConvertSubsetToSet = 303;
inline constexpr int kInsertSubset = 304;
inline constexpr int kRemoveSelectedFromSubset = 315;
inline constexpr int kCropSelectedFromSubset = 316;

// Forms
inline constexpr int kSaveForms = 332;
inline constexpr int kLoadForms = 333;
// Sent by the arc tool: the selected arc becomes a line.
inline constexpr int kConvertForm = 560;

// Performer
inline constexpr int kAddPerformer = toolid::kNewPerformers;
inline constexpr int kDeleteSelectedPerformers = 312;
// Opens the revert tool (toolid::kRevert).
inline constexpr int kRevertPerformer = 1009;

// Playback
inline constexpr int kPlayRange = 104;
inline constexpr int kPlayAll = 105;
inline constexpr int kTurtleSpeed = 1219;
inline constexpr int kBunnySpeed = 1220;
inline constexpr int kLoop = 1221;
inline constexpr int kPlayOrStop = 1030;

// View: the three views, also the toggle bar's and the main panel's modes.
inline constexpr int kPrintLayout = 700;
inline constexpr int kPerspectiveView = 701;
inline constexpr int kTopView = 702;
inline constexpr int kLighting = 50;
inline constexpr int kCenterView = 1076;
// The camera presets on F5 to F12, the top view first.
inline constexpr int kFirstCameraPreset = 70;
inline constexpr int kLastCameraPreset = 77;
// Zoom by one step or by five.
inline constexpr int kZoomInFar = 1020;
inline constexpr int kZoomIn = 1022;
inline constexpr int kZoomOutFar = 1023;
inline constexpr int kZoomOut = 1025;
inline constexpr int kNextToolMode = 1031;

// The toggle bar's display toggles.
inline constexpr int kTogglePathsTo = 320;
inline constexpr int kTogglePathsFrom = 321;
inline constexpr int kToggleGroups = 322;
inline constexpr int kToggleLabels = 323;
inline constexpr int kToggleForms = 325;
inline constexpr int kTogglePerformerStyle = 327;
inline constexpr int kTogglePerformers = 342;
inline constexpr int kToggleProps = 343;
inline constexpr int kToggleCanvasTextures = 345;
inline constexpr int kTogglePathColours = 346;
inline constexpr int kTogglePaperMode = 350;
inline constexpr int kToggleFollowCamera = 351;
inline constexpr int kToggleAutoFitCamera = 352;
inline constexpr int kToggleAllPaths = 353;
inline constexpr int kToggleScenery = 354;
inline constexpr int kToggleSnap = 355;
inline constexpr int kToggleGrid = 400;
// Ctrl+Shift+F: the forms toggle from the keyboard.
inline constexpr int kToggleFormsKey = 16031;

// Help
inline constexpr int kAbout = wxID_ABOUT;
inline constexpr int kCredits = 16020;
inline constexpr int kLogSetData = 16022;
inline constexpr int kNotificationHistory = 16032;
inline constexpr int kOnlineHelp = wxID_HELP;

// The timeline's buttons that the main window answers.
inline constexpr int kGoToStartButton = 102;
inline constexpr int kGoToEndButton = 103;
inline constexpr int kPrependSet = 1214;

// The window's own: its start once shown, and the autosave timer.
inline constexpr int kInit = 337;
inline constexpr int kAutosaveTimer = 16019;
} // namespace cmd
