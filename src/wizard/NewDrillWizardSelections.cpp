/*
 * Collects the wizard's choices and turns them into a new drill in one pass. The Store and Set
 * methods only change members; Apply later empties the drill, sets up the field, creates the
 * performers section by section and writes the show information into the open production. An
 * ensemble held here takes precedence over a section's own count and generated tags. The main
 * window and the prompts are reached through SeamSlot, while the field scene, the set list and the
 * performer list are global objects.
 */
#include "wizard/NewDrillWizardSelections.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/EquipmentTexture.h"
#include "equipment/Uniform.h"
#include "files/ProductionFiles.h"
#include "models/ModelGroup.h"
#include "motion/CountEvent.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "forms/BullPen.h"
#include "view/Gui.h"
#include "wizard/NewDrillHost.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
const char* const kCreateLog = "NDWS::prv_CreatePerformers: ";

// The figure wears only uniforms it has loaded: the section's is loaded from
// its profile unless one of that name is. One that cannot be loaded is still
// given to the performers by name, and the figure reports it missing.
void LoadSectionUniform(ModelGroup& model, const SectionSelection& section)
{
    if (model.IsUniformLoaded(section.uniformName))
        return;
    // The model group takes over the loaded uniform; a null result adds nothing.
    if (std::unique_ptr<Uniform> uniform = model.LoadUniform(wxFileName(section.uniformFolder, section.uniformFile)))
        model.AddUniform(std::move(uniform));
}
} // namespace

NewDrillWizardSelections::NewDrillWizardSelections()
{
    SetFieldPreset(0);
}

// Defined here because the header only forward-declares PerformerMetadataList, and unique_ptr
// needs the complete type to delete it.
NewDrillWizardSelections::~NewDrillWizardSelections() = default;

NewDrillWizardSelections::ProductionsCheck NewDrillWizardSelections::StoreProductions(
    const std::vector<ProductionEntry>& rows)
{
    // Surplus rows or productions are left alone: three rows against two productions store two.
    const int count = std::min(static_cast<int>(rows.size()), _productionInfo.GetNumSegments());
    for (int i = 0; i < count; ++i)
    {
        const ProductionEntry& row = rows[static_cast<size_t>(i)];
        if (row.title.empty())
            return ProductionsCheck::BlankTitle;
        // The earlier productions already carry their new titles, so this compares the row with
        // the rows before it. With the titles A, B, A, the third row matches production 0 and is
        // refused after A and B are stored; production 2 keeps its old title.
        for (int j = 0; j < i; ++j)
            if (_productionInfo.GetSegmentAt(j)->GetTitle() == row.title)
                return ProductionsCheck::RepeatedTitle;
        ProductionSegment& segment = *_productionInfo.GetSegmentAt(i);
        segment.SetTitle(row.title);
        // An empty path, or one that names no file, leaves the production's earlier music in
        // place.
        if (wxFileName::FileExists(row.musicPath))
            segment.SetMusicPath(row.musicPath);
    }
    return ProductionsCheck::Stored;
}

SectionSelection* NewDrillWizardSelections::AddSection()
{
    _sections.push_back(std::make_unique<SectionSelection>());
    // The vector holds pointers, so this address stays valid when more sections are added, until
    // the section itself is removed.
    return _sections.back().get();
}

void NewDrillWizardSelections::RemoveSection(int index)
{
    // The sections after the removed one move down by one index; pointers to them stay valid.
    if (index >= 0 && index < GetSectionCount())
        _sections.erase(_sections.begin() + index);
}

SectionSelection* NewDrillWizardSelections::GetSection(int index) const
{
    return index >= 0 && index < GetSectionCount() ? _sections[static_cast<size_t>(index)].get() : nullptr;
}

