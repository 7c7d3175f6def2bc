/*
 * Tests a link with HtmlSanitizer, trims it and hands it to the system browser through a virtual
 * method that a subclass can replace.
 */
#include "app/BrowserLauncher.h"

#include <wx/log.h>
#include <wx/utils.h>

#include "app/HtmlSanitizer.h"


bool BrowserLauncher::Open(const wxString& url)
{
    if (!HtmlSanitizer::IsAllowedLink(url))
    {
        wxLogWarning("BrowserLauncher::Open refused a link that is not an http(s) address");
        return false;
    }
    wxString address = url;
    address.Trim(false).Trim(true);
    return prv_Launch(address);
}

bool BrowserLauncher::prv_Launch(const wxString& url)
{
    return wxLaunchDefaultBrowser(url);
}
