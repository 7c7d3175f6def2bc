/*
 * Builds the bar's row of toggles from the table commands::ToggleBarLayout and keeps what they
 * show in step with the program's state. The constructor adds the toggles, hands two text fields
 * to the HotKeyRegistry and ends with UpdateToggles, which reads each display option through
 * DisplayToggleValue and passes it to SetToggle. View mode, tool mode and selection shape are
 * exclusive groups and go through prv_SetGroup with an id the caller supplies. Toggles are looked
 * up by window id on each call, so no pointers to them are kept.
 */
#include "frame/ToggleToolbar.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "app/HotKeyRegistry.h"
#include "platform/ButtonImages.h"
#include "frame/commands/CommandTable.h"
#include "performers/PerformerList.h"
#include "tools/framework/myStaticText.h"
#include "view/Gui.h"

#include <wx/dc.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
// The part of the bar left of this is covered by the toggles.
constexpr int kToggleBackgroundStart = 400;
constexpr int kToggleHeight = 24;
constexpr int kFullPerformerStyle = 40;
constexpr int kPaperTexture = 41;

// What a display toggle shows, read afresh each time.
bool DisplayToggleValue(int id)
{
    // Neither pointer is tested, so the current display settings must exist before the bar is
    // built: its constructor already reads them.
    const DisplaySettings* display = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    const PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    switch (id)
    {
    case cmd::kToggleSnap:
        return GetGui()->GetSnapToGrid();
    case cmd::kToggleGrid:
        return display->GetShowGrid();
    case cmd::kTogglePathsFrom:
        return display->GetShowPathsFrom();
    case cmd::kTogglePathsTo:
        return display->GetShowPathsTo();
    case cmd::kTogglePathColours:
        return display->GetShowPathColours();
    case cmd::kToggleAllPaths:
        return display->GetShowAllPaths();
    case cmd::kToggleLabels:
        return display->GetShowLabels();
    case cmd::kToggleGroups:
        return display->GetShowGroups();
    case cmd::kToggleForms:
        return display->GetShowForms();
    case cmd::kToggleProps:
        return performers->drawProps;
    case cmd::kToggleCanvasTextures:
        return display->GetShowCanvasTextures();
    case cmd::kTogglePerformers:
        return performers->drawPerformers;
    // This toggle and the paper mode one each stand for a single value of a setting with several:
    // on at exactly that value, off at every other.
    case cmd::kTogglePerformerStyle:
        return display->GetPerformerStyle() == kFullPerformerStyle;
    case cmd::kTogglePaperMode:
        return display->GetCanvasTexture() == kPaperTexture;
    case cmd::kToggleFollowCamera:
        return performers->IsFollowingPerformer();
    case cmd::kToggleAutoFitCamera:
        return display->GetAutoFitCamera();
    case cmd::kToggleScenery:
        return display->GetShowScenery();
    // An id without a case shows as off, so a new display toggle needs a case here as well as its
    // entry in the table.
    default:
        return false;
    }
}
} // namespace

ToggleToolbar::ToggleToolbar(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
    _background = TiledStrip(ButtonImages::LoadGifImage("bitmaps/Toggles/ToggleBG.gif"));
    const wxBitmap enderImage = ButtonImages::LoadGif("bitmaps/Toggles/ToggleEnder.gif");
    const wxBitmap splitImage = ButtonImages::LoadGif("bitmaps/Toggles/ToggleSplit.gif");
    auto* ender = new wxStaticBitmap(this, wxID_ANY, enderImage, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");

    _sizer = new wxBoxSizer(wxHORIZONTAL);
    for (const commands::ToggleRow& row : commands::ToggleBarLayout())
    {
        // Id 0 marks a separator; the row's tooltip, image and width are then not used.
        if (row.id == 0)
            _sizer->Add(new wxStaticBitmap(this, wxID_ANY, splitImage, wxDefaultPosition, wxDefaultSize, 0,
                                           "staticBitmap"),
                        0, 0, 0);
        else
            AddToggle(row.id, wxGetTranslation(row.tooltip), row.image, wxSize(row.width, kToggleHeight), -1);
    }
    // The bar and both texts are destroyed by the toolkit with their parent window, so these
    // pointers hold only as long as the bar lives.
    HotKeyRegistry::GetInstance()->SetToolbar(this);
    auto* hint = new myStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    HotKeyRegistry::GetInstance()->SetHintText(hint);
    auto* secondHint = new myStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(20, -1), 0, "staticText");
    HotKeyRegistry::GetInstance()->SetHintTextSecondary(secondHint);
    _sizer->Add(ender, 0, 0, 0);
    // The two hints share the width left by the fixed items 2 to 6: of 400 pixels the first gets
    // 100 and the second 300.
    _sizer->Add(hint, 2, wxALIGN_CENTER_VERTICAL, 0);
    _sizer->Add(secondHint, 6, wxALIGN_CENTER_VERTICAL, 0);
    SetSizer(_sizer);
    Bind(wxEVT_ERASE_BACKGROUND, &ToggleToolbar::OnEraseBackground, this);
    // Comes last because toggles are found among the bar's children, which must exist by then.
    UpdateToggles();
}

