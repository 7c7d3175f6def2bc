#include "view/GuiEquipmentModels.h"

#include "models/ModelGroup.h"
#include "view/Gui.h"

std::unique_ptr<EquipmentModels> EquipmentModels::MakeDefault()
{
    return std::make_unique<GuiEquipmentModels>();
}

CalCoreModel* GuiEquipmentModels::GetCoreModel(const wxString& kind)
{
    ModelGroup* group = GetGui()->GetModelGroup(kind);
    return group ? group->GetUpperCoreModel() : nullptr;
}
