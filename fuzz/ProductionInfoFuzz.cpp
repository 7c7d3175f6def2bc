// The show (production information) from its archive and from the JSON drill
// package's "productionData" object, with a package file in a private folder.
#include "core/Archives.h"
#include "sets/ProductionInfo.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>
#include <wx/filename.h>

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
        ProductionInfo info;
        archive >> info;
    }
    catch (const std::exception&)
    {
    }

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError())
    {
        static const wxString package = wxFileName::GetTempDir() + "/stridera-fuzz-package/show.drlx";
        ProductionInfo info;
        info.ImportJsonRapid(document, package);
        rapidjson::Document written;
        info.EmitJsonRapid(written, package, written.GetAllocator(), 0);
    }
    return 0;
}
