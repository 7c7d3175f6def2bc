/*
 * Keeps the two halves of a figure and remembers its flag and drum set by name alone. Each half
 * has its Cal3D model destroyed before its wrapper goes. One-shot actions are held as file names
 * and matched, when purged, against the core animation names in the upper model's mixer.
 */
#include "models/ModelSet.h"

#include "equipment/DrumSet.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "models/CallyModel.h"

#include <cal3d/animation.h>
#include <cal3d/animation_action.h>
#include <cal3d/coreanimation.h>
#include <cal3d/mixer.h>

ModelSet::ModelSet(std::unique_ptr<CallyModel> upper, std::unique_ptr<CallyModel> lower)
    : _upper(std::move(upper)), _lower(std::move(lower))
{
}

ModelSet::~ModelSet()
{
    if (_lower)
        _lower->DestroyCalModel();
    _lower.reset();
    if (_upper)
        _upper->DestroyCalModel();
    _upper.reset();
}

Flag* ModelSet::GetFlag() const
{
    return FlagSingleton::GetInstance()->GetFlag(_flag);
}

void ModelSet::SetFlag(const Flag& flag)
{
    _flag = flag.GetName();
}

void ModelSet::SetDrumSet(const DrumSet& drumSet)
{
    _drumSet = drumSet.GetName();
}

void ModelSet::PurgeFinishedActions()
{
    // Without a mixer nothing can be running, so the whole list is emptied.
    CalMixer* mixer = _upper ? _upper->GetMixer() : nullptr;
    // Going backwards keeps erasing simple: the iterator erase returns is stepped back to the next
    // entry to test.
    for (auto it = activeActions.end(); it != activeActions.begin();)
    {
        --it;
        const std::string file(it->utf8_str());
        bool running = false;
        if (mixer)
            for (CalAnimationAction* action : mixer->getAnimationActionList())
                if (action->getCoreAnimation()->getName() == file)
                {
                    const CalAnimation::State state = action->getState();
                    running = state != CalAnimation::STATE_OUT && state != CalAnimation::STATE_STOPPED;
                    break;
                }
        if (!running)
            it = activeActions.erase(it);
    }
}
