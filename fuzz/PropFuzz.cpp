// Props from a text archive (through the base pointer, as the performer and
// the prop file read them) and from the JSON "props" array of a performer.
#include "core/Archives.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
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
        PropBase* prop = nullptr;
        archive >> prop;
        std::unique_ptr<PropBase> owned(prop);
    }
    catch (const std::exception&)
    {
    }
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        Prop prop;
        archive >> prop;
    }
    catch (const std::exception&)
    {
    }

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError())
    {
        PropMulti multi;
        if (document.IsObject() && document.HasMember("props"))
            multi.ImportJsonRapid(document["props"]);
        multi.ImportJsonRapid(document);
        Prop prop;
        prop.ImportJsonRapid(document);
    }
    return 0;
}
