/*
 * Guards archived values both ways: a bad number being saved is replaced and the save goes on,
 * while a bad count or version being loaded throws.
 */
#include "core/ArchiveSupport.h"

#include <wx/log.h>

#include <cmath>

namespace srd::archive
{
float Finite(float value, const char* what)
{
    if (std::isfinite(value))
        return value;
    wxLogWarning("archive: non-finite value of %s written as 0", what);
    return 0.0f;
}

double Finite(double value, const char* what)
{
    if (std::isfinite(value))
        return value;
    wxLogWarning("archive: non-finite value of %s written as 0", what);
    return 0.0;
}

std::size_t CheckCount(long long count, const char* what, std::size_t limit)
{
    // The sign is tested before the cast, which would turn -1 into a huge number; a count equal to
    // the limit passes.
    if (count < 0 || static_cast<unsigned long long>(count) > limit)
        throw Error(std::string("archive: invalid count of ") + what + ": " + std::to_string(count));
    return static_cast<std::size_t>(count);
}
void CheckVersion(unsigned int stored, unsigned int current, const char* what)
{
    // Older versions pass: with current 2, stored 1 returns and stored 3 throws.
    if (stored > current)
        throw Error(std::string("archive: unsupported class version ") + std::to_string(stored) + " of " + what);
}
} // namespace srd::archive
