#include "performers/PerformerSubsetData.h"

#include "core/Archives.h"

#include <boost/serialization/vector.hpp>

void PerformerSubsetData::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    rapidjson::Value name;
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
    auto it = object.FindMember("formName");
    if (it != object.MemberEnd() && it->value.IsString())
        formName.assign(it->value.GetString(), it->value.GetStringLength());
    it = object.FindMember("groups");
    if (it != object.MemberEnd() && it->value.IsArray())
    {
        groups.clear();
        for (const auto& element : it->value.GetArray())
            if (element.IsString())
                groups.emplace_back(element.GetString(), element.GetStringLength());
    }
    it = object.FindMember("labelDirection");
    if (it != object.MemberEnd() && it->value.IsArray())
    {
        const auto& array = it->value;
        labelDirection = array.Size() > 1 ? VECTOR2(NumberOf(array[0]), NumberOf(array[1])) : VECTOR2();
    }
    it = object.FindMember("labelLength");
    if (it != object.MemberEnd() && it->value.IsNumber())
        labelLength = NumberOf(it->value) * 10.0f;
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

template void PerformerSubsetData::save(srd::archive::OutputArchive&, unsigned int) const;
template void PerformerSubsetData::load(srd::archive::InputArchive&, unsigned int);
