// A performer's motion control (count events and motion objects) from a text
// archive, in the current layout and in the layout of drills below version 0.9,
// and from JSON against a list of two sets; the control read is then evaluated
// as drawing and playback evaluate it.
#include "motion/MotionControl.h"
#include "sets/DrillSetListSingleton.h"
#include "support/Evaluate.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    const std::string text = fuzzsupport::AsText(data, size);
    for (float version : {0.9f, 0.8f})
    {
        GetDrillSetList().drillVersion = version;
        fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
            MotionControl control;
            archive >> control;
            fuzzsupport::EvaluateMotion(control);
        });
    }
    GetDrillSetList().drillVersion = 0.9f;
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        MotionControl control;
        control.ImportJsonRapid(document);
        fuzzsupport::EvaluateMotion(control);
    });
    return 0;
}
