#pragma once
// The resident size of this process, for the benchmarks that weigh memory.

#include <unistd.h>

#include <cstdio>

namespace benchsupport
{
// Bytes of this process resident in memory now; 0 when it cannot be read.
inline double ResidentBytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}
} // namespace benchsupport
