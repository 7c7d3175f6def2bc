/*
 * Holds the performers of the open drill as one shared, replaceable list and carries out the
 * edits, selection changes and queries that concern several of them at once. A performer is found
 * by number: _nameMap turns it into an index of _performers, so code that adds, removes or
 * reorders entries must finish with ResetPerformerHashMap, which also makes the cached prop
 * carriers stale. The selection is a PerformerGroup over the same performers, and the widgets take
 * their box from its bounds. Drawing runs through the single GOFunction kept in the group "PLS".
 * Whole lists are swapped with SetAside and Exchange, while Drop and Clear give figure instances
 * back.
 */
#include "performers/PerformerList.h"

#include "core/LineBatch.h"

#include "core/SingletonRegistry.h"
#include <boost/make_shared.hpp>
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/CountObject.h"
#include "motion/DelayedEventQueue.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerSetData.h"
#include "core/InterfaceLanguage.h"
#include "core/SeamSlot.h"
#include "performers/PlaybackTransport.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UAHide.h"
#include "undo/UAMovePerformer.h"
#include "undo/UndoSingleton.h"
#include "app/GlobalSettings.h"
#include "models/ModelGroup.h"
#include "sets/Subset.h"
#include "performers/GOFunction.h"
#include "core/ViewServices.h"
#include "models/ModelControl.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cfloat>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

PerformerListSingleton* PerformerListSingleton::_instance = nullptr;

// Creates the list on first use. Since SetAside and Exchange can change the installed list, a
// pointer kept from an earlier call may refer to a list that is no longer current.
PerformerListSingleton* PerformerListSingleton::GetInstance()
{
    if (!_instance)
    {
        _instance = new PerformerListSingleton();
        SingletonRegistry::Register("PerformerListSingleton", &PerformerListSingleton::DestroyInstance,
                                    &PerformerListSingleton::DestroyInstance);
    }
    return _instance;
}

// Deletes the installed list only; one that was set aside belongs to whoever received it and goes
// through Drop.
void PerformerListSingleton::DestroyInstance()
{
    delete _instance;
    _instance = nullptr;
}

// Detaches the current list and installs an empty one in its place. Playback is stopped while the
// old list is still the installed one. The caller receives the old list and owns it from then on:
// it either goes back in through Exchange or ends in Drop.
PerformerListSingleton* PerformerListSingleton::SetAside()
{
    PerformerListSingleton* open = GetInstance();
    if (open->_isPlaying)
        open->StopPlayback();
    _instance = nullptr;
    PerformerListSingleton* fresh = GetInstance();
    // The new list takes over the drill panel and timeline model pointers, because its constructor
    // does not set them and both lists serve the same window.
    fresh->_drillPanel = open->_drillPanel;
    fresh->_timelineModel = open->_timelineModel;
    return open;
}

// Swaps the installed list without creating, stopping or deleting anything. The caller owns the
// list that comes back. After a null argument nothing is installed, and the next GetInstance
// builds an empty list.
PerformerListSingleton* PerformerListSingleton::Exchange(PerformerListSingleton* aside)
{
    PerformerListSingleton* installed = _instance;
    _instance = aside;
    return installed;
}

// Deletes a list that was set aside. Null and the installed list are ignored, so the list in use
// cannot be deleted this way.
void PerformerListSingleton::Drop(PerformerListSingleton* aside)
{
    if (!aside || aside == _instance)
        return;
    // Must run before the delete, as it reads the instance numbers from the old performers. The
    // installed list is passed as the survivor because both lists draw from the same model groups,
    // so deleting instances moves its numbers too.
    aside->prv_ReleaseModels(GetInstance());
    // Its pending delayed events belong to a production that is gone.
    DelayedEventQueue::GetInstance()->Clear();
    delete aside;
}

namespace
{
// Made by its point size straight away: made by a pixel size first, the
// toolkit measured text at size after size to find it (about a hundredth of
// opening a drill, which builds a fresh list), only for the point size to
// replace it. A Chinese interface labels in the face that shows its text.
wxFont MakeLabelFont()
{
    if (SeamSlot<InterfaceLanguage>::Get().IsChinese())
        return wxFont(wxFontInfo(24).FaceName(InterfaceLanguage::kChineseFace));
    return wxFont(wxFontInfo(24).Family(wxFONTFAMILY_MODERN).Bold());
}

// The performer number of a name: the whole text as a decimal number.
bool ToNumber(const wxString& name, long& number)
{
    return name.ToLong(&number, 10);
}

wxString NameOf(const Performer& performer)
{
    return wxString::FromUTF8(performer.GetName().c_str());
}
} // namespace

PerformerListSingleton::PerformerListSingleton()
    : _labelFont(MakeLabelFont()), _selection(new PerformerGroup("SELECTION", true, false)),
      _pathLines(std::make_unique<LineBatch>()), _labelLines(std::make_unique<LineBatch>())
{
    Initialize();
}

PerformerListSingleton::~PerformerListSingleton()
{
    // The metronome reads the timeline, which may go with the list.
    if (_isPlaying)
        SeamSlot<PlaybackTransport>::Get().StopMetronome();
    // The selection lets go of its performers before the list does.
    _selection.reset();
    _performerGroups.RemoveAllGroups(false);
    _performers.clear();
    // A list that was set aside is deleted while another one is installed; the test keeps that
    // other list reachable.
    if (_instance == this)
        _instance = nullptr;
}

