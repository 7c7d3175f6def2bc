#include "undo/UAHide.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

UAHide::UAHide(const PerformerGroup& group, bool show) : _show(show)
{
    for (int i = 0; i < group.GetCount(); ++i)
        if (boost::shared_ptr<Performer> performer = group.GetPerformerAt(i))
            _names.push_back(performer->GetName());
}

void UAHide::HandleUndo()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (const std::string& name : _names)
        if (boost::shared_ptr<Performer> performer = list->GetPerformerByName(name))
            performer->SetVisible(_show);
    _show = !_show;
}
