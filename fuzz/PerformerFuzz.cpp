// A performer from a text archive (as the performer list reads it from a
// drill file) and from the pair of JSON objects of a drill package.
#include "core/Archives.h"
#include "performers/Performer.h"
#include "support/FuzzTarget.h"

#include <boost/make_shared.hpp>
#include <rapidjson/document.h>

#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        auto performer = boost::make_shared<Performer>();
        archive >> *performer;
    }
    catch (const std::exception&)
    {
    }

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError() && document.IsObject())
    {
        // {"performer": {...}, "positionData": {...}}
        static const rapidjson::Value empty(rapidjson::kObjectType);
        const auto performer = document.FindMember("performer");
        const auto position = document.FindMember("positionData");
        try
        {
            auto read = boost::make_shared<Performer>();
            read->ImportJsonRapid(performer != document.MemberEnd() ? performer->value : empty,
                                  position != document.MemberEnd() ? position->value : empty);
        }
        catch (const std::exception&)
        {
        }
    }
    return 0;
}
