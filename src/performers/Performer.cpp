/*
 * Carries a performer through a drill: its attributes, a prop it owns, and one record per set with
 * that set's path, subset labels, form names and count events. Sets are numbered from 1. A set's
 * path has to end where the next set starts, so position edits go through SetPosition or
 * ReconnectPaths, which adjust and recalculate the neighbouring paths. Events sit on counts, and
 * those that propagate are also written into the start states of later sets; SetCurrentSetAndCount
 * builds the state of the moment from a start state plus the events up to the count.
 */
#include "performers/Performer.h"

#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/DrillTime.h"
#include "core/ImportNotes.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "forms/Form.h"
#include "models/ModelGroup.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"
#include "motion/MOBezier.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/Groups.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadata.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/PerformanceEventTally.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "models/ModelControl.h"

#include <boost/serialization/vector.hpp>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

STRIDERA_EXPORT_IMPLEMENT(Performer)

namespace
{
wxString Text(const std::string& bytes)
{
    return srd::archive::BytesToText(bytes);
}

std::string Bytes(const wxString& text)
{
    return srd::archive::TextToBytes(text);
}

rapidjson::Value JsonText(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    // This overload of Value copies the characters into the allocator, which it must, because the
    // UTF-8 buffer ends with this function.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return rapidjson::Value(utf8.data(), static_cast<rapidjson::SizeType>(utf8.length()), allocator);
}

bool StringMember(const rapidjson::Value& object, const char* key, wxString& out)
{
    // On a missing or non-string member, out keeps what it held. ImportJsonRapid relies on that
    // for the base uniform, which it sets to a default before asking.
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString())
        return false;
    out = wxString::FromUTF8(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// The marker name read from a file: a bare file name without folders, so
// that it is only ever looked up inside the marker folders.
wxString BareMarkerName(const wxString& name)
{
    wxString normalized = name;
    // Folders written with backslashes are split off as well: icons\dot.png gives dot.png, the
    // same as icons/dot.png.
    normalized.Replace("\\", "/");
    wxFileName file(normalized, wxPATH_UNIX);
    wxString bare = file.GetFullName();
    if (bare == ".." || bare == ".")
        bare.clear();
    return bare;
}

// A colour channel from 0..1 to 0..255: times 255, cut to a whole number,
// of which the low 8 bits are kept (taken on the number itself, as one
// outside int has no int value).
unsigned char Channel(double value)
{
    const double whole = std::trunc(value * 255.0);
    // NaN and infinity end here, since fmod would give NaN for them and NaN has no unsigned char
    // value.
    if (!std::isfinite(whole))
        return 0;
    // fmod keeps the sign of its argument, so a negative rest is lifted by 256. 0.5 gives 127, 1.5
    // gives 382 and then 126, and -0.1 gives -25 and then 231.
    const double low = std::fmod(whole, 256.0);
    return static_cast<unsigned char>(low < 0.0 ? low + 256.0 : low);
}
} // namespace

// ================================================================ lifecycle

Performer::Performer() : _eventState(new EventState()), _nextEventState(new EventState())
{
    _setData.reserve(32);
    prv_RebuildMarkerBitmap();
}

Performer::~Performer()
{
    // In order, as the list would, asking the cache ahead as the sets go.
    const int sets = GetNumberOfSets();
    for (int set = 1; set <= sets; ++set)
    {
        // The vector keeps its length while its slots are emptied, so both numbers lie ahead of
        // the freed ones; past the last set prv_Data gives null and nothing is asked for.
        prv_PrefetchSets(set + 2, set + 4);
        _setData[set - 1].reset();
    }
    _setData.clear();
    // The prop is held by a plain pointer that this class owns, so it is freed by hand here and in
    // SetProp.
    delete _prop;
    _prop = nullptr;
    _groupNames.clear();
}

PerformerSetData* Performer::prv_NewSetData() const
{
    return new PerformerSetData(GetDrillSetList().GetSetListQuery());
}

// ================================================================ attributes

void Performer::AddGroupName(const std::string& name)
{
    if (!FindGroupName(name))
        _groupNames.push_back(name);
}

void Performer::RemoveGroupName(const std::string& name)
{
    const auto it = std::find(_groupNames.begin(), _groupNames.end(), name);
    if (it != _groupNames.end())
        _groupNames.erase(it);
}

bool Performer::FindGroupName(const std::string& name, int* position) const
{
    const auto it = std::find(_groupNames.begin(), _groupNames.end(), name);
    if (it == _groupNames.end())
        return false;
    if (position)
        *position = static_cast<int>(it - _groupNames.begin());
    return true;
}

void Performer::OrderGroupNames(const std::vector<std::string>& order)
{
    // Names in the given order come first, then the others in their present order. With names A,
    // B, C and the order C, X, A the result is C, A, B: X is skipped because the performer does
    // not have it. A repeated name ends up once.
    std::vector<std::string> ordered;
    ordered.reserve(_groupNames.size());
    for (const std::string& name : order)
        if (FindGroupName(name) && std::find(ordered.begin(), ordered.end(), name) == ordered.end())
            ordered.push_back(name);
    for (const std::string& name : _groupNames)
        if (std::find(ordered.begin(), ordered.end(), name) == ordered.end())
            ordered.push_back(name);
    _groupNames.swap(ordered);
}

void Performer::JoinGroups(Groups& groups)
{
    // The performer must already be held by a shared pointer, because shared_from_this has nothing
    // to share otherwise.
    const boost::shared_ptr<Performer> self = shared_from_this();
    // Walks a copy: a group that takes the performer can call AddGroupName on it, and a change of
    // _groupNames would invalidate the walk.
    const std::vector<std::string> names = _groupNames;
    for (const std::string& name : names)
        groups.AddToPerformerGroup(self, name);
}

void Performer::SetInstrument(const wxString& name)
{
    _instrument = name;
    // The default equipment change looks up its id by _instrument, so the name is stored first.
    // The default is written into the first set; with no sets yet, GetSetData logs an error and
    // nothing is written.
    SetDefaultEventValue(CountEventType::equipmentChange);
}

void Performer::SetBaseUniform(const wxString& name)
{
    _baseUniform = name;
    // The default uniform event is built from _baseUniform, hence the order. It spreads through
    // the start states up to the first uniform change and reaches the figure if one is built.
    SetDefaultEventValue(CountEventType::uniformChange);
}

void Performer::SetModel(const wxString& name)
{
    if (name == _model)
        return;
    // The performer releases its own figure: it may not be in the performer
    // list yet (while it is read), and the model set must not leak.
    ReleaseModelInstance();
    // Stored after the release, which finds the figure's group by the old name. No new figure is
    // made here: GetModelInstance builds it when it is next asked for.
    _model = name;
}

int Performer::GetModelInstance()
{
    if (!_modelInstanceBuilt)
        prv_BuildModelInstance();
    return _modelInstance;
}

void Performer::prv_BuildModelInstance()
{
    // Marked before the attempt, so that a model that gives no instance is not tried again at each
    // later call. ReleaseModelInstance clears the mark.
    _modelInstanceBuilt = true;
    ModelControl& figures = SeamSlot<ViewServices>::Get().Figures();
    _modelInstance = figures.NewModelSetInstance(_model);
    ModelGroup* group = _modelInstance < 0 ? nullptr : figures.GetModelGroup(_model);
    if (!group)
        return;
    // What the uniform's default and the moves to counts would have left on
    // a figure built with the performer: the uniform of the moment, else the
    // base uniform, and the pose of the moment.
    const std::string& uniform = _eventState->GetUniformChange().uniform;
    if (uniform.empty())
        group->SetUniformByName(_modelInstance, _baseUniform);
    else
        group->SetUniformByName(_modelInstance, uniform);
    prv_PoseFigure(_eventState->GetInstrumentPose(), false);
}

void Performer::ReleaseModelInstance()
{
    const int instance = _modelInstance;
    // Reset before the early return, so the performer ends without an instance even when its model
    // has no group to delete it from.
    _modelInstance = -1;
    _modelInstanceBuilt = false;
    ModelControl& figures = SeamSlot<ViewServices>::Get().Figures();
    if (instance < 0 || !figures.HasModelGroup(_model))
        return;
    figures.GetModelGroup(_model)->DeleteModelSetInstance(instance);
    // Deleting an instance frees its number. The list is told the model and that number so that
    // performers of the same model with higher ones can be brought in line.
    PerformerListSingleton::GetInstance()->LowerModelInstancesAbove(_model, instance);
}

void Performer::SetMarker(const wxString& name)
{
    _marker = name;
    prv_RebuildMarkerBitmap();
}

void Performer::SetColour(const wxColour& colour)
{
    _colour = colour;
    // The colour is held twice: _colour draws the marker bitmap and _colourF is what the JSON
    // writer puts out, so a change has to reach both. A channel of 51 becomes 0.2.
    _colourF.r = colour.Red() / 255.0f;
    _colourF.g = colour.Green() / 255.0f;
    _colourF.b = colour.Blue() / 255.0f;
    prv_RebuildMarkerBitmap();
}

void Performer::prv_RebuildMarkerBitmap()
{
    _markerBitmap = SeamSlot<ViewServices>::Get().CreatePerformerMarkerBitmap(_marker, _colour);
}

// One counter for all performers, raised by SetProp on a new pointer, by SetHasProp and by
// DetachProp. Comparing it with a value kept earlier tells whether a prop may have come or gone
// since.
unsigned int Performer::s_propGeneration = 0;

void Performer::SetProp(PropBase* prop)
{
    // Passing the prop already held must do nothing: the delete below would otherwise free the
    // object that is then stored.
    if (prop == _prop)
        return;
    delete _prop;
    _prop = prop;
    _hasProp = prop != nullptr;
    ++s_propGeneration;
}

void Performer::SetHasProp(bool hasProp)
{
    _hasProp = hasProp;
    ++s_propGeneration;
}

PropBase* Performer::DetachProp()
{
    // Hands the prop to the caller, who must delete it, whereas SetProp(nullptr) deletes the prop
    // itself.
    PropBase* prop = _prop;
    _prop = nullptr;
    _hasProp = false;
    ++s_propGeneration;
    return prop;
}

void Performer::SetMetadata(const PerformerMetadata& metadata)
{
    _displayName = metadata.name;
    _tag = Bytes(metadata.tag);
    _instrument = metadata.instrument;
    _chair = metadata.chair;
    // The marker name comes without an extension. The .png is added before folders are cut off,
    // the same way as in ImportJsonRapid.
    SetMarker(BareMarkerName(metadata.marker + ".png"));
    SetInstrument(metadata.instrument);
    // The default technique depends on the equipment id of the instrument, so a new instrument
    // needs it set afresh.
    SetDefaultEventValue(CountEventType::marchingTechnique);
    SetDefaultEventValue(CountEventType::angleLowerBody);
}

bool Performer::IsSallyModel() const
{
    static const wxString sally("Sally");
    return _model == sally;
}

bool Performer::IsSelected() const
{
    const PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true);
    return selection && selection->ContainsName(GetName());
}

float Performer::GetPropHeightAt(const VECTOR3& point) const
{
    if (!_hasProp || !_prop)
        return 0.0f;
    // Takes the prop where it stands now, by the present position and lower body angle, so the
    // height belongs to the moment this performer was last placed at.
    return _prop->GetStandHeight(point, _position.GetPosition(), _lowerBodyAngle);
}

void Performer::IncrementSelectedEventCount()
{
    _eventState->IncrementSelectedEventCount();
}

void Performer::DecrementSelectedEventCount()
{
    _eventState->DecrementSelectedEventCount();
}

int Performer::GetSelectedEventCount() const
{
    return _eventState->GetSelectedEventCount();
}

// ================================================================ JSON