// The id becomes the window id by which SetToggle finds the button, so it must be unique on the
// bar. Adding to the sizer does not lay it out: a toggle added to a bar already shown needs a
// Layout call.
void ToggleToolbar::AddToggle(int id, const wxString& tooltip, const wxString& baseName, const wxSize& size,
                              long style)
{
    // A toggle that is on shows its pressed image at rest.
    const ButtonImages images = ButtonImages::LoadAtRest("bitmaps/Toggles/" + baseName, true);
    if (style == -1)
        style = wxBORDER_NONE;
    auto* toggle = new wxBitmapToggleButton(this, id, images.OffOrBlank(size), wxDefaultPosition, size, style,
                                            wxDefaultValidator, "check");
    images.ApplyTo(*toggle);
    ButtonImages::LoadRestOnFirstUse(*toggle, images);
    toggle->SetToolTip(tooltip);
    // The keys and commands set the toggles; a theme fade would keep the
    // window painting after them.
    _sizer->Add(toggle, 0, 0, 0);
}

void ToggleToolbar::SetToggle(int id, bool on)
{
    wxWindowUpdateLocker freeze(this);
    auto* toggle = dynamic_cast<wxBitmapToggleButton*>(FindWindow(id));
    if (!toggle)
        return;
    // SetValue sends no toggle event, so showing a state does not run the command behind it.
    toggle->SetValue(on);
    prv_GiveBackFocus(toggle);
}

void ToggleToolbar::SetViewMode(int id)
{
    prv_SetGroup(commands::ViewModeToggles(), id);
}

void ToggleToolbar::SetToolMode(int id)
{
    prv_SetGroup(commands::ToolModeToggles(), id);
}

void ToggleToolbar::SetSelectionType(int id)
{
    prv_SetGroup(commands::SelectionTypeToggles(), id);
}

// Clears the whole group before setting the chosen toggle, so SetToolMode(1102) turns 1101 to 1103
// off and then 1102 on. The freeze hides the step between. An id not on the bar leaves the whole
// group off.
void ToggleToolbar::prv_SetGroup(const std::vector<int>& group, int id)
{
    wxWindowUpdateLocker freeze(this);
    for (int member : group)
        if (auto* toggle = dynamic_cast<wxBitmapToggleButton*>(FindWindow(member)))
            toggle->SetValue(false);
    auto* chosen = dynamic_cast<wxBitmapToggleButton*>(FindWindow(id));
    if (!chosen)
        return;
    chosen->SetValue(true);
    prv_GiveBackFocus(chosen);
}

// Moves the focus only when this very toggle holds it, so a state set while the user types
// elsewhere does not take the focus away.
void ToggleToolbar::prv_GiveBackFocus(wxWindow* toggle)
{
    // Keys must go on reaching the frame's shortcuts.
    if (FindFocus() == toggle && GetParent())
        GetParent()->SetFocus();
}

void ToggleToolbar::UpdateToggles()
{
    // Freezes nest, so this outer one holds back painting until all toggles are set, not just
    // during each SetToggle.
    wxWindowUpdateLocker freeze(this);
    for (int id : commands::DisplayToggles())
        SetToggle(id, DisplayToggleValue(id));
}

bool ToggleToolbar::IsToggleOn(int id) const
{
    const auto* toggle = dynamic_cast<const wxBitmapToggleButton*>(FindWindow(id));
    return toggle && toggle->GetValue();
}

void ToggleToolbar::OnEraseBackground(wxEraseEvent& event)
{
    wxDC* dc = event.GetDC();
    if (!dc || !_background.IsOk())
        return;
    // The strip runs to the bar's right edge, one pixel over.
    const int width = GetSize().x;
    // A bar 1000 wide draws a strip of 601 from x = 400. Below 400 the strip's width would come to
    // 0 or less, so nothing is drawn.
    if (width >= kToggleBackgroundStart)
        dc->DrawBitmap(_background.Get(width - kToggleBackgroundStart + 1), kToggleBackgroundStart, 0, false);
}
