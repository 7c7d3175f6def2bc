/*
 * Holds the contents of one subset and carries them over three routes: a deep copy into another
 * subset, JSON, and a versioned binary archive. Groups are stored as lists of member names and
 * resolved against the performer list on reading, so the performers have to exist before a subset
 * is read. The JSON reader passes over members that are absent or of the wrong type, while the
 * archive reader throws on bad counts and unknown forms, because a stream that has lost its place
 * cannot be read further. Forms need the most care, since they can notify performers when they are
 * destroyed.
 */
#include "sets/Subset.h"

#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/wxStringBoostSerialization.h"
#include "forms/Form.h"
#include "forms/FormHandover.h"
#include "forms/FormPod.h"
#include "performers/GroupData.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/StoredText.h"
#include "sets/DrillTextCtrlObj.h"

#include <boost/serialization/shared_ptr.hpp>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <exception>
#include <memory>

namespace
{
// Print arrows of one subset; real pages hold a handful.
constexpr std::size_t kMaxArrows = 10000;
// Groups of one subset and members of one group read from a file.
constexpr std::size_t kMaxGroups = 10000;
constexpr std::size_t kMaxMembers = 100000;
// Forms and text boxes of one subset read from a file.
constexpr std::size_t kMaxForms = 10000;
constexpr std::size_t kMaxTextBoxes = 10000;

// The number that is the second word of a form name; 0 when it is not one.
long FormNumberOf(const std::string& name)
{
    // In this mode a run of blanks counts as one separator and yields no empty words. "Form 12 Set
    // 3 Subset 0" gives 12; "Form 12a" gives 0, because ToLong accepts only a word that is a
    // number throughout.
    wxStringTokenizer words(wxString::FromUTF8(name.c_str()), " \t\r\n", wxTOKEN_STRTOK);
    if (!words.HasMoreTokens())
        return 0;
    words.GetNextToken();
    long number = 0;
    if (!words.HasMoreTokens() || !words.GetNextToken().ToLong(&number))
        return 0;
    return number;
}

// The names a group's members are stored under: for performer groups the
// name each member joined with, so a member whose performer is gone still
// has one.
std::vector<std::string> MemberNames(const Group& group)
{
    std::vector<std::string> names;
    if (const PerformerGroup* performers = dynamic_cast<const PerformerGroup*>(&group))
    {
        for (const PerformerGroupMember& member : *performers)
            names.push_back(member.GetName());
        return names;
    }
    for (int i = 0; i < group.GetCount(); ++i)
    {
        const boost::shared_ptr<GroupableObject> object = group.GetObjectAt(i);
        // An empty name holds the place of a null object, so the list stays as long as the group's
        // count.
        names.push_back(object ? object->GetName() : std::string());
    }
    return names;
}

template <class Archive>
std::vector<std::string> LoadMemberNames(Archive& ar)
{
    int count = 0;
    ar & count;
    // The count is checked before it sizes the vector, so a damaged number does not turn into a
    // huge allocation.
    std::vector<std::string> names(srd::archive::CheckCount(count, "Subset group members", kMaxMembers));
    for (std::string& name : names)
        ar & name;
    return names;
}

double JsonNumber(const rapidjson::Value& value)
{
    // GetDouble may only be called on a number, so other types read as 0.
    return value.IsNumber() ? value.GetDouble() : 0.0;
}
} // namespace

// Gives the focus the address of its owner. The class can be neither copied nor moved, so that
// address holds for the subset's whole life.
Subset::Subset() : performerFocus(this)
{
}

Subset::~Subset()
{
    wxLogDebug("Subset::~Subset");
    // Released here by hand so that the forms go while the groups, the focus and the other members
    // still exist; left to the member order, the groups would be destroyed first.
    DeleteForms();
    DeleteArrowList();
}

