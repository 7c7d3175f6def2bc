#pragma once
// Which values our text archives read and write as plain numbers themselves.

#include <type_traits>

namespace srd::archive
{
// The arithmetic types that go through std::from_chars and std::to_chars.
// The library reads and writes the character types through a wider integer
// and long double at its own precision, so those keep its way; the bytes of
// every file stay as the library writes them.
template <class T>
struct IsFastNumber
    : std::integral_constant<bool, std::is_arithmetic_v<T> && !std::is_same_v<T, char> &&
                                       !std::is_same_v<T, signed char> && !std::is_same_v<T, unsigned char> &&
                                       !std::is_same_v<T, wchar_t> && !std::is_same_v<T, long double>>
{
};
} // namespace srd::archive
