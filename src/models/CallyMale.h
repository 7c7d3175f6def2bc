#pragma once
// The instrument player's upper body (and the marker and model props): an
// instrument is the mesh "<name>_mesh.xmf" (the cymbal pair adds
// "cymbalLeft18_mesh.xmf"), and its poses attention, play and pop are the
// animations "<name>Attention_animation.xaf", "...Play..." and "...Pop...",
// which fill animation slots 0, 1 and 2.

#include "models/CallyModel.h"

class CallyMale : public CallyModel
{
public:
    CallyMale(CalCoreModel* coreModel, const wxString& name);

    // Changes the instrument: detaches the old meshes, attaches the new ones
    // with the material on their first submesh, points slots 0-2 at its
    // poses ("None" or empty: at animation 0) and blends attention. The name
    // already carried changes nothing.
    void SetEquipment(const wxString& name, int materialId) override;
    // The instrument's mesh, and the cymbals' second plate, take the material.
    void RestoreEquipmentMaterial(int materialId) override;
    void SetMotionBlendUpper(int pose, float fade) override;
};