const wxString& Subset::GetRehearsalMarkOverride() const
{
    // A static empty string lets the method return a reference when there is no override. Callers
    // who must tell an empty override from none have to ask HasRehearsalMarkOverride.
    static const wxString s_none;
    return rehearsalMarkOverride ? *rehearsalMarkOverride : s_none;
}

void Subset::SetPrintUserScale(double x, double y)
{
    printUserScaleX = x;
    printUserScaleY = y;
}

void Subset::CopyPrintSettingsFrom(const Subset& other)
{
    printUserScaleX = other.printUserScaleX;
    printUserScaleY = other.printUserScaleY;
    printOrigin = other.printOrigin;
}

void Subset::CopyFrom(const Subset& other)
{
    // A self-copy would clear the arrows and groups before they were read.
    if (this == &other)
        return;
    textCtrls = other.textCtrls;
    printArrows.clear();
    for (const boost::shared_ptr<Bezier>& arrow : other.printArrows)
    {
        // Each arrow gets its own object, so editing the copy leaves the source alone. A null
        // entry becomes a default arrow, which keeps the positions in the list equal.
        boost::shared_ptr<Bezier> copy(new Bezier(false));
        if (arrow)
            *copy = *arrow;
        printArrows.push_back(copy);
    }
    // Takes the names rather than the whole focus object, which was constructed with its own
    // subset as owner.
    performerFocus.CopyNames(other.performerFocus);
    counts = other.counts;
    isHalt = other.isHalt;
    rehearsalMark = other.rehearsalMark;
    rehearsalMarkOverride = other.rehearsalMarkOverride;
    musicalMeasures = other.musicalMeasures;
    notes = other.notes;
    CopyPrintSettingsFrom(other);
    // The groups are emptied first because the loop below only adds. Each copied group keeps its
    // name.
    performerGroups.RemoveAllGroups(false);
    for (const Group* group : other.performerGroups.GetGroupList())
        performerGroups.CopyGroup(group, group->GetName());
    prv_CopyFormsFrom(other);
}

// Forms are copied with the performers on their dots. A copy outside the
// drill (an undo snapshot) never tells performers anything, and neither do
// its forms when they go. Copied into a subset of the drill, the copies
// take over: a performer kept on a form of the same name keeps its record
// without a word, the copies record their performers, and the performers of
// forms left without a copy lose their records now.
void Subset::prv_CopyFormsFrom(const Subset& other)
{
    std::vector<FormPtr> copies;
    for (const FormPtr& form : other.forms)
    {
        FormPtr copy = form ? form->Duplicate() : FormPtr();
        if (!copy)
            continue;
        // Copies stay silent while the old forms are still in place; the flag gets its final value
        // once the handover is done.
        copy->SetNotifyPerformerOnDelete(false);
        copies.push_back(copy);
    }
    // Decided by looking the subset up in the set list at this moment. The same call therefore
    // acts differently for an undo snapshot and for a subset that is part of the drill.
    const bool live = prv_IsInDrill();
    if (live)
        FormHandover::HandOver(forms, copies);
    else
        for (const FormPtr& form : forms)
            if (form)
                form->SetNotifyPerformerOnDelete(false);
    for (const FormPtr& copy : copies)
        copy->SetNotifyPerformerOnDelete(live);
    // Drops the old forms, and those held nowhere else are destroyed here. The handover and the
    // notification flags must therefore be settled before this line.
    forms = std::move(copies);
}

// Compares addresses through all sets, so equal contents do not count. A subset that is filled
// before it is inserted into a set counts as outside the drill, and its copied forms stay silent.
bool Subset::prv_IsInDrill() const
{
    DrillSetListSingleton& setList = GetDrillSetList();
    for (int set = 1; set <= setList.GetNumberOfSets(); ++set)
    {
        const std::vector<Subset*>& subsets = setList.GetDrillSetAt(set)->GetSubsetList();
        if (std::find(subsets.begin(), subsets.end(), this) != subsets.end())
            return true;
    }
    return false;
}

