/*
 * Runs the dialog that turns checked parts of the open show into one archive file.
 * PopulateCheckList fills _items and _checkList in step, so a row number in the control picks the
 * item behind it, and row 0 is the production. OnExport makes sure the drill is saved, asks for a
 * file name and calls ExportTo, which records in _includeDrill whether row 0 is checked. Without
 * the production, the checked rows go to a ShowArchiveWriter that is then committed. With it, the
 * show is pointed at its archive name, the parts, drill and show are added, and the drill must
 * load again from disk before the commit.
 */
#include "files/DialogExport.h"

#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Uniform.h"
#include "files/ProductionFiles.h"
#include "files/ShowArchiveWriter.h"
#include "frame/DrillFrame.h"
#include "models/ModelGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "view/Gui.h"

#include <wx/checklst.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <memory>
#include <utility>
#include "core/SeamSlot.h"

namespace
{
const char* const kBackgroundImage = "bitmaps/Interface/ExportBG.gif";
const char* const kTitleImage = "bitmaps/Interface/ExportTitle.gif";

// The models whose loaded uniforms are lines, with their lines' kinds.
const std::pair<int, const char*> kUniformModels[] = {{ExportItem::kUniformJames, "James"},
                                                      {ExportItem::kUniformSally, "Sally"}};

// Uniforms have no case of their own: both uniform kinds take the default text. A new kind without
// a case would be described as a uniform too.
wxString HelpFor(int kind)
{
    switch (kind)
    {
    case ExportItem::kProduction:
        return "This is the current drill file.\nSelect this if you want to share your drill.";
    case ExportItem::kCanvas:
        return "This is the current Canvas. \nSharing this will allow others to use the custom\ncanvas you have "
               "created.\nThis will include the background image (if any),\ncustom colors and custom grid "
               "dimentions.";
    case ExportItem::kProp:
        return "Exporting a prop will include all custom dimensions,\ncolors and images.";
    case ExportItem::kFlag:
        return "This is a Flag used by the Colorguard.\nCustom flags help bring your show to life.\nExport this flag "
               "if you want others to see\nthis in your show or if you simply want to\nlet others use your design.\n";
    case ExportItem::kDrumSet:
        return "This is a Drum Set Color used by the Drumline.\nCustom Drums help bring your show to life\nusing "
               "custom designs and logos.\nExport this Drum Set if you want others to see\nthis in your show or if "
               "you simply want to\nlet others use your design.\n";
    case ExportItem::kMusic:
        return "Selecting this will share the music file.\nYou will need this if you want others to listen to \nthe "
               "music while they watch your drill.";
    default:
        return "Including Uniforms will allow users to see the drill\nwith any custom colors or Uniforms you have "
               "created.\nYou can also include Uniforms without the drill if you\nwant to share your Uniform "
               "creations.";
    }
}

// Null when there is no frame. PopulateCheckList then still lists a production line, and ExportTo
// leaves the production out.
ProductionInfo* ShowInfo()
{
    DrillFrame* frame = GetDrillFrame();
    return frame ? &frame->GetProductionInfo() : nullptr;
}

// The show file in the archive names only the production exported.
std::unique_ptr<ProductionInfo> ShowOfCurrentProduction(const ProductionInfo& show)
{
    // Works on a copy because segments are deleted below, and the open show has to keep all of its
    // own.
    auto alone = std::make_unique<ProductionInfo>();
    *alone = show;
    alone->SetPath(show.GetPath());
    alone->SetCurrentSegment(show.GetCurrentSegment());
    // Runs from the last segment down, since deleting one shifts only the segments after it and
    // those have been dealt with. With three segments and 1 current, 2 is deleted, 1 is kept and 0
    // is deleted. An upward loop would skip the segment that moves into the freed place.
    for (int i = alone->GetNumSegments() - 1; i >= 0; --i)
        if (i != alone->GetCurrentSegment())
            alone->DeleteSegment(i);
    return alone;
}
} // namespace

wxBEGIN_EVENT_TABLE(DialogExport, wxDialog)
    EVT_ERASE_BACKGROUND(DialogExport::OnEraseBackground)
    EVT_PAINT(DialogExport::OnPaint)
wxEND_EVENT_TABLE()