namespace
{
// Where a set record's members end, as an address: a parse builds each
// object's members once the object ends, in one pool, so the values of a
// record lie between the end of the record before and its own end.
std::uintptr_t EndOfMembers(const rapidjson::Value& record)
{
    // Zero stands for no address: AskAheadForRange asks for nothing when it gets it as either end
    // of a range.
    if (!record.IsObject() || record.MemberCount() == 0)
        return 0;
    return reinterpret_cast<std::uintptr_t>(&*record.MemberBegin() + record.MemberCount());
}

// Asks the cache for the lines from one address to another, when they are
// few enough to be one record's.
void AskAheadForRange(std::uintptr_t from, std::uintptr_t to)
{
    constexpr std::uintptr_t kMostBytes = 4096;
    if (from == 0 || to <= from || to - from > kMostBytes)
        return;
    // Touches the range once per 64 bytes. A prefetch is a hint that does not fault, so a range
    // that turns out to belong to something else costs time and nothing more.
    for (std::uintptr_t line = from; line < to; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Reading a set record waits mostly for the memory of its values and names,
// each reached through the one before. While one record is read, the cache is
// asked for the values of a record three ahead and for the text of the names
// of the record two ahead, whose members were asked for a step before: a text
// parsed in place keeps the names, in the order they were written, from the
// record's first name to its last member (the moves). Where a document lies
// otherwise, the cache is merely asked for other memory.
void AskAheadForRecords(const rapidjson::Value& records, rapidjson::SizeType index)
{
    constexpr rapidjson::SizeType kValuesAhead = 3;
    constexpr rapidjson::SizeType kNamesAhead = 2;
    constexpr std::uintptr_t kLastMemberBytes = 512;
    // While record 0 is read, the range runs from the end of record 2 to the end of record 3,
    // which is where record 3's values lie. Near the end of the array the index test leaves this
    // out.
    if (index + kValuesAhead < records.Size())
        AskAheadForRange(EndOfMembers(records[index + kValuesAhead - 1]), EndOfMembers(records[index + kValuesAhead]));
    if (index + kNamesAhead < records.Size() && EndOfMembers(records[index + kNamesAhead]) != 0)
    {
        const rapidjson::Value& record = records[index + kNamesAhead];
        const auto last = record.MemberEnd() - 1;
        if (record.MemberBegin()->name.IsString() && last->name.IsString())
            AskAheadForRange(reinterpret_cast<std::uintptr_t>(record.MemberBegin()->name.GetString()),
                             reinterpret_cast<std::uintptr_t>(last->name.GetString()) + kLastMemberBytes);
    }
}
// The counts of each move of a set, in order.
std::vector<int> MoveCountsOf(const PerformerSetData& data)
{
    std::vector<int> counts;
    for (const auto& motion : data.GetMotionControl()->GetPathList())
        counts.push_back(motion->GetCounts());
    return counts;
}

// Whether a set record's start state names a uniform: one that leaves it
// out wears the base uniform, as the package means.
bool NamesStartUniform(const rapidjson::Value& record)
{
    static const std::string key = CEUniformChange().GetJsonKey();
    const auto state = record.FindMember("eventState");
    if (state == record.MemberEnd() || !state->value.IsObject())
        return false;
    const auto change = state->value.FindMember(key.c_str());
    if (change == state->value.MemberEnd() || !change->value.IsObject())
        return false;
    const auto uniform = change->value.FindMember("uniform");
    return uniform != change->value.MemberEnd() && uniform->value.IsString();
}

wxString JoinCounts(const std::vector<int>& counts)
{
    wxString text;
    for (int c : counts)
        text << (text.empty() ? "" : ", ") << c;
    return text;
}
} // namespace

void Performer::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    if (!object.IsObject())
        object.SetObject();
    // The prop flag is looked at before the model, and a model other than these two gives an empty
    // type, which the import ignores. StringRef does not copy; that works because these are
    // literals that outlive the document.
    const char* type = _hasProp ? "prop" : _model == "James" ? "musician" : _model == "Sally" ? "guard" : "";
    object.AddMember("type", rapidjson::StringRef(type), allocator);
    object.AddMember("id", rapidjson::Value(GetName().c_str(), allocator), allocator);
    object.AddMember("name", JsonText(_displayName, allocator), allocator);
    object.AddMember("tag", JsonText(Text(_tag), allocator), allocator);
    object.AddMember("instrument", JsonText(_instrument, allocator), allocator);
    object.AddMember("chair", JsonText(_chair, allocator), allocator);
    // Written without its extension; ImportJsonRapid puts .png back on.
    object.AddMember("marker", JsonText(wxFileName(_marker).GetName(), allocator), allocator);
    object.AddMember("visible", _visible, allocator);
    rapidjson::Value colour;
    _colourF.EmitJsonRapid(colour, allocator);
    object.AddMember("color", colour, allocator);
    rapidjson::Value groups(rapidjson::kArrayType);
    for (const std::string& name : _groupNames)
        groups.PushBack(rapidjson::Value(name.c_str(), allocator), allocator);
    object.AddMember("groups", groups, allocator);
    object.AddMember("relativeAbility", static_cast<int>(_relativeAbility), allocator);
    // The base uniform goes into an object of its own, which the import opens before it reads the
    // sets.
    rapidjson::Value own(rapidjson::kObjectType);
    own.AddMember("baseUniform", JsonText(_baseUniform, allocator), allocator);
    object.AddMember("stridera", own, allocator);
    if (_hasProp && _prop)
        _prop->EmitJsonRapid(object, allocator);
}

void Performer::EmitPositionDataJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator,
                                          int firstSet, int lastSet) const
{
    if (!object.IsObject())
        object.SetObject();
    object.AddMember("performerId", rapidjson::Value(GetName().c_str(), allocator), allocator);
    rapidjson::Value sets(rapidjson::kArrayType);
    // The range is clipped to the sets there are: 0 to 99 with 12 sets walks 1 to 12, and a range
    // outside them leaves an empty array. The record is given its place counted from 0.
    for (int set = std::max(1, firstSet); set <= std::min(lastSet, GetNumberOfSets()); ++set)
        _setData[set - 1]->EmitJsonRapid(sets, set - 1, allocator, PerformerSetData::Progress(), firstSet, lastSet);
    object.AddMember("sets", sets, allocator);
}

void Performer::ImportJsonRapid(const rapidjson::Value& performer, const rapidjson::Value& positionData)
{
    // The base uniform is known before the sets are read; it is given to
    // them as the uniform's default once they are (below).
    _baseUniform = "Stridera";
    if (performer.IsObject())
    {
        const auto own = performer.FindMember("stridera");
        if (own != performer.MemberEnd() && own->value.IsObject())
            StringMember(own->value, "baseUniform", _baseUniform);
    }
    std::vector<bool> namedUniforms;
    if (positionData.IsObject())
    {
        const auto sets = positionData.FindMember("sets");
        if (sets != positionData.MemberEnd() && sets->value.IsArray())
        {
            _setData.reserve(sets->value.Size());
            int number = 0;
            const rapidjson::Value& records = sets->value;
            for (const auto& element : records.GetArray())
            {
                AskAheadForRecords(records, static_cast<rapidjson::SizeType>(number));
                const ImportNotes::Place place(wxTRANSLATE("set %d"), ++number);
                // Leaving the set out would move every later set up by one.
                if (!element.IsObject())
                    throw std::runtime_error("set " + std::to_string(number) + ": its positions are not an object");
                namedUniforms.push_back(NamesStartUniform(element));
                // Its moves are read in place of a default one.
                std::unique_ptr<PerformerSetData> data(new PerformerSetData(
                    GetDrillSetList().GetSetListQuery(), MotionControl::NoMoves()));
                // An error from inside a set is passed on with the set's number in front, so the
                // message tells which record could not be read.
                try
                {
                    data->ImportJsonRapid(element);
                }
                catch (const std::exception& e)
                {
                    throw std::runtime_error("set " + std::to_string(number) + ": " + e.what());
                }
                _setData.push_back(std::move(data));
            }
        }
    }
    // Comes before the fitting below, so that the loop finds a move in each set.
    prv_HoldThroughSetsWithoutMoves();
    // What opening a drill does to each set's moves (subsets the set does
    // not have, moves that do not fill its counts) is done now: the
    // production must not change when it is saved and opened again.
    for (int set = 1; set <= GetNumberOfSets(); ++set)
    {
        const std::vector<int> before = MoveCountsOf(*_setData[set - 1]);
        DeleteOrphanedSubsets(set);
        const std::vector<int> after = MoveCountsOf(*_setData[set - 1]);
        if (after != before)
            ImportNotes::Add(wxString::Format(_("set %d: its moves are fitted to its subsets and its %d counts: %s"),
                                              set, prv_CountsOfSet(set), JoinCounts(after)));
    }
    // A drill file keeps no start animation but rebuilds it from the events:
    // one the package states otherwise would not last.
    for (int set : RebuildStartAnimations())
        ImportNotes::Add(wxString::Format(_("set %d starts with the animation \"%s\" that the events before it give"),
                                          set, _setData[set - 1]->GetStartState().GetAnimation().animationName));
    // The attributes are read after the sets, since SetInstrument and SetBaseUniform write their
    // default events into the first set.
    if (!performer.IsObject())
        return;

    wxString text;
    if (StringMember(performer, "id", text))
        SetName(std::string(text.utf8_str()));
    if (StringMember(performer, "name", text))
        SetDisplayName(text);
    if (StringMember(performer, "tag", text))
        SetTag(Bytes(text));
    if (StringMember(performer, "instrument", text))
        SetInstrument(text);
    if (StringMember(performer, "chair", text))
        SetChair(text);
    if (StringMember(performer, "marker", text))
        SetMarker(BareMarkerName(text + ".png"));
    auto it = performer.FindMember("visible");
    // A performer is visible unless the member is there, is a boolean and is false.
    SetVisible(it == performer.MemberEnd() || !it->value.IsBool() || it->value.GetBool());
    it = performer.FindMember("color");
    // Fewer than four channels leave the colour as it is; a channel that is not a number counts as
    // 0.
    if (it != performer.MemberEnd() && it->value.IsArray() && it->value.Size() > 3)
    {
        double channels[4];
        for (int i = 0; i < 4; ++i)
            channels[i] = it->value[i].IsNumber() ? it->value[i].GetDouble() : 0.0;
        SetColour(wxColour(Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3])));
    }
    _groupNames.clear();
    it = performer.FindMember("groups");
    if (it != performer.MemberEnd() && it->value.IsArray())
        for (const auto& element : it->value.GetArray())
            if (element.IsString())
                _groupNames.emplace_back(element.GetString(), element.GetStringLength());
    it = performer.FindMember("relativeAbility");
    // 5 is kept when the member is missing, not a number or outside what a short can hold.
    _relativeAbility = 5;
    if (it != performer.MemberEnd() && it->value.IsNumber())
    {
        const float ability = static_cast<float>(it->value.GetDouble());
        // The range is tested on the float, because casting a value that a short cannot hold is
        // undefined. 7.9 becomes 7.
        _relativeAbility = std::isfinite(ability) && std::fabs(ability) < 32768.0f ? static_cast<short>(ability) : 5;
    }
    // The start states wear the base uniform up to the first uniform change.
    // A state the package leaves without a uniform is given it, as the
    // package means; only a uniform the package names and the base uniform
    // replaces is a change to tell.
    std::vector<std::string> startUniforms;
    for (const auto& data : _setData)
        startUniforms.push_back(data->GetStartState().GetUniformChange().uniform);
    // The name does not change here. The call is made for its default event, which can spread into
    // the start states now that the sets exist.
    SetBaseUniform(_baseUniform);
    for (int set = 1; set <= GetNumberOfSets(); ++set)
        if (static_cast<std::size_t>(set) <= namedUniforms.size() && namedUniforms[set - 1] &&
            _setData[set - 1]->GetStartState().GetUniformChange().uniform != startUniforms[set - 1])
            ImportNotes::Add(wxString::Format(_("set %d starts in the base uniform \"%s\""), set, _baseUniform));

    if (StringMember(performer, "type", text))
    {
        if (text == "prop")
            SetHasProp(true);
        else if (text == "musician")
            SetModel("James");
        else if (text == "guard")
            SetModel("Sally");
    }
    it = performer.FindMember("props");
    if (_hasProp && it != performer.MemberEnd() && it->value.IsArray())
    {
        const auto& props = it->value;
        // Two or more entries make a PropMulti out of the whole array. One entry fills a single
        // Prop, and an empty array, or an entry that is no object, leaves that Prop as its
        // constructor made it.
        if (props.Size() >= 2)
        {
            auto multi = std::make_unique<PropMulti>();
            multi->ImportJsonRapid(props);
            SetProp(multi.release());
        }
        else
        {
            auto prop = std::make_unique<Prop>();
            if (props.Size() == 1 && props[0].IsObject())
                prop->ImportJsonRapid(props[0]);
            SetProp(prop.release());
        }
    }
}