DrillTextCtrlObj& Subset::AddTextCtrl(const DrillTextCtrlObj& box)
{
    textCtrls.push_back(box);
    // The reference is good only until the next box is added or deleted, as either can move the
    // vector's elements.
    return textCtrls.back();
}

bool Subset::DeleteTextCtrl(int id)
{
    for (auto it = textCtrls.begin(); it != textCtrls.end(); ++it)
        if (it->GetId() == id)
        {
            // Erasing invalidates the iterator, so the method returns at once; a second box with
            // the same id would remain.
            textCtrls.erase(it);
            return true;
        }
    return false;
}

DrillTextCtrlObj* Subset::GetTextCtrl(int id)
{
    for (DrillTextCtrlObj& box : textCtrls)
        if (box.GetId() == id)
            return &box;
    return nullptr;
}

FormPtr Subset::GetFormByName(const wxString& name) const
{
    // Form names are held as UTF-8 bytes and compared exactly, so case and spacing matter.
    const std::string wanted = name.utf8_string();
    for (const FormPtr& form : forms)
        if (form && form->GetName() == wanted)
            return form;
    return FormPtr();
}

void Subset::SelectFormsInRect(const WidgetExpand& box, FormPod& pod) const
{
    for (const FormPtr& form : forms)
        if (form && form->GetExpandWidget().Intersects(box))
            pod.AddForm(form);
}

// Rewrites the whole name around the old number: "Form 7 Set 2 Subset 0" moved to set 3, subset 1
// becomes "Form 7 Set 3 Subset 1". A name without a number in second place gets 0. It has to run
// when set or subset numbers shift, because lookups go by the full name.
void Subset::AdjustFormNames(int set, int subset)
{
    for (const FormPtr& form : forms)
        if (form)
            form->SetName(wxString::Format("Form %ld Set %i Subset %i", FormNumberOf(form->GetName()), set, subset)
                              .utf8_string());
}

void Subset::DeleteForms()
{
    wxLogStatus("Subset::DeleteForms");
    // Gives up this subset's hold on the forms. A form still held elsewhere lives on, and the
    // notification flag of each destroyed form governs whether its performers are told.
    forms.clear();
}

void Subset::ReinstateGroups(const std::vector<std::string>& names, const std::string& groupName)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    for (const std::string& name : names)
    {
        // Resolves the stored name to a living performer. A name that finds none costs the group
        // that member only; the remaining names are still added.
        const boost::shared_ptr<Performer> performer = performers->GetPerformerByName(wxString::FromUTF8(name.c_str()));
        if (!performer)
        {
            wxLogError("Subset::ReinstateGroups performer doesn't exist!");
            continue;
        }
        performerGroups.AddToPerformerGroup(performer, groupName);
    }
}

void Subset::DeleteArrowList()
{
    wxLogStatus("Subset::DeleteArrowList");
    printArrows.clear();
}

// ---------------------------------------------------------------- JSON

