#include "frame/commands/FileCommands.h"

#include "app/AdministrationSettings.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "app/ContentFolders.h"
#include "files/ProductionFiles.h"
#include "performers/PerformerList.h"
#include "platform/FileDialogNames.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "undo/EditStep.h"
#include "undo/UndoSingleton.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <exception>

namespace
{
AdministrationSettings& Administration()
{
    return *GlobalSettings::GetInstance()->GetAdministrationSettings();
}

// The label of a recent production: its path and when it was last opened.
wxString RecentLabel(const wxString& path, const wxDateTime& time)
{
    // A "&" in a path is a character, not the item's mnemonic.
    wxString label = path;
    label.Replace("&", "&&");
    return RecentFileEntry::Label(label, time);
}

// Makes the item with this id carry the label, appending it when missing.
wxMenuItem* SetRecentItem(wxMenu& menu, int id, const wxString& label, const wxString& help)
{
    if (wxMenuItem* item = menu.FindItem(id))
    {
        item->SetItemLabel(label);
        item->SetHelp(help);
        return item;
    }
    return menu.Append(id, label, help);
}

// The file Save would write back to lies in a folder that no longer
// exists: the user is told so at once and may save under another name;
// nothing is asked or written before. True when it was so.
bool OfferSaveAsForGoneFolder(commands::FileContext& context, const wxString& path)
{
    if (!ProductionFiles::IsFolderGone(path))
        return false;
    wxLogWarning("DrillFrame::OnSave the folder of %s no longer exists", path);
    const wxFileName name(path);
    const wxString question =
        wxString::Format(_("The drill \"%s\" cannot be saved where it was: its folder no longer exists (it was "
                           "moved, renamed or deleted while the drill was open):"),
                         name.GetFullName()) +
        "\n" + name.GetPath() + "\n\n" + _("Save the drill under another name?");
    if (SeamSlot<UserPrompts>::Get().Ask(question, _("Stridera: Folder Not Found"), wxYES_NO | wxICON_WARNING) ==
        wxYES)
        commands::SaveAs(context);
    return true;
}

// Writes the production back into the package it was opened from; only a
// package written whole counts as saved.
void SavePackage(commands::FileContext& context)
{
    const wxString path = context.files.GetDrlxPath();
    if (OfferSaveAsForGoneFolder(context, path))
        return;
    switch (context.files.AskBeforeSavingOver(path))
    {
    case ProductionFiles::SaveOver::kSaveAs: return commands::SaveAs(context);
    case ProductionFiles::SaveOver::kCancel: return;
    case ProductionFiles::SaveOver::kWrite: break;
    }
    try
    {
        if (!context.files.SaveDrlxRapid(path, 1, GetDrillSetList().GetNumberOfSets()))
            return;
        Administration().SetLastOpenedDrill(path);
        GlobalSettings::GetInstance()->Save();
        context.files.MarkSaved();
        context.repaintNow();
    }
    catch (const std::exception& e)
    {
        wxLogError("DrillFrame::OnSave the package could not be written: %s", e.what());
    }
}
} // namespace