void Performer::prv_HoldThroughSetsWithoutMoves()
{
    // A set without moves would leave the performer at no place at all:
    // nowhere to select, move or print it.
    VECTOR3 first;
    // Sets that open the drill without moves have no set before them to take a place from, so they
    // use the start of the first path that has moves. If there is none, the default point remains.
    for (const auto& data : _setData)
        if (!data->GetMotionControl()->GetPathList().empty())
        {
            first = data->GetMotionControl()->GetPointAt(0.0f);
            break;
        }
    for (int set = 1; set <= GetNumberOfSets(); ++set)
    {
        PerformerSetData& data = *_setData[set - 1];
        MotionControl& motion = *data.GetMotionControl();
        if (!motion.GetPathList().empty())
            continue;
        // The set before has been filled by now, so its end exists. When sets 1 and 2 are empty
        // and set 3 starts at (10, 5), set 1 takes (10, 5) from first and set 2 takes it from the
        // end of set 1.
        const VECTOR3 point = set > 1 ? _setData[set - 2]->GetMotionControl()->GetPointAt(1.0f) : first;
        motion.GetPathList().push_back(MotionObject::Create(MotionObject::kTypeBezier));
        motion.SetFirstPoint(point);
        motion.SetLastPoint(point);
        data.SetStartPosition(point);
        const int counts = prv_CountsOfSet(set);
        motion.CalculatePercents(counts);
        data.InsertSubset(0);
        for (int subset = 1; GetDrillSetList().IsValidSubset(set, subset); ++subset)
            data.InsertSubset(subset);
        data.DeleteOrphanedSubsets(set);
        prv_Recalculate(set, counts);
        ImportNotes::Add(wxString::Format(_("set %d has no moves; the performer holds its place through it"), set));
    }
}

// ================================================================ archive

template <class Archive>
void Performer::save(Archive& ar, unsigned int) const
{
    // load reads these fields in this same order, so a field that is added or moved must change in
    // both. The byte strings are named variables because make_nvp refers to its value.
    const std::string instrument = Bytes(_instrument);
    const std::string model = Bytes(_model);
    ar << boost::serialization::make_nvp("instrument", instrument);
    ar << boost::serialization::make_nvp("model", model);
    ar << boost::serialization::make_nvp("groupNames", _groupNames);
    ar << boost::serialization::make_nvp("tag", _tag);
    ar << boost::serialization::make_nvp("GroupableObject", boost::serialization::base_object<GroupableObject>(*this));
    const std::string uniform = Bytes(_baseUniform);
    const std::string display = Bytes(_displayName);
    const std::string chair = Bytes(_chair);
    const std::string marker = Bytes(_marker);
    ar << boost::serialization::make_nvp("baseUniform", uniform);
    ar << boost::serialization::make_nvp("displayName", display);
    ar << boost::serialization::make_nvp("chair", chair);
    ar << boost::serialization::make_nvp("relativeAbility", _relativeAbility);
    ar << boost::serialization::make_nvp("marker", marker);
    const int sets = GetNumberOfSets();
    ar << boost::serialization::make_nvp("numberOfSets", sets);
    for (const auto& data : _setData)
        ar << boost::serialization::make_nvp("setData", *data);
    // The flag alone is not enough: load takes a true flag with no prop behind it as an error, so
    // a performer marked as a prop without having one is stored as having none.
    const bool hasProp = _hasProp && _prop;
    ar << boost::serialization::make_nvp("hasProp", hasProp);
    if (hasProp)
        ar << boost::serialization::make_nvp("prop", _prop);
    ar << boost::serialization::make_nvp("visible", _visible);
    const std::string colour = Bytes(_colour.GetAsString(wxC2S_CSS_SYNTAX));
    ar << boost::serialization::make_nvp("colour", colour);
    ar << boost::serialization::make_nvp("colourF", _colourF);
}

template <class Archive>
void Performer::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<Performer>(version, "Performer");
    std::string bytes;
    // Each version test guards fields that a file of a lower version does not hold; reading them
    // regardless would take the data of the next field. What a file lacks keeps the value the
    // performer already had.
    if (version >= 1)
    {
        ar >> boost::serialization::make_nvp("instrument", bytes);
        _instrument = Text(bytes);
    }
    if (version >= 2)
    {
        ar >> boost::serialization::make_nvp("model", bytes);
        // Goes through SetModel so that a figure already built for another model is released.
        SetModel(Text(bytes));
    }
    ar >> boost::serialization::make_nvp("groupNames", _groupNames);
    ar >> boost::serialization::make_nvp("tag", _tag);
    ar >> boost::serialization::make_nvp("GroupableObject", boost::serialization::base_object<GroupableObject>(*this));
    if (version >= 3)
    {
        ar >> boost::serialization::make_nvp("baseUniform", bytes);
        // Stored directly: SetBaseUniform would write a default event into the first set, but the
        // sets are read further down and bring their own start states.
        _baseUniform = Text(bytes);
        ar >> boost::serialization::make_nvp("displayName", bytes);
        _displayName = Text(bytes);
        ar >> boost::serialization::make_nvp("chair", bytes);
        _chair = Text(bytes);
        ar >> boost::serialization::make_nvp("relativeAbility", _relativeAbility);
        ar >> boost::serialization::make_nvp("marker", bytes);
        _marker = BareMarkerName(Text(bytes));
    }
    if (version >= 4)
    {
        int count = 0;
        ar >> boost::serialization::make_nvp("numberOfSets", count);
        // The count is checked against kMaxSets before memory is reserved for it, as a damaged
        // file can hold any number.
        const std::size_t sets = srd::archive::CheckCount(count, "Performer sets", kMaxSets);
        // The sets are read into a list of their own and swapped in when complete, so an error
        // halfway leaves the present sets untouched.
        std::vector<std::unique_ptr<PerformerSetData>> read;
        read.reserve(sets);
        for (std::size_t i = 0; i < sets; ++i)
        {
            auto data = std::make_unique<PerformerSetData>(GetDrillSetList().GetSetListQuery(),
                                                           MotionControl::Empty());
            ar >> boost::serialization::make_nvp("setData", *data);
            read.push_back(std::move(data));
        }
        _setData.swap(read);

        bool hasProp = false;
        ar >> boost::serialization::make_nvp("hasProp", hasProp);
        if (hasProp)
        {
            // From version 6 the prop is stored through a base pointer, which lets the archive
            // bring back a derived kind such as PropMulti. Lower versions hold a plain Prop by
            // value.
            if (version >= 6)
            {
                PropBase* prop = nullptr;
                try
                {
                    ar >> boost::serialization::make_nvp("prop", prop);
                }
                catch (...)
                {
                    // Until SetProp takes it the pointer has no owner, so whatever the read left
                    // in it is freed here; deleting null does nothing.
                    delete prop;
                    throw;
                }
                if (!prop)
                    throw srd::archive::Error("Performer: missing prop");
                SetProp(prop);
            }
            else
            {
                auto prop = std::make_unique<Prop>();
                ar >> boost::serialization::make_nvp("prop", *prop);
                SetProp(prop.release());
            }
        }
        else
        {
            // SetProp returns early when there was no prop before and then leaves the flag alone,
            // so the flag is cleared in a step of its own.
            SetProp(nullptr);
            SetHasProp(false);
        }
    }
    if (version >= 5)
    {
        ar >> boost::serialization::make_nvp("visible", _visible);
        ar >> boost::serialization::make_nvp("colour", bytes);
        wxColour colour;
        if (colour.Set(Text(bytes)))
            _colour = colour;
        ar >> boost::serialization::make_nvp("colourF", _colourF);
    }
    // _marker and _colour were stored directly, so the bitmap is made once here for both. The
    // group names are migrated last because that writes form names into the subset records read
    // above.
    prv_RebuildMarkerBitmap();
    prv_MigrateGroupNames();
}

// The templates are defined in this source file, so they are instantiated here for the two archive
// types that other sources link against.
template void Performer::save(srd::archive::OutputArchive&, unsigned int) const;
template void Performer::load(srd::archive::InputArchive&, unsigned int);

void Performer::prv_MigrateGroupNames()
{
    // Older files kept the performer's forms among its group names.
    for (int i = static_cast<int>(_groupNames.size()) - 1; i >= 0; --i)
    {
        const wxString entry = Text(_groupNames[i]);
        if (entry == "SELECTION")
        {
            // Working from the back means that an erase moves just the entries already seen.
            _groupNames.erase(_groupNames.begin() + i);
            continue;
        }
        wxString formName = entry;
        int set = 1;
        int subset = 0;
        int number = 0;
        if (!Form::ParseFormName(formName, set, subset, number))
        {
            // A bull-pen form of old files names no set: it is set 1, subset 0.
            if (!entry.StartsWith("BullPen "))
                continue;
            // BullPen 3 thus becomes BullPen 3 Set 1 Subset 0, which names a set and subset for
            // the parser.
            formName += " Set 1 Subset 0";
            if (!Form::ParseFormName(formName, set, subset, number))
                continue;
        }
        // The entry leaves the group names also when SetFormW finds no record for its subset; that
        // case is logged there.
        SetFormW(formName);
        _groupNames.erase(_groupNames.begin() + i);
    }
}

// ================================================================ set data

PerformerSetData* Performer::prv_Data(int set) const
{
    // Set n lies at index n - 1. This is the quiet lookup; GetSetData gives the same answer but
    // logs a missing set, for callers that expect it to be there.
    if (set < 1 || set > GetNumberOfSets())
        return nullptr;
    return _setData[set - 1].get();
}

PerformerSetData* Performer::GetSetData(int set) const
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
        wxLogError("Performer::GetSetData Performer %s doesn't have set %i", wxString::FromUTF8(GetName().c_str()), set);
    return data;
}

CountControl* Performer::prv_Counts(int set) const
{
    PerformerSetData* data = prv_Data(set);
    return data ? data->GetMotionControl()->GetCountControl() : nullptr;
}

int Performer::prv_CountsOfSet(int set) const
{
    // The set list decides. After it comes the path's own total, and at last 1, so the result is
    // at least 1 and can be divided by, as GetPositionAtCount does.
    const int counts = GetDrillSetList().GetCountsForSet(set);
    if (counts > 0)
        return counts;
    // A set the set list does not know (yet): the path list's own counts.
    PerformerSetData* data = prv_Data(set);
    const int own = data ? data->GetMotionControl()->GetTotalCounts() : 0;
    return own > 0 ? own : 1;
}

void Performer::prv_Recalculate(int set, int counts)
{
    if (PerformerSetData* data = prv_Data(set))
    {
        // To be called once a point or move of the path has changed. A counts of 0 or less means
        // the set's own number from prv_CountsOfSet.
        data->GetMotionControl()->CalculateAll();
        data->GetMotionControl()->CalculatePercents(counts > 0 ? counts : prv_CountsOfSet(set));
    }
}

PerformerSubsetData* Performer::GetSubsetData(int set, int subset, bool fallback)
{
    PerformerSetData* data = prv_Data(set);
    return data ? data->GetSubsetData(subset, fallback) : nullptr;
}

bool Performer::HasSubset(int set, int subset, int* index) const
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return false;
    // With an existing set, index is written on a miss too; with a missing set it is left alone.
    int found = -1;
    const bool has = data->GetMotionControl()->FindSubset(subset, found);
    if (index)
        *index = found;
    return has;
}

bool Performer::HasSubsetNumber(int set, int subset) const
{
    PerformerSetData* data = prv_Data(set);
    // Tests the range from 0 to the last subset and does not look for gaps: with subsets 0 and 2
    // in the path, 1 passes here but not in HasSubset. With subset 0 it serves as a test that the
    // set exists.
    return data && subset >= 0 && subset <= data->GetMotionControl()->GetLastSubset();
}

bool Performer::HasSubsetData(int set, int subset) const
{
    // The last set holds at its start and leads to no next set, so it is reported as having none.
    if (set >= GetNumberOfSets())
        return false;
    PerformerSetData* data = prv_Data(set);
    return data && data->HasSubsetPath(subset);
}

bool Performer::IsSubsetPathEmpty(int set, int subset) const
{
    PerformerSetData* data = prv_Data(set);
    return data && data->GetMotionControl()->GetLengthOfSubset(subset) == 0.0f;
}

VECTOR3 Performer::GetStartPosition(int set) const
{
    PerformerSetData* data = prv_Data(set);
    return data ? data->GetStartPosition().GetPosition() : VECTOR3();
}

VECTOR3 Performer::GetPositionAtSubset(int set, int subset) const
{
    PerformerSetData* data = GetSetData(set);
    if (!data)
        return VECTOR3();
    // An unknown subset falls back to the start of the set. The start itself comes from the stored
    // start position and not from the path.
    if (!HasSubsetNumber(set, subset))
        subset = 0;
    if (subset == 0)
        return data->GetStartPosition().GetPosition();
    return data->GetMotionControl()->GetPointAtSubset(subset);
}

