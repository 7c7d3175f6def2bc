/*
 * Converts a field position to and from JSON by handing the value to the VECTOR3 it holds.
 */
#include "core/FieldPosition.h"

#include "core/Archives.h"
#include <rapidjson/document.h>

STRIDERA_EXPORT_IMPLEMENT(FieldPosition)

void FieldPosition::EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    _point.EmitJsonRapid(value, allocator, true);
}

bool FieldPosition::ImportJsonRapid(const rapidjson::Value& value)
{
    _point.ImportJsonRapid(value);
    // Judges only the value's shape; Size() may be asked only of an array.
    return value.IsArray() && value.Size() >= 2;
}