DialogExport::DialogExport(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, position, wxDefaultSize, style, "dialog")
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    SetBackgroundColour(wxColour(221, 223, 255));

    // The controls are children of the dialog, which destroys them; the nested sizers belong to
    // the outer one, and that to the dialog after SetSizer. Nothing here needs deleting by hand.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Without the image file the row is left out, and the sizer closes up over it.
    if (wxFileName::FileExists(kTitleImage))
        sizer->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(kTitleImage, wxBITMAP_TYPE_GIF), wxDefaultPosition,
                                      wxDefaultSize, 0, "staticBitmap"),
                   0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    auto* heading = new wxGridSizer(1, 2, 0, 0);
    heading->Add(new myStaticText(this, wxID_ANY, _("Select Items to Export"), wxDefaultPosition, wxDefaultSize, 0,
                                  "staticText"),
                 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    sizer->Add(heading, 0, wxEXPAND);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    _checkList = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(142, 200), 0, nullptr,
                                    wxBORDER_STATIC, wxDefaultValidator, "listBox");
    middle->Add(_checkList, 1, wxALL, 5);
    auto* describe = new wxBoxSizer(wxVERTICAL);
    describe->Add(new myStaticText(this, wxID_ANY, _("Description:")), 0, wxEXPAND | wxALL, 5);
    _description = new myStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(142, 160));
    // As wide as the column: the help texts are wrapped wider than the
    // label's own width.
    describe->Add(_description, 0, wxEXPAND | wxALL, 5);
    middle->Add(describe, 1, wxEXPAND);
    sizer->Add(middle, 0, wxEXPAND);

    auto* choose = new wxBoxSizer(wxHORIZONTAL);
    const auto button = [this](const wxString& label) {
        return new myPropertiesButtonHalf(this, wxID_ANY, label, wxDefaultPosition, 0, "wxSkinButton");
    };
    auto* all = button(_("All"));
    auto* none = button(_("None"));
    choose->Add(all, 0, wxALL, 5);
    choose->Add(none, 0, wxALL, 5);
    sizer->Add(choose);
    auto* finish = new wxBoxSizer(wxHORIZONTAL);
    auto* exportButton = button(_("Export!"));
    exportButton->SetHighlighted(true);
    auto* cancel = button(_("Cancel"));
    finish->Add(exportButton, 0, wxALL, 5);
    finish->Add(cancel, 0, wxALL, 5);
    sizer->Add(finish, 0, wxALIGN_RIGHT);

    SetSizer(sizer);
    // The size given is that of the client area, never smaller than the
    // controls need: the window manager puts its title bar around the dialog
    // once shown, and a size given for the whole window would let the title
    // bar take its height from the last row of buttons. The window is made
    // without a size so that this one is always applied: a window that
    // cannot be resized and keeps the size it was made with is realised at
    // the size its client area requests, which is nothing.
    const wxSize needed = sizer->GetMinSize();
    SetMinClientSize(needed);
    wxSize client = size;
    // Raises width and height separately: a requested 300 by 200 with 320 by 180 needed becomes
    // 320 by 200.
    client.IncTo(needed);
    SetClientSize(client);
    // Comes after SetClientSize because the bitmap is built to the client size in force at the
    // time of the call.
    LoadBackground();
    Layout();
    Centre(wxBOTH);
    // Needs _checkList to exist, as it clears the control and appends to it.
    PopulateCheckList();
    Refresh(true);

    _checkList->Bind(wxEVT_LISTBOX, &DialogExport::OnItemSelected, this);
    all->Bind(wxEVT_BUTTON, &DialogExport::OnSelectAll, this);
    none->Bind(wxEVT_BUTTON, &DialogExport::OnSelectNone, this);
    exportButton->Bind(wxEVT_BUTTON, &DialogExport::OnExport, this);
    cancel->Bind(wxEVT_BUTTON, &DialogExport::OnCancel, this);
    // The dialog presses only a toolkit button on Escape and Enter; these
    // are skinned.
    Bind(wxEVT_CHAR_HOOK, &DialogExport::OnCharHook, this);
    // Kept so that OnCharHook can send the Enter key to this button.
    _export = exportButton;
}

DialogExport::~DialogExport() = default;

// Paints a narrow strip repeatedly across an image as wide as the client area. On an early return
// _background stays as it was, so the painting methods test it with IsOk before drawing.
void DialogExport::LoadBackground()
{
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0 || !wxFileName::FileExists(kBackgroundImage))
        return;
    // The last argument clears the image to black, which is what shows below the strip if the
    // strip is shorter than the client area.
    wxImage image(size.x, size.y, true);
    const wxImage strip(kBackgroundImage, wxBITMAP_TYPE_GIF);
    if (!strip.IsOk())
        return;
    // Moves on one pixel at a time. Where the strip is opaque, a paste covers all but the first
    // column of the paste before it, so the strip's first column is what ends up repeated across
    // the width.
    for (int x = 0; x <= size.x; ++x)
        image.Paste(strip, x, 0);
    _background = wxBitmap(image);
}

