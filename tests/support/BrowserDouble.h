#pragma once
// Keeps the addresses the program would open in the system browser.

#include "app/BrowserLauncher.h"

#include <wx/string.h>

#include <vector>

namespace testsupport
{
class BrowserDouble : public BrowserLauncher
{
public:
    explicit BrowserDouble(std::vector<wxString>& opened) : _opened(opened) {}

protected:
    bool prv_Launch(const wxString& url) override
    {
        _opened.push_back(url);
        return true;
    }

private:
    std::vector<wxString>& _opened;
};
} // namespace testsupport
