// One motion object with its type code, as a motion control reads it
// (LoadThisMO), in the current layout and in the layout of drills below version
// 0.9, and each kind of motion from JSON; every motion read is then evaluated
// along its path and for its step size, as drawing does, and what it saves
// must load again and save to the same bytes.
#include "motion/MOBezier.h"
#include "motion/MOMulti.h"
#include "motion/MORotate.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FreshState.h"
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

// The step size drawing shows, through a control holding the motion alone.
void EvaluateStep(const boost::shared_ptr<MotionObject>& motion)
{
    MotionControl control;
    control.GetPathList().push_back(motion);
    for (int count : {0, 1, motion->GetCounts()})
        control.GetStepSizeAtCount(count);
    control.GetPathList().clear();
}

std::string SaveWithType(const MotionObject& motion)
{
    return fuzzsupport::Saved([&motion](srd::archive::OutputArchive& archive) { motion.SaveWithType(archive); });
}

void CheckResave(const MotionObject& motion)
{
    const float version = GetDrillSetList().drillVersion;
    // What is saved is in the current layout, whatever layout was read.
    GetDrillSetList().drillVersion = 0.9f;
    fuzzsupport::CheckResave(SaveWithType(motion), [](srd::archive::InputArchive& archive) {
        return SaveWithType(*LoadThisMO(archive, 0));
    });
    GetDrillSetList().drillVersion = version;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletons();
    const std::string text = fuzzsupport::AsText(data, size);
    for (float version : {0.9f, 0.8f})
    {
        GetDrillSetList().drillVersion = version;
        fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
            boost::shared_ptr<MotionObject> motion = LoadThisMO(archive, 0);
            if (!motion)
                return;
            Evaluate(*motion);
            EvaluateStep(motion);
            CheckResave(*motion);
        });
    }
    GetDrillSetList().drillVersion = 0.9f;
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        // A motion read in place of a new one, and one read whole.
        for (auto create : {&MotionObject::Create, &MotionObject::CreateToRead})
            for (int type : {MotionObject::kTypeBezier, MotionObject::kTypeRotate})
            {
                boost::shared_ptr<MotionObject> motion = create(type);
                motion->ImportJsonRapid(document);
                Evaluate(*motion);
                EvaluateStep(motion);
                CheckResave(*motion);
            }
    });
    return 0;
}
