/*
 * Turns the label settings of one grid axis into JSON and archive data and back. JSON carries the
 * number settings for numbered sides alone and falls back to defaults on reading, while the
 * archive holds all five fields whatever the type.
 */
#include "view/CanvasGridNumberingSide.h"

#include "core/Archives.h"

wxString CanvasGridNumberingSide::GetTypeName() const
{
    return type != kLetters ? "numbers" : "letters";
}

void CanvasGridNumberingSide::EmitJsonRapid(rapidjson::Value& object,
                                            rapidjson::MemoryPoolAllocator<>& allocator) const
{
    // AddMember needs an object, so a value of another kind is replaced by an empty one and its
    // old content is lost.
    if (!object.IsObject())
        object.SetObject();
    rapidjson::Value numbering(rapidjson::kObjectType);
    // The allocator makes RapidJSON copy the text, since the UTF-8 string is a temporary that is
    // gone after this statement.
    numbering.AddMember("type", rapidjson::Value(GetTypeName().utf8_string().c_str(), allocator), allocator);
    numbering.AddMember("center", center, allocator);
    if (type == kNumbers)
    {
        numbering.AddMember("startingValue", startingValue, allocator);
        numbering.AddMember("increment", increment, allocator);
        numbering.AddMember("ascending", ascending, allocator);
    }
    // AddMember does not look for an existing key, so a second call on the same object would leave
    // two "numbering" members.
    object.AddMember("numbering", numbering, allocator);
}

void CanvasGridNumberingSide::ImportJsonRapid(const rapidjson::Value& value)
{
    const rapidjson::Value* fields = nullptr;
    if (value.IsObject())
    {
        const auto nested = value.FindMember("numbering");
        fields = nested != value.MemberEnd() && nested->value.IsObject() ? &nested->value : &value;
    }
    if (!fields)
        return;
    const auto find = [fields](const char* key) -> const rapidjson::Value* {
        const auto member = fields->FindMember(key);
        return member == fields->MemberEnd() ? nullptr : &member->value;
    };
    const rapidjson::Value* typeName = find("type");
    // A missing or unknown type name reads as numbers.
    type = typeName && typeName->IsString() && std::string(typeName->GetString()) == "letters" ? kLetters : kNumbers;
    const rapidjson::Value* centred = find("center");
    center = centred && centred->IsBool() ? centred->GetBool() : false;
    // Letters stop here, so the three number fields keep their earlier values, and operator==
    // still compares them.
    if (type != kNumbers)
        return;
    const rapidjson::Value* start = find("startingValue");
    // The fallback is 1, unlike the 0 of a default-constructed side.
    startingValue = start && start->IsInt() ? start->GetInt() : 1;
    const rapidjson::Value* step = find("increment");
    increment = step && step->IsInt() ? step->GetInt() : 1;
    const rapidjson::Value* up = find("ascending");
    ascending = up && up->IsBool() ? up->GetBool() : true;
}

bool CanvasGridNumberingSide::operator==(const CanvasGridNumberingSide& other) const
{
    return type == other.type && center == other.center && startingValue == other.startingValue &&
           increment == other.increment && ascending == other.ascending;
}

template <class Archive>
void CanvasGridNumberingSide::save(Archive& ar, const unsigned int) const
{
    // load must read the fields in exactly this order.
    ar << type << center << startingValue << increment << ascending;
}

template <class Archive>
void CanvasGridNumberingSide::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<CanvasGridNumberingSide>(version, "CanvasGridNumberingSide");
    ar >> type >> center >> startingValue >> increment >> ascending;
}

template void CanvasGridNumberingSide::save(srd::archive::OutputArchive&, const unsigned int) const;
template void CanvasGridNumberingSide::load(srd::archive::InputArchive&, const unsigned int);
