#pragma once
// Numbers as the text archive writes them, read where they lie in memory,
// each token taken whole or not at all. The archive reads its numbers with
// these, and whatever must parse the same text as fast (a bare parse of a
// drill) uses the same.

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace srd::archive
{
// The separators the stream skips before a number.
inline bool IsSpace(int c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Most whole numbers of a file are a digit or two (class ids, versions,
// counts, flags): one of at most nine digits, with a minus sign for a signed
// type, read without the general conversion. False for any other token.
template <class T>
inline bool ConvertShortInteger(const char* at, const char* limit, T& value, const char*& end)
{
    const char* p = at;
    const bool negative = std::is_signed_v<T> && p != limit && *p == '-';
    if (negative)
        ++p;
    const char* const digits = p;
    long long number = 0;
    while (p != limit && p - digits < 9 && *p >= '0' && *p <= '9')
        number = number * 10 + (*p++ - '0');
    if (p == digits || (p != limit && !IsSpace(*p)))
        return false;
    if (negative)
        number = -number;
    // Nine digits fit every type of 32 bits or more.
    if constexpr (std::numeric_limits<T>::digits < 30)
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return false;
    value = static_cast<T>(number);
    end = p;
    return true;
}

// Reads the number at `at` whole, as the stream would take it, ending at a
// space or at `limit`; false for anything else (a leading '+', a too long
// token, a float that underflows), which the archive then reads the slow
// way. `end` is set past it.
template <class T>
inline bool ConvertWhole(const char* at, const char* limit, T& value, const char*& end)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        long number = 0;
        if (!ConvertWhole(at, limit, number, end) || (number != 0 && number != 1))
            return false;
        value = number == 1;
        return true;
    }
    else
    {
        if constexpr (std::is_integral_v<T>)
            if (ConvertShortInteger(at, limit, value, end))
                return true;
        T read{};
        const std::from_chars_result result = std::from_chars(at, limit, read);
        if (result.ec != std::errc() || result.ptr == at || (result.ptr != limit && !IsSpace(*result.ptr)))
            return false;
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(read))
                return false;
        value = read;
        end = result.ptr;
        return true;
    }
}
} // namespace srd::archive