VECTOR3 Performer::GetPositionAtCount(int set, int count) const
{
    if (set > GetNumberOfSets())
        return GetStartPosition(GetDrillSetList().GetCurrentSet());
    PerformerSetData* data = GetSetData(set);
    if (!data)
        return VECTOR3();
    const int counts = prv_CountsOfSet(set);
    // Counts run from 0 to counts - 1. In a set of 16, count 8 asks the path for its point at 0.5,
    // while -1 and 16 give the start position.
    if (count < 0 || count >= counts)
        return data->GetStartPosition().GetPosition();
    return data->GetMotionControl()->GetPointAt(static_cast<float>(count) / static_cast<float>(counts));
}

void Performer::SetPositionFromVector(const VECTOR3& point, int set, int subset)
{
    SetPosition(new FieldPosition(point.x, point.y), set, subset);
}

void Performer::SetPosition(FieldPosition* position, int set, int subset)
{
    // The position is owned from the first line on, so the early returns below free it too.
    std::unique_ptr<FieldPosition> owned(position);
    VECTOR3 point = owned->GetPosition();
    const int sets = GetNumberOfSets();

    // The method also creates sets: the first one here, and in the next case the one right after
    // the last. Another missing set or subset number is ignored further down.
    if (sets == 0 && set == 1)
    {
        std::unique_ptr<PerformerSetData> data(prv_NewSetData());
        data->SetStartPosition(point);
        // A lone set is the last set: its path holds at its start.
        data->GetMotionControl()->SetFirstPoint(point);
        data->GetMotionControl()->SetLastPoint(point);
        _setData.push_back(std::move(data));
        prv_Recalculate(1, 8);
        return;
    }
    if (set == sets + 1 && sets > 0)
    {
        std::unique_ptr<PerformerSetData> data(prv_NewSetData());
        data->SetStartPosition(point);
        PerformerSetData* previous = _setData[sets - 1].get();
        if (PerformerSubsetData* record = data->GetSubsetData(subset, true))
            record->SetLabel(previous->GetLabelDirection(0), previous->GetLabelLength(0));
        data->GetMotionControl()->SetFirstPoint(point);
        data->GetMotionControl()->SetLastPoint(point);
        _setData.push_back(std::move(data));
        prv_Recalculate(set, 0);
        // The former last set now has a successor, so its path and that of the set before it are
        // tied to its start position again.
        ReconnectPaths(sets);
        // The previous set's path must also end where the new set starts.
        ReconnectPaths(set);
        prv_Recalculate(sets, 0);
        return;
    }
    if (!HasSubsetNumber(set, subset))
        return;

    PerformerSetData* data = _setData[set - 1].get();
    MotionControl* motion = data->GetMotionControl();
    if (subset > 0)
    {
        // A later subset begins at a join inside this set's own path, so the neighbouring sets are
        // not touched.
        motion->SetPointAtSubset(subset, point);
        motion->CalculateAll();
        return;
    }
    data->SetStartPosition(point);
    if (set > 1)
    {
        // The start of a set is also the end of the path before it, so both must move together or
        // the performer would jump between the sets. Moving the start of set 3 changes the last
        // point of set 2 and the first point of set 3.
        MotionControl* previous = _setData[set - 2]->GetMotionControl();
        previous->SetLastPoint(point);
        prv_Recalculate(set - 1, 0);
    }
    motion->SetFirstPoint(point);
    // The last set has no successor to walk to, so both of its ends lie at its start.
    if (set == sets)
        motion->SetLastPoint(point);
    prv_Recalculate(set, 0);
}

void Performer::ReconnectPaths(int set)
{
    const int sets = GetNumberOfSets();
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return;
    // The stored start position is taken as right and the paths are fitted to it: the first point
    // of this set, or the last point if it is the last set, and the last point of the set before.
    const VECTOR3 p = data->GetStartPosition().GetPosition();
    if (set == sets)
        data->GetMotionControl()->SetLastPoint(p);
    else
    {
        data->GetMotionControl()->SetFirstPoint(p);
        prv_Recalculate(set, 0);
    }
    if (set >= 2)
    {
        _setData[set - 2]->GetMotionControl()->SetLastPoint(p);
        prv_Recalculate(set - 1, 0);
    }
}

void Performer::MoveBy(const VECTOR3& offset, int set, int subset)
{
    SetPositionFromVector(GetPositionAtSubset(set, subset) + offset, set, subset);
    SetPositionToSubset(set, subset);
}

void Performer::MirrorPosition(int axis, float centre, int set, int subset)
{
    if (axis < 0 || axis > 2)
        return;
    VECTOR3 point = GetPositionAtSubset(set, subset);
    // A coordinate of 4 mirrored about 10 becomes 16. The axis was tested above because it indexes
    // the point.
    point[axis] = 2.0f * centre - point[axis];
    SetPositionFromVector(point, set, subset);
    SetPositionToSubset(set, subset);
}

void Performer::CopyPositionAndLabel(int fromSet, int fromSubset, int toSet, int toSubset)
{
    const VECTOR3 point = GetPositionAtSubset(fromSet, fromSubset);
    const VECTOR2 direction = GetLabelDirection(fromSet, 0);
    const float length = GetLabelLength(fromSet, 0);
    // SetPosition ignores a subset number past the path's last one, so the target subset is made
    // first, at the count the set list gives it. Where it exists already, InsertSubset does
    // nothing.
    if (toSubset > 0)
        InsertSubset(toSet, toSubset, GetDrillSetList().GetCountInSet(toSet, toSubset, 0));
    SetPositionFromVector(point, toSet, toSubset);
    SetPositionToSubset(toSet, toSubset);
    SetLabelDirectionAndLength(direction, length, toSet, fromSubset);
}

void Performer::SetStraightPath(int set, int subset, const boost::shared_ptr<Bezier>& curve)
{
    PerformerSetData* data = GetSetData(set);
    if (!data || !curve)
        return;
    data->GetMotionControl()->SetMOForSubset(boost::shared_ptr<MotionObject>(new MOBezier(curve)), subset);
}

void Performer::SetMOForSubset(int set, const boost::shared_ptr<MotionObject>& motion, int subset)
{
    if (PerformerSetData* data = GetSetData(set))
        data->GetMotionControl()->SetMOForSubset(motion, subset);
}

void Performer::SetStepMultiplier(int set, int subset, float value)
{
    if (PerformerSetData* data = prv_Data(set))
        data->GetMotionControl()->SetStepMultiplierOfSubset(subset, value);
}

float Performer::GetSubsetSpeedFactor(int set, int subset) const
{
    const PerformerSetData* data = prv_Data(set);
    const MotionControl* motion = data ? data->GetMotionControl() : nullptr;
    return motion ? motion->GetStepMultiplierOfSubset(subset) : 1.0f;
}

void Performer::ConsolidateSubset(int set, int subset)
{
    if (PerformerSetData* data = GetSetData(set))
        data->RemoveSubholds(subset);
}

VECTOR2 Performer::GetLabelDirection(int set, int subset) const
{
    // A missing subset gets direction (0, 1) here and length 40 from GetLabelLength. By the label
    // geometry that puts the label 0.4 field units from the performer, on the side of lower y.
    if (!HasSubset(set, subset))
        return VECTOR2(0.0f, 1.0f);
    return prv_Data(set)->GetLabelDirection(subset);
}

float Performer::GetLabelLength(int set, int subset) const
{
    if (!HasSubset(set, subset))
        return 40.0f;
    return prv_Data(set)->GetLabelLength(subset);
}

VECTOR2 Performer::GetLabelOffset(int set, int subset) const
{
    if (!HasSubset(set, subset))
        return VECTOR2(0.0f, 1.0f);
    return prv_Data(set)->GetLabelOffset(subset);
}

void Performer::SetLabelDirection(const VECTOR2& direction, int set, int subset)
{
    // HasSubset also fails for a missing set, so prv_Data cannot be null behind it. The other
    // label methods rely on the same test.
    if (HasSubset(set, subset))
        prv_Data(set)->SetLabelDirection(direction, subset);
}

void Performer::SetLabelLength(float length, int set, int subset)
{
    if (HasSubset(set, subset))
        prv_Data(set)->SetLabelLength(length, subset);
}

void Performer::SetLabelDirectionAndLength(const VECTOR2& direction, float length, int set, int subset)
{
    if (HasSubset(set, subset))
        prv_Data(set)->SetLabelDirectionAndLength(direction, length, subset);
}

int Performer::GetSubholdCountsAtStart(int set, int subset) const
{
    // -1 stands for a set that is unknown or the last one, which has no move to a next set.
    if (set >= GetNumberOfSets() || set < 1)
        return -1;
    return prv_Data(set)->GetSubholdCountsAtStart(subset);
}

int Performer::GetSubholdCountsAtEnd(int set, int subset) const
{
    if (set >= GetNumberOfSets() || set < 1)
        return -1;
    return prv_Data(set)->GetSubholdCountsAtEnd(subset);
}

void Performer::SetSubholdAtStart(int set, int subset, int counts)
{
    if (!HasSubset(set, subset))
        InsertSubset(set, subset, GetDrillSetList().GetCountInSet(set, subset, 0));
    if (PerformerSetData* data = GetSetData(set))
        data->SetSubholdAtStart(subset, counts);
}

void Performer::SetSubholdAtEnd(int set, int subset, int counts)
{
    if (!HasSubset(set, subset))
        InsertSubset(set, subset, GetDrillSetList().GetCountInSet(set, subset, 0));
    if (PerformerSetData* data = GetSetData(set))
        data->SetSubholdAtEnd(subset, counts);
}

// ---------------------------------------------------------------- forms

bool Performer::SetFormW(const wxString& formName)
{
    int set = 1;
    int subset = 0;
    int number = 0;
    // The name itself tells where it belongs: set and subset are read out of it, and the name is
    // stored with that subset's record. A record that does not exist is an error; none is made.
    if (!Form::ParseFormName(formName, set, subset, number))
    {
        wxLogError("Performer::SetForm - Form name is not of proper format: '%s'", formName);
        return false;
    }
    PerformerSubsetData* record = GetSubsetData(set, subset, false);
    if (!record)
    {
        wxLogError("Performer::SetForm subset (%i, %i) doesn't exist for performer '%s'", set, subset,
                   wxString::FromUTF8(GetName().c_str()));
        return false;
    }
    record->SetFormName(Bytes(formName));
    return true;
}

void Performer::RemoveForm(int set, int subset)
{
    PerformerSubsetData* record = GetSubsetData(set, subset, false);
    if (!record)
    {
        wxLogError("Performer::RemoveForm: PSD doesn't exist.");
        return;
    }
    record->SetFormName(std::string());
}

bool Performer::RemoveFormWithName(const wxString& formName)
{
    int set = 1;
    int subset = 0;
    int number = 0;
    // The result of the parse is not needed, because nothing is cleared unless the record found
    // holds this very name.
    Form::ParseFormName(formName, set, subset, number);
    PerformerSubsetData* record = GetSubsetData(set, subset, false);
    if (!record)
    {
        wxLogError("Performer::RemoveFormWithName: PSD doesn't exist. Form name=%s", formName);
        return false;
    }
    if (Text(record->GetFormName()) != formName)
        return false;
    record->SetFormName(std::string());
    return true;
}

wxString Performer::GetFormName(int set, int subset) const
{
    wxString bullPen;
    // The bull-pen form is kept at set 1, subset 0 and covers the whole drill: while it is there,
    // it is the answer for whatever set and subset is asked.
    if (GetBullPenFormName(bullPen))
        return bullPen;
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return wxString();
    return Text(data->GetFormName(subset));
}

bool Performer::IsInFormNamed(const wxString& formName) const
{
    int set = 1;
    int subset = 0;
    int number = 0;
    if (!Form::ParseFormName(formName, set, subset, number))
        return false;
    // Looks at the subset's own record and not at GetFormName, so a bull-pen form does not hide
    // the form that is stored there.
    PerformerSetData* data = prv_Data(set);
    if (!data || !data->GetSubsetData(subset, false))
        return false;
    return Text(data->GetFormName(subset)) == formName;
}

bool Performer::GetBullPenFormName(wxString& name) const
{
    PerformerSetData* data = prv_Data(1);
    if (!data || !data->GetSubsetData(0, false))
        return false;
    const wxString form = Text(data->GetFormName(0));
    if (!form.StartsWith("BullPen "))
        return false;
    name = form;
    return true;
}

// ---------------------------------------------------------------- set lifecycle

