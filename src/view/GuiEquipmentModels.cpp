/*
 * Answers both questions through the scene's model group look-up, so a kind without a group gives
 * a null core model.
 */
#include "view/GuiEquipmentModels.h"

#include "models/ModelGroup.h"
#include "view/Gui.h"

CalCoreModel* GuiEquipmentModels::GetCoreModel(const wxString& kind)
{
    ModelGroup* group = GetGui()->GetModelGroup(kind);
    return group ? group->GetUpperCoreModel() : nullptr;
}

bool GuiEquipmentModels::HasKind(const wxString& kind)
{
    return GetGui()->GetModelGroup(kind) != nullptr;
}
