// Whole JSON documents from a toolkit input stream: the plain reader and the
// parse the reading thread runs.
#include "core/JsonStream.h"
#include "files/JsonDocumentText.h"
#include "files/ThreadJsonParseRapid.h"
#include "support/FuzzTarget.h"

#include <wx/mstream.h>

#include <atomic>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        wxMemoryInputStream stream(data, size);
        rapidjson::Document document;
        ReadJsonFromStream(document, stream);
    }
    {
        wxMemoryInputStream stream(data, size);
        JsonDocumentText text;
        rapidjson::Document document;
        const std::atomic<bool> cancel(false);
        // What it steps over unread must be JSON all the same: it takes
        // nothing that RapidJSON's own parse refuses.
        if (ThreadJsonParseRapid::ParseDocument(&stream, &text, &document, &cancel) == 0)
        {
            rapidjson::Document plain;
            plain.Parse(reinterpret_cast<const char*>(data), size);
            if (plain.HasParseError())
                std::abort();
        }
    }
    return 0;
}
