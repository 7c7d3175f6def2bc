/*
 * Applies a parsed production document to the open production, in stages that can each be
 * cancelled. Import first checks that performers and positions pair up, then fills the production
 * held by a ProductionSwap and commits it only if every stage went through. Sections are looked up
 * by key and exact JSON type, so an absent or mistyped one is passed over, not treated as an
 * error. Grid names, playback range and current set are touched only after the commit. Cancelling
 * gives false, while a document that doesn't pair up throws.
 */
#include "files/DrlxPackageImport.h"

#include "app/GlobalSettings.h"
#include "files/DrlxPackageReader.h"
#include "files/ProductionSwap.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <wx/log.h>

#include <stdexcept>

namespace
{
// Returns a pointer into the document, valid only as long as the document is. Null stands alike
// for a missing key, a value of another type and a parent that is no object: "canvas": null reads
// as no canvas.
const rapidjson::Value* Member(const rapidjson::Value& document, const char* key, rapidjson::Type type)
{
    // RapidJSON's FindMember may be called on objects only, and list elements reach this
    // unchecked.
    if (!document.IsObject())
        return nullptr;
    const auto member = document.FindMember(key);
    if (member == document.MemberEnd() || member->value.GetType() != type)
        return nullptr;
    // Both booleans share one check in RapidJSON's types; none is read here.
    return &member->value;
}

const char* TypeName(const rapidjson::Value& value)
{
    switch (value.GetType())
    {
    case rapidjson::kObjectType: return "Object";
    case rapidjson::kArrayType: return "Array";
    case rapidjson::kStringType: return "String";
    case rapidjson::kNumberType: return "Number";
    case rapidjson::kTrueType:
    case rapidjson::kFalseType: return "Bool";
    case rapidjson::kNullType: return "Null";
    }
    return "Unknown";
}

// An empty string means the id is missing or not a string; the pairing check relies on that.
wxString IdOf(const rapidjson::Value& object, const char* key)
{
    const rapidjson::Value* id = Member(object, key, rapidjson::kStringType);
    return id ? wxString::FromUTF8(id->GetString(), id->GetStringLength()) : wxString();
}

[[noreturn]] void Refuse(const wxString& why)
{
    // The text is carried as UTF-8, so whoever catches it must decode what() as UTF-8 to keep
    // translated messages and ids intact.
    throw std::runtime_error(why.utf8_string());
}

// Always false, so that Import can log and leave in one statement.
bool Cancelled()
{
    wxLogStatus("DrillFrame::LoadDrlxRapid - Loading cancelled by user");
    return false;
}
} // namespace

// Keeps references only: the production and the progress must outlive this object.
DrlxPackageImport::DrlxPackageImport(ProductionInfo& show, WeightedProgress& progress)
    : _show(show), _progress(progress)
{
}

bool DrlxPackageImport::Import(const rapidjson::Value& document, const wxString& path)
{
    if (!_progress.UpdateProgress(3, _("Resetting data structures...")))
        return Cancelled();
    wxLogStatus("DrillFrame::LoadDrlxRapid - updateProgress 3 success");
    // Runs before the swap exists, so a refused document never gets as far as a fresh production.
    prv_CheckPairing(document);
    {
        // The block bounds the swap's life: a cancel or an exception leaves it with Commit not
        // called.
        ProductionSwap swap(_show);
        if (!prv_ImportInto(swap.GetShowInfo(), document, path))
            return Cancelled();
        // The last point of no return: nothing after it asks for a cancel.
        swap.Commit();
    }
    // Settings change only with a production that took its place.
    if (const rapidjson::Value* names = Member(document, "gridNames", rapidjson::kObjectType))
        GlobalSettings::GetInstance()->ImportGridNamesJsonRapid(*names);
    prv_Show();
    return true;
}

void DrlxPackageImport::prv_CheckPairing(const rapidjson::Value& document)
{
    const rapidjson::Value* performers = Member(document, "performers", rapidjson::kArrayType);
    const rapidjson::Value* positions = Member(document, "positionData", rapidjson::kArrayType);
    if (!performers && !positions)
        return;
    // One of the two is null here, as both being absent returned above. A "performers" of the
    // wrong type counts as absent too.
    if (!performers || !positions)
        Refuse(_("The package has positions without performers, or performers without positions."));
    // Equal sizes also make the shared index in the loop below valid for both arrays.
    if (performers->Size() != positions->Size())
        Refuse(wxString::Format(_("The package lists %u performers but positions for %u."), performers->Size(),
                                positions->Size()));
    const rapidjson::Value* sets = Member(document, "setData", rapidjson::kArrayType);
    // Without "setData" the count is 0, so a performer's "sets" must then be empty or absent.
    const rapidjson::SizeType setCount = sets ? sets->Size() : 0;
    for (rapidjson::SizeType i = 0; i < performers->Size(); ++i)
    {
        const wxString id = IdOf((*performers)[i], "id");
        // Empty when the entry names no performer; the pairing by place then stands alone. An
        // entry naming "A1" beside a performer without an id is refused.
        const wxString positionsId = IdOf((*positions)[i], "performerId");
        // Positions are matched to performers by their place in the lists;
        // the id they carry must agree.
        if (!positionsId.empty() && positionsId != id)
            Refuse(wxString::Format(_("The positions listed for performer \"%s\" belong to performer \"%s\"."), id,
                                    positionsId));
        const rapidjson::Value* own = Member((*positions)[i], "sets", rapidjson::kArrayType);
        if (own && own->Size() != setCount)
            Refuse(wxString::Format(_("Performer \"%s\" has positions for %u sets; the drill has %u."), id,
                                    own->Size(), setCount));
    }
}

