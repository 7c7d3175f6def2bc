#pragma once
// The field scene's model kinds as the places where drum and flag materials
// go: the upper-body core model of a kind, asked of the scene's model
// control.

#include "equipment/EquipmentModels.h"

class GuiEquipmentModels : public EquipmentModels
{
public:
    CalCoreModel* GetCoreModel(const wxString& kind) override;
    bool HasKind(const wxString& kind) override;
};
