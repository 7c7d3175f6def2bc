// The display settings' rebuilds of the field scene: a display option that
// changes the look of the field, the grid or the sky redraws the scene's
// display lists or textures, once the scene has its GL side.
#include "app/SettingsViews.h"

#include "view/Gui.h"

namespace
{
Gui* SceneWithGl()
{
    return Gui::Exists() && GetGui()->IsInitialized() ? GetGui() : nullptr;
}
} // namespace

void SettingsViews::CreateSkyboxTextures()
{
    if (Gui* gui = SceneWithGl())
        gui->CreateSkyboxTextures();
}

void SettingsViews::CreateField()
{
    if (Gui* gui = SceneWithGl())
        gui->CreateField();
}

void SettingsViews::CreateGrid()
{
    if (Gui* gui = SceneWithGl())
        gui->CreateGrid();
}
