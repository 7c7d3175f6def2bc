#pragma once
// The lower body of every performer and the guard's upper body: equipment
// is a mesh named as it is ("guardFlagDown_mesh.xmf" brings its raised twin
// "guardFlag_mesh.xmf" off with it); it plays one-shot lower-body actions
// that hold their last frame and a repeating upper-body cycle.

#include "models/CallyModel.h"

class CallyFemale : public CallyModel
{
public:
    CallyFemale(CalCoreModel* coreModel, const wxString& name);

    void SetActionLower(int animationId, float fade) override;
    // Detaches the carried mesh and attaches the named one with the material
    // on its first submesh; a name that is no mesh is logged.
    void SetEquipment(const wxString& name, int materialId) override;
    void SetCycleUpper(int animationId, float fade) override;
};
