/*
 * Writes a performer's subset record to JSON and to the archive and reads it back. The two forms
 * differ: JSON leaves out the subset number and holds the label length divided by ten, while the
 * archive stores every field as it stands. JSON import changes just the fields it finds with a
 * fitting type, whereas archive loading reads all of them in the order they were saved.
 */
#include "performers/PerformerSubsetData.h"

#include "core/Archives.h"
#include "core/JsonMembers.h"

#include <boost/serialization/vector.hpp>

void PerformerSubsetData::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    rapidjson::Value name;
    // Passing the allocator makes RapidJSON copy the characters, so the document doesn't depend on
    // this record staying alive or unchanged.
    name.SetString(formName.c_str(), static_cast<rapidjson::SizeType>(formName.size()), allocator);
    object.AddMember("formName", name, allocator);
    rapidjson::Value list(rapidjson::kArrayType);
    for (const std::string& group : groups)
        list.PushBack(rapidjson::Value(group.c_str(), static_cast<rapidjson::SizeType>(group.size()), allocator),
                      allocator);
    object.AddMember("groups", list, allocator);
    rapidjson::Value direction;
    labelDirection.EmitJsonRapid(direction, allocator);
    object.AddMember("labelDirection", direction, allocator);
    object.AddMember("labelLength", static_cast<double>(labelLength) / 10.0, allocator);
}

namespace
{
float NumberOf(const rapidjson::Value& value)
{
    // RapidJSON parses 3 as an int and 3.5 as a double, and IsDouble is false for the first, so
    // both kinds need a branch.
    if (value.IsDouble())
        return static_cast<float>(value.GetDouble());
    if (value.IsInt())
        return static_cast<float>(value.GetInt());
    return 0.0f;
}
} // namespace

void PerformerSubsetData::ImportJsonRapid(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return;
    enum Key { kFormName, kGroups, kLabelDirection, kLabelLength };
    const JsonMembers<4> members(object, {"formName", "groups", "labelDirection", "labelLength"});
    const rapidjson::Value* name = members[kFormName];
    if (name && name->IsString())
        formName.assign(name->GetString(), name->GetStringLength());
    const rapidjson::Value* list = members[kGroups];
    if (list && list->IsArray())
    {
        // A list that is present replaces the old groups, even when it is empty; elements that
        // aren't strings are skipped.
        groups.clear();
        for (const auto& element : list->GetArray())
            if (element.IsString())
                groups.emplace_back(element.GetString(), element.GetStringLength());
    }
    const rapidjson::Value* direction = members[kLabelDirection];
    // An array with fewer than two elements resets the direction to a default VECTOR2, while a
    // missing one leaves it as it was.
    if (direction && direction->IsArray())
        labelDirection = direction->Size() > 1 ? VECTOR2(NumberOf((*direction)[0]), NumberOf((*direction)[1])) : VECTOR2();
    const rapidjson::Value* length = members[kLabelLength];
    // Undoes the division on export: a length of 25 is written as 2.5 and read back as 25.
    if (length && length->IsNumber())
        labelLength = NumberOf(*length) * 10.0f;
}

template <class Archive>
void PerformerSubsetData::save(Archive& ar, unsigned int) const
{
    const float length = srd::archive::Finite(labelLength, "PerformerSubsetData labelLength");
    ar << boost::serialization::make_nvp("subset", subset);
    ar << boost::serialization::make_nvp("formName", formName);
    ar << boost::serialization::make_nvp("groups", groups);
    ar << boost::serialization::make_nvp("labelDirection", labelDirection);
    ar << boost::serialization::make_nvp("labelLength", length);
}

template <class Archive>
void PerformerSubsetData::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<PerformerSubsetData>(version, "PerformerSubsetData");
    ar >> boost::serialization::make_nvp("subset", subset);
    ar >> boost::serialization::make_nvp("formName", formName);
    ar >> boost::serialization::make_nvp("groups", groups);
    ar >> boost::serialization::make_nvp("labelDirection", labelDirection);
    ar >> boost::serialization::make_nvp("labelLength", labelLength);
}

// The template bodies are visible in this file alone, so each archive type in use has to be
// instantiated here.
template void PerformerSubsetData::save(srd::archive::OutputArchive&, unsigned int) const;
template void PerformerSubsetData::load(srd::archive::InputArchive&, unsigned int);
