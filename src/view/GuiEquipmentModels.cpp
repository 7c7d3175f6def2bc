#include "view/GuiEquipmentModels.h"

#include "models/ModelGroup.h"
#include "view/Gui.h"

CalCoreModel* GuiEquipmentModels::GetCoreModel(const wxString& kind)
{
    ModelGroup* group = GetGui()->GetModelGroup(kind);
    return group ? group->GetUpperCoreModel() : nullptr;
}
