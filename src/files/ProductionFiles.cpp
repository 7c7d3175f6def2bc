// The drill file: opening by extension, opening a drill with its show file
// through a production swap, saving drill and show file.
#include "core/SeamSlot.h"
#include "files/ProductionFiles.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "app/Stridera.h"
#include "app/UserPrompts.h"
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "files/DrillFile.h"
#include "files/ProductionFilesHost.h"
#include "files/ProductionSwap.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <memory>
#include <sstream>

namespace
{
void StoreLoadedFileVersion(int version)
{
    if (auto* app = dynamic_cast<Stridera*>(wxTheApp))
        app->SetLoadedFileVersion(version);
}

// The autosaved copies are named so in the Drills folder, one per run.
bool IsAutosaveCopy(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName();
    return name.StartsWith("__autoSave") && name.EndsWith(".tmp");
}

void RememberLastOpenedDrill(const wxString& path)
{
    // The autosaved copy is no production of the user's.
    if (wxFileName(path).SameAs(wxFileName(srd::misc::GetAutoSavePath())))
        return;
    GlobalSettings* settings = GlobalSettings::GetInstance();
    if (AdministrationSettings* admin = settings->GetAdministrationSettings())
        admin->SetLastOpenedDrill(path);
    settings->Save();
}
} // namespace

ProductionFiles::ProductionFiles(ProductionFilesHost& host) : _host(host)
{
}

ProductionFiles::~ProductionFiles() = default;

void ProductionFiles::OpenFile(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "drlx" || extension == "zip")
        return LoadDrlxRapid(path);
    if (extension == "stridera")
    {
        ImportProduction(wxFileName(path), true);
        return;
    }
    Load(path, false);
}

bool ProductionFiles::Load(const wxString& path, bool quiet)
{
    wxLogStatus("ProductionFiles::Load");
    wxBusyCursor busy;
    const bool withinShow = _host.PrepareForLoad();
    wxLogStatus("Load file Name: %s", path);
    if (!(withinShow ? prv_OpenDrillIntoShow(path) : prv_OpenDrill(path, true, quiet)))
    {
        wxLogError("ProductionFiles::Load .drl didn't load properly");
        return false;
    }
    if (withinShow)
        prv_BindCurrentSegment(path, _productionInfo);
    _drlxPath.clear();
    _host.SetTitle("Stridera ~ " + wxFileName(path).GetFullName());
    _hasDrillFile = true;
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
    {
        timeline->CalculateSetAndCount();
        timeline->ScrollToPlayhead();
    }
    wxLogStatus("ProductionFiles::Load loading completed successfully");
    return true;
}

bool ProductionFiles::LoadDrl(const wxString& path)
{
    return prv_OpenDrillIntoShow(path);
}

bool ProductionFiles::prv_OpenDrillIntoShow(const wxString& path)
{
    ProductionInfo show;
    show.Swap(_productionInfo);
    const bool read = prv_OpenDrill(path, false, false);
    // What was read in place of the show is the drill's own record alone.
    const ProductionSegment* current = read ? _productionInfo.GetSegment() : nullptr;
    const std::unique_ptr<ProductionSegment> record(current ? new ProductionSegment(*current) : nullptr);
    _productionInfo.Swap(show);
    if (record)
        _productionInfo.AddSegment(*record);
    return read;
}

bool ProductionFiles::prv_OpenDrill(const wxString& path, bool withShow, bool quiet)
{
    wxString message;
    {
        ProductionSwap swap(_productionInfo);
        message = prv_ReadDrill(path, swap.GetShowInfo());
        if (message.empty())
        {
            if (withShow)
                prv_AttachShowInfo(path, swap.GetShowInfo(), quiet);
            swap.Commit();
        }
    }
    // Told only once the open production is back in place.
    if (!message.empty())
    {
        ShowLoadError(message);
        return false;
    }
    if (withShow)
        _namedByPackage.clear();
    RememberLastOpenedDrill(path);
    return true;
}