namespace commands
{
wxString DrillFileFilter(bool withShowFiles)
{
    // Drills whose names are not UTF-8 (copied from an older system) are
    // listed too.
    wxString filter = _("Drill Files (*.drl;*.drlx;*.Stridera)") + "|" +
                      FileDialogNames::ListingUndecoded("*.drl;*.drlx;*.Stridera") + "|";
    if (withShowFiles)
        filter += _("Show Files (*.Sdr)|*.Sdr|");
    return filter + _("All Files (*.*)|*.*");
}

void Open(FileContext& context)
{
    if (!context.checkUnsavedChanges())
        return;
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a file to open"), settings->GetLastDirectory(), DrillFileFilter(false));
    bool shown = false;
    if (!path.empty())
    {
        wxBusyCursor busy;
        context.repaintNow();
        if (wxFileName(path).GetExt().Lower() == "sdr")
        {
            SeamSlot<UserPrompts>::Get().Ask(
                _("You cannot open a .Sdr file directly.  Please open a .drl file or a .Stridera file."), _("Message"),
                wxOK | wxCENTRE);
        }
        else
        {
            shown = context.files.OpenFile(path);
            settings->SetLastDirectory(path);
        }
    }
    // A production opened was drawn as the window showed it.
    if (!shown)
        FinishEdit(Shown::Drawing);
}

void OpenRecent(FileContext& context, int id)
{
    if (!context.checkUnsavedChanges())
        return;
    const wxString path = Administration().GetRecentFile(static_cast<size_t>(id - kFirstRecentFile));
    // An item left from a longer list names nothing: the open production stays.
    if (path.empty())
    {
        wxLogWarning("DrillFrame::OnOpenRecent no recent file at item %i", id);
        return;
    }
    wxBusyCursor busy;
    context.repaintNow();
    if (!context.files.OpenFile(path))
        FinishEdit(Shown::Drawing);
}

void ClearRecentFiles()
{
    Administration().ClearRecentFiles();
    GlobalSettings::GetInstance()->Save();
    wxLogInfo("DrillFrame::OnClearRecentProductions cleared the recent files list");
}

void Save(FileContext& context)
{
    if (!context.files.GetDrlxPath().empty())
        return SavePackage(context);
    const ProductionSegment* segment = context.files.GetProductionInfo().GetSegment();
    // A production bound to a drill of no name (one read from a package),
    // or to one a package named elsewhere, is saved under a name the user
    // gives.
    if (context.files.HasDrillFile() && segment && ProductionFiles::HasFileName(segment->GetFullPath(), "drl") &&
        context.files.MayWriteUnasked(segment->GetFullPath()))
    {
        const wxString path = segment->GetFullPath();
        if (OfferSaveAsForGoneFolder(context, path))
            return;
        // Asked again when another window saved the file while this save
        // wrote it: the question then finds it changed.
        bool asking = true;
        while (asking)
            switch (context.files.AskBeforeSavingOver(path))
            {
            case ProductionFiles::SaveOver::kWrite:
                if (context.files.Save(path))
                    return;
                if (context.files.TakeSaveAsRequest())
                    return SaveAs(context);
                if (!context.files.SaveFoundFileChanged())
                    return;
                break;
            case ProductionFiles::SaveOver::kSaveAs: asking = false; break;
            case ProductionFiles::SaveOver::kCancel: return;
            }
    }
    SaveAs(context);
}

void SaveAs(FileContext& context)
{
    // From here on Save writes a drill file, also when the choice is cancelled.
    context.files.ClearDrlxPath();
    const wxString chosen =
        SeamSlot<UserPrompts>::Get().ChooseFileToSave(_("Save Drill As"), context.files.GetDefaultSaveDirectory(),
                                                      ProductionFiles::GetDrlSaveFilter());
    context.repaintNow();
    if (chosen.empty())
        return;
    const wxString path = ProductionFiles::EnsureExtension(chosen, "drl");
    if (!ProductionFiles::ConfirmOverwrite(path))
    {
        wxLogStatus("DrillFrame::OnSaveAs - User cancelled save to avoid overwriting existing file");
        return;
    }
    // The title shows the name as the user typed it, once the file is written.
    if (context.files.Save(path))
        context.setTitle("Stridera ~ " + wxFileName(chosen).GetFullName());
    else if (context.files.TakeSaveAsRequest())
        SaveAs(context);
}

void LoadMusic(FileContext& context)
{
    PerformerListSingleton::GetInstance()->StopPlayback();
    const wxString path =
        SeamSlot<UserPrompts>::Get().ChooseFileToOpen(_("Choose a music file to open"), srd::misc::GetSrdMusicDir(),
                                                      _("MP3 (*.mp3)|*.mp3|WAV (*.wav)|*.wav|All Files (*.*)|*.*"));
    if (path.empty())
    {
        wxLogStatus("DrillFrame::OnLoadMedia User canceled.");
        return;
    }
    LoadMusicFile(context.files.GetProductionInfo(), path);
}

bool LoadMusicFile(ProductionInfo& show, const wxString& path)
{
    wxBusyCursor busy;
    wxLogStatus("DrillFrame::OnLoadMedia Media Path: %s", path);
    // The music becomes the drill's, to be saved and exported with it.
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    if (timeline ? !timeline->AttachMusic(path) : !DrillMediaCtrl::GetInstance()->Load(path))
    {
        wxLogStatus("DrillFrame::OnLoadMedia Media Not loaded successfully");
        SeamSlot<UserPrompts>::Get().Tell(DrillMediaCtrl::GetInstance()->DescribeLoadFailure(), _("Stridera Error"));
        return false;
    }
    show.SetCurrentSegmentMusicPath(path);
    // The drill names its music: a saved drill now differs from its file.
    GetUndoSingleton()->MarkChanged();
    wxLogStatus("DrillFrame::OnLoadMedia Media Loaded successfully");
    return true;
}

void LogSetData()
{
    PerformerListSingleton::GetInstance()->ValidatePerformerSetData();
    SeamSlot<UserPrompts>::Get().Ask(_("Logging Set Data Complete"), "Stridera", wxOK | wxCENTRE);
}

void BuildRecentFilesMenu(wxMenu& menu)
{
    const AdministrationSettings& administration = Administration();
    const int entries = std::min<int>(static_cast<int>(administration.GetNumRecentFiles()),
                                      kLastRecentFile - kFirstRecentFile + 1);
    int shown = 0;
    for (; shown < entries; ++shown)
    {
        // Item n opens entry n: the list ends at an entry of no path, so that
        // no item after it opens the file of the entry after its own.
        const wxString path = administration.GetRecentFile(static_cast<size_t>(shown));
        if (path.empty())
        {
            wxLogWarning("DrillFrame::BuildRecentFilesMenu recent opened file doesn't exist. File=%s", path);
            break;
        }
        wxMenuItem* item = SetRecentItem(menu, kFirstRecentFile + shown,
                                         RecentLabel(path, administration.GetRecentFileTime(shown)), path);
        item->Enable(wxFileExists(path));
    }
    if (shown == 0)
        SetRecentItem(menu, kFirstRecentFile, _("(no recent files yet)"), wxString())->Enable(false);
    // Items of a longer list would open nothing (or another production): they go.
    for (int id = kFirstRecentFile + std::max(shown, 1); id <= kLastRecentFile; ++id)
        if (menu.FindItem(id))
            menu.Destroy(id);
}
} // namespace commands
