// The "canvas" block of a production package: any JSON reads into a canvas
// whose grid stays within the bounds its drawing needs, and writes again.
#include "support/FuzzTarget.h"

#include "view/CanvasModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::WithJson(fuzzsupport::AsText(data, size), [](const rapidjson::Document& document) {
        CanvasModel canvas;
        canvas.SetDefaults();
        canvas.ImportCanvasJsonRapid(document, wxString());
        const std::pair<float, float> major = canvas.GetMajorDistances();
        if (!(CanvasModel::IsGridDistance(major.first) && CanvasModel::IsGridDistance(major.second)))
            __builtin_trap();
        if (canvas.GetMinorDivisionsWidth() < 0 || canvas.GetMinorDivisionsWidth() > CanvasModel::kMaxDivisions)
            __builtin_trap();
        if (canvas.GetDepthIterator().GetSmallLines().size() > 1000000u)
            __builtin_trap();
        rapidjson::Document written;
        canvas.EmitCanvasJsonRapid(written, wxString(), written.GetAllocator());
    });
    return 0;
}
