// The performer list's body in the drill file, and the admission of
// performers read from a file (shared with the JSON import).
#include "performers/PerformerList.h"

#include "core/Archives.h"
#include "core/FontPersistence.h"
#include "models/ModelGroup.h"
#include "performers/GroupData.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "models/ModelControl.h"

#include <boost/make_shared.hpp>
#include <boost/serialization/string.hpp>
#include <wx/log.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

namespace
{
// The number of a name the way atol reads it (leading blanks, optional sign,
// leading digits; 0 for anything else), bounded to a long.
long LeadingNumber(const std::string& name)
{
    // Blanks, one sign, then digits are taken in that order, and reading stops at the first other
    // character: " 12b" gives 12, "-5" gives -5, and "abc" or a lone "-" gives 0.
    size_t i = 0;
    while (i < name.size() && std::isspace(static_cast<unsigned char>(name[i])))
        ++i;
    bool negative = false;
    if (i < name.size() && (name[i] == '+' || name[i] == '-'))
        negative = name[i++] == '-';
    long long value = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
    {
        // The bound is tested after every digit, so value is at most INT_MAX before the next
        // multiplication by ten and a long long cannot overflow, however many digits the name has.
        value = value * 10 + (name[i] - '0');
        if (value > INT_MAX)
            return negative ? LONG_MIN : LONG_MAX;
    }
    return static_cast<long>(negative ? -value : value);
}

const int kMaxGroupMembers = 1000000;
// Numbers kept free below the lookup's bound for performers added later.
const long kNewPerformerReserve = 100000;
} // namespace

// Works in two passes. The first keeps performers with a usable, unrepeated number and sets the
// rest aside; the second numbers those upward from the counter and appends them, so they end up
// last in the list. Names "07", "7", "abc", "12b" with storedCounter 0 become 7 and 12, then 13
// for the second "7" and 14 for "abc". The numbers already seen start empty, so performers already
// in _performers are not checked for clashes.
void PerformerListSingleton::prv_AdmitLoaded(const std::vector<boost::shared_ptr<Performer>>& read, int storedCounter)
{
    std::set<long> seen;
    std::vector<boost::shared_ptr<Performer>> setAside;
    // Entries left from an earlier file would otherwise translate member names of this one in
    // prv_NamesAfterLoad.
    _renamedOnLoad.clear();
    const auto rename = [this](Performer& performer, const std::string& name) {
        // The first performer under a name keeps what the file's groups say.
        _renamedOnLoad.emplace(performer.GetName(), name);
        // The old name has to be recorded before this call, which replaces it.
        performer.SetName(name);
    };
    long highest = 0;
    // A number from the file is kept only when the performers renamed after
    // it, and those added later, still get numbers the lookup holds.
    const long limit =
        std::max<long>(0, kMaxPerformerNumber - kNewPerformerReserve - static_cast<long>(read.size()));
    for (const auto& performer : read)
    {
        // Zero means either no leading digits or a real "0"; both are set aside, so kept numbers
        // start at 1.
        const long number = LeadingNumber(performer->GetName());
        if (number == 0)
        {
            wxLogError("PLS::Load unable to convert performer name \"%s\" to int",
                       wxString::FromUTF8(performer->GetName().c_str()));
            setAside.push_back(performer);
            continue;
        }
        wxLogDebug("Performer: %s", wxString::FromUTF8(performer->GetName().c_str()));
        // A number too large to leave room after it is renamed like a
        // duplicate.
        if (number < 0 || number > limit || !seen.insert(number).second)
        {
            // Negative numbers and those above the limit arrive here as well as repeats. For them
            // the condition stops before the insert, so seen holds accepted numbers only. With 200
            // performers read the limit is 1000000 - 100000 - 200 = 899800.
            wxLogDebug("Found Duplicate Performer: %s, %s", wxString::FromUTF8(performer->GetName().c_str()),
                       wxString::FromUTF8(performer->GetTag().c_str()));
            setAside.push_back(performer);
            continue;
        }
        // "07" and "12b" count as 7 and 12, and are named so to be found.
        rename(*performer, std::to_string(number));
        highest = std::max(highest, number);
        _performers.push_back(performer);
    }
    // A stored counter is taken only when it lies above every kept number and within the limit.
    // Passing 0, as load does, therefore makes the counter the highest kept number, or 0 when none
    // was kept.
    const bool counterUsable = storedCounter > highest && storedCounter <= limit;
    totalPerformersCreated = static_cast<int>(counterUsable ? storedCounter : highest);
    // Counting starts above the highest kept number, so a new name cannot collide with one
    // accepted in the first pass.
    for (const auto& performer : setAside)
    {
        rename(*performer, std::to_string(++totalPerformersCreated));
        _performers.push_back(performer);
    }
    // A name a performer still has needs no translation.
    for (const auto& performer : _performers)
        _renamedOnLoad.erase(performer->GetName());
    // The performers were pushed directly rather than through AppendPerformer, so the lookup is
    // rebuilt once here, after the last index is settled.
    ResetPerformerHashMap();
}