const PerformerMetadataList* NewDrillWizardSelections::LoadEnsemble()
{
    // Dropped before anything can fail, so every return below leaves no ensemble instead of the
    // earlier one. Pointers handed out by an earlier call end here too.
    _ensemble.reset();
    ProductionFiles* files = SeamSlot<NewDrillHost>::Get().GetFiles();
    if (!files)
        return nullptr;
    std::unique_ptr<PerformerMetadataList> loaded = files->LoadEnsemble();
    if (loaded && loaded->CountPeople() > PerformerMetadataList::kMaxPeople)
    {
        // A file may name any number of people: building them all would
        // exhaust the machine long before any band is that large.
        wxLogError("NDWS::LoadEnsemble: an ensemble of %zu performers is refused", loaded->CountPeople());
        SeamSlot<UserPrompts>::Get().Ask(wxString::Format(_("The ensemble lists %zu performers; at most %zu can be loaded."),
                                                          loaded->CountPeople(), PerformerMetadataList::kMaxPeople),
                                         "Message", wxOK | wxICON_ERROR);
        return nullptr;
    }
    // Nothing may have been loaded, in which case null is stored and returned.
    _ensemble = std::move(loaded);
    return _ensemble.get();
}

void NewDrillWizardSelections::ClearEnsemble()
{
    _ensemble.reset();
}

void NewDrillWizardSelections::SetEnsemble(std::unique_ptr<PerformerMetadataList> ensemble)
{
    _ensemble = std::move(ensemble);
}

void NewDrillWizardSelections::SetFieldPreset(int index)
{
    _fieldPreset = index;
    // The college and high school types set no size, because prv_ApplyField passes the size on
    // only for types from kFieldCustom up. The custom preset sets a size but leaves the grid
    // distance and divisions as they were.
    if (index == 0 || index == 2)
        _fieldType = kFieldCollege;
    else if (index == 1)
        _fieldType = kFieldHighSchool;
    else if (index == 3)
    {
        _fieldType = kFieldCustom;
        _canvasSize = VECTOR2(90.0f, 60.0f);
    }
}

void NewDrillWizardSelections::SetGridDivisions(int width, int depth)
{
    // Index 0 is the width and 1 the depth, the order GetGridDivisions and prv_ApplyField read
    // them in.
    _gridDivisions[0] = width;
    _gridDivisions[1] = depth;
}

bool NewDrillWizardSelections::ReadDistance(const wxString& text, double& value)
{
    // ToCDouble takes the point as the decimal sign in every language. Text such as "inf" can also
    // parse as a number, which isfinite turns away.
    return text.ToCDouble(&value) && std::isfinite(value);
}

bool NewDrillWizardSelections::ReadDivisions(const wxString& text, long& value)
{
    // The base is fixed at 10, so 010 reads as ten and not as octal eight.
    return text.ToCLong(&value, 10);
}

bool NewDrillWizardSelections::StoreField(const FieldEntry& entry)
{
    // A canvas file settles the whole field, so the numbers are not even read and a bad one does
    // not matter.
    if (wxFileName::FileExists(entry.canvasFile))
    {
        SetCanvasFile(entry.canvasFile);
        SetUseCanvasFile(true);
        return true;
    }
    SetUseCanvasFile(false);
    double width = 0, depth = 0, majorWidth = 0, majorDepth = 0;
    long minorWidth = 0, minorDepth = 0;
    // All six numbers go into locals before any setter below runs, so one bad entry leaves the
    // stored size and grid untouched.
    const bool read = ReadDistance(entry.width, width) && ReadDistance(entry.depth, depth) &&
                      ReadDistance(entry.majorWidth, majorWidth) && ReadDistance(entry.majorDepth, majorDepth) &&
                      ReadDivisions(entry.minorWidth, minorWidth) && ReadDivisions(entry.minorDepth, minorDepth);
    // Anything above zero will do here, while the page's validator asks for at least 0.1 feet:
    // 0.05 passes this test but not that one. The INT_MAX limits keep the casts to int below
    // exact.
    if (!read || width <= 0 || depth <= 0 || majorWidth <= 0 || majorDepth <= 0 || minorWidth <= 0 ||
        minorDepth <= 0 || minorWidth > INT_MAX || minorDepth > INT_MAX)
        return false;
    SetCanvasSize(VECTOR2(static_cast<float>(width), static_cast<float>(depth)));
    SetGridDistance(VECTOR2(static_cast<float>(majorWidth), static_cast<float>(majorDepth)));
    SetGridDivisions(static_cast<int>(minorWidth), static_cast<int>(minorDepth));
    SetFieldType(entry.fieldType);
    SetCanvasColour(entry.colour);
    // Whether flooring is used follows from the file being there: without it the flag goes off,
    // and a path stored earlier merely stays unused.
    const bool floor = wxFileName::FileExists(entry.floorImage);
    if (floor)
        SetFloorTexture(entry.floorImage);
    SetUseFloorTexture(floor);
    return true;
}

