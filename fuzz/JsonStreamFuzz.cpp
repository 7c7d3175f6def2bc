// Whole JSON documents from a toolkit input stream: the plain reader and the
// parse the reading thread runs.
#include "core/JsonStream.h"
#include "files/JsonDocumentText.h"
#include "files/ThreadJsonParseRapid.h"
#include "support/FuzzTarget.h"

#include <wx/mstream.h>

#include <atomic>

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
        ThreadJsonParseRapid::ParseDocument(&stream, &text, &document, &cancel);
    }
    return 0;
}
