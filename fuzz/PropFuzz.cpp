// Props from a text archive (through the base pointer, as the performer and
// the prop file read them) and from the JSON "props" array of a performer.
// A face whose picture is missing asks the user, who answers No.
#include "support/FreshState.h"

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
    fuzzsupport::InstallSilentSeams();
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
