/*
 * Looks up members of a RapidJSON object by key, checks their kind and reports a mismatch by false
 * or null instead of asserting. The value passed in must itself be an object, since FindMember
 * requires one.
 */
#include "forms/FormJson.h"

namespace formjson
{
bool ReadFloat(const rapidjson::Value& object, const char* key, float& target)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd())
        return false;
    // The number 7 is read as 7.0, but 3000000000 fits neither test and returns false; ReadNumber
    // accepts it.
    if (member->value.IsDouble())
        target = static_cast<float>(member->value.GetDouble());
    else if (member->value.IsInt())
        target = static_cast<float>(member->value.GetInt());
    else
        return false;
    return true;
}

bool ReadNumber(const rapidjson::Value& object, const char* key, float& target)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsNumber())
        return false;
    target = static_cast<float>(member->value.GetDouble());
    return true;
}

bool ReadInt(const rapidjson::Value& object, const char* key, int& target)
{
    const auto member = object.FindMember(key);
    // A value written as 3.0 is a double to RapidJSON and is refused.
    if (member == object.MemberEnd() || !member->value.IsInt())
        return false;
    target = member->value.GetInt();
    return true;
}

bool ReadBool(const rapidjson::Value& object, const char* key, bool& target)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsBool())
        return false;
    target = member->value.GetBool();
    return true;
}

const rapidjson::Value* FindObject(const rapidjson::Value& object, const char* key)
{
    const auto member = object.FindMember(key);
    // The pointer refers into the caller's object and lasts only while that object is not changed.
    return member != object.MemberEnd() && member->value.IsObject() ? &member->value : nullptr;
}

const rapidjson::Value* FindArray(const rapidjson::Value& object, const char* key)
{
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsArray() ? &member->value : nullptr;
}

rapidjson::Value& ProductObject(rapidjson::Value& form, rapidjson::MemoryPoolAllocator<>& allocator)
{
    auto member = form.FindMember("stridera");
    if (member != form.MemberEnd())
    {
        if (member->value.IsObject())
            return member->value;
        // AddMember does not look for an existing key, so without this removal the object would
        // hold "stridera" twice.
        form.RemoveMember(member);
    }
    form.AddMember("stridera", rapidjson::Value(rapidjson::kObjectType), allocator);
    // Looked up again because AddMember returns the form, not the new member. Adding further
    // members to the form can invalidate this reference.
    return form["stridera"];
}

void AddPoint(rapidjson::Value& array, const VECTOR2& point, rapidjson::MemoryPoolAllocator<>& allocator)
{
    rapidjson::Value element;
    point.EmitJsonRapid(element, allocator);
    // PushBack moves the element into the array, so nothing is copied.
    array.PushBack(element, allocator);
}
} // namespace formjson