// Depends on the map prv_AdmitLoaded filled for the same file. A name without an entry stays as it
// is: in the example "abc" becomes "14", while "7" stays, because a performer still bears it.
std::vector<std::string> PerformerListSingleton::prv_NamesAfterLoad(std::vector<std::string> names) const
{
    for (std::string& name : names)
    {
        const auto renamed = _renamedOnLoad.find(name);
        if (renamed != _renamedOnLoad.end())
            name = renamed->second;
    }
    return names;
}

// load appends performers and groups without emptying the list, so the reset has to come first.
void PerformerListSingleton::LoadFromArchive(srd::archive::InputArchive& ar)
{
    Reset();
    ar >> *this;
}

// load reads these values back in the same sequence, partly under other names ("drawFlag" for the
// three switches). A value added, dropped or moved here needs a new class version and a matching
// branch in load.
template <class Archive>
void PerformerListSingleton::save(Archive& ar, unsigned int version) const
{
    wxLogStatus("PLS::save");
    const int count = GetNumberOfPerformers();
    ar << boost::serialization::make_nvp("performerListSize", count);
    for (const auto& performer : _performers)
        ar << boost::serialization::make_nvp("performer", *performer);
    const std::vector<Group*> groups = _performerGroups.GetGroupList();
    const int groupCount = static_cast<int>(groups.size());
    ar << boost::serialization::make_nvp("groupCount", groupCount);
    for (int i = 0; i < groupCount; ++i)
    {
        // The group's description only: its members follow by name, and a
        // copy holding them would take its name from them when it goes.
        PerformerGroup description;
        // A null group still writes an empty description and a member count of 0, because
        // groupCount has already announced one entry for each slot.
        if (groups[i])
            description.CopyDescriptionFrom(*groups[i]);
        else
            wxLogDebug("PLS::save: My Group doesn't exist i=%d", i);
        ar << boost::serialization::make_nvp("group", description);
        const int members = groups[i] ? groups[i]->GetCount() : 0;
        ar << boost::serialization::make_nvp("memberCount", members);
        for (int k = 0; k < members; ++k)
        {
            const auto* group = dynamic_cast<const PerformerGroup*>(groups[i]);
            auto object = groups[i]->GetObjectAt(k);
            // One name is written for each counted member, an empty one for a missing object, so
            // that memberCount stays true for the reader.
            std::string name = group ? std::next(group->begin(), k)->GetName()
                                     : (object ? object->GetName() : std::string());
            ar << boost::serialization::make_nvp("memberName", name);
        }
    }
    SaveUniforms(ar, version);
    ar << boost::serialization::make_nvp("drawPerformers", drawPerformers);
    ar << boost::serialization::make_nvp("drawProps", drawProps);
    ar << boost::serialization::make_nvp("drawEquipment", drawEquipment);
    ar << boost::serialization::make_nvp("totalPerformersCreated", totalPerformersCreated);
    ar << boost::serialization::make_nvp("labelFont", _labelFont);
    wxLogStatus("PLS::save End");
}