// Both early returns come before NewDrill, so the open drill is not emptied when there is no
// window or its tool stays open. After that point problems with the music or a section are logged
// and the build goes on.
void NewDrillWizardSelections::Apply()
{
    NewDrillHost& host = SeamSlot<NewDrillHost>::Get();
    ProductionFiles* files = host.GetFiles();
    if (!files)
    {
        wxLogError("NDWS::Apply: there is no main window to build the drill in");
        return;
    }
    if (!host.ResetForNewDrill())
    {
        wxLogStatus("NDWS::Apply: the main window's tool stays open, so the drill is not replaced");
        return;
    }
    // The cursor stays busy until Apply returns, the wait for the camera included.
    wxBusyCursor busy;
    Gui& gui = *GetGui();
    // Emptying comes first, as the field and the performers below belong to the new drill.
    files->NewDrill();
    prv_ApplyField(gui);
    // The new drill's page was fitted to the field before; it is fitted again
    // to the field built, whose scale and centre may differ.
    files->FitFirstPage();
    prv_CreatePerformers();
    // The new performers stand where the bull pen put them at set 1, not
    // where they were created, once the drill shows its first count again.
    GetDrillSetList().SetCurrentSetAndCount(1, 0);

    // The productions page keeps at least one production.
    const ProductionSegment* first = _productionInfo.GetSegmentAt(0);
    // The music becomes the drill's, as File > Load Music makes it: saved
    // with the drill and shown on the timeline.
    if (first && !first->GetMusicPath().empty())
    {
        // The timeline attaches the music when there is one; otherwise the media control loads the
        // file directly. A failure costs only the music.
        TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
        const wxString& music = first->GetMusicPath();
        if (!(timeline ? timeline->AttachMusic(music) : DrillMediaCtrl::GetInstance()->Load(music)))
            wxLogWarning("NDWS::Apply: the music %s could not be loaded", music);
    }
    // The other productions take the first one's writer. This has to precede the copy below, or
    // the open production would receive the old writers.
    if (first)
        for (int i = 1; i < _productionInfo.GetNumSegments(); ++i)
            _productionInfo.GetSegmentAt(i)->SetWriter(first->GetWriter());

    // A reference to the object the files hold, so the assignment writes straight into the open
    // production. The current segment is set after it, since the assignment would otherwise
    // overwrite the choice.
    ProductionInfo& show = files->GetProductionInfo();
    show = _productionInfo;
    show.SetCurrentSegment(0);

    host.ShowNewDrill();
    host.UpdateDisplay();
    // Last, because the view is fitted to performers that must already be in place and drawn.
    host.WaitForCameraToSettle();
}

void NewDrillWizardSelections::prv_ApplyField(Gui& gui)
{
    // A canvas file replaces all the other field choices: type, size, grid, flooring and colour
    // are skipped.
    if (_useCanvasFile)
    {
        // The loader reports a file it cannot read; the drill goes on.
        gui.LoadField(_canvasFile, SeamSlot<NewDrillHost>::Get().GetWindow());
        return;
    }
    gui.SetFieldType(_fieldType, true);
    // Types 417 and 418 skip this block, so a size and grid stored with them by StoreField are not
    // passed on; 419 and above use them.
    if (_fieldType >= kFieldCustom)
    {
        gui.SetCanvasSize(_canvasSize.x, _canvasSize.y);
        gui.SetGridDistanceBetweenMajorLines(_gridDistance.x, Gui::kAxisWidth);
        gui.SetGridDistanceBetweenMajorLines(_gridDistance.y, Gui::kAxisDepth);
        gui.SerGridDivisionsBetweenMajorLines(_gridDivisions[0], Gui::kAxisWidth);
        gui.SerGridDivisionsBetweenMajorLines(_gridDivisions[1], Gui::kAxisDepth);
    }
    // Texturing is switched on only once the image has loaded.
    if (_useFloorTexture && gui.LoadFloorTexture(_floorTexture))
        gui.SetUsingTexture(true);
    // Without the field page's choice the field type's own colour stays.
    if (_canvasColour.IsOk())
        gui.SetColour(Gui::kColourCanvas, _canvasColour);
}

