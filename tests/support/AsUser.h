#pragma once
// A user's rights to files for the calling thread while an AsUser lives: a
// test run by the superuser sets aside its right to read and write any file
// and folder, so that a folder made read-only refuses the program as it
// refuses a user; the rights come back with the scope. Where the test runs
// as a user it changes nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport
{
class AsUser
{
public:
    AsUser()
    {
        if (syscall(SYS_capget, &_header, _before) != 0)
            return;
        __user_cap_data_struct lowered[2] = {_before[0], _before[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[0].effective &= ~(1u << capability);
        _lowered = syscall(SYS_capset, &_header, lowered) == 0;
    }
    ~AsUser()
    {
        // Back from the permitted set, which was kept.
        if (_lowered)
            syscall(SYS_capset, &_header, _before);
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _before[2]{};
    bool _lowered = false;
};
} // namespace testsupport
