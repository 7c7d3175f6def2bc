#include "app/BrowserLauncher.h"

#include "core/SeamSlot.h"

#include <wx/log.h>
#include <wx/utils.h>

#include "app/HtmlSanitizer.h"


BrowserLauncher& BrowserLauncher::Get()
{
    if (!SeamSlot<BrowserLauncher>())
        SeamSlot<BrowserLauncher>() = std::make_unique<BrowserLauncher>();
    return *SeamSlot<BrowserLauncher>();
}

void BrowserLauncher::Set(std::unique_ptr<BrowserLauncher> launcher)
{
    SeamSlot<BrowserLauncher>() = std::move(launcher);
}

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