// Sees keys before the focused control does, so Escape and Enter work while the check list has the
// focus.
void DialogExport::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_ESCAPE:
        prv_Finish();
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    {
        // Sends the event a mouse click would send, so Enter reaches OnExport through the same
        // binding. The handler has finished by the time ProcessWindowEvent returns.
        wxCommandEvent click(wxEVT_BUTTON, _export->GetId());
        click.SetEventObject(_export);
        _export->ProcessWindowEvent(click);
        break;
    }
    default:
        // Passes other keys on. Without Skip they would end here, and the check list could not be
        // worked from the keyboard.
        event.Skip();
    }
}

// Draws the whole bitmap shifted back by the control's position, so that the part behind the
// control lands at its origin. For a control at 40, 100 the bitmap is drawn at -40, -100, and the
// control's top left pixel shows background pixel 40, 100, in line with what OnPaint draws around
// it.
void DialogExport::PaintBackdrop(wxDC& dc, const wxRect& area)
{
    if (_background.IsOk())
        dc.DrawBitmap(_background, -area.x, -area.y, false);
}

// Left empty on purpose: OnPaint covers the client area, and erasing it first would make the
// dialog flicker.
void DialogExport::OnEraseBackground(wxEraseEvent&)
{
}

void DialogExport::OnPaint(wxPaintEvent&)
{
    // Must be created even when there is no bitmap to draw: on Windows it is what marks the area
    // as painted, and without it paint events would keep coming.
    wxPaintDC dc(this);
    dc.SetClippingRegion(GetClientRect());
    if (_background.IsOk())
        dc.DrawBitmap(_background, 0, 0, false);
}

// The one place that adds a row, so _items and the control stay the same length and in the same
// order. Adding to one without the other would make OnItemSelected and Export pick the wrong item.
// The index is given for the production and stays 0 for the other kinds.
void DialogExport::prv_Add(int kind, const wxString& value, const wxString& label, int index)
{
    _items.push_back(ExportItem{kind, value, label, HelpFor(kind), index});
    _checkList->Append(label);
}

void DialogExport::PopulateCheckList()
{
    // Both lists are emptied together, so a second call rebuilds the rows instead of doubling
    // them.
    _items.clear();
    _checkList->Clear();
    ProductionInfo* show = ShowInfo();
    const ProductionSegment* segment = show ? show->GetSegment(-1) : nullptr;
    const int current = show ? show->GetCurrentSegment() : 0;
    const wxString name = segment && !segment->GetTitle().empty() ? segment->GetTitle() : wxString("No Title");
    // Added first and without a condition, because OnExport and ExportTo take row 0 to be the
    // production. The number shown counts from 1: segment index 2 reads "Production 3: ". With no
    // show or an empty title the name is "No Title".
    prv_Add(ExportItem::kProduction, name, wxString::Format("Production %d: ", current + 1) + name, current);
    wxLogDebug("DialogExport::PopulateCheckList: Production Path1=%s", segment ? segment->GetFullPath() : wxString());

    // The canvas is offered when it has a background file that exists on disk; the item's value is
    // that file's path.
    const wxString texture = GetGui()->GetTexturePath();
    if (!texture.empty() && wxFileName::FileExists(texture))
        prv_Add(ExportItem::kCanvas, texture, "Canvas: " + wxFileName(texture).GetFullName());

    // The group is made for the caller.
    if (const std::unique_ptr<PerformerGroup> carriers{PerformerListSingleton::GetInstance()->GetPropPerformers()})
        for (int i = 0; i < carriers->GetCount(); ++i)
            if (const auto performer = carriers->GetPerformerAt(i))
                prv_Add(ExportItem::kProp, performer->GetName(), "Prop: " + performer->GetTag());

    // The item keeps the flag's name and not the pointer, so nothing in _items depends on how long
    // the flag object lives. Flags that are unknown or not loaded get no row.
    for (const wxString& name : PerformerListSingleton::GetInstance()->GetFemaleModelFlags())
        if (const Flag* flag = FlagSingleton::GetInstance()->GetFlag(name); flag && flag->IsLoaded())
            prv_Add(ExportItem::kFlag, flag->GetName(), "Flag: " + flag->GetName());

    for (const wxString& name : PerformerListSingleton::GetInstance()->GetMaleModelDrumSets())
    {
        const DrumSet* drumSet = DrumSetSingleton::GetInstance()->GetDrumSet(name);
        // A name without a drum set is logged and passed over, while one that exists but is not
        // loaded is passed over silently.
        if (!drumSet)
            wxLogWarning("DialogExport::PopulateCheckList: drumSetProfile(%s) doesn't exist", name);
        else if (drumSet->IsLoaded())
            prv_Add(ExportItem::kDrumSet, drumSet->GetName(), "Drum Set: " + drumSet->GetName());
    }

    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        const wxString music = timeline->GetMusicPath();
        if (!music.empty() && wxFileName::FileExists(music))
            prv_Add(ExportItem::kMusic, music, "Music: " + wxFileName(music).GetFullName());
    }

    // The model name goes into the label only; the kind tells Export which model to search again,
    // as both models may have a uniform of the same name.
    for (const auto& [kind, model] : kUniformModels)
        if (ModelGroup* group = GetGui()->GetModelGroup(model))
            for (const auto& uniform : group->GetLoadedUniforms())
                prv_Add(kind, uniform->GetName(), wxString(model) + " Uniform: " + uniform->GetName());
}

