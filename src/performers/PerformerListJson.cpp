// The performer list in the drill package and the ensemble file.
#include "performers/PerformerList.h"

#include "core/SteadyClock.h"

#include "core/FontPersistence.h"
#include "core/ImportNotes.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "performers/Group.h"
#include "performers/Performer.h"
#include "forms/BullPen.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "models/ModelControl.h"

#include <boost/make_shared.hpp>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/time.h>

#include <algorithm>
#include <exception>

namespace
{
// Lets queued events be handled between two performers of a long loop. The handlers run inside
// that loop, before the next performer is taken. Without an application object the call does
// nothing.
void ProcessPendingEvents()
{
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

// Passing the allocator makes rapidjson copy the bytes, so the value stays valid after the
// temporary UTF-8 buffer is gone. The length goes along, so nothing depends on a terminating zero.
rapidjson::Value Text(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    const wxScopedCharBuffer bytes = text.ToUTF8();
    return rapidjson::Value(bytes.data(), static_cast<rapidjson::SizeType>(bytes.length()), allocator);
}
} // namespace

// Builds everything in local values and attaches it to target, which must be a JSON object, after
// the performer loop has finished. A progress callback that returns false therefore ends the call
// with false and target untouched. An empty list also leaves target untouched, but returns true.
bool PerformerListSingleton::EmitJsonRapid(rapidjson::Value& target, rapidjson::MemoryPoolAllocator<>& allocator,
                                           const PerformerListProgress& progress, int firstSet, int lastSet,
                                           bool withPositions) const
{
    if (_performers.empty())
    {
        wxLogMessage("PerformerListSingleton::EmitJsonRapid: No performers to emit.");
        return true;
    }
    rapidjson::Value performers(rapidjson::kArrayType);
    rapidjson::Value positions(rapidjson::kArrayType);
    const size_t total = _performers.size();
    // One percent of the list, but at least 1 so that the modulo below cannot divide by zero: 250
    // performers give 2, and 40 give 0, which is raised to 1.
    const size_t step = std::max<size_t>(1, total / 100);
    long long lastReport = srd::SteadyMs();
    // k starts at 1 because it is also the number reported to the user; the performer itself sits
    // at k - 1.
    for (size_t k = 1; k <= total; ++k)
    {
        const Performer& performer = *_performers[k - 1];
        rapidjson::Value object(rapidjson::kObjectType);
        performer.EmitJsonRapid(object, allocator);
        // PushBack moves the value and leaves object null, which is why a fresh one is made in
        // each pass.
        performers.PushBack(object, allocator);
        // Positions are pushed in the same order as performers, so equal indexes belong together.
        // When they are not wanted, "positionData" is still written below, as an empty array;
        // ImportJsonRapid accepts the two arrays only when their sizes match.
        if (withPositions)
        {
            rapidjson::Value position(rapidjson::kObjectType);
            performer.EmitPositionDataJsonRapid(position, allocator, firstSet, lastSet);
            positions.PushBack(position, allocator);
        }
        if (!progress)
            continue;
        // Reports at every step, at the last performer, and whenever 50 ms have passed, so slow
        // performers do not stall the display. With 1000 performers the step is 10, giving 10, 20
        // and so on, plus any timed reports between them.
        if (k % step == 0 || k == total || srd::SteadyMs() - lastReport >= 50)
        {
            if (!progress(k, total, wxString::Format(_("Performer %zu of %zu"), k, total)))
                return false;
            // The clock is read before the events run, so time spent in their handlers counts
            // towards the next 50 ms.
            lastReport = srd::SteadyMs();
            ProcessPendingEvents();
        }
    }
    target.AddMember("performers", performers, allocator);
    target.AddMember("positionData", positions, allocator);

    // The keys written here are read back by prv_ImportManagement, except the counter, which
    // StoredCounter fetches earlier. A key changed here must be changed there as well.
    rapidjson::Value state(rapidjson::kObjectType);
    state.AddMember("drawPerformers", drawPerformers, allocator);
    state.AddMember("drawProps", drawProps, allocator);
    state.AddMember("drawEquipment", drawEquipment, allocator);
    state.AddMember("totalPerformersCreated", totalPerformersCreated, allocator);
    rapidjson::Value font(rapidjson::kObjectType);
    EmitFontToJsonRapid(_labelFont, font, allocator);
    state.AddMember("fontPerformerLabel", font, allocator);

    rapidjson::Value manifest(rapidjson::kObjectType);
    EmitUniformManifestRapid(manifest, allocator);

    // The tree is put together from the inside out: AddMember moves its value, so manifest, pen
    // and state have to be filled before they are attached.
    rapidjson::Value stridera(rapidjson::kObjectType);
    stridera.AddMember("uniformManifest", manifest, allocator);
    // Without a bull pen the key is left out, and prv_ImportManagement accepts its absence.
    if (const BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen())
    {
        rapidjson::Value pen(rapidjson::kObjectType);
        bullPen->EmitJsonRapid(pen, allocator);
        stridera.AddMember("bullPen", pen, allocator);
    }
    stridera.AddMember("performerListState", state, allocator);

    rapidjson::Value management(rapidjson::kObjectType);
    management.AddMember("stridera", stridera, allocator);
    // No groups means no "performerGroups" key; on import prv_ImportManagement then returns before
    // its group step.
    if (_performerGroups.GetNumberOfGroups() > 0)
    {
        rapidjson::Value groups(rapidjson::kArrayType);
        _performerGroups.EmitJsonRapid(groups, allocator);
        management.AddMember("performerGroups", groups, allocator);
    }
    target.AddMember("performerManagement", management, allocator);
    return true;
}

// Writes the performers alone, without positions, groups or display state. ImportJsonRapid asks
// for "positionData" too, so it does not accept this shape. For an empty list target gets no
// "performers" key at all.
void PerformerListSingleton::EmitEnsembleJsonRapid(rapidjson::Value& target,
                                                   rapidjson::MemoryPoolAllocator<>& allocator) const
{
    if (_performers.empty())
    {
        wxLogMessage("PerformerListSingleton::EmitEnsembleJsonRapid: No performers to emit.");
        return;
    }
    rapidjson::Value performers(rapidjson::kArrayType);
    for (const auto& performer : _performers)
    {
        rapidjson::Value object(rapidjson::kObjectType);
        performer->EmitJsonRapid(object, allocator);
        performers.PushBack(object, allocator);
    }
    target.AddMember("performers", performers, allocator);
}

// Adds a "uniforms" array to target even when there is nothing to list. The entries carry the two
// strings by which ImportUniformManifestRapid finds a uniform again: the model type selects the
// group, the file name the uniform in it.
void PerformerListSingleton::EmitUniformManifestRapid(rapidjson::Value& target,
                                                      rapidjson::MemoryPoolAllocator<>& allocator) const
{
    rapidjson::Value uniforms(rapidjson::kArrayType);
    for (const UniformRecord& record : BuildUniformManifest())
    {
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("modelType", Text(wxString::FromUTF8(record.modelType.c_str()), allocator), allocator);
        entry.AddMember("filename", Text(wxString::FromUTF8(record.fileName.c_str()), allocator), allocator);
        uniforms.PushBack(entry, allocator);
    }
    target.AddMember("uniforms", uniforms, allocator);
}

namespace
{
// Where the notes of reading a performer were found: its id, else its place.
ImportNotes::Place PlaceOf(const rapidjson::Value& performer, rapidjson::SizeType index)
{
    if (performer.IsObject())
    {
        // An id that is missing or not a string falls through to the numbered form below.
        const auto id = performer.FindMember("id");
        if (id != performer.MemberEnd() && id->value.IsString())
            return ImportNotes::Place(wxTRANSLATE("Performer \"%s\""),
                                      std::string(id->value.GetString(), id->value.GetStringLength()));
    }
    // People count from 1, so index 0 is shown as number 1. wxTRANSLATE only marks the text for
    // the catalogue; it does not translate it here.
    return ImportNotes::Place(wxTRANSLATE("Performer number %d in the file"), static_cast<int>(index) + 1);
}

// The counter stored in the package, 0 when it is missing or not an int.
int StoredCounter(const rapidjson::Value& production)
{
    // The counter lies four levels deep. Each level is checked to be an object before the next
    // lookup, because FindMember may be called on objects only. The caller has already checked
    // production itself.
    const auto management = production.FindMember("performerManagement");
    if (management == production.MemberEnd() || !management->value.IsObject())
        return 0;
    const auto stridera = management->value.FindMember("stridera");
    if (stridera == management->value.MemberEnd() || !stridera->value.IsObject())
        return 0;
    const auto state = stridera->value.FindMember("performerListState");
    if (state == stridera->value.MemberEnd() || !state->value.IsObject())
        return 0;
    const auto counter = state->value.FindMember("totalPerformersCreated");
    // IsInt refuses fractions and numbers outside the int range, so 3000000000 yields 0. A
    // negative int passes through unchanged.
    return counter != state->value.MemberEnd() && counter->value.IsInt() ? counter->value.GetInt() : 0;
}
} // namespace

// Replaces the ensemble with the one in the file. Performers are admitted first, then the
// management data, whose groups refer to performers by name. False means a refused file or a
// cancelled import; performers that merely failed to load are counted in _lastImportFailures and
// do not make the result false.
bool PerformerListSingleton::ImportJsonRapid(const rapidjson::Value& production, const PerformerListProgress& progress)
{
    wxLogMessage("PerformerListSingleton::ImportJsonRapid: Importing performers from JSON.");
    // Runs before production has been checked, so the early returns below do not bring back the
    // state from before the call.
    Reset();
    _lastImportFailures = 0;
    if (!_performers.empty())
    {
        wxLogMessage("PerformerListSingleton::ImportJsonRapid: Should only be populating an empty list.");
        return false;
    }
    if (!production.IsObject())
        return false;
    const auto performers = production.FindMember("performers");
    const auto positions = production.FindMember("positionData");
    if (performers == production.MemberEnd() || positions == production.MemberEnd() ||
        !performers->value.IsArray() || !positions->value.IsArray())
    {
        wxLogMessage("PerformerListSingleton::ImportJsonRapid: Missing or invalid performers or positionData members.");
        return false;
    }
    // Performer i is read together with position i, so arrays of different length could not be
    // paired and the longer one would lead past the end of the other.
    if (performers->value.Size() != positions->value.Size())
    {
        wxLogMessage("PerformerListSingleton::ImportJsonRapid: performers and positionData arrays have different sizes.");
        return false;
    }
    // The stored counter is handed over now because admitting the performers needs it, before
    // prv_ImportManagement gets its turn.
    const bool complete =
        prv_ImportPerformers(performers->value, positions->value, StoredCounter(production), progress);
    // After a cancel the management part is skipped, so draw flags, font, uniforms, bull pen and
    // groups are not taken from the file.
    const auto management = production.FindMember("performerManagement");
    if (complete && management != production.MemberEnd() && management->value.IsObject())
        prv_ImportManagement(management->value);
    // A cancelled import keeps the performers read so far: the hidden flag
    // and their places must agree with them as well.
    UpdateHiddenFlag();
    SetFollowingPerformer(false);
    SetAllPositionsToCurrentSubset();
    return complete;
}


// Reads the pairs into a local list and admits them together at the end. An entry that fails is
// noted, counted and skipped, and the rest go on loading. False is returned only for a cancel.
bool PerformerListSingleton::prv_ImportPerformers(const rapidjson::Value& performers, const rapidjson::Value& positions,
                                                  int storedCounter, const PerformerListProgress& progress)
{
    const size_t total = performers.Size();
    // About fifty steps: 200 performers give 4, and fewer than 50 give 1.
    const size_t step = total < 50 ? 1 : std::max<size_t>(1, total / 50);
    long long lastReport = srd::SteadyMs();
    std::vector<boost::shared_ptr<Performer>> read;
    read.reserve(total);
    bool cancelled = false;
    for (rapidjson::SizeType i = 0; i < total && !cancelled; ++i)
    {
        // Nothing refers to this object again; it has a name so that it lives until the end of the
        // pass, through the catch block and any notes added there.
        const ImportNotes::Place place = PlaceOf(performers[i], i);
        if (!performers[i].IsObject() || !positions[i].IsObject())
        {
            // Our writer never leaves such a pair: a performer of the file
            // is lost, and the user is told with the others.
            ImportNotes::Add(_("left out: its entry is not an object"));
            ++_lastImportFailures;
            continue;
        }
        try
        {
            // Created inside the try, so a failing constructor counts as a failed performer too.
            // It joins the list only after its import has succeeded, which keeps half-read
            // performers out.
            auto performer = boost::make_shared<Performer>();
            performer->ImportJsonRapid(performers[i], positions[i]);
            read.push_back(performer);
        }
        catch (const std::exception& e)
        {
            // The log shows the index counted from 0, while the place made by PlaceOf counts from
            // 1: entry 0 in the log is number 1 there.
            wxLogWarning("PerformerListSingleton::ImportJsonRapid: Exception while importing performer %zu",
                         static_cast<size_t>(i));
            ImportNotes::Add(_("left out: ") + wxString::FromUTF8(e.what()));
            ++_lastImportFailures;
            continue;
        }
        // i counts from 0, so the first performer triggers a report if it loads. With 200
        // performers the step is 4 and the numbers shown are 1, 5, 9 and so on, then 200.
        if (progress && (i % step == 0 || i + 1 == total || srd::SteadyMs() - lastReport >= 50))
        {
            const wxString message =
                wxString::Format("%s %zu %s %zu", _("Performer"), static_cast<size_t>(i + 1), _("of"), total);
            if (!progress(i + 1, total, message))
            {
                wxLogMessage("PerformerListSingleton::ImportJsonRapid: Import cancelled by user.");
                // A flag instead of a return, so that the admission below still runs. The
                // performer just read is already in the list and is kept.
                cancelled = true;
            }
            lastReport = srd::SteadyMs();
            ProcessPendingEvents();
        }
    }
    // Also after a cancel: the performers read so far can be looked up.
    std::vector<std::string> names;
    // The names are noted before prv_AdmitLoaded because admission can change them. Old and new
    // names are then compared by index, which relies on read keeping its order.
    names.reserve(read.size());
    for (const auto& performer : read)
        names.push_back(performer->GetName());
    prv_AdmitLoaded(read, storedCounter);
    for (size_t i = 0; i < read.size(); ++i)
        if (read[i]->GetName() != names[i])
            ImportNotes::Add(wxString::Format(_("Performer \"%s\" is now \"%s\": performers are numbered, each with a number of its own"),
                                              wxString::FromUTF8(names[i]), wxString::FromUTF8(read[i]->GetName())));
    // One message for the whole import, given after a cancel as well; the details are in the notes
    // added above.
    if (_lastImportFailures > 0)
        wxLogError(_("%d performers could not be read and were left out."), _lastImportFailures);
    return !cancelled;
}

// Every part is optional: one that is missing or of the wrong type is skipped without failing the
// import. The performers must already be admitted, since the group members below are added by
// name.
void PerformerListSingleton::prv_ImportManagement(const rapidjson::Value& management)
{
    const auto stridera = management.FindMember("stridera");
    if (stridera != management.MemberEnd() && stridera->value.IsObject())
    {
        const auto state = stridera->value.FindMember("performerListState");
        if (state != stridera->value.MemberEnd() && state->value.IsObject())
        {
            const rapidjson::Value& s = state->value;
            // A missing or non-boolean entry leaves the flag at its present value.
            const auto flag = [&s](const char* key, bool& target) {
                const auto it = s.FindMember(key);
                if (it != s.MemberEnd() && it->value.IsBool())
                    target = it->value.GetBool();
            };
            flag("drawPerformers", drawPerformers);
            flag("drawProps", drawProps);
            flag("drawEquipment", drawEquipment);
            // The counter was settled when the performers were admitted.
            const auto font = s.FindMember("fontPerformerLabel");
            if (font != s.MemberEnd() && font->value.IsObject())
                ImportFontFromJsonRapid(font->value, _labelFont);
        }
        const auto manifest = stridera->value.FindMember("uniformManifest");
        if (manifest != stridera->value.MemberEnd() && manifest->value.IsObject())
            ImportUniformManifestRapid(manifest->value);
        const auto pen = stridera->value.FindMember("bullPen");
        // The pointer may be null; the stored bull pen is then ignored.
        BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen();
        if (pen != stridera->value.MemberEnd() && pen->value.IsObject() && bullPen)
            bullPen->ImportJsonRapid(pen->value);
    }
    const auto groups = management.FindMember("performerGroups");
    if (groups == management.MemberEnd() || !groups->value.IsArray())
        return;
    // Groups are restored in two passes: first the group list reads the array, then the loop adds
    // the members to the groups it can find by name.
    _performerGroups.ImportJsonRapid(groups->value);
    for (const auto& element : groups->value.GetArray())
    {
        if (!element.IsObject() || !element.HasMember("members"))
            continue;
        const auto id = element.FindMember("id");
        // An id that is no text names no group: its members would otherwise
        // join whichever nameless group the array holds.
        if (id == element.MemberEnd() || !id->value.IsString())
            continue;
        // Member names from the file go through prv_NamesAfterLoad before they are added, because
        // admission may have renumbered the performers. An id for which no group exists now is
        // skipped.
        const std::string name(id->value.GetString(), id->value.GetStringLength());
        if (_performerGroups.GetGroup(name))
            AddNamesToGroup(prv_NamesAfterLoad(Group::ReadMemberNamesRapid(element["members"])), name);
    }
}

// Asks the model groups for the listed uniforms by file name. The uniform returned is not kept
// here; it only decides which line is logged. A malformed entry is passed over and does not stop
// the others.
void PerformerListSingleton::ImportUniformManifestRapid(const rapidjson::Value& manifest)
{
    const auto uniforms = manifest.FindMember("uniforms");
    if (uniforms == manifest.MemberEnd() || !uniforms->value.IsArray())
        return;
    wxLogMessage("%s %u %s", _("ImportUniformManifestRapid: Found"), uniforms->value.Size(),
                 _("uniforms in manifest"));
    for (const auto& entry : uniforms->value.GetArray())
    {
        if (!entry.IsObject())
            continue;
        const auto model = entry.FindMember("modelType");
        const auto file = entry.FindMember("filename");
        if (model == entry.MemberEnd() || file == entry.MemberEnd() || !model->value.IsString() ||
            !file->value.IsString())
            continue;
        const wxString modelType = wxString::FromUTF8(model->value.GetString(), model->value.GetStringLength());
        const wxString fileName = wxString::FromUTF8(file->value.GetString(), file->value.GetStringLength());
        wxLogMessage("ImportUniformManifestRapid: Loading uniform - modelType=%s, filename=%s", modelType, fileName);
        // An unknown model type costs only its own entry: a warning is logged and the next one is
        // tried.
        ModelGroup* group = SeamSlot<ViewServices>::Get().Figures().GetModelGroup(modelType);
        if (!group)
        {
            wxLogWarning("ImportUniformManifestRapid: Model group not found for %s", modelType);
            continue;
        }
        if (const Uniform* uniform = group->GetUniformByFileName(fileName))
            wxLogMessage("ImportUniformManifestRapid: Successfully loaded uniform %s for %s", uniform->GetName(),
                         modelType);
        else
            wxLogWarning("ImportUniformManifestRapid: Failed to load uniform %s for %s", fileName, modelType);
    }
}
