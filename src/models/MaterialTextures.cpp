/*
 * Keeps the texture slots of Cal3D material maps as raw pointers in the maps' user data and frees
 * what would be left behind when a core model goes. Setting a map's slot takes it over from the
 * caller; releasing deletes the slot and nulls the user data, so a second release finds nothing.
 * The core model deleter frees textures, then animation tracks, then the model, because the first
 * two are reached through it.
 */
#include "models/MaterialTextures.h"

#include "core/TextureSlot.h"
#include "models/CoreModelPtr.h"

#include <cal3d/coreanimation.h>
#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/coretrack.h>

TextureSlot* MaterialTextures::GetMapTexture(CalCoreMaterial& material, int map)
{
    if (map < 0 || map >= material.getMapCount())
        return nullptr;
    return static_cast<TextureSlot*>(material.getMapUserData(map));
}

void MaterialTextures::SetMapTexture(CalCoreMaterial& material, int map, std::unique_ptr<TextureSlot> slot)
{
    // With no such map the parameter still owns the slot and deletes it on return.
    if (map < 0 || map >= material.getMapCount())
        return;
    delete GetMapTexture(material, map);
    material.setMapUserData(map, slot.release());
}

void MaterialTextures::ReleaseMaterial(CalCoreMaterial& material)
{
    for (int map = 0; map < material.getMapCount(); ++map)
    {
        delete GetMapTexture(material, map);
        material.setMapUserData(map, nullptr);
    }
}

void MaterialTextures::ReleaseMaterialTelling(CalCoreMaterial& material, int number)
{
    // The telling comes first, as ReleaseMaterial deletes the slots.
    for (int map = 0; map < material.getMapCount(); ++map)
        if (const TextureSlot* slot = GetMapTexture(material, map))
            slot->TellDeleted(number);
    ReleaseMaterial(material);
}

void MaterialTextures::ReleaseModel(CalCoreModel& model)
{
    for (int id = 0; id < model.getCoreMaterialCount(); ++id)
        if (CalCoreMaterial* material = model.getCoreMaterial(id))
            ReleaseMaterial(*material);
}

void CoreModelDeleter::operator()(CalCoreModel* model) const
{
    if (!model)
        return;
    MaterialTextures::ReleaseModel(*model);
    // Cal3D's animations do not free their tracks when they go: the model's
    // go with it (no figure of the model is left to play them).
    for (int id = 0; id < model->getCoreAnimationCount(); ++id)
        if (CalCoreAnimation* animation = model->getCoreAnimation(id))
        {
            for (CalCoreTrack* track : animation->getListCoreTrack())
            {
                track->destroy();
                delete track;
            }
            // Emptied so that the animation holds no pointers to deleted tracks.
            animation->getListCoreTrack().clear();
        }
    delete model;
}
