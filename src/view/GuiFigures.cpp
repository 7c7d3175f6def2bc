// The performers' figures in the field view: dressing a model set in its
// equipment, and drawing it as a full figure or as the tinted low-poly
// marker.
#include "view/Gui.h"

#include "equipment/EquipmentRegistry.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>

#include <GL/gl.h>

#include <cmath>

namespace
{
// The software rasteriser keeps, for each of its batches, the memory of the
// largest it was ever given, and draws a batch only once it is handed over:
// a crowd of figures drawn in one batch costs tens of megabytes held for
// good. Handing over every few figures keeps the batches small and lets the
// figures drawn so far be rasterised while the next are set up; a flush
// changes no pixel.
constexpr int kFiguresPerFlush = 8;
} // namespace

void Gui::SetModelEquipment(const wxString& model, int instance, int equipment)
{
    SetCurrentModel(model, instance);
    prv_DressEquipment(model, equipment);
}

void Gui::SetModelEquipment(const ModelName& model, int instance, int equipment)
{
    SetCurrentModel(model, instance);
    prv_DressEquipment(model, equipment);
}

void Gui::SetModelEquipmentTexture(const wxString& model, int instance, const wxString& texture)
{
    SetCurrentModel(model, instance);
    prv_DressEquipmentTexture(model, texture);
}

void Gui::SetModelEquipmentTexture(const ModelName& model, int instance, const wxString& texture)
{
    SetCurrentModel(model, instance);
    prv_DressEquipmentTexture(model, texture);
}

void Gui::prv_DressEquipment(const wxString&, int equipment)
{
    ModelGroup* group = GetCurrentModelGroup();
    ModelSet* set = group ? group->GetCurrentModelSet() : nullptr;
    if (!set || (set->equipmentDressed && set->dressedEquipment == equipment))
        return;
    SetEquipment(GetEquipmentName(equipment));
    set->equipmentDressed = true;
    set->dressedEquipment = equipment;
    // The equipment's own material replaced the drum set's or flag's.
    set->textureDressed = false;
}

void Gui::prv_DressEquipmentTexture(const wxString& kind, const wxString& texture)
{
    ModelGroup* group = GetCurrentModelGroup();
    ModelSet* set = group ? group->GetCurrentModelSet() : nullptr;
    if (!set)
        return;
    const unsigned generation = EquipmentRegistryGeneration();
    if (set->textureDressed && set->dressedTexture == texture && set->dressedTextureUniform == set->uniformId &&
        set->dressedGeneration == generation)
        return;
    SetEquipmentTexture(kind, texture);
    set->textureDressed = true;
    set->dressedTexture = texture;
    set->dressedTextureUniform = set->uniformId;
    set->dressedGeneration = generation;
}

void Gui::DrawFigure(const VECTOR3& point, float lowerHeading, float upperHeading, float lift)
{
    glPushMatrix();
    glTranslatef(point.x, point.y, point.z);
    glPushMatrix();
    glRotatef(lowerHeading, 0.0f, 0.0f, 1.0f);
    RenderModel(ModelGroup::kLowerPart);
    glPopMatrix();
    glTranslatef(0.0f, 0.0f, lift);
    glRotatef(upperHeading, 0.0f, 0.0f, 1.0f);
    RenderModel(ModelGroup::kUpperPart);
    glPopMatrix();
    if (++_figuresSinceFlush >= kFiguresPerFlush)
    {
        glFlush();
        _figuresSinceFlush = 0;
    }
}

void Gui::DrawMarkerFigure(const VECTOR3& point, float heading, const VECTOR4& colour)
{
    CalCoreModel* core = GetLowPolyMarkerCoreModel();
    CalCoreMaterial* material = core && core->getCoreMaterialCount() > 0 ? core->getCoreMaterial(0) : nullptr;
    if (!material)
        return;
    auto byte = [](float c) {
        return static_cast<unsigned char>(std::lround(std::fmin(std::fmax(c, 0.0f), 1.0f) * 255.0f));
    };
    // Lit, the figure shades from a little darker than its colour into
    // highlights of it.
    const CalCoreMaterial::Color tint{byte(colour.r), byte(colour.g), byte(colour.b), 255};
    const CalCoreMaterial::Color shade{byte(colour.r * 0.8f), byte(colour.g * 0.8f), byte(colour.b * 0.8f), 255};
    material->setAmbientColor(shade);
    material->setDiffuseColor(tint);
    material->setSpecularColor(tint);
    glPushMatrix();
    glTranslatef(point.x, point.y, point.z);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    RenderLowPolyMarker();
    glPopMatrix();
}