// Puts flags, widgets and the draw function into their starting state without touching the
// performers. Both the constructor and Reset rely on it, and Reset calls it after Clear because
// Clear leaves no draw function behind.
void PerformerListSingleton::Initialize()
{
    _isPlaying = false;
    _firstUpdate = false;
    _speedMode = Normal;
    _playbackPercent = 0.0;
    drawPerformers = true;
    drawProps = true;
    drawEquipment = false;
    _showWidgets = true;
    _hasHiddenPerformers = false;
    _followFlag = false;
    _followedName.clear();
    _performers.reserve(32);
    prv_SetDrawFunction("DrawAllPerformers");
    wxLogStatus("PerformerListSingleton::Initialize _functionList size: %i", _functionList.GetGroupSize("PLS"));
    _rotateWidget.Reset();
    _expandWidget.Reset();
    _slantWidget.Reset();
    _highlightedGroup[0] = _highlightedGroup[1] = -1;
}

// Empties the list but leaves flags and widgets alone. On its own it also leaves the "PLS" group
// removed, so RunDrawFunctions does nothing until a draw function is set again; Reset does that
// through Initialize.
void PerformerListSingleton::Clear()
{
    DelayedEventQueue::GetInstance()->Clear();
    _selection->Clear();
    _performerGroups.RemoveAllGroups(false);
    _functionList.RemoveGroup("PLS", true);
    // Comes before the performers are cleared, since their models and instance numbers are read
    // from them.
    prv_ReleaseModels();
    _performers.clear();
    // Run on the empty list, it empties the number table and makes the cached raw pointers to prop
    // carriers stale.
    ResetPerformerHashMap();
    _selectionNames.clear();
    _labelCache.clear();
    _expandStartPositions.clear();
    // Numbering starts again, so the next performer added is named "1".
    totalPerformersCreated = 0;
    _beatInterval = 0;
}

// Gives the figure instances of this list back to their model groups, then corrects the numbers of
// the survivor, if there is one. It works in two passes: collect and delete per model, then
// renumber the survivor by what was deleted.
void PerformerListSingleton::prv_ReleaseModels(PerformerListSingleton* survivor)
{
    // Each model's instances go in one pass (deleting them one by one moved
    // every later instance each time, and renumbered the survivor's
    // performers each time: both grew with the square of the production).
    std::map<wxString, std::vector<int>> released;
    // A negative instance number means that no figure has been built, so there is nothing to give
    // back.
    for (const auto& performer : _performers)
        if (performer && performer->GetBuiltModelInstance() >= 0)
            released[performer->GetModel()].push_back(performer->GetBuiltModelInstance());
    // Entries are erased during the walk, so the iterator advances either through erase or at the
    // end of the body. A model without a group is dropped from the map because nothing was deleted
    // for it, and the survivor's numbers for that model must stay as they are.
    for (auto entry = released.begin(); entry != released.end();)
    {
        ModelGroup* group = SeamSlot<ViewServices>::Get().Figures().GetModelGroup(entry->first);
        if (!group)
        {
            entry = released.erase(entry);
            continue;
        }
        // Ascending and once each: the survivor's renumbering below counts
        // what the group really deleted.
        std::vector<int>& instances = entry->second;
        std::sort(instances.begin(), instances.end());
        instances.erase(std::unique(instances.begin(), instances.end()), instances.end());
        group->DeleteModelSetInstances(instances);
        ++entry;
    }
    if (!survivor)
        return;
    // A survivor's instance moves down by the number given back below it.
    for (const auto& performer : survivor->_performers)
    {
        const auto entry = performer ? released.find(performer->GetModel()) : released.end();
        if (entry == released.end())
            continue;
        const std::vector<int>& gone = entry->second;
        const int instance = performer->GetBuiltModelInstance();
        if (instance < 0)
            continue;
        // lower_bound counts the deleted numbers below this one. With 2 and 5 deleted, instance 7
        // has two below it and becomes 5, instance 3 has one and becomes 2, and instance 1 stays.
        const auto below = std::lower_bound(gone.begin(), gone.end(), instance);
        performer->LowerModelInstance(static_cast<int>(below - gone.begin()));
    }
}

void PerformerListSingleton::Reset()
{
    // A production replaced while the old one plays: its music, metronome
    // and the timeline's playing state must stop with it.
    if (_isPlaying)
        StopPlayback();
    Clear();
    Initialize();
}

// Replaces whatever "PLS" held, so exactly one function runs per pass. The name "update" selects
// the animation step; every other name falls back to drawing all performers, though the GOFunction
// keeps the name it was given.
void PerformerListSingleton::prv_SetDrawFunction(const std::string& name)
{
    _functionList.RemoveGroup("PLS", true);
    GOFunction::Function function;
    if (name == "update")
        function = [](PerformerListSingleton* list, int pass) { list->UpdatePerformerAnimations(pass); };
    else
        function = &PerformerListSingleton::DrawAllPerformersCallback;
    _functionList.AddToObjectGroup(boost::shared_ptr<GroupableObject>(new GOFunction(name, function)), "PLS");
}

std::vector<std::string> PerformerListSingleton::GetDrawFunctionNames() const
{
    std::vector<std::string> names;
    if (const Group* group = _functionList.GetGroup("PLS"))
        for (int i = 0; i < group->GetCount(); ++i)
            if (auto object = group->GetObjectAt(i))
                names.push_back(object->GetName());
    return names;
}

