#pragma once
// Opens links from the web service's content in the system browser. Only
// http(s) addresses are ever opened; tests put a recorder in place of the
// real launcher.

#include <wx/string.h>

#include <memory>

class BrowserLauncher
{
public:
    virtual ~BrowserLauncher() = default;

    // The system browser, in use unless a test replaced it
    // (SeamSlot<BrowserLauncher>).
    static std::unique_ptr<BrowserLauncher> MakeDefault() { return std::make_unique<BrowserLauncher>(); }

    // Opens the address when it is an http(s) address; false (and a warning
    // in the log) for anything else.
    bool Open(const wxString& url);

protected:
    virtual bool prv_Launch(const wxString& url);
};
