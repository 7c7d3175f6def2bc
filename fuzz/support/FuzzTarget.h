#pragma once
// Shared by every fuzz target. A target defines
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// and reads the bytes through the program's own reader. The toolkit is set up
// once, before the first input, by the support library.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport
{
// The input as text (readers of text formats take a string or a stream).
inline std::string AsText(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
} // namespace fuzzsupport