void Subset::EmitJsonRapid(rapidjson::Value& array, int index, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    using srd::text::AddText;
    // RapidJSON moves values when they are added, so each local value below is null after its
    // AddMember or PushBack and is not used again.
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("subsetId", index, allocator);
    object.AddMember("counts", counts, allocator);
    object.AddMember("rehearsalMark", rehearsalMark, allocator);
    // A missing key means no override, and an empty string means an override that is empty; the
    // reader keeps the two apart in the same way.
    if (rehearsalMarkOverride)
        AddText(object, "rehearsalMarkOverride", *rehearsalMarkOverride, allocator);
    AddText(object, "musicalMeasures", musicalMeasures, allocator);
    AddText(object, "notes", notes, allocator);
    object.AddMember("isHalt", isHalt, allocator);
    rapidjson::Value scale(rapidjson::kArrayType);
    scale.PushBack(printUserScaleX, allocator).PushBack(printUserScaleY, allocator);
    object.AddMember("printUserScale", scale, allocator);
    rapidjson::Value origin;
    printOrigin.EmitJsonRapid(origin, allocator);
    object.AddMember("printOrigin", origin, allocator);
    rapidjson::Value focus;
    performerFocus.EmitJsonRapid(focus, allocator);
    object.AddMember("performerFocus", focus, allocator);
    // Empty lists are left out. The reader clears boxes, arrows and forms before it looks for
    // their keys, so a missing key reads back as an empty list.
    if (!textCtrls.empty())
    {
        rapidjson::Value boxes(rapidjson::kArrayType);
        for (const DrillTextCtrlObj& box : textCtrls)
        {
            rapidjson::Value element(rapidjson::kObjectType);
            box.EmitJsonRapid(element, allocator);
            boxes.PushBack(element, allocator);
        }
        object.AddMember("textCtrls", boxes, allocator);
    }
    if (!printArrows.empty())
    {
        rapidjson::Value arrows(rapidjson::kArrayType);
        for (const boost::shared_ptr<Bezier>& arrow : printArrows)
        {
            // Null entries are skipped, so an arrow's index in the JSON can be lower than its
            // index in the list.
            if (!arrow)
                continue;
            rapidjson::Value element;
            arrow->EmitJsonRapid(element, allocator, false);
            arrows.PushBack(element, allocator);
        }
        object.AddMember("printArrows", arrows, allocator);
    }
    if (!forms.empty())
    {
        rapidjson::Value formArray(rapidjson::kArrayType);
        for (const FormPtr& form : forms)
        {
            if (!form)
                continue;
            rapidjson::Value element(rapidjson::kObjectType);
            form->EmitJsonRapid(element, allocator);
            formArray.PushBack(element, allocator);
        }
        object.AddMember("forms", formArray, allocator);
    }
    if (performerGroups.GetNumberOfGroups() > 0)
    {
        rapidjson::Value groups(rapidjson::kArrayType);
        performerGroups.EmitJsonRapid(groups, allocator);
        object.AddMember("performerGroups", groups, allocator);
    }
    array.PushBack(object, allocator);
}

Subset::PageGiven Subset::PageGivenBy(const rapidjson::Value& object)
{
    // An array of two or more elements counts as given, so the reader may index 0 and 1 without
    // further checks. A scale of [0.2] counts as not given and leaves the current scale alone.
    const auto pair = [&object](const char* key) {
        const auto member = object.FindMember(key);
        return member != object.MemberEnd() && member->value.IsArray() && member->value.Size() >= 2;
    };
    PageGiven page;
    // FindMember requires an object; for any other value both flags stay false.
    if (object.IsObject())
    {
        page.scale = pair("printUserScale");
        page.origin = pair("printOrigin");
    }
    return page;
}

