/*
 * Lays out the button strip from the command table's rows and keeps its pictures and enabled
 * states current. The constructor makes the buttons with their resting images; a map from command
 * id to button and images then serves both highlighting and the late loading of the remaining
 * images. Mouse entry, focus and highlighting share one loading path. Undo and Redo are found as
 * child windows by id instead, and the background is painted when the window is erased.
 */
#include "frame/MainToolbar.h"

#include "frame/commands/CommandTable.h"
#include "frame/commands/EditCommands.h"
#include "tools/framework/ToolSingleton.h"

#include "platform/ButtonImages.h"

#include <wx/bmpbuttn.h>
#include <wx/dc.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/translation.h>

namespace
{
const wxSize kButtonSize(39, 39);
// The first buttons cover the strip left of this.
constexpr int kToolbarBackgroundStart = 50;
} // namespace

MainToolbar::MainToolbar(wxWindow* parent, bool cascadeTool)
    : wxPanel(parent, kWindowId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
    _sizer = new wxBoxSizer(wxHORIZONTAL);
    _background = TiledStrip(ButtonImages::LoadGifImage("bitmaps/Tools/BarBG.gif"));
    for (const commands::ToolbarRow& row : commands::MainToolbarLayout(cascadeTool))
    {
        // A row with id 0 stands for a divider, so no button can use that id.
        if (row.id == 0)
            AddDivider();
        else
            AddButton(row.id, wxGetTranslation(row.tooltip), row.image, -1);
    }
    SetSizer(_sizer);
    Bind(wxEVT_ERASE_BACKGROUND, &MainToolbar::OnEraseBackground, this);
}

void MainToolbar::AddButton(int id, const wxString& tooltip, const wxString& baseName, long style)
{
    ToolbarButton entry;
    entry.images = ButtonImages::LoadAtRest("bitmaps/Tools/" + baseName, false);
    if (style == -1)
        style = wxBORDER_NONE;
    entry.button = new wxBitmapButton(this, id, entry.images.OffOrBlank(kButtonSize), wxDefaultPosition, kButtonSize,
                                      style, wxDefaultValidator, "button");
    entry.images.ApplyTo(*entry.button);
    entry.button->Bind(wxEVT_ENTER_WINDOW, &MainToolbar::OnButtonFirstUse, this);
    entry.button->Bind(wxEVT_SET_FOCUS, &MainToolbar::OnButtonFirstUse, this);
    entry.button->SetToolTip(tooltip);
    _sizer->Add(entry.button, 0, 0, 0);
    // The map keeps a plain pointer; the panel, as parent, owns and deletes the button. Ids must
    // be distinct, as a second entry replaces the first.
    _buttons[id] = entry;
}

void MainToolbar::AddDivider()
{
    const wxBitmap divider = ButtonImages::LoadGif("bitmaps/Tools/Divider.gif");
    if (!divider.IsOk())
        return;
    _sizer->Add(new wxStaticBitmap(this, wxID_ANY, divider, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap"), 0, 0,
                0);
}

void MainToolbar::HighlightTool(int id, bool highlighted)
{
    // Tools reached otherwise (the welcome tool, the editors of the menus)
    // have no button to show.
    const auto entry = _buttons.find(id);
    if (entry == _buttons.end())
    {
        wxLogWarning("MainToolbar::HighlightTool Button map does not contain key");
        return;
    }
    // The pressed image may not be read yet, so loading comes before the choice below. An image
    // that is not usable leaves the button's present picture.
    prv_LoadRest(entry->second);
    const ButtonImages& images = entry->second.images;
    const wxBitmap& image = highlighted ? images.click : images.off;
    if (image.IsOk())
        entry->second.button->SetBitmapLabel(image);
    entry->second.button->Update();
    entry->second.button->Refresh(false);
}

void MainToolbar::OnButtonFirstUse(wxEvent& event)
{
    const auto entry = _buttons.find(event.GetId());
    if (entry != _buttons.end())
        prv_LoadRest(entry->second);
    // Skipping lets the toolkit's own hover and focus handling run as well.
    event.Skip();
}

void MainToolbar::prv_LoadRest(ToolbarButton& entry)
{
    if (entry.images.LoadRest())
        entry.images.ApplyTo(*entry.button);
}

void MainToolbar::UpdateUndoRedo()
{
    if (wxWindow* undo = FindWindow(wxID_UNDO))
        undo->Enable(commands::CanUndo(*ToolSingleton::GetInstance()));
    if (wxWindow* redo = FindWindow(wxID_REDO))
        redo->Enable(commands::CanRedo(*ToolSingleton::GetInstance()));
}

void MainToolbar::OnEraseBackground(wxEraseEvent& event)
{
    wxDC* dc = event.GetDC();
    if (!dc || !_background.IsOk())
        return;
    // The strip runs to the bar's right edge, one pixel over.
    const int width = GetSize().x;
    // A bar 800 wide gets 751 pixels of strip from x = 50, covering up to pixel 800; at width 50
    // the strip is one pixel, and a narrower bar gets none.
    if (width >= kToolbarBackgroundStart)
        dc->DrawBitmap(_background.Get(width - kToolbarBackgroundStart + 1), kToolbarBackgroundStart, 0, false);
}