void Performer::AddNewSet(int set)
{
    const int sets = GetNumberOfSets();
    if (sets == 0)
    {
        SetPositionFromVector(VECTOR3(), 1, 0);
        ReconnectPaths(1);
        return;
    }
    // A set added at the last set goes before it as well: the last set's
    // subsets, paths and events move on with it, as its subsets do in the set
    // list. Only a set past the end is appended.
    if (set >= 1 && set <= sets)
    {
        // The new set takes the place of the set it pushes back. Adding at 2 of 3 makes the old
        // sets 2 and 3 into 3 and 4, and the new set 2 holds at the point where old set 2 starts.
        const VECTOR3 p = _setData[set - 1]->GetStartPosition().GetPosition();
        std::unique_ptr<PerformerSetData> data(prv_NewSetData());
        data->GetMotionControl()->SetLastPoint(p);
        _setData.insert(_setData.begin() + (set - 1), std::move(data));
        SetPositionFromVector(p, set, 0);
        CopyAndCalcualteSetData(set + 1, set);
        // The copy has taken the start position from the new path's first point; this sets it once
        // more and ties the neighbouring paths to it.
        SetPositionFromVector(p, set, 0);
        ReconnectPaths(set + 1);
        // The events that opened the drill open it again.
        if (set == 1)
            MoveEventsAt(2, 0, 1, 0);
        return;
    }
    const VECTOR3 p = _setData[sets - 1]->GetStartPosition().GetPosition();
    SetPositionFromVector(p, sets + 1, 0);
    CopyAndCalcualteSetData(sets, sets + 1);
    SetPositionFromVector(p, sets + 1, 0);
    ReconnectPaths(sets);
    // Sends the events of the former last set out again, so those that propagate reach the start
    // state of the new set.
    ReapplyEventsInRange(sets, 0, sets + 1, 0);
}

void Performer::InsertSubset(int set, int subset, int count)
{
    // A subset that exists is left as it is, which lets callers ask for one without testing first.
    if (HasSubset(set, subset))
        return;
    PerformerSetData* data = GetSetData(set);
    if (!data)
        return;
    // The record holds the subset's label and form name, while its moves lie in the path below;
    // the two are matched by the subset number.
    data->InsertSubset(subset)->SetSubset(subset);
    MotionControl* motion = data->GetMotionControl();
    std::int16_t index = 0;
    if (!motion->FindMOStartingAtCount(count, index))
        motion->InsertSubset(subset, count);
    motion->CalculateAll();
    // Fitted to the path's own total, as a new subset divides the counts of the set but does not
    // add to them.
    motion->CalculatePercents(motion->GetTotalCounts());
}

bool Performer::MoveSubsetStart(int set, int subset, int count)
{
    if (!HasSubset(set, subset))
        return false;
    return prv_Data(set)->GetMotionControl()->MoveSubsetStart(subset, count);
}

void Performer::ShiftSubsets(int set, int firstSubset, int delta)
{
    if (PerformerSetData* data = GetSetData(set))
    {
        // Moves and records are matched by subset number, so both are shifted by the same amount.
        data->GetMotionControl()->ShiftSubsets(firstSubset, delta);
        data->ShiftSubsets(firstSubset, delta);
    }
}

void Performer::ConvertSetToSubset(int set, int counts)
{
    if (set <= 1)
        return;
    PerformerSetData* previous = prv_Data(set - 1);
    PerformerSetData* data = prv_Data(set);
    if (!previous || !data)
    {
        wxLogError("Performer::ConvertSetToSubset set %i doesn't exist", set - 1);
        return;
    }
    previous->AppendSetAsSubsets(*data, previous->GetMotionControl()->GetLastSubset());
    // The erase frees the converted set, so its moves and records must have been taken over by
    // now. previous stays valid, because the vector holds pointers and the records themselves do
    // not move.
    _setData.erase(_setData.begin() + (set - 1));
    previous->GetMotionControl()->CalculateAll();
    previous->GetMotionControl()->CalculatePercents(counts > 0 ? counts
                                                               : previous->GetMotionControl()->GetTotalCounts());
}

void Performer::ConvertSubsetToSet(int set, int subset, int count)
{
    InsertSubset(set, subset, count);
    PerformerSetData* data = GetSetData(set);
    if (!data)
        return;
    // The total is taken while the path is whole. In a set of 16 counts split at 8, the new set
    // gets the moves and events from count 8 on, an event at 12 landing on 4, and both sets end up
    // with 8 counts.
    const int total = data->GetMotionControl()->GetTotalCounts();
    AddNewSet(set + 1);
    PerformerSetData* old = prv_Data(set);
    PerformerSetData* created = prv_Data(set + 1);
    MotionControl::PathList& source = old->GetMotionControl()->GetPathList();
    MotionControl::PathList& target = created->GetMotionControl()->GetPathList();
    target.clear();
    int first = -1;
    old->GetMotionControl()->FindSubset(subset, first);
    if (first < 0)
        return;
    for (std::size_t i = static_cast<std::size_t>(first); i < source.size(); ++i)
    {
        // The numbers start again at 0 in the new set: splitting at subset 2 turns 2 and 3 into 0
        // and 1.
        source[i]->SetSubset(source[i]->GetSubset() - subset);
        source[i]->Calculate();
        target.push_back(source[i]);
    }
    old->MoveSubsetsTo(set, subset, *created);
    // The start position and the starting angle are read from the first move of the new set, so
    // its path has to be filled before this.
    CopyAndCalcualteSetData(set, set + 1);
    for (int c = count; c < total; ++c)
        MoveEventsAt(set, c, set + 1, c - count);
    ReapplyEventsInRange(set, 0, set + 1, 0);
    source.erase(source.begin() + first, source.end());
    ResetSubsetCounts(set, count);
    ResetSubsetCounts(set + 1, total - count);
}

void Performer::CopyAndCalcualteSetData(int fromSet, int toSet)
{
    PerformerSetData* source = prv_Data(fromSet);
    PerformerSetData* target = prv_Data(toSet);
    if (!source || !target)
        return;
    // Takes the start state and the label from the other set, but the place and the lower body
    // angle from the target's own first move, so the angle copied with the state is overwritten
    // below.
    target->GetStartState() = source->GetStartState();
    if (PerformerSubsetData* record = target->GetSubsetData(0, true))
        record->SetLabel(source->GetLabelDirection(0), source->GetLabelLength(0));
    const MotionControl::PathList& paths = target->GetMotionControl()->GetPathList();
    if (!paths.empty() && paths.front())
    {
        target->SetStartPosition(paths.front()->GetPointAt(0.0f));
        target->SetStartEvent(CEAngleLowerBody(paths.front()->GetAngleAt(0.0f)));
        return;
    }
    wxLogWarning("Performer::CopyAndCalcualteSetData: Invalid pathList for set %d, using origin", toSet);
    target->SetStartPosition(VECTOR3());
    target->SetStartEvent(CEAngleLowerBody(0.0f));
}

void Performer::DeletePosition(int set)
{
    const int sets = GetNumberOfSets();
    // When a single set is left, set 1 cannot be deleted.
    if (!(set > 1 || sets >= 2))
    {
        wxLogError("Performer::DeletePosition set %i is out of bounds", set);
        return;
    }
    PerformerSetData* data = prv_Data(set);
    if (!data)
    {
        wxLogError("Performer::DeletePosition set %i is not valid.", set);
        return;
    }
    // The events are taken off one at a time before the set goes. RemoveCountEvent lets the
    // previous event of the type, or the default, take over in the start states of later sets,
    // where the deleted ones would otherwise live on.
    CountControl* counts = data->GetMotionControl()->GetCountControl();
    const int last = counts->GetLastCount();
    for (int c = 0; c <= last; ++c)
    {
        // Gathered first, because removing an event changes the list it is read from.
        std::vector<int> types;
        const auto at = counts->GetCountObjects().find(static_cast<short>(c));
        if (at != counts->GetCountObjects().end())
            for (const CountEvent* event : at->second->GetEvents())
                types.push_back(event->GetType());
        for (int type : types)
            RemoveCountEvent(set, c, type);
    }
    _setData.erase(_setData.begin() + (set - 1));
    const int remaining = GetNumberOfSets();
    if (set == sets)
    {
        wxLogStatus("Performer::DeletePosition deleting subsets for last set.");
        PerformerSetData* lastData = prv_Data(remaining);
        if (!lastData)
        {
            wxLogError("Performer::DeletePosition 2 set %i is not valid.", remaining);
            return;
        }
        lastData->RemoveSubsetData(false);
        // The new last set holds where it starts.
        ReconnectPaths(remaining);
        return;
    }
    if (set == 1)
        SetPositionFromVector(GetStartPosition(1), 1, 0);
    else if (set <= remaining)
    {
        // Setting the start to its own value ties the paths together again: after deleting set 3
        // of 5, old set 4 is the new set 3 and the path of set 2 is made to end at its start.
        SetPositionFromVector(GetStartPosition(set), set, 0);
        ReconnectPaths(set);
    }
}

bool Performer::DeleteSubset(int set, int subset)
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
    {
        wxLogError("Performer::DeleteSubset set %i is not valid.", set);
        return false;
    }
    MotionControl* motion = data->GetMotionControl();
    const bool found = motion->DeleteSubset(subset);
    motion->CalculateAll();
    motion->CalculatePercents(motion->GetTotalCounts());
    data->DeleteSubsetData(subset);
    return found;
}

void Performer::DeleteOrphanedSetsAndSubsets()
{
    const int n = GetDrillSetList().GetNumberOfSets();
    bool dropped = false;
    for (int k = GetNumberOfSets(); k >= 1; --k)
    {
        if (k > n)
        {
            wxLogStatus("Performer::DeleteOrphanedSetsAndSubsets() Found Orphaned Set %i", k);
            // Going down from the end, an erase leaves the sets still to be visited at their
            // numbers. With 12 sets here and 10 in the set list, 12 and 11 are dropped and 10
            // becomes the last.
            _setData.erase(_setData.begin() + (k - 1));
            dropped = true;
        }
        else
        {
            prv_PrefetchSets(k - 2, k - 4);
            DeleteOrphanedSubsets(k);
        }
    }
    // The set that is now last holds where it starts.
    if (dropped && GetNumberOfSets() > 0)
        ReconnectPaths(GetNumberOfSets());
}

void Performer::prv_PrefetchSets(int next, int later) const
{
    // Opening a drill walks every set of every performer once just after
    // reading them, and closing it frees them all: the records are no longer
    // in the cache, and waiting for each in turn costs more than the work on
    // it. The walk asks for the record of a set four ahead and for the motion
    // of the one two ahead, whose record it asked for two steps before: one
    // step's work is shorter than the wait.
    if (const PerformerSetData* data = prv_Data(next))
        if (const MotionControl::PathList& paths = data->GetMotionControl()->GetPathList(); !paths.empty())
            __builtin_prefetch(paths.front().get());
    if (const PerformerSetData* data = prv_Data(later))
    {
        __builtin_prefetch(data);
        __builtin_prefetch(&data->GetSubsetDataList());
        __builtin_prefetch(data->GetMotionControl());
    }
}

void Performer::DeleteOrphanedSubsets(int set)
{
    PerformerSetData* data = GetSetData(set);
    if (!data)
        return;
    data->DeleteOrphanedSubsets(set);
    const int counts = GetDrillSetList().GetCountsForSet(set);
    MotionControl* motion = data->GetMotionControl();
    // Moves that already fill the set are left alone. A count of 0 means the set list has no
    // length for this set, so there is nothing to fit to.
    if (counts > 0 && counts != motion->GetTotalCounts())
        motion->CalculatePercents(counts);
}

void Performer::ResetSubsetCounts(int set, int counts)
{
    if (PerformerSetData* data = GetSetData(set))
    {
        // Holds are dropped first, so that the whole number of counts is shared among the moves
        // that remain.
        data->GetMotionControl()->RemoveAllSubholds();
        data->GetMotionControl()->CalculatePercents(counts);
    }
}

int Performer::GetSubsetCountBeforeLastSet() const
{
    const int sets = GetNumberOfSets();
    if (sets <= 1)
        return 0;
    // Starts at 1 for the last set: sets with 2, 3 and 1 subsets give 1 + 2 + 3 = 6.
    int count = 1;
    for (int set = 1; set < sets; ++set)
        count += _setData[set - 1]->GetMotionControl()->GetNumberOfSubsets();
    return count;
}

// ================================================================ position in time

void Performer::prv_ApplyUpTo(const CountControl& counts, int count, EventState& state) const
{
    // The counts holding events, in order, up to and including the count.
    for (const auto& entry : counts.GetCountObjects())
    {
        // The entries come in rising count order, so the first one past the count ends the walk.
        if (entry.first > count)
            break;
        entry.second->GetCurrentStatus(state, false);
    }
}

