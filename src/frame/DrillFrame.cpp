#include "frame/DrillFrame.h"

#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "print/DrillPanel.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

#include <wx/wupdlock.h>

#include <wx/log.h>
#include <wx/utils.h>

namespace
{
DrillFrame* s_drillFrame = nullptr;

// The frame as the window of the production's files.
class FrameFilesHost : public ProductionFilesHost
{
public:
    explicit FrameFilesHost(DrillFrame& frame) : _frame(frame) {}

    void SetTitle(const wxString& title) override { _frame.SetTitle(title); }
    void RepaintNow() override
    {
        _frame.Refresh(false);
        _frame.Update();
    }
    void UpdateDisplay() override { _frame.UpdateDisplay(); }
    wxWindow* GetWindow() override { return &_frame; }

private:
    DrillFrame& _frame;
};
} // namespace

DrillFrame* GetDrillFrame()
{
    return s_drillFrame;
}

DrillFrame::DrillFrame()
    : wxFrame(nullptr, wxID_ANY, "Stridera"), _filesHost(std::make_unique<FrameFilesHost>(*this)),
      _files(std::make_unique<ProductionFiles>(*_filesHost))
{
    _drillPanel = new DrillPanel(this);
    s_drillFrame = this;
}

DrillFrame::~DrillFrame()
{
    if (s_drillFrame == this)
        s_drillFrame = nullptr;
}

void DrillFrame::AddSet()
{
    wxLogStatus("DrillFrame::AddSet");
    wxBusyCursor busy;
    GetDrillSetList().AddNewSet(8, -1, true, false);
}

bool DrillFrame::DeleteSet(int set, int subset, bool adjustTimes, bool refresh)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (tools->ToolIsMouseExclusive())
        return false;
    DrillSetListSingleton& setList = GetDrillSetList();
    if (!setList.IsValidSubset(set, subset) || (subset == 0 && setList.GetNumberOfSets() < 2))
    {
        wxLogWarning("DrillFrame::DeleteSet subset %i of set %i cannot be deleted", subset, set);
        return false;
    }
    // The show manager deletes sets through this call and stays open.
    constexpr int kShowManagerTool = 808;
    if (tools->IsToolActive() && tools->GetToolId() != kShowManagerTool)
        tools->SetCurrentTool(nullptr, 0);

    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (subset != 0)
    {
        performers->DeleteSubsetAll(set, subset);
        setList.RemoveSubset(set, subset);
    }
    else
    {
        const int counts = setList.GetCountsForSet(set);
        performers->DeletePosition(set);
        setList.DeleteSet(set);
        if (adjustTimes)
        {
            if (TimelineModel* timeline = setList.GetTimelineModel())
                timeline->RemoveSetTime(set);
            if (set > 1)
                setList.SetCountsForSet(set - 1, setList.GetCountsForSet(set - 1) + counts);
        }
        if (set <= setList.GetNumberOfSets())
            setList.SetCountsForSet(set, setList.GetCountsForSet(set));
    }
    setList.RefreshTimeline();
    if (refresh)
    {
        setList.SetCurrentSetAndCount(set, setList.GetCurrentCount());
        UpdateDisplay();
    }
    return true;
}

void DrillFrame::UpdateDisplay()
{
    if (_drillPanel)
        _drillPanel->Refresh(false);
}

bool DrillFrame::InsertSubset(int set, int, int count)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    if (set < 1 || set > setList.GetNumberOfSets())
        return false;
    DrillSet* drillSet = setList.GetDrillSetAt(set);
    int begin = 0;
    for (Subset* subset : drillSet->GetSubsetList())
    {
        if (begin == count)
            return false;
        begin += subset->GetCounts();
    }
    if (count < 1 || count >= begin)
        return false;
    wxWindowUpdateLocker freeze(this);
    const int index = drillSet->InsertSubsetAtCount(count);
    // A count that no subset holds makes no subset, and nothing may shift.
    if (index <= 0)
        return false;
    for (const auto& performer : PerformerListSingleton::GetInstance()->GetPerformers())
        performer->ShiftSubsets(set, index, 1);
    setList.AdjustDrillFormNamesFrom(set);
    return true;
}