const wxString& DialogExport::GetDescription() const
{
    return _descriptionText;
}

void DialogExport::OnItemSelected(wxCommandEvent& event)
{
    const int index = event.GetInt();
    if (index < 0 || index >= static_cast<int>(_items.size()))
        return;
    // Keeps the help text as written for GetDescription; the wrapping below is asked of the label
    // alone.
    _descriptionText = _items[index].help;
    _description->SetLabel(_descriptionText);
    _description->Wrap(185);
}

// Row 0 is included, so a following export also takes the drill and goes through its save check.
void DialogExport::OnSelectAll(wxCommandEvent&)
{
    for (unsigned int i = 0; i < _checkList->GetCount(); ++i)
        _checkList->Check(i, true);
}

void DialogExport::OnSelectNone(wxCommandEvent&)
{
    for (unsigned int i = 0; i < _checkList->GetCount(); ++i)
        _checkList->Check(i, false);
}

void DialogExport::OnCancel(wxCommandEvent&)
{
    prv_Finish();
}

// EndModal is valid only while the dialog runs modally; otherwise the window is hidden and the
// object lives on. The modal result is wxID_CANCEL after a finished export as well, so a caller
// cannot read the outcome from it.
void DialogExport::prv_Finish()
{
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void DialogExport::OnExport(wxCommandEvent&)
{
    // The production goes into the archive from its drill file: one never
    // saved, or a package not saved as a drill, is saved first or not
    // exported (the question says which).
    DrillFrame* frame = GetDrillFrame();
    // The tests run in this order so that IsChecked is not asked about a row in an empty list, and
    // the user is not asked to save unless the production is checked. A refusal closes the dialog
    // with nothing written.
    if (frame && _checkList->GetCount() > 0 && _checkList->IsChecked(0) && !frame->EnsureSavedForExport())
    {
        prv_Finish();
        return;
    }
    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToSave(
        _("Save Archive As"), GlobalSettings::GetInstance()->GetLastDirectory(),
        _("Stridera Files(*.Stridera)|*.Stridera|All Files (*.*)|*.*"));
    // Cancelling the file choice leaves the dialog open with its checks intact, unlike declining
    // to save above.
    if (chosen.empty())
        return;
    GlobalSettings::GetInstance()->SetLastDirectory(chosen);
    // The writer and the success message both use this path, so the name shown is that of the file
    // written, even if it differs from the one typed.
    const wxString path = ShowArchiveWriter::ArchivePathFor(chosen);
    // A failure is told by the export.
    if (ExportTo(path))
        SeamSlot<UserPrompts>::Get().Ask(_("Exporting to file ") + wxFileName(path).GetFullName() +
                                   _(" has been completed successfully!"),
                               _("Export Complete"), wxOK | wxICON_INFORMATION);
    prv_Finish();
}

bool DialogExport::ExportTo(const wxString& path)
{
    DrillFrame* frame = GetDrillFrame();
    ProductionInfo* show = ShowInfo();
    // Set before either branch because Export reads it, both for the canvas and music rows and to
    // decide whether to write the drill. A direct call to Export works with the value left by the
    // last ExportTo.
    _includeDrill = frame && show && _checkList->IsChecked(0);
    if (_includeDrill)
        return prv_ExportWithProduction(path, *frame, *show);
    ShowArchiveWriter writer(path);
    Export(writer);
    const bool written = writer.Commit();
    // Nothing is reopened: the open document gets its own paths back.
    writer.RestorePaths();
    return prv_Written(written, path);
}

bool DialogExport::prv_ExportWithProduction(const wxString& path, DrillFrame& frame, ProductionInfo& show)
{
    // The drill is reopened from disk afterwards: it must be saved.
    const ProductionSegment* segment = show.GetSegment(-1);
    _drillFileName = segment ? segment->GetFullPath() : wxString();
    // Refuses when changes are unsaved, when the segment has no path or when its file is gone,
    // since in these cases the reload below would lose work or fail. The check is repeated here
    // because ExportTo can be called without going through OnExport.
    if (frame.HasUnsavedChanges() || _drillFileName.empty() || !wxFileName::FileExists(_drillFileName))
    {
        wxLogError("DialogExport::Export: the production must be saved before it is exported");
        return prv_Written(false, path);
    }
    _showFileName = show.GetPath();
    // A show without a file of its own is named after the drill: a drill file with the base name
    // Opener gives "Opener.Sdr". Otherwise the show file's own name is kept, without its
    // directory.
    const wxString showName = _showFileName.empty() ? wxFileName(_drillFileName).GetName() + ".Sdr"
                                                    : wxFileName(_showFileName).GetFullName();
    ShowArchiveWriter writer(path);
    // Takes the same name as AddShow below; the two must agree for the show to point at its own
    // entry.
    writer.PointShowAt(show, showName);
    Export(writer);
    // The reduced copy is made at this point so that it carries the show as PointShowAt and Export
    // have left it.
    writer.AddShow(*ShowOfCurrentProduction(show), showName);
    // The archive is put in place only once the drill is open again from
    // disk; one that does not open gets the paths of its files back.
    wxString reason;
    // The load must come before Commit: on failure the method returns with the writer uncommitted.
    // On success RestorePaths is not needed, as the document has just been read from its own file.
    if (!frame.GetFiles().LoadOrGiveReason(_drillFileName, reason))
    {
        writer.RestorePaths();
        wxLogError("DialogExport::Export: the drill did not open again, so '%s' is not written", path);
        SeamSlot<UserPrompts>::Get().Tell(_("The production could not be exported to") + "\n" + path + "\n\n" +
                                              reason + "\n\n" + _("No archive was written."),
                                          _("Export Error"));
        return false;
    }
    return prv_Written(writer.Commit(), path);
}

// Hands the outcome back so that callers can report and return in one statement.
bool DialogExport::prv_Written(bool written, const wxString& path)
{
    if (!written)
        SeamSlot<UserPrompts>::Get().Tell(_("The archive could not be written:") + "\n" + path, _("Export Error"));
    return written;
}

bool DialogExport::Export(ShowArchiveWriter& writer)
{
    // Rows are matched to items by position; the second bound keeps the index inside _items should
    // the control hold more rows.
    for (unsigned int i = 0; i < _checkList->GetCount() && i < _items.size(); ++i)
    {
        if (!_checkList->IsChecked(i))
            continue;
        const ExportItem& item = _items[i];
        switch (item.kind)
        {
        case ExportItem::kCanvas:
            writer.AddCanvas(item.value, _includeDrill);
            break;
        case ExportItem::kProp:
            // Looked up again by name, as the item holds no pointer. A performer no longer found
            // is left out, and the export goes on.
            if (const auto performer = PerformerListSingleton::GetInstance()->GetPerformerByName(item.value))
                writer.AddProp(*performer);
            break;
        case ExportItem::kFlag:
            writer.AddFlag(item.value);
            break;
        case ExportItem::kDrumSet:
            writer.AddDrumSet(item.value);
            break;
        case ExportItem::kMusic:
            writer.AddMusic(item.value, _includeDrill);
            break;
        case ExportItem::kUniformJames:
        case ExportItem::kUniformSally:
        {
            const char* model = item.kind == ExportItem::kUniformJames ? "James" : "Sally";
            ModelGroup* group = GetGui()->GetModelGroup(model);
            // Goes from name to id to uniform within the model the kind stands for. A missing
            // group or uniform adds nothing.
            if (const Uniform* uniform = group ? group->GetUniformById(group->GetUniformIdByName(item.value)) : nullptr)
                writer.AddUniform(model, *uniform);
            break;
        }
        // The production row ends here: its drill is written after the loop, and its show by
        // prv_ExportWithProduction.
        default:
            break;
        }
    }
    // Written last, when the writer has already been given the other checked parts.
    if (_includeDrill)
        if (DrillFrame* frame = GetDrillFrame())
            frame->WriteDrillToArchive(writer);
    return true;
}
