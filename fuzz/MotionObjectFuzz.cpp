// One motion object with its type code, as a motion control reads it
// (LoadThisMO), in the current layout and in the layout of drills below version
// 0.9, and each kind of motion from JSON; every motion read is then evaluated
// along its path.
#include "motion/MOBezier.h"
#include "motion/MOMulti.h"
#include "motion/MORotate.h"
#include "motion/MotionObject.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FuzzTarget.h"

namespace
{
void Evaluate(const MotionObject& motion)
{
    for (float x : {0.0f, 0.5f, 1.0f})
    {
        motion.GetPointAt(x);
        motion.GetAngleAt(x);
    }
    motion.GetLength();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    for (float version : {0.9f, 0.8f})
    {
        DrillSetListSingleton::GetInstance().drillVersion = version;
        fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
            boost::shared_ptr<MotionObject> motion = LoadThisMO(archive, 0);
            if (motion)
                Evaluate(*motion);
        });
    }
    DrillSetListSingleton::GetInstance().drillVersion = 0.9f;
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        for (int type : {MotionObject::kTypeBezier, MotionObject::kTypeRotate})
        {
            boost::shared_ptr<MotionObject> motion = MotionObject::Create(type);
            motion->ImportJsonRapid(document);
            Evaluate(*motion);
        }
    });
    return 0;
}