// Reads into locals first, then admits the performers, fills the groups and sets the switches. The
// version decides which parts the body holds: performers and groups from 5, the stored counter
// from 2, the label font from 7.
template <class Archive>
void PerformerListSingleton::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<PerformerListSingleton>(version, "PerformerListSingleton");
    wxLogStatus("PLS::load");
    // Everything is read before the list changes, so that a damaged file
    // leaves the list as it was.
    std::vector<boost::shared_ptr<Performer>> read;
    std::vector<std::pair<std::unique_ptr<PerformerGroup>, std::vector<std::string>>> groups;
    if (version >= 5)
    {
        int count = 0;
        ar >> boost::serialization::make_nvp("performerListSize", count);
        wxLogDebug("performerListSize: %d", count);
        const size_t n = srd::archive::CheckCount(count, "PerformerListSingleton::performers");
        for (size_t i = 0; i < n; ++i)
        {
            auto performer = boost::make_shared<Performer>();
            ar >> boost::serialization::make_nvp("performer", *performer);
            read.push_back(performer);
        }
        int groupCount = 0;
        ar >> boost::serialization::make_nvp("groupCount", groupCount);
        const size_t m = srd::archive::CheckCount(groupCount, "PerformerListSingleton::groups");
        for (size_t i = 0; i < m; ++i)
        {
            // The unique_ptr frees the group if a later read throws; ownership passes on only when
            // the group is added below.
            auto group = std::make_unique<PerformerGroup>();
            if (version >= 6)
                ar >> boost::serialization::make_nvp("group", *group);
            else
            {
                // Only version 5 gets here, since older bodies skip the whole block; its groups
                // were stored as GroupData and are converted.
                GroupData data;
                ar >> boost::serialization::make_nvp("group", data);
                group->CopyFromGroupData(data);
            }
            int members = 0;
            ar >> boost::serialization::make_nvp("memberCount", members);
            const size_t k = srd::archive::CheckCount(members, "PerformerListSingleton::groupMembers", kMaxGroupMembers);
            std::vector<std::string> names(k);
            for (size_t j = 0; j < k; ++j)
                ar >> boost::serialization::make_nvp("memberName", names[j]);
            groups.emplace_back(std::move(group), std::move(names));
        }
    }
    // Safe to call before the list changes, as it only reads names and logs what it cannot find.
    LoadUniforms(ar, version);
    if (version == 0)
    {
        // These five values are read only to move past them, so that the draw flags are read from
        // the right place.
        bool ignored = false;
        for (int i = 0; i < 5; ++i)
            ar >> boost::serialization::make_nvp("flag", ignored);
    }
    // The order is performers, props, equipment, as save writes them and as they are assigned
    // below.
    bool flags[3] = {true, true, false};
    for (bool& flag : flags)
        ar >> boost::serialization::make_nvp("drawFlag", flag);
    if (version >= 2)
    {
        // The stored value is passed over; prv_AdmitLoaded derives the counter from the names
        // actually kept.
        int ignored = 0;
        ar >> boost::serialization::make_nvp("totalPerformersCreated", ignored);
    }
    // Bodies before version 7 carry no font, so the list's present one stays.
    wxFont font = _labelFont;
    if (version >= 7)
        ar >> boost::serialization::make_nvp("labelFont", font);

    // The list changes from here on. Performers go in before the groups because admission fills
    // the map that translates member names.
    if (version >= 5)
        prv_AdmitLoaded(read, 0);
    for (auto& entry : groups)
    {
        // A stored selection is not restored; its group is freed along with the vector.
        if (entry.first->GetName() == "SELECTION")
            continue;
        // The name is copied before release() empties the pointer, as AddNamesToGroup is told the
        // group by name.
        const std::string name = entry.first->GetName();
        _performerGroups.AddGroup(entry.first.release());
        AddNamesToGroup(prv_NamesAfterLoad(entry.second), name);
    }
    drawPerformers = flags[0];
    drawProps = flags[1];
    drawEquipment = flags[2];
    _labelFont = font;
    prv_AfterLoad();
}

