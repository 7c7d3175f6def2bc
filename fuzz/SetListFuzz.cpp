// The set list from its archive body (drill sets, subsets, groups, text
// boxes) and from the JSON drill package's "setData" array, both passes.
#include "core/Archives.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletons();
    const std::string text = fuzzsupport::AsText(data, size);
    try
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        archive >> GetDrillSetList();
    }
    catch (const std::exception&)
    {
    }
    fuzzsupport::ResetSingletons();

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError())
    {
        DrillSetListSingleton& setList = GetDrillSetList();
        setList.ImportJsonRapid(document, 4);
        setList.ImportSubsetsJsonRapid(document);
        rapidjson::Document written;
        setList.EmitJsonRapid(written, written.GetAllocator(), 1, setList.GetNumberOfSets());
    }
    return 0;
}
