#pragma once
// The textures of Cal3D material maps. Every map that carries a texture has
// as its Cal3D user data a TextureSlot (core/TextureSlot.h) owned by the map:
// map 0 the colour texture, map 1 the transparency texture. The renderer
// binds a map's slot, which makes the GL texture at its first bind; whoever
// unloads a material or deletes a core model releases the slots first.

#include <memory>

class CalCoreMaterial;
class CalCoreModel;
class TextureSlot;

class MaterialTextures
{
public:
    // The slot of the map; null when the map has none (or no such map).
    static TextureSlot* GetMapTexture(CalCoreMaterial& material, int map);
    // Gives the map the slot, releasing the one it had.
    static void SetMapTexture(CalCoreMaterial& material, int map, std::unique_ptr<TextureSlot> slot);
    // Releases the slots of every map of the material.
    static void ReleaseMaterial(CalCoreMaterial& material);
    // Releases them as ReleaseMaterial does, logging the deletion of each
    // texture made with the number (TextureSlot::TellDeleted).
    static void ReleaseMaterialTelling(CalCoreMaterial& material, int number);
    // Releases the slots of every map of every material of the model.
    static void ReleaseModel(CalCoreModel& model);
};
