// A performer's motion control (count events and motion objects) from a text
// archive, in the current layout and in the layout of drills below version 0.9,
// and from JSON against a list of two sets; the control read is then evaluated
// along the set.
#include "motion/MotionControl.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FuzzTarget.h"

namespace
{
void Evaluate(const MotionControl& control)
{
    for (float x : {0.0f, 0.5f, 1.0f})
    {
        control.GetPointAt(x);
        control.GetAngleAt(x);
    }
    // The step sizes drawing shows.
    for (int count : {0, 1, control.GetTotalCounts()})
        control.GetStepSizeAtCount(count);
    for (int subset = 0; subset < control.GetNumberOfSubsets(); ++subset)
        control.GetMaxStepSizeOfSubset(control.GetSubsetAtIndex(subset));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool sets = [] {
        DrillSetListSingleton::GetInstance().AddNewSet(16, -1, false, true);
        DrillSetListSingleton::GetInstance().AddNewSet(8, -1, false, true);
        return true;
    }();
    (void)sets;
    const std::string text = fuzzsupport::AsText(data, size);
    for (float version : {0.9f, 0.8f})
    {
        DrillSetListSingleton::GetInstance().drillVersion = version;
        fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
            MotionControl control;
            archive >> control;
            Evaluate(control);
        });
    }
    DrillSetListSingleton::GetInstance().drillVersion = 0.9f;
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        MotionControl control;
        control.ImportJsonRapid(document);
        Evaluate(control);
    });
    return 0;
}