// Runs the functions from a local list of shared pointers. These keep a GOFunction alive until its
// call returns, even if that call removes it from the group through prv_SetDrawFunction.
void PerformerListSingleton::RunDrawFunctions(int pass)
{
    const Group* group = _functionList.GetGroup("PLS");
    if (!group)
        return;
    // A function may replace the group (playback stopping at its end).
    std::vector<boost::shared_ptr<GroupableObject>> functions;
    for (int i = 0; i < group->GetCount(); ++i)
        functions.push_back(group->GetObjectAt(i));
    for (const auto& object : functions)
        if (auto* function = dynamic_cast<GOFunction*>(object.get()))
            function->Call(this, pass);
}

// Fills in -1 from the set list's current place. A set of -1 replaces both values, even a subset
// that was given; with a real set, only a subset of -1 is replaced, and then by the current subset
// whichever set was asked for.
void PerformerListSingleton::prv_ResolveSetAndSubset(int& set, int& subset) const
{
    if (set == -1)
        set = GetDrillSetList().GetCurrentSet(&subset);
    else if (subset == -1)
        GetDrillSetList().GetCurrentSet(&subset);
}

// ---------------------------------------------------------------- adding

boost::shared_ptr<Performer> PerformerListSingleton::AddNewPerformer(float x, float y, const wxString& modelType)
{
    auto performer = boost::make_shared<Performer>();
    for (int set = 1; set <= GetDrillSetList().GetNumberOfSets(); ++set)
        performer->SetPositionFromVector(VECTOR3(x, y, 0.0f), set, 0);
    ++totalPerformersCreated;
    const std::string name = std::to_string(totalPerformersCreated);
    performer->SetName(name);
    performer->SetTag(name);
    _performers.push_back(performer);
    // The table is rebuilt as soon as the performer has its name and place, so lookups by name
    // already find it during the steps below.
    ResetPerformerHashMap();
    performer->SetModel(modelType);
    for (int type : {1700, 1701, 1704, 1702, 1705, 1706, 1707, 1708})
        performer->SetDefaultEventValue(type);
    return performer;
}

void PerformerListSingleton::AppendPerformer(const boost::shared_ptr<Performer>& performer)
{
    if (!performer)
        return;
    _performers.push_back(performer);
    ResetPerformerHashMap();
}

// The index is clamped, not refused: with five performers, 99 appends and -3 inserts at the front.
// Later performers move up by one, so the number table has to be rebuilt.
void PerformerListSingleton::InsertPerformerAt(int index, const boost::shared_ptr<Performer>& performer)
{
    if (!performer)
        return;
    const int at = std::clamp(index, 0, GetNumberOfPerformers());
    _performers.insert(_performers.begin() + at, performer);
    ResetPerformerHashMap();
}

void PerformerListSingleton::AddNewSet()
{
    const int set = GetDrillSetList().GetCurrentSet();
    for (const auto& performer : _performers)
        performer->AddNewSet(set);
}

// -------------------------------------------------------------- removing

void PerformerListSingleton::DeletePerformerAt(int index)
{
    if (index >= 0 && index < GetNumberOfPerformers())
    {
        // Everything that goes by name happens before the erase: the performer is still needed for
        // its name, and DeleteCallyModel finds it through _nameMap, whose indexes are right only
        // until the list shrinks.
        _selection->RemoveByName(_performers[index]->GetName());
        // The character model instance goes with the performer.
        DeleteCallyModel(wxString::FromUTF8(_performers[index]->GetName().c_str()));
        _performers.erase(_performers.begin() + index);
    }
    ResetPerformerHashMap();
}

// Compares names directly instead of using the number table, so a name that is no number can match
// too. It stops at the first match, because the erase has shifted the indexes the loop was
// counting on.
void PerformerListSingleton::DeletePerformerByName(const wxString& name)
{
    const std::string bytes = name.ToStdString(wxConvUTF8);
    for (size_t i = 0; i < _performers.size(); ++i)
        if (_performers[i]->GetName() == bytes)
        {
            DeletePerformerAt(static_cast<int>(i));
            return;
        }
}

// Empties the group and deletes its performers from the whole list. The walk goes from the back so
// that removing a member does not shift those still to be visited.
void PerformerListSingleton::DeleteGroupPerformers(PerformerGroup* group)
{
    if (!group)
        return;
    group->SetShouldPop(false);
    for (int i = group->GetCount() - 1; i >= 0; --i)
    {
        auto performer = group->GetPerformerAt(i);
        // The name is copied first, because after RemoveAt the group no longer leads to the
        // performer. When the group is the selection, the member is thus already gone by the time
        // DeletePerformerAt tries to remove it there.
        const std::string name = performer ? performer->GetName() : std::string();
        group->RemoveAt(i);
        if (!name.empty())
            DeletePerformerByName(wxString::FromUTF8(name.c_str()));
    }
    prv_TidyBullPen();
}

void PerformerListSingleton::DeleteSelectedPerformers()
{
    DeleteGroupPerformers(_selection.get());
    _selection->SetShouldPop(false);
    _selection->Clear();
}

// The group must not be the selection itself, since members leave the selection while the group is
// being walked.
void PerformerListSingleton::DeselectGroup(const PerformerGroup* group)
{
    if (!group)
        return;
    for (const PerformerGroupMember& member : *group)
        _selection->RemoveByName(member.GetName());
}

void PerformerListSingleton::DeleteCallyModel(const wxString& name)
{
    auto performer = GetPerformerByName(name);
    if (!performer)
    {
        wxLogError("PLS::DeleteCallyModel performer doesn't exist: '%s'", name);
        return;
    }
    performer->ReleaseModelInstance();
}

