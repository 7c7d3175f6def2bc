#pragma once
// Reading the keys of a form's JSON object: each reader changes its target
// only when the key is present and of the right kind.

#include "core/Vector.h"

#include <rapidjson/document.h>

namespace formjson
{
// A floating value as it is, an integer of 32 bits converted; another
// number is not read.
bool ReadFloat(const rapidjson::Value& object, const char* key, float& target);
// Any number, of any size, converted.
bool ReadNumber(const rapidjson::Value& object, const char* key, float& target);
bool ReadInt(const rapidjson::Value& object, const char* key, int& target);
bool ReadBool(const rapidjson::Value& object, const char* key, bool& target);
// The member when present and an object (or an array), else null.
const rapidjson::Value* FindObject(const rapidjson::Value& object, const char* key);
const rapidjson::Value* FindArray(const rapidjson::Value& object, const char* key);
// The "stridera" object of a written form: the existing one, or a new one.
rapidjson::Value& ProductObject(rapidjson::Value& form, rapidjson::MemoryPoolAllocator<>& allocator);
void AddPoint(rapidjson::Value& array, const VECTOR2& point, rapidjson::MemoryPoolAllocator<>& allocator);
} // namespace formjson
