#pragma once
// libcurl's process-wide set-up, made once before the first transfer.

namespace srd::net
{
class CurlGlobal
{
public:
    static void Init();
};
} // namespace srd::net