void Performer::SetCurrentSetAndCount(int set, int count, bool playback)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    // A set of 0 or less keeps the performer's present set and a count of -1 takes the set list's,
    // so (-1, -1, false) rebuilds the state of the moment after an edit.
    if (set > 0)
        _currentSet = set;
    if (count == -1)
        count = setList.GetCurrentCount();
    PerformerSetData* data = GetSetData(_currentSet);
    if (!data)
        return;
    MotionControl* motion = data->GetMotionControl();
    int cumulative = 0;
    const int index = motion->GetMOIndexAtCount(count, cumulative);
    if (motion->GetPathList().empty())
        _currentSubset = 0; // a set read without moves
    else if (index < 0 || !motion->IsValidIndex(index))
    {
        wxLogError("Performer::SetCurrentSetAndCount: MO out of range: loc=%d", index);
        _currentSubset = 0;
    }
    else
        _currentSubset = motion->GetMO(index)->GetSubset();

    const CEInstrumentPose previousPose = _eventState->GetInstrumentPose();
    const CEUniformChange previousUniform = _eventState->GetUniformChange();
    // The counter of the current state counts the performer's events selected
    // on the timeline: building the state afresh from a set start must not
    // lose it.
    const int selectedEvents = _eventState->GetSelectedEventCount();
    const int nextSet = setList.GetNextSet();
    const int nextCount = setList.GetNextCount();
    PerformerSetData* nextData = prv_Data(nextSet);
    // Where there is no next set, the present one stands in for it.
    if (!nextData)
        nextData = data;
    const CountControl& counts = *motion->GetCountControl();
    const CountControl& nextCounts = *nextData->GetMotionControl()->GetCountControl();

    // Playback builds on the state left by the call before: it applies the events of this one
    // count and starts afresh at count 0. It must therefore be fed the counts in order, since the
    // events of a skipped count would be missing until then. The other branch can jump to a count,
    // because it replays the set from its start.
    if (playback)
    {
        if (count == 0)
        {
            *_eventState = data->GetStartState();
            *_nextEventState = data->GetStartState();
        }
        // The next moment lies in another set, whose start state already holds what propagated
        // into it.
        if (nextSet != _currentSet)
            *_nextEventState = nextData->GetStartState();
        counts.ApplyEventsAt(static_cast<short>(count), *_eventState, true);
        nextCounts.ApplyEventsAt(static_cast<short>(nextCount), *_nextEventState, true);
    }
    else
    {
        // The states are built afresh (an edit may have changed them at this
        // very count): the drawing must read their angles again.
        _angleCacheSet = _angleCacheCount = -1;
        *_eventState = data->GetStartState();
        *_nextEventState = nextData->GetStartState();
        prv_ApplyUpTo(counts, count, *_eventState);
        prv_ApplyUpTo(nextCounts, nextCount, *_nextEventState);
    }
    _eventState->SetSelectedEventCount(selectedEvents);

    const CEInstrumentPose pose = _eventState->GetInstrumentPose();
    // Figures of this model are posed again at each call, whether the pose changed or not.
    const bool poseChanged = pose != previousPose || IsSallyModel();
    // Without a figure yet there is nothing to show: the figure takes the
    // pose and uniform of the moment it is built.
    if (_modelInstance >= 0)
    {
        ModelControl& figures = SeamSlot<ViewServices>::Get().Figures();
        figures.SetCurrentModel(_model, _modelInstance);
        if (ModelGroup* group = figures.GetModelGroup(_model))
        {
            if (poseChanged)
                prv_PoseFigure(pose, playback);
            const CEUniformChange& uniform = _eventState->GetUniformChange();
            if (uniform != previousUniform)
                group->SetUniformByName(_modelInstance, Text(uniform.uniform));
        }
    }
    // A pose that does not propagate plays once, shown or not: the state
    // keeps the pose before it.
    if (poseChanged && !pose.GetPropagate())
        _eventState->ApplyEvent(previousPose);
}

void Performer::prv_PoseFigure(const CEInstrumentPose& pose, bool playback)
{
    ModelControl& figures = SeamSlot<ViewServices>::Get().Figures();
    figures.SetCurrentModel(_model, _modelInstance);
    // other3 is the type whose animation is found by name; the others are found by their type. A
    // named pose that does not propagate is started in playback alone, so that choosing a count
    // does not set it off.
    if (pose.poseType != PoseType::other3)
        figures.SetAnimationUpper(pose.poseType, 0.0f);
    else if (playback || pose.GetPropagate())
        figures.SetAnimationUpperByName(pose.animationName, 0.0f);
}

void Performer::prv_PlaceAt(VECTOR3 point)
{
    // A person stands on the prop under the point, so the height comes from the list and not from
    // the path. A prop keeps the z of its path.
    if (!_hasProp)
        point.z = PerformerListSingleton::GetInstance()->GetPropHeightAt(point);
    _position.SetPosition(point);
}

void Performer::SetPositionToFraction(int set, float fraction)
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return;
    // NaN fails this test too and ends at the start position, like a fraction outside 0 to 1.
    if (fraction >= 0.0f && fraction <= 1.0f)
        prv_PlaceAt(data->GetMotionControl()->GetPointAt(fraction));
    else
        prv_PlaceAt(data->GetStartPosition().GetPosition());
}

void Performer::SetPositionToCount(int set, int count)
{
    prv_PlaceAt(GetPositionAtCount(set, count));
}

void Performer::SetPositionToSubset(int set, int subset)
{
    // Without this test an unknown subset would fall back to the start of the set and the
    // performer would jump there.
    if (!HasSubsetNumber(set, subset))
        return;
    prv_PlaceAt(GetPositionAtSubset(set, subset));
}

float Performer::GetBlendRatio(int& motionCode) const
{
    DrillSetListSingleton& setList = GetDrillSetList();
    const int set = setList.GetCurrentSet();
    PerformerSetData* data = prv_Data(set);
    if (!data)
    {
        wxLogError("Performer::GetBlendRatio PerformerSetData does not exist for set %i", set);
        motionCode = 1610;
        return 0.0f;
    }
    // The step size is sorted into three bands, and the ratio tells how far into its band it lies.
    // 0.0234375 gives 1610 and 0.5, 0.1484375 gives 1611 and 0.5, 0.3125 gives 1612 and 0.5. The
    // middle divisor is the band's width, 0.25 - 0.046875.
    const float step = data->GetMotionControl()->GetStepSizeAtCount(setList.GetCurrentCount());
    float ratio = 0.0f;
    if (step <= 0.046875f)
    {
        motionCode = 1610;
        ratio = step / 0.046875f;
    }
    else if (step <= 0.25f)
    {
        motionCode = 1611;
        ratio = (step - 0.046875f) / 0.203125f;
    }
    else
    {
        motionCode = 1612;
        ratio = (step - 0.25f) / 0.125f;
    }
    // The last band is open above: a step of 0.5 comes to 2 and is cut to 1.
    return std::min(ratio, 1.0f);
}

float Performer::GetLengthOfPathForSet(int set, int subset) const
{
    if (!HasSubset(set, subset))
    {
        wxLogError("Performer::GetLengthOfPathforSet: Subset (%d, %d) does not exist.", set, subset);
        return 0.0f;
    }
    return prv_Data(set)->GetMotionControl()->GetLengthOfSubset(subset);
}

float Performer::GetLengthOfPathForMO(int set, int subset, int count) const
{
    if (!HasSubset(set, subset))
    {
        wxLogError("Performer::GetLengthOfPathforMO: Subset (%d, %d) does not exist.", set, subset);
        return 0.0f;
    }
    const MotionControl* motion = prv_Data(set)->GetMotionControl();
    int cumulative = 0;
    const int index = motion->GetMOIndexAtCount(count, cumulative);
    return motion->IsValidIndex(index) ? motion->GetMO(index)->GetLength() : 0.0f;
}

float Performer::GetStepSizeAtCount(int set, int count) const
{
    PerformerSetData* data = GetSetData(set);
    return data ? data->GetMotionControl()->GetStepSizeAtCount(count) : 1.0f;
}

float Performer::GetStepSize(int set, int count) const
{
    // Takes the set number as given, which must be from 1 to GetNumberOfSets. GetStepSizeAtCount
    // answers 1 for a missing set instead.
    return _setData[set - 1]->GetMotionControl()->GetStepSizeAtCount(count);
}

float Performer::GetLargestStepInSubset(int set, int subset) const
{
    PerformerSetData* data = prv_Data(set);
    return data ? data->GetMotionControl()->GetMaxStepSizeOfSubset(subset) : 0.0f;
}

bool Performer::GetNextSubset(int set, int subset, int& nextSet, int& nextSubset, int* index) const
{
    const int sets = GetNumberOfSets();
    const wxString name = wxString::FromUTF8(GetName().c_str());
    if (set < 1 || set > sets)
    {
        wxLogError("Performer::GetNextSubset performer %s doesn't have set! (%i)", name, set);
        nextSet = sets;
        nextSubset = 0;
        return false;
    }
    if (subset < 0)
    {
        wxLogError("Performer::GetNextSubset performer %s subset < 0 (%i)", name, subset);
        subset = 0;
    }
    const MotionControl* motion = _setData[set - 1]->GetMotionControl();
    int found = 0;
    // A subset the path lacks is replaced by the nearest one below it, with 0 as the last resort.
    while (subset > 0 && !motion->FindSubset(subset, found))
    {
        wxLogWarning("Performer::GetNextSubset performer %s doesn't have subset! (%i, %i)", name, set, subset);
        --subset;
    }
    int at = -1;
    const int next = motion->GetNextSubset(subset, &at);
    // First comes the next subset of the same set, then subset 0 of the next set. With subsets 0
    // and 1 in set 1, (1, 0) leads to (1, 1) and that to (2, 0).
    if (next != -1)
    {
        nextSet = set;
        nextSubset = next;
        if (index)
            *index = at;
        return true;
    }
    nextSubset = 0;
    if (index)
        *index = 0;
    // At the end of the drill the answer is the last set and subset 0, which is not later than
    // where the step began. Callers tell by the return value or by comparing the two.
    if (set == sets)
    {
        nextSet = sets;
        return false;
    }
    nextSet = set + 1;
    return true;
}

void Performer::GetPreviousSubset(int set, int subset, int& previousSet, int& previousSubset, int* index) const
{
    // This answer stands for a subset that does not exist and for the beginning of the drill. (1,
    // 0) thus gives itself back, which Revert takes as the sign to stop.
    previousSet = 1;
    previousSubset = 0;
    if (index)
        *index = 0;
    if (!HasSubset(set, subset))
        return;
    const MotionControl* motion = _setData[set - 1]->GetMotionControl();
    int at = -1;
    const int previous = motion->GetPreviousSubset(subset, &at);
    if (previous != -1 && previous < subset)
    {
        previousSet = set;
        previousSubset = previous;
        if (index)
            *index = at;
        return;
    }
    if (set == 1)
        return;
    previousSet = set - 1;
    // From the first subset of a set the way leads to the last subset of the set before, for
    // example from (2, 0) to (1, 1).
    previousSubset = _setData[set - 2]->GetMotionControl()->GetLastSubset(&at);
    if (index)
        *index = at;
}

VECTOR3 Performer::GetPreviousPosition(int set, int subset) const
{
    int s = 1;
    int sub = 0;
    GetPreviousSubset(set, subset, s, sub);
    return GetPositionAtSubset(s, sub);
}

VECTOR3 Performer::GetPositionAtNextSubset(int set, int subset) const
{
    int s = 1;
    int sub = 0;
    GetNextSubset(set, subset, s, sub);
    return GetPositionAtSubset(s, sub);
}

// ================================================================ events

void Performer::AddCountEvent(int set, int count, CountEvent* event)
{
    // The event belongs to this method from here on, also when it is refused because the set does
    // not exist.
    std::unique_ptr<CountEvent> owned(event);
    if (!owned || !HasSubsetNumber(set, 0))
        return;
    // The count control gets a clone, so this event is still at hand to be written into the start
    // states.
    _setData[set - 1]->GetMotionControl()->GetCountControl()->AddEvent(static_cast<short>(count), owned->Clone());
    prv_ApplyToStartStates(set, count, *owned);
}

void Performer::prv_ApplyToStartStates(int set, int count, const CountEvent& event)
{
    // Start states first, then the state of the moment, which is built from them.
    prv_PropagateToStartStates(set, count, event);
    SetCurrentSetAndCount(-1, -1, false);
}

void Performer::prv_PropagateToStartStates(int set, int count, const CountEvent& event)
{
    // An event at the opening count is part of its own set's start state. With a delay it comes
    // later than the start and is left out.
    if (count == 0 && event.GetDelay() == 0.0f)
        _setData[set - 1]->SetStartEvent(event);
    if (event.GetPropagate())
    {
        const int sets = GetNumberOfSets();
        const int type = event.GetType();
        int s = set;
        int c = count;
        while (true)
        {
            // Carries the event forward until another of its type takes over. An event at set 1,
            // count 4 with the next of its type at set 3, count 2 is written into the start states
            // of sets 2 and 3; there the walk ends, because set 3 has a later one.
            if (prv_Counts(s)->HasEventAfter(type, static_cast<short>(c)))
                break;
            if (s >= sets)
                break;
            if (prv_Counts(s + 1)->HasEventAtCount(type, 0))
                break;
            _setData[s]->SetStartEvent(event);
            ++s;
            c = 0;
        }
    }
}

