#pragma once
// Builds the menus of the main window from the command table.

#include "frame/commands/CommandTable.h"

#include <wx/string.h>

#include <vector>

class wxMenu;

class MenuBuilder
{
public:
    // The menu of the entries; the recent-files submenu, when the entries
    // hold it, is handed out through recentFilesMenu.
    static wxMenu* Build(const std::vector<commands::MenuEntry>& entries, wxMenu** recentFilesMenu);
    // The label of a command as the menu shows it: translated, with the
    // shortcut appended after translation where the table keeps it apart.
    static wxString Label(const commands::CommandRow& row);
};