bool DrlxPackageImport::prv_ImportInto(ProductionInfo& show, const rapidjson::Value& document, const wxString& path)
{
    GetGui()->SetTexturePath(wxString());
    if (!_progress.UpdateProgress(4, _("Importing production data...")))
        return false;
    prv_LogShape(document);
    // Falls back to 1 when the document has no integer "version".
    const int version = DrlxPackageReader::GetDocumentVersion(document);
    if (const rapidjson::Value* production = Member(document, "productionData", rapidjson::kObjectType))
    {
        show.ImportJsonRapid(*production, path);
        if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
            timeline->ImportMusicJsonRapid(*production, path);
    }

    // Only moves the progress on and gives a chance to cancel: Import applies the grid names after
    // the commit.
    if (!_progress.UpdateProgress(5, _("Importing grid names...")))
        return false;
    if (!_progress.UpdateProgress(6, _("Importing sets and subsets structure...")))
        return false;
    // Read in two passes: the sets now, their subsets from the same array once the performers are
    // in.
    const rapidjson::Value* sets = Member(document, "setData", rapidjson::kArrayType);
    if (sets)
        GetDrillSetList().ImportJsonRapid(*sets, version);

    if (!prv_ImportPerformers(document))
        return false;

    if (!_progress.UpdateProgress(8, _("Importing subset data...")))
        return false;
    if (sets)
        prv_NoteUnplacedPages(GetDrillSetList().ImportSubsetsJsonRapid(*sets));

    if (!_progress.UpdateProgress(9, _("Resetting GUI canvas...")))
        return false;
    if (!_progress.UpdateProgress(10, _("Importing canvas information...")))
        return false;
    if (const rapidjson::Value* canvas = Member(document, "canvas", rapidjson::kObjectType))
        GetGui()->ImportCanvasJsonRapid(*canvas, path);

    if (!_progress.UpdateProgress(11, _("Creating grid and field...")))
        return false;
    prv_Complete(show);
    // A cancel at this last step still counts: false keeps Import from committing.
    return _progress.UpdateProgress(12, _("Finalizing display..."));
}

void DrlxPackageImport::prv_LogShape(const rapidjson::Value& document) const
{
    wxLogDebug("DrillFrame::LoadDrlxRapid - Document type: %s", TypeName(document));
    if (document.IsObject())
    {
        wxString keys;
        for (const auto& member : document.GetObject())
            keys += wxString::FromUTF8(member.name.GetString(), member.name.GetStringLength()) + ", ";
        // Drops the trailing ", "; an object without members leaves nothing to drop, hence the
        // minimum.
        keys.RemoveLast(std::min<size_t>(2, keys.length()));
        wxLogDebug("Top-level object keys: %s", keys);
    }
    else if (document.IsArray())
    {
        wxLogDebug("Array with %d elements", static_cast<int>(document.Size()));
    }
    const int members = document.IsObject()  ? static_cast<int>(document.MemberCount())
                        : document.IsArray() ? static_cast<int>(document.Size())
                                             : 0;
    wxLogDebug("Document has %d members", members);
}

bool DrlxPackageImport::prv_ImportPerformers(const rapidjson::Value& document)
{
    // Step 7 reports from within, so its span is worked out here: starting at 770 with a weight of
    // 100, the reporter covers 770 to 870.
    const int start = _progress.GetCurrent();
    const int end = start + _progress.GetWeight(7);
    const wxString message = _("Importing performers and dots...");
    if (!_progress.SetProgress(start, 0, message))
        return false;
    if (Member(document, "performers", rapidjson::kArrayType))
    {
        PerformerListSingleton::GetInstance()->ImportJsonRapid(document,
                                                               _progress.SpanReporter(start, end, message));
    }
    // Reached without performers as well, so the next step starts from the same place either way.
    _progress.MoveTo(end);
    // The performer list's import hands back no result here, so a cancel during it is learnt from
    // the progress.
    return !_progress.IsCancelled();
}

void DrlxPackageImport::prv_NoteUnplacedPages(std::vector<DrillSetListSingleton::UnplacedPage> pages)
{
    // Replaces the list of an earlier import, even with an empty one.
    _unplacedPages = std::move(pages);
    const int count = static_cast<int>(_unplacedPages.size());
    if (count > 0)
        ImportNotes::Add(wxString::Format(
            wxPLURAL("%d printed page gives no scale or origin: it is fitted to show the whole field, as a new "
                     "drill's page is",
                     "%d printed pages give no scale or origin: they are fitted to show the whole field, as a new "
                     "drill's pages are",
                     count),
            count));
}

void DrlxPackageImport::prv_Complete(ProductionInfo& show)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // A document without sets still gives a drill that can be shown and edited.
    if (setList.GetNumberOfSets() == 0)
        setList.GetDrillSetAt(1);
    // Comes after the first set is ensured, so that set is covered too.
    setList.AdjustDrillFormNamesFrom(1);
    if (show.GetNumSegments() == 0)
        show.AddSegment(ProductionSegment());
}

void DrlxPackageImport::prv_Show()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // The current set is chosen before the timeline calculates and scrolls below.
    setList.SetCurrentSetAndCount(1, 0);
    if (TimelineModel* timeline = setList.GetTimelineModel())
    {
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        // With 40 sets the range runs from set 1 to set 40, both at count 0. prv_Complete has seen
        // to a first set, so the end doesn't fall before the start.
        range.SetEnd(DrillTime(setList.GetNumberOfSets(), 0, 0));
        range.SetStartLocked(true);
        range.SetEndLocked(true);
        timeline->SetPlaybackRange(range);
        timeline->CalculateSetAndCount();
        timeline->ScrollToPlayhead();
    }
}
