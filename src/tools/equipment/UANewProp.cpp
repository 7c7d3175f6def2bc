/*
 * Undoes and redoes the adding of a prop performer by switching between two states: HandleUndo
 * deletes the performer when it is present and otherwise adds one again. The prop is copied at
 * construction, so it can be rebuilt after the performer is gone. The performer's name links the
 * two steps.
 */
#include "tools/equipment/UANewProp.h"

#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "tools/equipment/ToolProps.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"

UANewProp::UANewProp(const PropBase& prop, const std::string& performerName) : _performerName(performerName)
{
    // Just one of the two pointers is set, and prv_Create tests _multiProp to tell which.
    if (prop.IsMulti())
        _multiProp = std::make_unique<PropMulti>(static_cast<const PropMulti&>(prop));
    else
        _prop = std::make_unique<Prop>(static_cast<const Prop&>(prop));
}

UANewProp::~UANewProp() = default;

void UANewProp::HandleUndo()
{
    if (_present)
        prv_Delete();
    else
        prv_Create();
}

void UANewProp::prv_Delete()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    // The props tool shows the selected prop; it must not keep showing a
    // performer that is gone.
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (tools->IsCurrentTool(kPropsToolId))
        if (const auto* props = dynamic_cast<const ToolProps*>(tools->GetTool()))
            if (props->IsCurrentPropPerformer(_performerName))
                list->DeselectPerformerByName(_performerName);
    list->DeletePerformerByName(_performerName);
    _present = false;
}

void UANewProp::prv_Create()
{
    const boost::shared_ptr<Performer> performer =
        PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James");
    if (_multiProp)
        performer->SetProp(new PropMulti(*_multiProp));
    else
        performer->SetProp(new Prop(*_prop));
    // Read back from the performer just added, since the next prv_Delete finds it by this name.
    _performerName = performer->GetName();
    _present = true;
}