void PerformerListSingleton::prv_AfterLoad()
{
    UpdateHiddenFlag();
    SetFollowingPerformer(false);
    // A drill file holds its sets after the ensemble: there the performers
    // take their places once the production is shown.
    if (GetDrillSetList().GetNumberOfSets() > 0)
        SetAllPositionsToCurrentCount();
}

template <class Archive>
void PerformerListSingleton::SaveUniforms(Archive& ar, unsigned int) const
{
    wxLogStatus("PLS::SaveUniforms");
    // The manifest is worked out from what the performers wear now, so ten performers sharing one
    // model type and file give a single record. The uniform's display name is not written.
    const std::vector<UniformRecord> uniforms = BuildUniformManifest();
    wxLogStatus("PLS::SaveUniforms uniformSetSize=%i", static_cast<int>(uniforms.size()));
    const int count = static_cast<int>(uniforms.size());
    ar << boost::serialization::make_nvp("uniformCount", count);
    for (const UniformRecord& record : uniforms)
    {
        wxLogStatus("PLS::SaveUniforms ModelType=%s, modelFilename=%s", wxString::FromUTF8(record.modelType.c_str()),
                    wxString::FromUTF8(record.fileName.c_str()));
        ar << boost::serialization::make_nvp("modelType", record.modelType);
        ar << boost::serialization::make_nvp("fileName", record.fileName);
    }
}

// Nothing read here is stored in the list. Each record is looked up among the model groups, and a
// missing model or uniform is logged while loading goes on.
template <class Archive>
void PerformerListSingleton::LoadUniforms(Archive& ar, unsigned int version)
{
    wxLogStatus("PLS::LoadUniforms");
    int count = 0;
    ar >> boost::serialization::make_nvp("uniformCount", count);
    wxLogInfo("PLS::LoadUniforms uniformSetsize:%i ", count);
    const size_t n = srd::archive::CheckCount(count, "PerformerListSingleton::uniforms");
    for (size_t i = 0; i < n; ++i)
    {
        wxLogStatus("PLS::LoadUniforms %d", static_cast<int>(i));
        // Bodies before version 3 hold file names alone, so their records count as this model
        // type. Declared inside the loop, the default applies afresh to each record.
        std::string modelType = "James";
        if (version >= 3)
            ar >> boost::serialization::make_nvp("modelType", modelType);
        std::string fileName;
        ar >> boost::serialization::make_nvp("fileName", fileName);
        const wxString model = wxString::FromUTF8(modelType.c_str());
        const wxString file = wxString::FromUTF8(fileName.c_str());
        wxLogStatus("PLS::LoadUniforms ModelType=%s, uniformFilename=%s", model, file);
        ModelGroup* group = SeamSlot<ViewServices>::Get().Figures().GetModelGroup(model);
        if (!group)
            wxLogError("PLS::LoadUniforms: modelGroup %s does not exist.", model);
        else if (!group->GetUniformByFileName(file))
            wxLogWarning("PLS::LoadUniforms The Uniform \"%s\" Failed to load", file);
    }
}

// The template bodies live in this source file, so other units can link only against the archive
// types instantiated here; a further archive type needs its own pair of lines.
template void PerformerListSingleton::save(srd::archive::OutputArchive&, unsigned int) const;
template void PerformerListSingleton::load(srd::archive::InputArchive&, unsigned int);
