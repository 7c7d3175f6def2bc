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

// The hide and show commands switch the performers' shown flag; the stored
// visibility is left alone, so an undo shows exactly what they hid.
void UAHide::HandleUndo()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (const std::string& name : _names)
        if (boost::shared_ptr<Performer> performer = list->GetPerformerByName(name))
            performer->SetShown(_show);
    _show = !_show;
}
