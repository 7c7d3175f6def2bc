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

    // The launcher in use (the system browser unless replaced).
    static BrowserLauncher& Get();
    // Replaces the launcher; null puts the system browser back.
    static void Set(std::unique_ptr<BrowserLauncher> launcher);

    // Opens the address when it is an http(s) address; false (and a warning
    // in the log) for anything else.
    bool Open(const wxString& url);

protected:
    virtual bool prv_Launch(const wxString& url);
};