// Closes the gap after one instance of a model was deleted. With instance 4 gone, 5 becomes 4 and
// 6 becomes 5, while lower numbers and other models are untouched. prv_ReleaseModels does the same
// for many deletions at once.
void PerformerListSingleton::LowerModelInstancesAbove(const wxString& model, int deleted)
{
    for (const auto& performer : _performers)
        if (performer->GetModel() == model && performer->GetBuiltModelInstance() > deleted)
            performer->LowerModelInstance();
}

// ---------------------------------------------------------------- lookup

boost::shared_ptr<Performer> PerformerListSingleton::GetPerformerByName(const wxString& name) const
{
    const int index = GetIndexByName(name);
    return index >= 0 ? _performers[index] : boost::shared_ptr<Performer>();
}

// Turns a name into an index of _performers, or -1. Each failure is logged: a name that is no
// number, a number outside the table, and a number no performer has. The last test also refuses an
// index the list no longer reaches.
int PerformerListSingleton::GetIndexByName(const wxString& name) const
{
    long number = 0;
    if (!ToNumber(name, number))
    {
        wxLogError("PLS::GetPerformerByName cannot convert performer name '%s' to long", name);
        return -1;
    }
    if (number < 0 || number >= static_cast<long>(_nameMap.size()))
    {
        wxLogError("PLS::GetPerformerByName location out of range: %li", number);
        return -1;
    }
    const int index = _nameMap[number];
    if (index < 0 || index >= GetNumberOfPerformers())
    {
        wxLogError("PLS::GetPerformerByName performer %s location is invalid (-1)", name);
        return -1;
    }
    return index;
}

// Rebuilds the table from performer number to list index. It must follow each change to the list,
// since one insertion or removal shifts the index of every later performer. Performers named 1, 2
// and 5 give the table -1, 0, 1, -1, -1, 2.
void PerformerListSingleton::ResetPerformerHashMap()
{
    // The list changed: the cached prop carriers are stale.
    Performer::BumpPropGeneration();
    _nameMap.clear();
    _nameMap.reserve(_performers.size() + 1);
    for (size_t i = 0; i < _performers.size(); ++i)
    {
        long number = 0;
        const wxString name = NameOf(*_performers[i]);
        if (!ToNumber(name, number))
        {
            wxLogError("PLS::ResetPerformerHashMap cannot convert performerperformer %s name to long, continuing to "
                       "next performer.",
                       name);
            continue;
        }
        // Negative and huge numbers cannot index the table; such a performer
        // cannot be looked up (loading renames them).
        if (number < 0 || number > kMaxPerformerNumber)
        {
            wxLogError("PLS::ResetPerformerHashMap performer number %s is out of range, continuing to next performer.",
                       name);
            continue;
        }
        // The table grows to the highest number met so far, and the new slots hold -1, which
        // GetIndexByName reads as no performer.
        if (static_cast<size_t>(number) >= _nameMap.size())
            _nameMap.resize(number + 1, -1);
        // If two performers carry the same number, the later one in the list takes the slot and is
        // the one found by name.
        _nameMap[number] = static_cast<int>(i);
    }
}

// ------------------------------------------------------------- selection

PerformerGroup* PerformerListSingleton::GetSelectionGroup(bool evenIfEmpty)
{
    if (!evenIfEmpty && _selection->IsEmpty())
        return nullptr;
    return _selection.get();
}

int PerformerListSingleton::GetSelectionCount() const
{
    return _selection->GetCount();
}

// Clearing comes before the lookup, so with clearFirst an unknown name leaves the selection empty
// and returns false.
bool PerformerListSingleton::SelectPerformerByName(const wxString& name, bool clearFirst)
{
    if (clearFirst)
        _selection->Clear();
    auto performer = GetPerformerByName(name);
    return performer ? _selection->Add(performer) : false;
}

bool PerformerListSingleton::DeselectPerformerByName(const wxString& name)
{
    return _selection->RemoveByName(name.ToStdString(wxConvUTF8));
}

// With clearFirst, the group must not be the selection itself: it would be emptied before its
// members are added.
bool PerformerListSingleton::SelectGroup(const PerformerGroup& group, bool clearFirst)
{
    if (clearFirst)
        _selection->Clear();
    return _selection->AddAll(group);
}

// Adds to the selection without clearing it, so the number shown also covers members that were
// selected before.
void PerformerListSingleton::SelectAllVisible()
{
    for (const auto& performer : _performers)
        if (performer->IsShown())
            _selection->Add(performer);
    UpdateSelectionWidgets(true, true);
    GetDrillSetList().SetSelectedText(wxString::Format("# Selected: %d", _selection->GetCount()));
}

void PerformerListSingleton::SelectPerformersWithEvents()
{
    _selection->Clear();
    for (const auto& performer : _performers)
        if (performer->GetSelectedEventCount() > 0)
            _selection->Add(performer);
}

void PerformerListSingleton::HideSelection()
{
    if (_selection->IsEmpty())
        return;
    // The undo step is made while the selection still has its members and they are still shown;
    // the last line of the method empties it.
    GetUndoSingleton()->AddUndo(std::make_unique<UAHide>(*_selection, true));
    for (const PerformerGroupMember& member : *_selection)
        if (auto performer = member.GetPerformer())
            performer->SetShown(false);
    _hasHiddenPerformers = true;
    _selection->Clear();
}

void PerformerListSingleton::ShowAllPerformers()
{
    PerformerGroup hidden("hidden", false, true);
    for (const auto& performer : _performers)
        if (!performer->IsShown())
            hidden.Add(performer);
    _hasHiddenPerformers = false;
    // With nothing hidden there is no change to record or to mark unsaved.
    if (hidden.IsEmpty())
        return;
    GetUndoSingleton()->AddUndo(std::make_unique<UAHide>(hidden, false));
    for (const PerformerGroupMember& member : hidden)
        if (auto performer = member.GetPerformer())
            performer->SetShown(true);
}

