// Field positions from a text archive, read through the base pointer as the
// performer and dot readers do, and from JSON.
#include "core/Archives.h"
#include "core/FieldPosition.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

#include <exception>
#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        Position* position = nullptr;
        archive >> position;
        std::unique_ptr<Position> owned(position);
    }
    catch (const std::exception&)
    {
    }

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError())
    {
        FieldPosition position;
        position.ImportJsonRapid(document);
    }
    return 0;
}