// ---------------------------------------------------------------- the production's files

ProductionInfo& DrillFrame::GetProductionInfo() { return _files->GetProductionInfo(); }
bool DrillFrame::HasDrillFile() const { return _files->HasDrillFile(); }
void DrillFrame::SetHasDrillFile(bool hasFile) { _files->SetHasDrillFile(hasFile); }
const wxString& DrillFrame::GetDrlxPath() const { return _files->GetDrlxPath(); }
void DrillFrame::OpenFile(const wxString& path) { _files->OpenFile(path); }
void DrillFrame::Load(const wxString& path, bool quiet) { _files->Load(path, quiet); }
bool DrillFrame::LoadDrl(const wxString& path) { return _files->LoadDrl(path); }
bool DrillFrame::Save(const wxString& path) { return _files->Save(path); }
bool DrillFrame::SaveDrl(const wxString& path) { return _files->SaveDrl(path); }
void DrillFrame::ShowLoadError(const wxString& message) { _files->ShowLoadError(message); }
void DrillFrame::NewDrill() { _files->NewDrill(); }
wxString DrillFrame::EnsureExtension(const wxString& fileName, const wxString& extension)
{
    return ProductionFiles::EnsureExtension(fileName, extension);
}
wxString DrillFrame::GetDefaultSaveDirectory() const { return _files->GetDefaultSaveDirectory(); }
wxString DrillFrame::GetAutoSaveFilePath() const { return _files->GetAutoSaveFilePath(); }
void DrillFrame::LoadProductionInfo(wxString& showPath, wxString& drillFolder, bool quiet)
{
    _files->LoadProductionInfo(showPath, drillFolder, quiet);
}
bool DrillFrame::SaveProductionInfo(const wxString& path) { return _files->SaveProductionInfo(path); }
void DrillFrame::PromptShowFileName() { _files->PromptShowFileName(); }
bool DrillFrame::LoadProduction(const wxString& drillPath, ProductionSegment& segment)
{
    return ProductionFiles::LoadProduction(drillPath, segment);
}
void DrillFrame::SaveEnsemble() { _files->SaveEnsemble(); }
bool DrillFrame::SaveEnsembleTo(const wxString& path) { return _files->SaveEnsembleTo(path); }
std::unique_ptr<PerformerMetadataList> DrillFrame::LoadEnsemble() { return _files->LoadEnsemble(); }
std::unique_ptr<PerformerMetadataList> DrillFrame::LoadEnsembleFrom(const wxString& path)
{
    return _files->LoadEnsembleFrom(path);
}
bool DrillFrame::HasUnsavedChanges() const { return _files->HasUnsavedChanges(); }
bool DrillFrame::ConfirmDrlxExportRange(int first, int last, int numSets)
{
    return _files->ConfirmDrlxExportRange(first, last, numSets);
}
bool DrillFrame::SaveDrlxRapid(const wxString& path, int first, int last)
{
    return _files->SaveDrlxRapid(path, first, last);
}
void DrillFrame::LoadDrlxRapid(const wxString& path) { _files->LoadDrlxRapid(path); }
bool DrillFrame::ImportProduction(const wxFileName& archive, bool askOverwrite)
{
    return _files->ImportProduction(archive, askOverwrite);
}
bool DrillFrame::ExportShow(const wxString& path) { return _files->ExportShow(path); }
void DrillFrame::WriteDrillToArchive(ShowArchiveWriter& writer) { _files->WriteDrillToArchive(writer); }
bool DrillFrame::EnsureSavedForExport() { return _files->EnsureSavedForExport(); }

void DrillFrame::OnExportDrlx(wxCommandEvent&) { _files->ExportDrlx(); }
void DrillFrame::OnImportDrlx(wxCommandEvent&) { _files->ImportDrlx(); }
void DrillFrame::OnExportShow(wxCommandEvent&) { _files->ExportShowAsked(); }
void DrillFrame::OnExportProduction(wxCommandEvent&) { _files->ExportProduction(); }