wxString ProductionFiles::prv_ReadDrill(const wxString& path, ProductionInfo& showInfo)
{
    DrillFile file(showInfo, path);
    int version = 0;
    const srd::archive::FileRead read =
        srd::archive::ReadArchiveFile(path, file.Reader(version), "ProductionFiles::LoadDrl");
    using Outcome = srd::archive::FileRead::Outcome;
    if (read.outcome == Outcome::Refused)
        return _("An Error occurred while trying to load this file") + "\n" +
               wxString::Format("Error code %li: %s", read.code, wxString::FromUTF8(read.what));
    if (read.outcome == Outcome::Unreadable)
        return _("An Error occurred while trying to load this file") + "\n";
    if (!read)
        return _("An unknown Error occurred while trying to load this file") + "\n";
    if (file.IsNewerVersion())
        return _("The file you are trying to open is from a newer version of Stridera.") + "\n" +
               _("To open this file you must update to a newer version.") + "\n" +
               _("Please visit us online at https://stridera.example.com.");
    StoreLoadedFileVersion(version);
    return wxString();
}

void ProductionFiles::prv_AttachShowInfo(const wxString& path, ProductionInfo& showInfo, bool quiet)
{
    wxLogStatus("ProductionFiles::load productionInfo");
    const wxFileName name(path);
    if (const ProductionSegment* current = showInfo.GetSegment())
    {
        const ProductionSegment copy = *current;
        if (!(IsAutosaveCopy(path) && prv_ReadAutosaveShow(path, showInfo)))
        {
            wxString drillFolder = name.GetPath(wxPATH_GET_VOLUME);
            wxString showPath = prv_ShowFileOf(copy.GetProductionPath(), drillFolder);
            prv_ReadShowInfo(showInfo, showPath, drillFolder, quiet);
        }
        showInfo.AddSegment(copy);
    }
    else
    {
        showInfo.AddSegment(ProductionSegment());
    }
    prv_BindCurrentSegment(path, showInfo);
}

void ProductionFiles::prv_BindCurrentSegment(const wxString& path, ProductionInfo& showInfo)
{
    const wxFileName name(path);
    if (ProductionSegment* segment = showInfo.GetSegment())
    {
        segment->SetDirectory(name.GetPath(wxPATH_GET_VOLUME));
        segment->SetFilename(name.GetFullName());
        segment->SetStartingSet(GetDrillSetList().GetStartingSet());
    }
}

void ProductionFiles::ShowLoadError(const wxString& message)
{
    SeamSlot<UserPrompts>::Get().Tell(message, _("Stridera Error"));
    if (!_hasDrillFile)
        _host.SetTitle(_("Stridera"));
}

void ProductionFiles::NewDrill()
{
    {
        ProductionSwap swap(_productionInfo);
        // A new drill starts with one set of 8 counts, as the add-set command adds it.
        GetDrillSetList().AddNewSet(8, -1, true, false);
        swap.GetShowInfo().AddSegment(ProductionSegment());
        swap.Commit();
    }
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    FitFirstPage();
    _hasDrillFile = false;
    _drlxPath.clear();
    _namedByPackage.clear();
    _host.SetTitle("Stridera ~ New Drill");
}

void ProductionFiles::FitFirstPage()
{
    if (DrillSet* first = GetDrillSetList().GetDrillSetAt(1))
    {
        const double scale = Gui::GetInstance()->GetNewDrillPrintScale();
        first->SetPrintUserScale(scale, scale);
    }
    _host.FitFirstPage();
}

bool ProductionFiles::Save(const wxString& requested)
{
    wxLogStatus("ProductionFiles::Save");
    wxBusyCursor busy;
    wxString path = requested;
    srd::misc::NormalizePathSeparators(path);
    if (!HasFileName(path, "drl"))
    {
        // Nothing is written under no name (the folder's own path plus
        // ".drl"): the caller asks for one.
        wxLogError("ProductionFiles::Save refused the path '%s', which names no file", path);
        return false;
    }
    path = EnsureExtension(path, "drl");
    if (_productionInfo.GetNumSegments() == 0)
        _productionInfo.AddSegment(ProductionSegment());
    ProductionSegment* segment = _productionInfo.GetSegment();
    const ProductionSegment before = segment ? *segment : ProductionSegment();
    if (segment)
        segment->SetFullPath(path);
    const wxString showPath = _productionInfo.GetPath();
    if (showPath.empty() || !wxFileName::FileExists(showPath) || !MayWriteUnasked(showPath))
        PromptShowFileName();
    else
        SaveProductionInfo(showPath);
    if (!SaveDrl(path))
    {
        // The production stays bound to the file it was saved to before.
        if (ProductionSegment* current = _productionInfo.GetSegment())
        {
            current->SetDirectory(before.GetDirectory());
            current->SetFilename(before.GetFilename());
        }
        SeamSlot<UserPrompts>::Get().Tell(_("The drill could not be saved to") + "\n" + path, _("Stridera Error"));
        return false;
    }
    _productionInfo.SetSaveDate(wxDateTime::Now());
    RememberLastOpenedDrill(path);
    _hasDrillFile = true;
    if (UndoSingleton* undo = UndoSingleton::GetInstance())
        undo->SetSaved(true);
    _host.SetTitle("Stridera ~ " + wxFileName(path).GetFullName());
    _host.RepaintNow();
    return true;
}

