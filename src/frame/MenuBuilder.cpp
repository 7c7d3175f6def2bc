/*
 * Turns a list of menu entries into a wxMenu, calling itself for submenus and looking each command
 * up in the command table by id. The caller owns the returned menu until it is attached to a
 * parent.
 */
#include "frame/MenuBuilder.h"

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/translation.h>

namespace
{
wxItemKind ItemKind(commands::CommandKind kind)
{
    switch (kind)
    {
    case commands::CommandKind::Check:
        return wxITEM_CHECK;
    case commands::CommandKind::Radio:
        return wxITEM_RADIO;
    default:
        return wxITEM_NORMAL;
    }
}

wxString Translated(const char* text)
{
    // An empty text stays empty without a lookup, since a gettext catalog keeps its header under
    // the empty message id.
    return *text ? wxGetTranslation(text) : wxString();
}
} // namespace

wxString MenuBuilder::Label(const commands::CommandRow& row)
{
    return wxGetTranslation(row.label) + row.shortcut;
}

wxMenu* MenuBuilder::Build(const std::vector<commands::MenuEntry>& entries, wxMenu** recentFilesMenu)
{
    using Type = commands::MenuEntry::Type;
    auto* menu = new wxMenu;
    for (const commands::MenuEntry& entry : entries)
    {
        switch (entry.type)
        {
        case Type::Separator:
            menu->AppendSeparator();
            break;
        case Type::Submenu:
            // The same out pointer goes down, so a recent-files entry is found at any depth.
            // Without such an entry it is never written, so the caller must initialise it.
            menu->AppendSubMenu(Build(entry.entries, recentFilesMenu), wxGetTranslation(entry.label), "");
            break;
        case Type::RecentFiles:
        {
            auto* recent = new wxMenu;
            if (recentFilesMenu)
                *recentFilesMenu = recent;
            menu->AppendSubMenu(recent, wxGetTranslation(entry.label), "");
            break;
        }
        case Type::Command:
            if (const commands::CommandRow* row = commands::FindCommand(entry.id))
                menu->Append(row->id, Label(*row), Translated(row->help), ItemKind(row->kind));
            else
                wxLogError("MenuBuilder::Build no command %i", entry.id);
            break;
        }
    }
    return menu;
}