// Works the flag out again from the performers themselves, for when visibility has changed by a
// route other than HideSelection or ShowAllPerformers. An empty list gives false.
void PerformerListSingleton::UpdateHiddenFlag()
{
    _hasHiddenPerformers = std::any_of(_performers.begin(), _performers.end(),
                                       [](const auto& performer) { return !performer->IsShown(); });
}

// Returns the state that results, which is false for an empty list even when true was asked for.
// Switching off keeps the followed name, so switching on again returns to the same performer while
// that name can still be found.
bool PerformerListSingleton::SetFollowingPerformer(bool on)
{
    if (_performers.empty() || !on)
    {
        _followFlag = false;
        SeamSlot<ViewServices>::Get().FollowPerformerWithCamera(false);
        return _followFlag;
    }
    _followFlag = true;
    // The field view moves the camera with the followed performer.
    SeamSlot<ViewServices>::Get().FollowPerformerWithCamera(true);
    if (_followedName.empty() || GetIndexByName(_followedName) < 0)
    {
        auto first = _selection->IsEmpty() ? _performers.front() : _selection->GetPerformerAt(0);
        // The first selected member may no longer lead to a performer; the first of the list then
        // stands in, which exists because an empty list has returned above.
        _followedName = first ? NameOf(*first) : NameOf(*_performers.front());
    }
    return _followFlag;
}

// Fits the widgets to the box around the selection. Without bounds they keep their place. The
// rotation centre is the middle of the box snapped to the grid, so corners (2, 4) and (6, 10) give
// (4, 7) before snapping.
void PerformerListSingleton::UpdateSelectionWidgets(bool recentreRotate, bool updateSlant)
{
    VECTOR3 min, max;
    if (!GetSelectionBounds(min, max))
        return;
    if (recentreRotate)
    {
        const VECTOR3 centre =
            SeamSlot<ViewServices>::Get().SnapToGrid(VECTOR3((min.x + max.x) / 2, (min.y + max.y) / 2, 0.0f));
        _rotateWidget.Reset();
        _rotateWidget.SetCenter(VECTOR2(centre.x, centre.y));
    }
    _expandWidget.SetMax(max.x, max.y);
    _expandWidget.SetMin(min.x, min.y);
    if (updateSlant)
        _slantWidget.FitToBox(VECTOR2(max.x, max.y), VECTOR2(min.x, min.y));
}

// ---------------------------------------------------------------- groups

void PerformerListSingleton::RemoveTransientGroups()
{
    std::vector<std::string> names;
    for (const Group* group : _performerGroups.GetGroupList())
        if (group && group->GetTransient())
            names.push_back(group->GetName());
    for (const auto& name : names)
        _performerGroups.RemoveGroup(name, false);
}

// Names that no longer belong to a performer are skipped; the lookup logs them.
void PerformerListSingleton::AddNamesToGroup(const std::vector<std::string>& names, const std::string& groupName)
{
    for (const auto& name : names)
        if (auto performer = GetPerformerByName(wxString::FromUTF8(name.c_str())))
            _performerGroups.AddToPerformerGroup(performer, groupName);
}

void PerformerListSingleton::CopyGroupsFromCurrentSubset()
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    Subset* current = GetDrillSetList().GetSubset(set, subset);
    if (!current)
        return;
    for (Group* group : current->GetPerformerGroups().GetGroupList())
    {
        if (!group)
            continue;
        // The flag is raised on the source only around the copy, so that the copy can be made as a
        // transient group, the kind RemoveTransientGroups takes away again. The source ends up not
        // transient.
        group->SetTransient(true);
        _performerGroups.CopyGroup(group, group->GetName());
        group->SetTransient(false);
    }
}

// --------------------------------------------------------------- queries

PerformerGroup* PerformerListSingleton::GetPerformersWithSubset(int set, int subset) const
{
    auto* group = new PerformerGroup();
    for (const auto& performer : _performers)
        if (performer->HasSubset(set, subset))
            group->Add(performer);
    return group;
}

PerformerGroup* PerformerListSingleton::GetPropPerformers() const
{
    auto* group = new PerformerGroup("Props");
    for (const auto& performer : _performers)
        if (performer->HasProp())
            group->Add(performer);
    return group;
}

Groups* PerformerListSingleton::GetInstrumentGroups() const
{
    auto* groups = new Groups(true);
    groups->SetDefaultShouldPop(false, true);
    for (const auto& performer : _performers)
        groups->AddToPerformerGroup(performer, performer->GetInstrument().ToStdString(wxConvUTF8));
    return groups;
}

std::set<wxString> PerformerListSingleton::GetMaleModelDrumSets() const
{
    std::set<wxString> names;
    for (const auto& performer : _performers)
        if (performer->GetModel() == "James")
            performer->GetDrumSetNames(names);
    return names;
}

std::set<wxString> PerformerListSingleton::GetFemaleModelFlags() const
{
    std::set<wxString> names;
    for (const auto& performer : _performers)
        if (performer->IsSallyModel())
            performer->GetFlagNames(names);
    return names;
}