bool ProductionFiles::SaveDrl(const wxString& path)
{
    wxLogStatus("ProductionFiles::SaveDrl(%s)", path);
    try
    {
        // Straight to the file: a large production is never held in memory
        // as text as a whole.
        const auto write = [this, &path](std::ostream& out) {
            DrillFile::Write(out, _productionInfo, path);
            return true;
        };
        if (srd::misc::WriteFileAtomically(path, write))
            return true;
        wxLogError("ProductionFiles::SaveDrl could not write '%s'", path);
    }
    catch (const std::exception& e)
    {
        wxLogError("ProductionFiles::SaveDrl caught exception! %s", e.what());
    }
    return false;
}

bool ProductionFiles::HasFileName(const wxString& path, const wxString& extension)
{
    const wxString name = wxFileName(path).GetFullName();
    const wxString dotted = extension.StartsWith(".") ? extension : "." + extension;
    return !name.empty() && name.Lower() != dotted.Lower();
}

bool ProductionFiles::WriteAutosaveCopy(const wxString& path)
{
    if (!SaveDrl(path))
        return false;
    const wxString showCopy = AutosaveShowPath(path);
    try
    {
        std::ostringstream out;
        {
            srd::archive::OutputArchive archive(out);
            archive << static_cast<const ProductionInfo&>(_productionInfo);
        }
        if (srd::misc::WriteFileAtomically(showCopy, out.str()))
            return true;
    }
    catch (const std::exception& e)
    {
        wxLogError("ProductionFiles::WriteAutosaveCopy caught exception! %s", e.what());
    }
    wxLogError("ProductionFiles::WriteAutosaveCopy could not write '%s'", showCopy);
    if (wxFileExists(showCopy))
        wxRemoveFile(showCopy);
    return false;
}

wxString ProductionFiles::AutosaveShowPath(const wxString& path)
{
    return path + ".Sdr";
}

void ProductionFiles::RemoveAutosaveCopy(const wxString& path)
{
    for (const wxString& file : {path, AutosaveShowPath(path)})
        if (wxFileExists(file))
            wxRemoveFile(file);
}

bool ProductionFiles::prv_ReadAutosaveShow(const wxString& path, ProductionInfo& showInfo)
{
    const wxString showCopy = AutosaveShowPath(path);
    ProductionInfo read;
    const auto reader = [&read](srd::archive::InputArchive& archive) { archive >> read; };
    if (!wxFileExists(showCopy) || !srd::archive::ReadArchiveFile(showCopy, reader, "ProductionFiles::RecoverShow"))
    {
        SeamSlot<UserPrompts>::Get().Tell(
            _("The show's details (performing unit, notes and its other productions) could not be recovered "
              "with the drill: they are as the show file last saved them."),
            _("Stridera"));
        return false;
    }
    showInfo = read;
    // The user's show file, where the next save writes the show.
    showInfo.SetPath(read.GetPath());
    return true;
}

wxString ProductionFiles::EnsureExtension(const wxString& fileName, const wxString& extension)
{
    const wxString dotted = extension.StartsWith(".") ? extension : "." + extension;
    const wxFileName name(fileName);
    if (name.GetFullName().Lower().EndsWith(dotted.Lower()))
        return fileName;
    const wxString folder = name.GetPath(wxPATH_GET_VOLUME);
    return (folder.empty() ? wxString() : folder + wxFileName::GetPathSeparator()) + name.GetFullName() + dotted;
}

wxString ProductionFiles::GetDefaultSaveDirectory() const
{
    if (const ProductionSegment* segment = _productionInfo.GetSegment())
    {
        const wxString full = segment->GetFullPath();
        if (segment->GetFilename() != "__autoSave.tmp" && (_hasDrillFile || full.length() > 2))
            return wxFileName(full).GetPath(wxPATH_GET_VOLUME);
    }
    return GlobalSettings::GetInstance()->GetLastDirectory();
}

wxString ProductionFiles::GetAutoSaveFilePath() const
{
    return _autoSavePath.empty() ? srd::misc::GetAutoSavePath() : _autoSavePath;
}