void Subset::ImportJsonRapid(const rapidjson::Value& object)
{
    using srd::text::FindString;
    if (!object.IsObject())
        return;
    wxString value;
    // Notes and musical measures become empty when their key is missing, whereas the two flags,
    // the override, the page values and the focus keep what they hold. The difference shows when
    // reading into a subset that has been used before.
    notes = FindString(object, "notes", value) ? value : wxString();
    auto member = object.FindMember("rehearsalMark");
    if (member != object.MemberEnd() && member->value.IsBool())
        rehearsalMark = member->value.GetBool();
    member = object.FindMember("isHalt");
    if (member != object.MemberEnd() && member->value.IsBool())
        isHalt = member->value.GetBool();
    if (FindString(object, "rehearsalMarkOverride", value))
        rehearsalMarkOverride = value;
    musicalMeasures = FindString(object, "musicalMeasures", value) ? value : wxString();

    const PageGiven page = PageGivenBy(object);
    if (page.scale)
    {
        // Indexing by key is valid only because PageGivenBy has found the member. An element that
        // is not a number reads as 0.
        const rapidjson::Value& scale = object["printUserScale"];
        printUserScaleX = JsonNumber(scale[0]);
        printUserScaleY = JsonNumber(scale[1]);
    }
    if (page.origin)
        printOrigin.ImportJsonRapid(object["printOrigin"]);
    member = object.FindMember("performerFocus");
    if (member != object.MemberEnd() && member->value.IsObject())
        performerFocus.ImportJsonRapid(member->value);

    printArrows.clear();
    member = object.FindMember("printArrows");
    if (member != object.MemberEnd() && member->value.IsArray())
    {
        const rapidjson::Value& arrows = member->value;
        for (rapidjson::SizeType i = 0; i < arrows.Size(); ++i)
        {
            if (!arrows[i].IsObject())
                continue;
            // The guard covers one arrow at a time, and an arrow joins the list only after it has
            // been read in full. A bad one is logged and lost without affecting its neighbours.
            try
            {
                boost::shared_ptr<Bezier> arrow(new Bezier(false));
                arrow->ImportJsonRapid(arrows[i]);
                printArrows.push_back(arrow);
            }
            catch (const std::exception&)
            {
                wxLogWarning("Subset::ImportJsonRapid: Exception while importing arrow %zu", static_cast<size_t>(i));
            }
        }
    }

    textCtrls.clear();
    member = object.FindMember("textCtrls");
    if (member != object.MemberEnd() && member->value.IsArray())
    {
        for (const rapidjson::Value& element : member->value.GetArray())
        {
            // Entries beyond the limit are passed over rather than treated as an error.
            if (!element.IsObject() || textCtrls.size() >= kMaxTextBoxes)
                continue;
            textCtrls.emplace_back(false);
            textCtrls.back().ImportJsonRapid(element);
        }
        // New ids are given after reading, whatever the elements carried, because GetTextCtrl and
        // DeleteTextCtrl stop at the first match and rely on ids being distinct.
        for (DrillTextCtrlObj& box : textCtrls)
            box.SetId(DrillTextCtrlObj::NextId());
    }

    forms.clear();
    member = object.FindMember("forms");
    if (member != object.MemberEnd() && member->value.IsArray())
    {
        const rapidjson::Value& formArray = member->value;
        for (rapidjson::SizeType i = 0; i < formArray.Size() && forms.size() < kMaxForms; ++i)
        {
            if (!formArray[i].IsObject())
                continue;
            try
            {
                // A null result drops the form quietly, while an exception is logged. Either way
                // the loop goes on with the next form.
                if (FormPtr form = Form::ImportThisFormRapid(formArray[i]))
                    forms.push_back(form);
            }
            catch (const std::exception&)
            {
                wxLogWarning("Subset::ImportJsonRapid: Exception while importing form %zu", static_cast<size_t>(i));
            }
        }
    }

    member = object.FindMember("performerGroups");
    if (member != object.MemberEnd() && member->value.IsArray())
        for (const rapidjson::Value& element : member->value.GetArray())
        {
            Group* group = Group::ImportThisGroupRapid(element);
            if (!group)
                continue;
            // The group is added before its members are reinstated, so that ReinstateGroups finds
            // it by name instead of making another.
            performerGroups.AddGroup(group);
            const auto members = element.FindMember("members");
            if (members != element.MemberEnd())
                ReinstateGroups(Group::ReadMemberNamesRapid(members->value), group->GetName());
        }
}

// ---------------------------------------------------------------- archive

