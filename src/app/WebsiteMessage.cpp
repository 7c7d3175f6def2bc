/*
 * Checks the address, fetches it on the calling thread and turns the reply into text, throwing
 * website_error when either of the first two steps fails.
 */
#include "app/WebsiteMessage.h"

#include <wx/log.h>

#include "platform/HttpClient.h"

namespace srd::misc
{
wxString GetMessageFromWebsite(const wxString& address)
{
    if (!srd::net::HttpClient::IsHttpUrl(address))
    {
        wxLogWarning("Cannot connect to %s", address);
        throw website_error("Connection to website is not okay. Error 1");
    }
    wxLogStatus("Connecting to %s OK! Output:\n", address);
    srd::net::HttpOptions options;
    options.maxBodyBytes = 64 * 1024;
    const srd::net::HttpResult result = srd::net::HttpClient::Perform(0, address, options);
    if (result.state != srd::net::HttpState::Completed)
    {
        wxLogWarning("GetMessageFromWebsite Reading stream failed");
        throw website_error("Reading stream failed");
    }
    wxString reply;
    reply.reserve(result.body.size());
    // Unsigned, so bytes from 0x80 up become characters 128 to 255. Nothing is decoded: the UTF-8
    // pair C3 A9 gives two characters, 195 and 169.
    for (unsigned char byte : result.body)
        reply += wxUniChar(static_cast<unsigned>(byte));
    wxLogStatus("%s", reply);
    return reply;
}
} // namespace srd::misc
