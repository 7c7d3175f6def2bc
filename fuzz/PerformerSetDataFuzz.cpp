// One performer's set data from a text archive and from one element of a
// performer's JSON "sets" array.
#include "core/Archives.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    SetListQuery* query = DrillSetListSingleton::GetInstance().GetSetListQuery();
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        PerformerSetData setData(query);
        archive >> setData;
        setData.DeleteOrphanedSubsets(1);
    }
    catch (const std::exception&)
    {
    }

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError())
    {
        try
        {
            PerformerSetData setData(query);
            setData.ImportJsonRapid(document);
        }
        catch (const std::exception&)
        {
        }
    }
    return 0;
}