template <class Archive>
void Subset::save(Archive& ar, const unsigned int) const
{
    using srd::archive::Finite;
    const double scaleX = Finite(printUserScaleX, "Subset::printUserScale");
    const double scaleY = Finite(printUserScaleY, "Subset::printUserScale");
    // The order of fields is the archive format. Any change here needs the same change in load,
    // under a higher class version so that older records can still be read.
    ar & counts & isHalt & scaleX & scaleY & printOrigin;
    srd::text::SaveNarrow(ar, srd::text::ToStored(notes));
    ar & rehearsalMark;

    const int groupCount = performerGroups.GetNumberOfGroups();
    ar & groupCount;
    for (const Group* group : performerGroups.GetGroupList())
    {
        // Written through a Group reference, which is why the reader also goes through Group
        // although it builds a PerformerGroup.
        ar & *group;
        const std::vector<std::string> names = MemberNames(*group);
        const int memberCount = static_cast<int>(names.size());
        ar & memberCount;
        for (const std::string& name : names)
            ar & name;
    }
    prv_SaveForms(ar);
    srd::archive::SaveCollection(ar, textCtrls);

    srd::archive::SaveCollection(ar, printArrows);
    ar & performerFocus;
    // The flag is stored ahead of the text so that an empty override survives and the reader knows
    // whether a text follows.
    const bool hasOverride = rehearsalMarkOverride.has_value();
    ar & hasOverride;
    if (hasOverride)
        ar & *rehearsalMarkOverride;
    srd::text::SaveNarrow(ar, musicalMeasures);
}

template <class Archive>
void Subset::prv_LoadGroups(Archive& ar, const unsigned int version)
{
    int count = 0;
    ar & count;
    const std::size_t groups = srd::archive::CheckCount(count, "Subset groups", kMaxGroups);
    for (std::size_t i = 0; i < groups; ++i)
    {
        wxLogStatus("Group %i of totalGroups %i", static_cast<int>(i), count);
        // The smart pointer owns the group until it is complete, so an exception during reading
        // does not leak it.
        std::unique_ptr<PerformerGroup> group = std::make_unique<PerformerGroup>();
        // Records before version 3 hold the group's fields as a GroupData; later ones hold the
        // Group itself. The member names follow in both layouts.
        if (version < 3)
        {
            GroupData data;
            ar & data;
            group->CopyFromGroupData(data);
        }
        else
            ar & static_cast<Group&>(*group);
        const std::vector<std::string> names = LoadMemberNames(ar);
        // Copied now because release() below empties the pointer, and the group must be in the
        // list before its members are reinstated.
        const std::string name = group->GetName();
        performerGroups.AddGroup(group.release());
        ReinstateGroups(names, name);
    }
}

void Subset::prv_SaveForms(srd::archive::OutputArchive& ar) const
{
    int count = 0;
    // Counts only the forms that will be written. With three entries of which one is null it
    // stores 2, which is how many the reader will try to load.
    for (const FormPtr& form : forms)
        count += form ? 1 : 0;
    ar & count;
    for (const FormPtr& form : forms)
        if (form)
            form->SaveThisForm(ar);
}

template <class Archive>
void Subset::prv_LoadForms(Archive& ar)
{
    forms.clear();
    int count = 0;
    ar & count;
    const std::size_t checked = srd::archive::CheckCount(count, "Subset forms", kMaxForms);
    for (std::size_t i = 0; i < checked; ++i)
    {
        wxLogStatus("Loading Form %i", count);
        FormPtr form = Form::LoadThisForm(ar);
        // An unknown kind leaves the rest of the record unread.
        if (!form)
            throw srd::archive::Error("archive: a form of unknown kind");
        forms.push_back(form);
    }
}

template <class Archive>
void Subset::prv_LoadTextCtrls(Archive& ar)
{
    srd::archive::LoadCollection(ar, textCtrls, "Subset text boxes", kMaxTextBoxes);
    // Archived boxes are renumbered just as imported ones are, to keep ids distinct.
    for (DrillTextCtrlObj& box : textCtrls)
        box.SetId(DrillTextCtrlObj::NextId());
}