std::vector<int> Performer::RebuildStartAnimations()
{
    std::vector<CEAnimation> before;
    before.reserve(_setData.size());
    for (const auto& data : _setData)
    {
        before.push_back(data->GetStartState().GetAnimation());
        // Cleared in all sets first, so an animation that no event gives does not stay behind.
        data->GetStartState().GetAnimation() = CEAnimation();
    }
    // In drill order, so a later event overwrites what an earlier one spread. The spreading
    // changes start states and not the counts being walked.
    for (int set = 1; set <= GetNumberOfSets(); ++set)
        for (const auto& [count, object] : prv_Counts(set)->GetCountObjects())
            if (const CountEvent* event = object->GetEvent(CountEventType::animationEvent))
                prv_PropagateToStartStates(set, count, *event);
    std::vector<int> changed;
    for (std::size_t i = 0; i < _setData.size(); ++i)
        if (_setData[i]->GetStartState().GetAnimation() != before[i])
            changed.push_back(static_cast<int>(i) + 1);
    // Refreshed once at the end and not after each event, as AddCountEvent would do.
    if (!changed.empty())
        SetCurrentSetAndCount(-1, -1, false);
    return changed;
}

void Performer::AddEquipmentChangeEvent(int set, int count, int equipment)
{
    AddCountEvent(set, count, new CEEquipmentChange(equipment, 0.0f));
}

const CountEvent* Performer::FindEventAt(int set, int count, int type) const
{
    const CountControl* counts = prv_Counts(set);
    const auto at = static_cast<short>(count);
    return counts && counts->HasEventAtCount(type, at) ? counts->GetEventAt(at, type) : nullptr;
}

void Performer::RemoveCountEvent(int set, int count, int type)
{
    CountControl* counts = prv_Counts(set);
    if (!counts)
    {
        GetSetData(set);
        return;
    }
    counts->RemoveEvent(type, static_cast<short>(count));
    int previousSet = -1;
    int previousCount = -1;
    // With the event gone, the one before it in the drill holds for the sets that follow, so it is
    // spread again. If there is none, the default takes its place.
    FindPreviousEvent(type, set, count, previousSet, previousCount);
    if (previousSet < 0)
        SetDefaultEventValue(type);
    else
        RepropagateEvent(previousSet, previousCount, type);
}

void Performer::MoveEvent(int type, int toSet, int toCount, int fromSet, int fromCount)
{
    // Adding and then removing at the same moment would lose the event.
    if (toSet == fromSet && toCount == fromCount)
        return;
    CountControl* counts = prv_Counts(fromSet);
    if (!counts || !counts->HasEventAtCount(type, static_cast<short>(fromCount)))
        return;
    const auto& objects = counts->GetCountObjects();
    const CountEvent* event = objects.at(static_cast<short>(fromCount))->GetEvent(type);
    // The clone is added before the original is removed, so that the search for the previous
    // event, made by the removal, can already find the event at its new place.
    AddCountEvent(toSet, toCount, event->Clone());
    RemoveCountEvent(fromSet, fromCount, type);
}

void Performer::MoveEventsAt(int fromSet, int fromCount, int toSet, int toCount)
{
    // Gathered first, because MoveEvent takes events out of the list walked here.
    std::vector<int> types;
    if (CountControl* counts = prv_Counts(fromSet))
    {
        const auto& objects = counts->GetCountObjects();
        const auto at = objects.find(static_cast<short>(fromCount));
        if (at != objects.end())
            for (const CountEvent* event : at->second->GetEvents())
                types.push_back(event->GetType());
    }
    for (int type : types)
        MoveEvent(type, toSet, toCount, fromSet, fromCount);
}

void Performer::FindPreviousEvent(int type, int set, int count, int& setOut, int& countOut) const
{
    setOut = -1;
    countOut = -1;
    int found = 0;
    if (CountControl* counts = prv_Counts(set))
        if (counts->GetPreviousEventCount(type, count, found))
        {
            setOut = set;
            countOut = found;
            return;
        }
    // Then the sets before, the nearest first. The limit brings a set number past the end down to
    // the last set: 9 with 5 sets starts at 5.
    for (int s = std::min(set, GetNumberOfSets() + 1) - 1; s >= 1; --s)
        if (prv_Counts(s)->GetPreviousEventCount(type, -1, found))
        {
            setOut = s;
            countOut = found;
            return;
        }
}

void Performer::RepropagateEvent(int set, int count, int type)
{
    CountControl* counts = prv_Counts(set);
    if (!counts || !counts->HasEventAtCount(type, static_cast<short>(count)))
        return;
    const CountEvent* event = counts->GetCountObjects().at(static_cast<short>(count))->GetEvent(type);
    // An event that does not propagate has nothing to spread, and the lower body angle is not
    // spread again here.
    if (!event || !event->GetPropagate() || type == CountEventType::angleLowerBody)
        return;
    // Adding the event at its own place replaces it by its copy and so runs the spreading again.
    // For equipment the copy is made anew from the id at that count, with a delay of 0.
    if (type == CountEventType::equipmentChange)
        AddCountEvent(set, count, new CEEquipmentChange(counts->GetEquipmentAt(static_cast<short>(count)), 0.0f));
    else
        AddCountEvent(set, count, event->Clone());
}

void Performer::ReapplyEventsInRange(int fromSet, int fromCount, int toSet, int toCount)
{
    for (int s = std::max(1, fromSet); s <= std::min(toSet, GetNumberOfSets()); ++s)
    {
        // From (2, 5) to (4, 3) this takes set 2 from count 5 to its end, set 3 whole and set 4
        // from 0 to 3, both limits included.
        const int first = s == fromSet ? fromCount : 0;
        const int last = s == toSet ? toCount : prv_CountsOfSet(s);
        // Counts holding events, gathered first: re-adding replaces the events.
        std::vector<std::pair<int, int>> moments;
        for (const auto& entry : prv_Counts(s)->GetCountObjects())
            if (entry.first >= first && entry.first <= last)
                for (const CountEvent* event : entry.second->GetEvents())
                    moments.emplace_back(entry.first, event->GetType());
        for (const auto& moment : moments)
            RepropagateEvent(s, moment.first, moment.second);
    }
}

void Performer::RemoveEventTypeEverywhere(int type)
{
    // Clears the counts alone; the start states keep what these events have spread until they are
    // rebuilt.
    for (const auto& data : _setData)
        data->GetMotionControl()->GetCountControl()->RemoveAllEventsOfType(type);
}

CountEvent* Performer::prv_DefaultEvent(int type) const
{
    switch (type)
    {
    case CountEventType::angleUpperBody:
        return new CEAngleUpperBody(0.0f, FacingType::none, 0.0f);
    case CountEventType::angleLowerBody:
        return new CEAngleLowerBody(0.0f, 0.0f);
    case CountEventType::equipmentChange:
        return new CEEquipmentChange(SeamSlot<ViewServices>::Get().GetEquipmentId(_instrument), 0.0f);
    case CountEventType::animationEvent:
        return new CEAnimation(0.0f, wxString(), 0.5f, true);
    case CountEventType::equipmentPose:
        return new CEInstrumentPose(PoseType::attention, 0.0f, wxString(), true);
    case CountEventType::marchingTechnique:
    {
        const int id = SeamSlot<ViewServices>::Get().GetEquipmentId(_instrument);
        // Ids from 1800 to 1899 get the crab style and the others straight leg.
        return new CEMarchingTechnique(id > 1799 && id < 1900 ? MarchingStyle::crab : MarchingStyle::straightLeg);
    }
    case CountEventType::uniformChange:
        return new CEUniformChange(Bytes(_baseUniform), 0.0f);
    case CountEventType::equipmentTexture:
        return prv_DefaultEquipmentTexture();
    default:
        return nullptr;
    }
}

CountEvent* Performer::prv_DefaultEquipmentTexture() const
{
    // Drummers carry the default drum set (type 1), every other figure the
    // default flag (type 0).
    if (_model == "James")
    {
        const DrumSet* drums = DrumSetSingleton::GetInstance()->GetDefaultDrumSetProfile();
        return drums ? new CEEquipmentTexture(drums->GetName(), 1, 0.0f) : nullptr;
    }
    const Flag* flag = FlagSingleton::GetInstance()->GetDefaultFlagProfile();
    return flag ? new CEEquipmentTexture(flag->GetName(), 0, 0.0f) : nullptr;
}

void Performer::SetDefaultEventValue(int type)
{
    std::unique_ptr<CountEvent> event(prv_DefaultEvent(type));
    if (!event)
    {
        if (type == CountEventType::equipmentTexture)
            wxLogWarning(_model == "James" ? "Performer::SetDefaultEventValue: DefaultDrumSetProfile doesn't exist"
                                           : "Performer::SetDefaultEventValue: DefaultFlagProfile doesn't exist");
        else
            wxLogDebug("Performer::SetDefaultEventValue: Switch Defaulted");
        return;
    }
    PerformerSetData* first = GetSetData(1);
    if (!first)
        return;
    CountControl* counts = first->GetMotionControl()->GetCountControl();
    // An event of this type at the opening of the drill stands, and the default is not spread over
    // the later sets. It still goes into the start state of set 1 below, over which the event at
    // count 0 is applied.
    if (!counts->HasEventAtCount(type, 0))
    {
        // Only the lower body's default stays in the first set as an event;
        // the others go to the start states alone, as an event added there
        // and removed again would leave them.
        if (type == CountEventType::angleLowerBody)
            AddCountEvent(1, 0, event->Clone());
        else if (HasSubsetNumber(1, 0))
            prv_ApplyToStartStates(1, 0, *event);
    }
    first->SetStartEvent(*event);
    // A figure not built yet wears the base uniform when it is.
    if (type == CountEventType::uniformChange && _modelInstance >= 0)
        if (ModelGroup* group = SeamSlot<ViewServices>::Get().Figures().GetModelGroup(_model))
            group->SetUniformByName(_modelInstance, _baseUniform);
    if (type == CountEventType::equipmentTexture && _modelInstance >= 0)
        SeamSlot<ViewServices>::Get().SetModelEquipmentTexture(_model, _modelInstance,
                                                               static_cast<const CEEquipmentTexture&>(*event).name);
}

void Performer::SetAllDefaultEvents()
{
    for (int type : {CountEventType::angleUpperBody, CountEventType::angleLowerBody, CountEventType::animationEvent,
                     CountEventType::equipmentChange, CountEventType::equipmentPose,
                     CountEventType::marchingTechnique, CountEventType::uniformChange,
                     CountEventType::equipmentTexture})
        SetDefaultEventValue(type);
}

void Performer::RebuildSetStartStates(int fromSet, int toSet)
{
    SetAllDefaultEvents();
    PerformerSetData* first = GetSetData(1);
    if (!first)
        return;
    EventState running(first->GetStartState());
    const int begin = fromSet <= 1 ? 1 : fromSet - 1;
    const int end = std::min(toSet, GetNumberOfSets());
    for (int s = begin; s <= end; ++s)
    {
        PerformerSetData* data = _setData[s - 1].get();
        const CountControl& counts = *data->GetMotionControl()->GetCountControl();
        // running is carried from set to set. The events at count 0 belong to the start state and
        // are applied before it is stored; those after it are applied to reach the start of the
        // next set.
        counts.ApplyEventsAt(0, running, false);
        data->GetStartState() = running;
        const int total = prv_CountsOfSet(s);
        // Count 0 is done already, and events at or past the end of the set are left out: in a set
        // of 16 the counts 1 to 15 are taken.
        for (const auto& entry : counts.GetCountObjects())
            if (entry.first >= 1 && entry.first <= total - 1)
                entry.second->GetCurrentStatus(running, false);
    }
}

bool Performer::GetPerformanceEventTally(int set, int count, PerformanceEventTally& tally)
{
    CountControl* counts = prv_Counts(set);
    if (!counts)
    {
        wxLogError("Performer::GetPerformanceEventTally: Invalid set=%d", set);
        return false;
    }
    // A performer not held by a shared pointer takes part through a handle
    // that does not own it; the tally must then not outlive the performer.
    boost::shared_ptr<Performer> self = weak_from_this().lock();
    if (!self)
        self = boost::shared_ptr<Performer>(this, [](Performer*) {});
    Groups* groups = tally.GetGroups();
    // The performer is put into a group of this name for the length of the tally, and the group is
    // removed before the answer is returned.
    groups->AddToPerformerGroup(self, "CURRENT_PERFORMER");
    const bool found = counts->TallyEventsAt(static_cast<short>(count), tally);
    groups->RemoveGroup("CURRENT_PERFORMER", false);
    return found;
}