void NewDrillWizardSelections::prv_CreatePerformers()
{
    Gui& gui = *GetGui();
    for (const auto& section : _sections)
    {
        // AddSection hands out sections without equipment, and one never filled in is passed over.
        // prv_CreateSection dereferences both the equipment and the model group unchecked, so this
        // test and the next must come before it.
        if (!section->equipment)
            continue;
        if (!gui.GetModelGroup(section->modelName))
        {
            // The sections page adds no section without a figure; one made
            // otherwise has no figure to give its performers.
            wxLogError("%ssection %s has no model group %s; skipped", kCreateLog, section->equipment->name,
                       section->modelName);
            continue;
        }
        PerformerGroup group("section", false, false);
        prv_CreateSection(*section, group);
        // The performers are created at (0, 0); placing them is left to the bull pen.
        if (BullPen* pen = gui.GetBullPen())
            pen->InsertGroup(&group);
    }
}

// Creates one performer for each ensemble entry of the section's instrument or, without such
// entries, section.count performers with generated tags. Either way they wear the section's figure
// and uniform and join the group.
void NewDrillWizardSelections::prv_CreateSection(const SectionSelection& section, PerformerGroup& group)
{
    Gui& gui = *GetGui();
    PerformerListSingleton& performers = *PerformerListSingleton::GetInstance();
    const EquipmentTexture& equipment = *section.equipment;
    ModelGroup* model = gui.GetModelGroup(section.modelName);
    // Loaded before the loop, because the figure can put on only a uniform it already has.
    LoadSectionUniform(*model, section);

    int count = section.count;
    wxLogDebug("%sperfGroup equipment=%s, size=%i", kCreateLog, equipment.name, count);
    const PerformerMetadataList::Entries* entries =
        _ensemble ? _ensemble->GetMetadataForInstrument(equipment.name) : nullptr;
    // An ensemble that does not list this instrument counts as none. For a section of 8, an
    // ensemble with 12 entries gives 12 performers, and one with no entries gives 8.
    if (entries && entries->empty())
        entries = nullptr;
    if (entries)
    {
        count = static_cast<int>(entries->size());
        wxLogDebug("%smetadata instrument=%s, size=%i", kCreateLog, entries->front().instrument, count);
    }
    for (int j = 0; j < count; ++j)
    {
        auto performer = performers.AddNewPerformer(0.0f, 0.0f, section.modelName);
        group.Add(performer);
        performer->SetModel(section.modelName);
        model->SetUniformByName(performer->GetModelInstance(), section.uniformName);
        performer->SetBaseUniform(section.uniformName);
        if (entries)
        {
            // The entry stands in for the instrument, tag and default events set below, so the
            // rest of the loop body is skipped.
            performer->SetMetadata((*entries)[static_cast<size_t>(j)]);
            continue;
        }
        performer->SetInstrument(equipment.name);
        gui.SetModelEquipment(section.modelName, performer->GetModelInstance(), equipment.DrillEnum);
        const wxString letter = PerformerListSingleton::GetLabelLetter(equipment.DrillEnum);
        // The number is asked for by letter, not by section, so sections whose equipment shares a
        // letter draw on the same numbering. With letter T and next number 5 the tag is T5.
        const wxString tag = letter + wxString::Format("%d", performers.GetNextLabelNumber(letter));
        performer->SetTag(tag.ToStdString(wxConvUTF8));
        performer->SetDefaultEventValue(CountEventType::marchingTechnique);
        performer->SetDefaultEventValue(CountEventType::angleLowerBody);
    }
}