// Finds the letter for an instrument code in a table of ranges that include both ends: 1812 lies
// in 1810 to 1817 and gives "D". The letter goes through translation, so it depends on the
// interface language. A code outside every range gives an empty string.
wxString PerformerListSingleton::GetLabelLetter(int code)
{
    struct Range
    {
        int first, last;
        const char* letter;
    };
    static const Range table[] = {
        {1801, 1801, "S"}, {1802, 1802, "N"}, {1810, 1817, "D"}, {1820, 1820, "Y"}, {1821, 1821, "J"},
        {1901, 1901, "T"}, {1902, 1902, "M"}, {1903, 1903, "B"}, {1904, 1904, "R"}, {1905, 1905, "Q"},
        {1906, 1907, "U"}, {1908, 1908, "E"}, {1910, 1910, "L"}, {1930, 1930, "C"}, {1931, 1931, "I"},
        {1940, 1940, "F"}, {1960, 1960, "W"}, {1961, 1961, "A"}, {1962, 1962, "X"}, {1963, 1963, "Z"},
        {1980, 1980, "P"}, {2000, 2016, "G"}, {2030, 2030, "G"}, {2040, 2040, "G"},
    };
    for (const Range& range : table)
        if (code >= range.first && code <= range.last)
            return wxGetTranslation(range.letter);
    return wxString();
}

// Finds the highest number in use after this letter and returns the one above it. Gaps are not
// filled: tags D1 and D3 give 4, and a letter nobody uses gives 1.
int PerformerListSingleton::GetNextLabelNumber(const wxString& letter) const
{
    const std::string prefix = letter.utf8_string();
    int highest = 0;
    for (const auto& performer : _performers)
    {
        // Lengths are counted in UTF-8 bytes on both sides, so a translated letter of several
        // bytes is cut off correctly. At most nine digits are accepted, as 999999999 still fits an
        // int and stoi would throw on a number that does not.
        const std::string& tag = performer->GetTag();
        if (tag.size() <= prefix.size() || tag.compare(0, prefix.size(), prefix) != 0 || tag.size() - prefix.size() > 9)
            continue;
        const std::string digits = tag.substr(prefix.size());
        // Requires digits throughout, so for the letter "D" a tag such as "D2b" is ignored instead
        // of counting as 2.
        if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            highest = std::max(highest, std::stoi(digits));
    }
    return highest + 1;
}

// Asks the selection, or all performers if nothing is selected. The call stands to the left of the
// || on purpose: the other way round, the first hit would stop later performers from being asked
// and the tally would be incomplete.
bool PerformerListSingleton::HasPerformanceEvents(int set, int count, PerformanceEventTally& tally)
{
    bool any = false;
    if (!_selection->IsEmpty())
    {
        for (const PerformerGroupMember& member : *_selection)
            if (auto performer = member.GetPerformer())
                any = performer->GetPerformanceEventTally(set, count, tally) || any;
        return any;
    }
    for (const auto& performer : _performers)
        any = performer->GetPerformanceEventTally(set, count, tally) || any;
    return any;
}

