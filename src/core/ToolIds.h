#pragma once
// The id of every tool the registry can open, in one place. A tool's id is
// also the command that opens it from a menu or a button (most tools), the
// first GL name of its own drawing, and the key of its caption: two tools
// sharing an id would answer each other's commands and picks.

namespace toolid
{
inline constexpr int kRender = 99;
inline constexpr int kNewPerformers = 311;
inline constexpr int kPrintMode = 700;
inline constexpr int kGroups = 802;
inline constexpr int kSetProperties = 804;
inline constexpr int kCanvasEditor = 805;
inline constexpr int kCamera = 806;
inline constexpr int kShowManager = 808;
inline constexpr int kOrdering = 809;
// The form tools, curve to clone, in one run of ids.
inline constexpr int kFormCurve = 810;
inline constexpr int kFormLine = 811;
inline constexpr int kFormCircle = 812;
inline constexpr int kFormBlock = 813;
inline constexpr int kFormArc = 814;
inline constexpr int kFormClone = 815;
inline constexpr int kPerformanceDetail = 820;
inline constexpr int kPerformerLabel = 821;
inline constexpr int kRevert = 822;
inline constexpr int kProps = 823;
inline constexpr int kSwitchPerformers = 824;
inline constexpr int kPerformerEditor = 825;
inline constexpr int kFollowLeader = 830;
inline constexpr int kRotatePath = 831;
inline constexpr int kCascade = 832;
inline constexpr int kCanvasUsage = 839;
inline constexpr int kTextBoxes = 840;
inline constexpr int kArrows = 841;
inline constexpr int kDotSheets = 842;
inline constexpr int kUniformEditor = 850;
inline constexpr int kFlagEditor = 851;
inline constexpr int kDrumEditor = 852;
inline constexpr int kOptions = 860;
inline constexpr int kDisplayOptions = 861;
inline constexpr int kWelcome = 899;
inline constexpr int kPaths = 1103;

// Every id above.
inline constexpr int kAll[] = {
    kRender,      kNewPerformers,     kPrintMode,       kGroups,          kSetProperties, kCanvasEditor,
    kCamera,      kShowManager,       kOrdering,        kFormCurve,       kFormLine,      kFormCircle,
    kFormBlock,   kFormArc,           kFormClone,       kPerformanceDetail, kPerformerLabel, kRevert,
    kProps,       kSwitchPerformers,  kPerformerEditor, kFollowLeader,    kRotatePath,    kCascade,
    kCanvasUsage, kTextBoxes,         kArrows,          kDotSheets,       kUniformEditor, kFlagEditor,
    kDrumEditor,  kOptions,           kDisplayOptions,  kWelcome,         kPaths,
};
} // namespace toolid
