#include "undo/UAHide.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

UAHide::UAHide(const PerformerGroup& group, bool hidden) : UndoAction("UAHide"), _hidden(hidden)
{
    for (const PerformerGroupMember& member : group)
        _names.push_back(member.GetName());
}

void UAHide::HandleUndo()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (const std::string& name : _names)
        if (auto performer = list->GetPerformerByName(wxString::FromUTF8(name.c_str())))
            performer->SetShown(_hidden);
    _hidden = !_hidden;
    list->UpdateHiddenFlag();
}
