/*
 * Hands out one shared stream, emptied at each call and kept in the classic locale.
 */
#include "core/DebugString.h"

#include "core/Vector.h"

#include <locale>
#include <sstream>

std::ostream& DebugString()
{
    static std::ostringstream buffer = [] {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        return stream;
    }();
    // Replacing the text leaves the stream's error flags set, so they are cleared separately.
    buffer.str(std::string());
    buffer.clear();
    return buffer;
}

void DebugPrintVector3(const char* label, const VECTOR3& vector)
{
    DebugString() << label << "  \t" << vector.x << ", " << vector.y << ", " << vector.z << ", " << '\n';
}