template <class Archive>
void Subset::LoadLegacyGroups(Archive& ar)
{
    // Reads nothing for drill version 0.9 and later, so the caller needs no test of its own. The
    // drill version must already be set, since a wrong value would shift everything read after
    // this point.
    if (GetDrillSetList().drillVersion >= 0.9f)
        return;
    int count = 0;
    ar & count;
    const std::size_t groups = srd::archive::CheckCount(count, "Subset legacy groups", kMaxGroups);
    for (std::size_t i = 0; i < groups; ++i)
    {
        std::unique_ptr<PerformerGroup> group = std::make_unique<PerformerGroup>();
        GroupData data;
        ar & data;
        // The layout is that of the groups in subset records before version 3: a GroupData, then
        // the member names.
        group->CopyFromGroupData(data);
        const std::vector<std::string> names = LoadMemberNames(ar);
        const std::string name = group->GetName();
        performerGroups.AddGroup(group.release());
        ReinstateGroups(names, name);
    }
}

template <class Archive>
void Subset::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<Subset>(version, "Subset");
    wxLogStatus("Subset::Load");
    ar & counts & isHalt & printUserScaleX & printUserScaleY;
    // Checked right after reading, before the counts can reach the sums that place subsets in
    // time.
    if (counts < 0 || counts > srd::text::kMaxCounts)
        throw srd::archive::Error("archive: Subset counts out of range: " + std::to_string(counts));
    // One bad value resets both axes: an x that is not finite with a y of 0.3 gives 0.1 and 0.1,
    // so the page keeps a uniform scale.
    if (!std::isfinite(printUserScaleX) || !std::isfinite(printUserScaleY))
        printUserScaleX = printUserScaleY = 0.1;
    // Before version 5 the origin was two integers; they must be read as integers, or the stream
    // would lose its place.
    if (version < 5)
    {
        int x = 0, y = 0;
        ar & x & y;
        printOrigin = VECTOR2(static_cast<float>(x), static_cast<float>(y));
    }
    else
        ar & printOrigin;
    if (version >= 1)
    {
        notes = srd::text::FromStored(srd::text::LoadNarrow(ar));
        ar & rehearsalMark;
        wxLogStatus("RehearsalMark: %s", rehearsalMark ? "true" : "false");
    }
    // Records of version 0 and 1 end here. Going on would consume bytes that belong to whatever
    // follows the subset.
    if (version < 2)
        return;

    prv_LoadGroups(ar, version);
    prv_LoadForms(ar);
    prv_LoadTextCtrls(ar);
    if (version < 4)
    {
        const std::size_t count = srd::archive::LoadCollectionHeader(ar, "Subset arrows", kMaxArrows);
        printArrows.clear();
        for (std::size_t i = 0; i < count; ++i)
        {
            // Before version 4 the arrows were archived as raw pointers. Each loaded object passes
            // straight to a shared pointer, which then owns it.
            Bezier* arrow = nullptr;
            ar >> arrow;
            printArrows.emplace_back(arrow);
        }
    }
    else
        srd::archive::LoadCollection(ar, printArrows, "Subset arrows", kMaxArrows);
    ar & performerFocus;
    // Ties the focus to this subset again, now that its contents have come from the archive.
    performerFocus.SetSubset(this);
    // Fields added later stand at the end of the record, each behind its version. When reading an
    // older record they keep their current values, which in a new subset means no override and
    // empty measures.
    if (version >= 6)
    {
        bool hasOverride = false;
        ar & hasOverride;
        if (hasOverride)
        {
            wxString text;
            ar & text;
            rehearsalMarkOverride = text;
        }
    }
    if (version >= 7)
        musicalMeasures = srd::text::LoadNarrow(ar);
}

// The template bodies are visible only here, so these instantiations are what other sources link
// against. Another archive type would need its own lines, and save would also need a matching
// prv_SaveForms, which takes the output archive by its concrete type.
template void Subset::save(srd::archive::OutputArchive&, const unsigned int) const;
template void Subset::load(srd::archive::InputArchive&, const unsigned int);
template void Subset::LoadLegacyGroups(srd::archive::InputArchive&);
