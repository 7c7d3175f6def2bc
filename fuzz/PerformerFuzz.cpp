// A performer from a text archive (as the performer list reads it from a
// drill file) and from the pair of JSON objects of a drill package, against a
// list of two sets; each performer read is then evaluated as drawing and
// playback evaluate it.
#include "core/Archives.h"
#include "performers/Performer.h"
#include "support/Evaluate.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include <boost/make_shared.hpp>
#include <rapidjson/document.h>

#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    const std::string text = fuzzsupport::AsText(data, size);
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        auto performer = boost::make_shared<Performer>();
        archive >> *performer;
        fuzzsupport::EvaluatePerformer(*performer);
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
            fuzzsupport::EvaluatePerformer(*read);
        }
        catch (const std::exception&)
        {
        }
    }
    return 0;
}
