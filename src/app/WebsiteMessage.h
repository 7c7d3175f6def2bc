#pragma once
// A blocking GET of a page of the publisher's web site, for callers that run
// on a worker thread (the log upload).

#include <wx/string.h>

#include "app/WebsiteError.h"

namespace srd::misc
{
// The reply's body (each byte one character). Throws srd::website_error when
// the address is not an http(s) address or the reply cannot be read.
wxString GetMessageFromWebsite(const wxString& address);
} // namespace srd::misc
