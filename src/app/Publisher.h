#pragma once
// Where the program's publisher is found: the page its messages and its
// start page send the user to, and the address its log names. Both lie under
// a reserved domain that never resolves, as the web service's does.

namespace publisher
{
// Shown in messages as it is, followed by a full stop.
inline constexpr const char* kWebAddress = "https://www.stridera.invalid";
inline constexpr const char* kEmail = "contact@stridera.invalid";
} // namespace publisher
