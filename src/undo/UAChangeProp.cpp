/*
 * Exchanges a performer's prop, or just its settings, with what the action keeps. A settings
 * record fills _prop or _multiProp by kind, while a replacement fills _replaced. The carrier is
 * looked up by name on each call, and nothing happens if it is gone or carries no prop.
 */
#include "undo/UAChangeProp.h"

#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"

UAChangeProp::UAChangeProp(const std::string& performerName, const PropBase& prop)
    : UndoAction("UAChangeProp"), _performerName(performerName)
{
    // IsMulti decides which static_cast is valid, here and in HandleUndo.
    if (prop.IsMulti())
        _multiProp = std::make_unique<PropMulti>(static_cast<const PropMulti&>(prop));
    else
        _prop = std::make_unique<Prop>(static_cast<const Prop&>(prop));
}

UAChangeProp::UAChangeProp(const std::string& performerName, std::unique_ptr<PropBase> replaced)
    : UndoAction("UAChangeProp"), _performerName(performerName), _replaced(std::move(replaced))
{
}

UAChangeProp::~UAChangeProp() = default;

void UAChangeProp::HandleUndo()
{
    boost::shared_ptr<Performer> performer =
        PerformerListSingleton::GetInstance()->GetPerformerByName(_performerName);
    PropBase* live = performer ? performer->GetProp() : nullptr;
    if (!live)
        return;
    if (_replaced)
    {
        // Detaching first hands the carried prop to the action, which keeps it for the next call
        // once the other one is in place.
        std::unique_ptr<PropBase> taken(performer->DetachProp());
        performer->SetProp(_replaced.release());
        _replaced = std::move(taken);
        return;
    }
    // A prop whose kind changed since is left alone.
    if (live->IsMulti() && _multiProp)
    {
        PropMulti& multi = static_cast<PropMulti&>(*live);
        PropMulti held(multi);
        multi = *_multiProp;
        *_multiProp = held;
    }
    else if (!live->IsMulti() && _prop)
    {
        Prop& single = static_cast<Prop&>(*live);
        Prop held(single);
        single = *_prop;
        *_prop = held;
    }
}