// Finds the box around the shown performers, either the selected ones or those that have subset 0
// of set 1. The result is false if nobody qualifies.
bool PerformerListSingleton::GetPerformerBounds(VECTOR3& min, VECTOR3& max, bool selectionOnly)
{
    if (selectionOnly && _selection->IsEmpty())
        return false;
    bool found = false;
    // Starting from the opposite extremes lets the first position taken set all six limits without
    // a special case.
    VECTOR3 low(FLT_MAX, FLT_MAX, FLT_MAX), high(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    const auto take = [&](const Performer& performer) {
        if (!performer.IsShown())
            return;
        const VECTOR3 p = performer.GetPosition();
        low = VECTOR3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = VECTOR3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        found = true;
    };
    if (selectionOnly)
    {
        for (const PerformerGroupMember& member : *_selection)
            if (auto performer = member.GetPerformer())
                take(*performer);
    }
    else
    {
        // Asked on every frame while the camera fits playback: no group is
        // gathered for it.
        for (const auto& performer : _performers)
            if (performer && performer->HasSubset(1, 0))
                take(*performer);
    }
    // min and max are written only on success, so the caller's values survive a false result.
    if (found)
    {
        min = low;
        max = high;
    }
    return found;
}

std::set<wxString> PerformerListSingleton::GetUniformNamesForModel(const wxString& modelType) const
{
    std::set<wxString> names;
    for (const auto& performer : _performers)
        if (performer->GetModel() == modelType)
            performer->GetUniformNames(names);
    return names;
}

// One performer with a length other than exactly zero in the subset answers the question. Those
// without data or motion for the set count as standing still, and so does an empty list.
bool PerformerListSingleton::IsSubsetStationary(int set, int subset) const
{
    for (const auto& performer : _performers)
    {
        const PerformerSetData* data = performer->GetSetData(set);
        if (data && data->GetMotionControl() && data->GetMotionControl()->GetLengthOfSubset(subset) != 0.0f)
            return false;
    }
    return true;
}

// Returns the greatest prop height at the point, never less than 0. The carriers are cached as raw
// pointers, which stay valid only because ResetPerformerHashMap advances the generation after each
// change to the list and so forces them to be gathered again here.
float PerformerListSingleton::GetPropHeightAt(const VECTOR3& point) const
{
    // Every placed performer asks this: only the few carriers are walked.
    if (_propCarriersGeneration != Performer::GetPropGeneration())
    {
        _propCarriers.clear();
        for (const auto& performer : _performers)
            if (performer->HasProp())
                _propCarriers.push_back(performer.get());
        _propCarriersGeneration = Performer::GetPropGeneration();
    }
    float height = 0.0f;
    for (const Performer* performer : _propCarriers)
        height = std::max(height, performer->GetPropHeightAt(point));
    return height;
}

std::vector<UniformRecord> PerformerListSingleton::BuildUniformManifest() const
{
    // By file name, then model type; bytewise, case-sensitive (std::string
    // compares as unsigned char). Of two uniforms in one file the one met
    // first stays: each performer's base uniform, then the uniform changes
    // of its sets in the order of their counts.
    std::map<std::pair<std::string, std::string>, UniformRecord> records;
    for (const auto& performer : _performers)
    {
        ModelGroup* group = SeamSlot<ViewServices>::Get().Figures().GetModelGroup(performer->GetModel());
        if (!group)
            continue;
        const std::string model = performer->GetModel().ToStdString(wxConvUTF8);
        const auto add = [&](const wxString& uniform) {
            const wxString file = group->GetUniformFileName(uniform);
            if (file.empty())
                return;
            const std::string fileName = file.ToStdString(wxConvUTF8);
            // emplace leaves an existing entry alone. If uniforms A and B share one file for the
            // same model and A comes first, the record keeps A. The same file under another model
            // gets a record of its own.
            records.emplace(std::make_pair(fileName, model), UniformRecord{fileName, model, uniform});
        };
        add(performer->GetBaseUniform());
        for (int set = 1; set <= performer->GetNumberOfSets(); ++set)
        {
            // A change at or past the set's end is never reached: nothing wears it.
            const int counts = GetDrillSetList().GetCountsForSet(set);
            const CountControl* events = performer->GetSetData(set)->GetMotionControl()->GetCountControl();
            for (const auto& [count, object] : events->GetCountObjects())
                if (count >= 0 && count < counts)
                    if (const auto* change =
                            dynamic_cast<const CEUniformChange*>(object->GetEvent(CountEventType::uniformChange)))
                        add(wxString::FromUTF8(change->uniform.c_str()));
        }
    }
    std::vector<UniformRecord> manifest;
    for (auto& entry : records)
        manifest.push_back(entry.second);
    return manifest;
}

// ------------------------------------------------- ensemble-wide edits

void PerformerListSingleton::InsertSubset(int set, int subset, int count, PerformerGroup* group)
{
    if (!group || group->IsEmpty())
        return;
    for (const PerformerGroupMember& member : *group)
        if (auto performer = member.GetPerformer())
            performer->InsertSubset(set, subset, count);
}

// Deletes the subset for the members of one group only, so the numbering of the other performers
// is unchanged. Subset 0 is refused, also when it is the current subset that -1 stood for.
void PerformerListSingleton::DeleteSubset(PerformerGroup* group, int set, int subset)
{
    if (!group)
        return;
    prv_ResolveSetAndSubset(set, subset);
    if (subset < 1)
        return;
    // The count where the subset begins is read before anything is deleted; the members are placed
    // there afterwards.
    const int start = GetDrillSetList().GetCountInSet(set, subset, 0);
    for (const PerformerGroupMember& member : *group)
        if (auto performer = member.GetPerformer())
        {
            performer->DeleteSubset(set, subset);
            performer->SetPositionToCount(set, start);
        }
}

// Here the subset disappears for everybody, so the subset numbers are shifted down by one to close
// the gap, which DeleteSubset for a group does not do.
void PerformerListSingleton::DeleteSubsetAll(int set, int subset)
{
    for (const auto& performer : _performers)
        performer->DeleteSubset(set, subset);
    RenumberSubsets(set, subset, -1);
}

// Gathers everybody outside the group and deletes the subset for them. Members are matched by
// object, not by name. An empty group therefore means all performers, whereas a null group means
// nothing is done.
void PerformerListSingleton::DeleteSubsetExcept(const PerformerGroup* group, int set, int subset)
{
    if (!group)
        return;
    PerformerGroup others("", false, true);
    for (const auto& performer : _performers)
    {
        bool member = false;
        for (const PerformerGroupMember& m : *group)
            member = member || m.GetPerformer() == performer;
        if (!member)
            others.Add(performer);
    }
    DeleteSubset(&others, set, subset);
}

void PerformerListSingleton::RenumberSubsets(int set, int firstSubset, int delta)
{
    for (const auto& performer : _performers)
        performer->ShiftSubsets(set, firstSubset, delta);
}

// The only set left is never deleted, so a performer keeps at least one position.
void PerformerListSingleton::DeletePosition(int set)
{
    if (GetDrillSetList().GetNumberOfSets() < 2)
        return;
    for (const auto& performer : _performers)
        performer->DeletePosition(set);
}

void PerformerListSingleton::ConvertSetToSubset(int set, int counts)
{
    for (const auto& performer : _performers)
        performer->ConvertSetToSubset(set, counts);
}

void PerformerListSingleton::ConvertSubsetToSet(int set, int subset, int count)
{
    for (const auto& performer : _performers)
        performer->ConvertSubsetToSet(set, subset, count);
}

void PerformerListSingleton::SetAllPositionsToCurrentCount()
{
    const int set = GetDrillSetList().GetCurrentSet();
    const int count = GetDrillSetList().GetCurrentCount();
    // Performers without a prop take their height from the props, so the
    // prop carriers are placed first.
    for (bool props : {true, false})
        for (const auto& performer : _performers)
            if (performer->HasProp() == props)
                performer->SetPositionToCount(set, count);
}

void PerformerListSingleton::SetCountsForSet(int set, int counts)
{
    for (const auto& performer : _performers)
        performer->ResetSubsetCounts(set, counts);
}

void PerformerListSingleton::SetCurrentSetAndCount(int set, int count)
{
    for (const auto& performer : _performers)
        performer->SetCurrentSetAndCount(set, count, _isPlaying);
}

// Replaces the cache with the label data of the group at one subset, keyed by performer name. A
// null group just empties it.
void PerformerListSingleton::CacheLabelPositions(const PerformerGroup* group, int set, int subset)
{
    _labelCache.clear();
    if (!group)
        return;
    for (const PerformerGroupMember& member : *group)
        if (auto performer = member.GetPerformer())
            _labelCache[NameOf(*performer)] = {performer->GetPositionAtSubset(set, subset),
                                               performer->GetLabelDirection(set, subset),
                                               performer->GetLabelLength(set, subset)};
}

// ------------------------------------------------------ selection editing

void PerformerListSingleton::BeginExpandDrag()
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    _expandWidget.SaveState();
    _expandStartWidget = _expandWidget;
    _expandStartPositions.clear();
    for (const PerformerGroupMember& member : *_selection)
        if (auto performer = member.GetPerformer())
            _expandStartPositions.push_back(performer->GetPositionAtSubset(set, subset));
    // Nothing is scaled yet: whole percents, where a drag shows hundredths.
    GetDrillSetList().SetRotateAndExpandText("x: 100%  y: 100%");
}

