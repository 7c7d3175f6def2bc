#pragma once
// Every command of the main window described once: its id, menu label,
// shortcut, help text, kind and toolbar image. The menu bar, the accelerator
// table, the main toolbar and the view toggle bar are all built from these
// tables, so a command's look cannot differ between them by accident.

#include "frame/commands/CommandIds.h"

#include <vector>

namespace commands
{
enum class CommandKind
{
    Normal,
    Check,
    Radio
};

// One command. Texts are untranslated; label and help are looked up in the
// catalogue when the menu is built. `shortcut` is appended after translation
// (so translators never see it); some labels carry theirs inside the
// translated text instead.
struct CommandRow
{
    int id;
    const char* label;
    const char* shortcut;
    const char* help;
    CommandKind kind;
};

// An entry of a menu: a command, a separator, a submenu or the recent-files
// submenu (filled elsewhere).
struct MenuEntry
{
    enum class Type
    {
        Command,
        Separator,
        Submenu,
        RecentFiles
    };
    Type type;
    int id = 0;
    const char* label = nullptr;
    std::vector<MenuEntry> entries;
};

struct MenuLayout
{
    const char* title;
    std::vector<MenuEntry> entries;
};

// A key of the accelerator table: the toolkit's modifier flags and key code.
struct AcceleratorRow
{
    int modifiers;
    int key;
    int id;
};

// A button of the main toolbar; id 0 is a divider.
struct ToolbarRow
{
    int id;
    const char* image;
    const char* tooltip;
};

// A toggle of the view toggle bar; id 0 is a split.
struct ToggleRow
{
    int id;
    const char* image;
    const char* tooltip;
    int width;
};

// The command of an id; null for ids no menu item describes.
const CommandRow* FindCommand(int id);
const std::vector<CommandRow>& CommandRows();

// The ten menus in the order of the menu bar. Without the cascade switch the
// Performer menu has no cascade item.
std::vector<MenuLayout> MenuBarLayout(bool cascadeTool);

// The 24 keys without a menu item of their own (zoom, camera presets, ...).
const std::vector<AcceleratorRow>& AcceleratorRows();
// For a key of the table that is a character typed with Shift on a US
// keyboard, the key it is typed on; 0 for the other keys. On GTK the menu
// shortcuts Ctrl-Shift-9 and Ctrl-Shift-0 never fire (the keys arrive as
// "(" and ")"), so these keys zoom.
int UnshiftedKey(int key);
// The menu commands whose shortcut is Ctrl+Shift with a digit, as keys of
// the frame's table. Shift turns the digit into another character on common
// keyboard layouts ("!" for "1"), which the toolkit's menus then fail to
// match; the table matches the key pressed.
std::vector<AcceleratorRow> ShiftedDigitShortcuts();
// The menu commands whose shortcut is Alt with a letter, as keys of the
// frame's table, the first in menu order where two share a key. On GTK the
// menu bar takes Alt with a letter of a menu's title ("Playb&ack",
// "For&ms") before any item's shortcut; the table comes first.
std::vector<AcceleratorRow> AltLetterShortcuts(bool cascadeTool);

// The main toolbar left to right, with dividers; the cascade button only with
// the cascade switch.
std::vector<ToolbarRow> MainToolbarLayout(bool cascadeTool);

// The toggle bar left to right, with splits.
const std::vector<ToggleRow>& ToggleBarLayout();

// The ids of the toggle bar's three exclusive groups and of its independent
// display toggles.
const std::vector<int>& ViewModeToggles();
const std::vector<int>& ToolModeToggles();
const std::vector<int>& SelectionTypeToggles();
const std::vector<int>& DisplayToggles();

// Every id that reaches the main frame as a command from a menu, a key, a
// toolbar or the toggle bar.
std::vector<int> AllCommandIds(bool cascadeTool);
} // namespace commands
