// One performer's set data from a text archive and from one element of a
// performer's JSON "sets" array, against a list of two sets; its motion is
// then evaluated as drawing and playback evaluate it.
#include "core/Archives.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "support/Evaluate.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    const std::string text = fuzzsupport::AsText(data, size);
    SetListQuery* query = GetDrillSetList().GetSetListQuery();
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        PerformerSetData setData(query);
        archive >> setData;
        setData.DeleteOrphanedSubsets(1);
        fuzzsupport::EvaluateMotion(*setData.GetMotionControl());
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
            fuzzsupport::EvaluateMotion(*setData.GetMotionControl());
        }
        catch (const std::exception&)
        {
        }
    }
    return 0;
}