void Performer::GetDrumSetNames(std::set<wxString>& names) const
{
    // Looks at the events on the counts, where type 1 marks a drum set; GetFlagNames does the same
    // with type 0. The result is added to names, which is not cleared first.
    for (const auto& data : _setData)
        for (const auto& entry : data->GetMotionControl()->GetCountControl()->GetCountObjects())
            if (const auto* texture =
                    dynamic_cast<const CEEquipmentTexture*>(entry.second->GetEvent(CountEventType::equipmentTexture)))
                if (texture->eqType == 1)
                    names.insert(texture->name);
}

void Performer::GetFlagNames(std::set<wxString>& names) const
{
    for (const auto& data : _setData)
        for (const auto& entry : data->GetMotionControl()->GetCountControl()->GetCountObjects())
            if (const auto* texture =
                    dynamic_cast<const CEEquipmentTexture*>(entry.second->GetEvent(CountEventType::equipmentTexture)))
                if (texture->eqType == 0)
                    names.insert(texture->name);
}

void Performer::GetUniformNames(std::set<wxString>& names) const
{
    // The base uniform can be worn without an event on a count, so it is added by itself.
    names.insert(_baseUniform);
    for (const auto& data : _setData)
        for (const auto& entry : data->GetMotionControl()->GetCountControl()->GetCountObjects())
            if (const auto* uniform =
                    dynamic_cast<const CEUniformChange*>(entry.second->GetEvent(CountEventType::uniformChange)))
                names.insert(Text(uniform->uniform));
}

// ================================================================ mouse

void Performer::MouseInput(int set, int nameCount, std::vector<int> names, const VECTOR3& point)
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
    {
        wxLogError("Performer::MouseInput setData does not exist for set=%i", set);
        return;
    }
    MotionControl* motion = data->GetMotionControl();
    // The first name is the motion object's place in the path list; a name
    // that is no place of it is ignored.
    if (names.empty() || nameCount < 1 || !motion->IsValidIndex(names.front()))
        return;
    const boost::shared_ptr<MotionObject> object = motion->GetMO(names.front());
    // The first name has been used up; the rest and the reduced count tell the move which of its
    // handles is meant.
    names.erase(names.begin());
    object->MoveHandle(nameCount - 1, names, point, false);
    const int subset = object->GetSubset();
    // Dragging a handle can move the ends of the move. They are shared with the neighbouring
    // moves, so both ends are written back as subset positions, which ties the neighbours on
    // again.
    SetPositionFromVector(object->GetPointAt(0.0f), set, subset);
    int nextSet = set;
    int nextSubset = subset;
    GetNextSubset(set, subset, nextSet, nextSubset);
    // In the last subset of the drill GetNextSubset gives nothing later, so there is no place to
    // write the end to.
    if (nextSet > set || (nextSet == set && nextSubset > subset))
        SetPositionFromVector(object->GetPointAt(1.0f), nextSet, nextSubset);
    else
        wxLogError("Performer::MouseInput nextSet doesn't exist");
}

// ================================================================ more of position in time

void Performer::ReplacePathList(int set, const MotionControl& paths)
{
    PerformerSetData* data = GetSetData(set);
    if (!data)
        return;
    data->GetMotionControl()->SharePathsFrom(paths);
    data->ClearSubsetData();
    int last = -1;
    // One record is made for each run of moves with the same subset number: moves numbered 0, 0, 1
    // give records 0 and 1.
    for (const auto& motion : data->GetMotionControl()->GetPathList())
        if (motion->GetSubset() != last)
        {
            last = motion->GetSubset();
            data->InsertSubset(last)->SetSubset(last);
        }
}

bool Performer::SetPathList(int set, const std::vector<boost::shared_ptr<MotionObject>>& paths)
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return false;
    MotionControl::PathList& live = data->GetMotionControl()->GetPathList();
    live.clear();
    live.reserve(paths.size());
    for (const auto& motion : paths)
        if (motion)
            live.push_back(motion->Clone());
    return true;
}

Performer::PathListState Performer::GetPathListState(int set) const
{
    PathListState state;
    const PerformerSetData* data = prv_Data(set);
    if (!data)
        return state;
    // Cloned, so that later edits of the live path do not reach a state kept for undo.
    for (const auto& motion : data->GetMotionControl()->GetPathList())
        if (motion)
            state.paths.push_back(motion->Clone());
    const PerformerSetData::SubsetDataList& records = data->GetSubsetDataList();
    state.subsets.assign(records.begin(), records.end());
    state.start = data->GetStartPosition().GetPosition();
    return state;
}

bool Performer::SetPathList(int set, const PathListState& state)
{
    PerformerSetData* data = prv_Data(set);
    // An empty state is refused, as the performer would have no place in a set without moves.
    if (!data || state.paths.empty())
        return false;
    MotionControl::PathList& live = data->GetMotionControl()->GetPathList();
    live.clear();
    // The state stays usable for a second restore (redo after undo).
    for (const auto& motion : state.paths)
        live.push_back(motion->Clone());
    data->SetSubsetDataList(PerformerSetData::SubsetDataList(state.subsets.begin(), state.subsets.end()));
    data->SetStartPosition(state.start);
    ReconnectPaths(set);
    if (set < GetNumberOfSets())
    {
        // The next set may have moved since the state was taken, so the end is tied to where it
        // starts now.
        data->GetMotionControl()->SetLastPoint(GetStartPosition(set + 1));
        prv_Recalculate(set, 0);
    }
    return true;
}

bool Performer::AdvanceDrillTime(DrillTime& time, int* index) const
{
    int set = time.set;
    int subset = time.subset;
    const bool more = GetNextSubset(time.set, time.subset, set, subset, index);
    // At the end of the drill the time is set to the start of the last set and the result is
    // false.
    time.Set(set, GetDrillSetList().GetCountInSet(set, subset, 0), subset);
    return more;
}

void Performer::StepDrillTimeBack(DrillTime& time, int* index) const
{
    int set = 1;
    int subset = 0;
    GetPreviousSubset(time.set, time.subset, set, subset, index);
    time.Set(set, GetDrillSetList().GetCountInSet(set, subset, 0), subset);
}

int Performer::CountSubsetsBetween(const DrillTime& from, const DrillTime& to) const
{
    DrillTime time = from;
    // Counts both ends: from a moment to itself gives 1, and from (1, 0) over (1, 1) to (2, 0)
    // gives 3.
    int steps = 1;
    // Each step moves on; at the end of the drill there is nothing further.
    while ((time.set < to.set || (time.set == to.set && time.subset < to.subset)) && AdvanceDrillTime(time))
        ++steps;
    return steps;
}

int Performer::GetGlobalSubsetIndex(int set, int subset) const
{
    int index = 0;
    // The index counts from 1 through the whole drill. With 2 subsets in set 1, the first subset
    // of set 2 has index 3. A subset that is not found adds nothing, which leaves the number of
    // subsets before the set.
    for (int s = 1; s < set && s <= GetNumberOfSets(); ++s)
        index += _setData[s - 1]->GetMotionControl()->GetNumberOfSubsets();
    PerformerSetData* data = prv_Data(set);
    int at = -1;
    if (data && data->GetMotionControl()->FindSubset(subset, at))
        index += at + 1;
    return index;
}

bool Performer::FindSubsetByGlobalIndex(int index, int& set, int& subset) const
{
    int remaining = index;
    for (int s = 1; s <= GetNumberOfSets(); ++s)
    {
        const MotionControl* motion = _setData[s - 1]->GetMotionControl();
        const int subsets = motion->GetNumberOfSubsets();
        // The inverse of GetGlobalSubsetIndex: index 3 with 2 subsets in set 1 leaves 1, which is
        // the first subset of set 2. An index of 0 or less gives the first subset of set 1.
        if (remaining <= subsets)
        {
            set = s;
            subset = motion->GetSubsetAtIndex(std::max(0, remaining - 1));
            return true;
        }
        remaining -= subsets;
    }
    // Past the last subset the answer is the start of the last set, with false.
    set = std::max(1, GetNumberOfSets());
    subset = 0;
    return false;
}

float Performer::GetPreviousSubsetPathLength(int set, int subset) const
{
    int previousSet = 1;
    int previousSubset = 0;
    GetPreviousSubset(set, subset, previousSet, previousSubset);
    PerformerSetData* data = prv_Data(previousSet);
    if (!data)
        return 0.0f;
    const boost::shared_ptr<MotionObject> motion = data->GetMotionControl()->GetMOForSubset(previousSubset);
    return motion ? motion->GetLength() : 0.0f;
}

// A dot that kept the performer would put it back on the form at the form's
// next move or renaming. The set list's removal makes the form's subset the
// current one of its set; a walk through other subsets leaves the user's.
void Performer::prv_LeaveForm(const wxString& formName)
{
    int set = 1, subset = 0, number = 0;
    Form::ParseFormName(formName, set, subset, number);
    DrillSetListSingleton& setList = GetDrillSetList();
    DrillSet* drillSet = setList.GetDrillSetAt(set);
    // Read before the removal, which changes it.
    const int current = drillSet ? drillSet->GetCurrentSubsetIndex() : 0;
    setList.RemovePerformerFromFormByName(formName, wxString::FromUTF8(GetName().c_str()));
    if (drillSet)
        drillSet->SetCurrentSubset(current);
    // The set list has let go of the performer; now the performer's own record forgets the form.
    RemoveFormWithName(formName);
}

void Performer::Revert(int fromSet, int fromSubset, int toSet, int toSubset, bool stepwise, bool forward)
{
    if (fromSet == toSet && fromSubset == toSubset)
    {
        wxLogDebug("Performer::Revert: Start and end are the same.");
        return;
    }
    if (!stepwise)
    {
        const wxString form = GetFormName(toSet, toSubset);
        if (!form.empty())
            prv_LeaveForm(form);
        CopyPositionAndLabel(fromSet, fromSubset, toSet, toSubset);
        return;
    }
    // Subsets the set list does not have are dropped first, so the walk does not pass through
    // them.
    if (forward)
        for (int s = fromSet; s < toSet; ++s)
            DeleteOrphanedSubsets(s);
    else
        for (int s = fromSet; s >= toSet && s >= 1; --s)
            DeleteOrphanedSubsets(s);
    // The place is read once, and the subsets reached on the way are given this same point.
    const VECTOR3 p = GetPositionAtSubset(fromSet, fromSubset);
    int prevSet = fromSet;
    int prevSubset = fromSubset;
    // Each step reaches another subset; the number of subsets bounds the walk.
    for (int guard = GetSubsetCountBeforeLastSet() + GetNumberOfSets() + 2; guard > 0; --guard)
    {
        if (prevSet == toSet && prevSubset == toSubset)
            break;
        int curSet = prevSet;
        int curSubset = prevSubset;
        // A new line for each step with both of its handles at p, so that the move between the two
        // subsets stays in place.
        boost::shared_ptr<Bezier> line(new Bezier(true));
        line->MoveHandle(2, {0, 0}, p, false);
        line->MoveHandle(2, {0, 1}, p, false);
        if (forward)
        {
            if (!GetNextSubset(prevSet, prevSubset, curSet, curSubset))
                break;
            // Going forward, the move between the two belongs to the earlier subset, which is
            // where the step began. Going back, it belongs to the subset the step arrives at.
            SetStraightPath(prevSet, prevSubset, line);
        }
        else
        {
            GetPreviousSubset(prevSet, prevSubset, curSet, curSubset);
            // GetPreviousSubset gives the start of the drill back unchanged when there is nothing
            // before it.
            if (curSet == prevSet && curSubset == prevSubset)
                break;
            SetStraightPath(curSet, curSubset, line);
        }
        // The new line has replaced a move of the path, so the place is set again to tie the
        // neighbouring ends to it.
        SetPositionFromVector(p, prevSet, prevSubset);
        const wxString form = GetFormName(curSet, curSubset);
        if (!form.empty())
        {
            wxLogStatus("Performer::Revert formName='%s' tSet=%i tSubset=%i.", form, curSet, curSubset);
            prv_LeaveForm(form);
        }
        CopyPositionAndLabel(prevSet, prevSubset, curSet, curSubset);
        prevSet = curSet;
        prevSubset = curSubset;
    }
}