void PerformerListSingleton::DragExpandWidget(const VECTOR3& point, int handleName)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // Scaling a fresh copy each time keeps the steps from building on one another: a drag passing
    // 110% and ending at 120% gives 120% of the start, not 132%.
    std::vector<VECTOR3> copies = _expandStartPositions;
    std::vector<VECTOR3*> points;
    for (VECTOR3& copy : copies)
        points.push_back(&copy);
    // The copies are the positions at the start of the drag, so they are
    // mapped from the widget as it was then, not as the last step left it.
    if (!copies.empty())
        _expandWidget = _expandStartWidget;
    _expandWidget.Drag(point, handleName, &points, true);
    GetDrillSetList().SetRotateAndExpandText(_expandWidget.GetScaleText());
    // j counts only members that lead to a performer, just as BeginExpandDrag stored them, so each
    // performer gets back its own point. Without stored positions the widget moves alone.
    size_t j = 0;
    for (const PerformerGroupMember& member : *_selection)
    {
        auto performer = member.GetPerformer();
        if (!performer || j >= copies.size())
            continue;
        performer->SetPositionFromVector(copies[j++], set, subset);
        performer->SetPositionToSubset(set, subset);
    }
}

void PerformerListSingleton::EndExpandDrag()
{
    _expandStartPositions.clear();
}

// Mirrors the selection about the rotation centre, with axis 0 using its x and any other value its
// y. The undo step is recorded before the performers leave their forms and move, so it is made
// from the old state.
void PerformerListSingleton::FlipSelection(int axis)
{
    if (_selection->IsEmpty())
        return;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // A performer keeps no position for a subset it has not moved in yet:
    // the flip would be lost without it.
    if (subset > 0)
        InsertSubset(set, subset, GetDrillSetList().GetCountInSet(set, subset, 0), _selection.get());
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(set, subset, *_selection));
    RemoveFromForms(_selection.get(), set, subset);
    // Copied before the loop, and used before UpdateSelectionWidgets below moves the centre to the
    // middle of the flipped selection.
    const VECTOR2 centre = _rotateWidget.GetCenter();
    for (const PerformerGroupMember& member : *_selection)
        if (auto performer = member.GetPerformer())
        {
            performer->MirrorPosition(axis, axis == 0 ? centre.x : centre.y, set, subset);
            performer->SetPositionToSubset(set, subset);
        }
    UpdateSelectionWidgets(true, true);
    prv_TidyBullPen();
}

// Moves nobody itself: it gives the members a subset to move in and records the undo step, so it
// has to be called before the first change of position.
void PerformerListSingleton::PrepareSelectionMove()
{
    if (_selection->IsEmpty())
        return;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // A click may come at any count of the subset; the performers' subset
    // must begin where the set list's does.
    if (subset > 0)
        InsertSubset(set, subset, GetDrillSetList().GetCountInSet(set, subset, 0), _selection.get());
    GetUndoSingleton()->AddUndo(std::make_unique<UAMovePerformer>(set, subset, *_selection));
}

// Turns the distance covered per count into a step size, the number of steps taken for five yards.
// Distances up to 0.01 read as a halt, which also keeps zero out of the division below.
wxString PerformerListSingleton::GetStepSizeText(float length)
{
    if (length <= 0.01f)
        return _("Halt");
    // A length of 0.1875 gives 8, the usual 8 to 5; a longer step of 0.25 gives 6, and 0.1 gives
    // 15. In the colloquial form these read Medium, Large and Small.
    const float n = 8.0f / (length / 0.1875f);
    if (GlobalSettings::GetInstance()->GetColloquialStepSize())
        return n >= 12.0f ? "Small" : n >= 7.0f ? "Medium" : "Large";
    wxString text = wxString::Format("%4.1f", n);
    // Whole sizes lose their decimal: "8.0" becomes "8", while 7.5 stays as it is.
    if (text.EndsWith(".0"))
        text.RemoveLast(2);
    return text + _(" to 5");
}

wxString PerformerListSingleton::GetStepSizeTextForSet(float length, int set)
{
    if (set == -1)
        set = GetDrillSetList().GetCurrentSet();
    // The distance is spread over the counts of the set before the given one. With 16 counts
    // there, a length of 3 is 0.1875 per count, or 8 to 5. Zero counts are passed on as length 0
    // and read as a halt.
    const int counts = GetDrillSetList().GetCountsForSet(set - 1);
    return GetStepSizeText(counts != 0 ? length / counts : 0.0f);
}
