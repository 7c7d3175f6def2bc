// The scene's passes for what stands on the field: the character models,
// equipment images, the venue around the field, and the room behind the
// equipment editors' previews.
#include "view/Gui.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "view/VenueProps.h"

#include <GL/gl.h>

#include <algorithm>

void Gui::RenderModel(int part)
{
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 0.1f);
    const bool lit = _lightingType == kLightingLit;
    if (part == ModelGroup::kUpperPart)
        RenderCurrentModelTop(lit);
    else
        RenderCurrentModelBottom(lit);
    glDisable(GL_ALPHA_TEST);
}

void Gui::DrawEquipmentTexture(int id)
{
    const auto entry = std::find_if(_equipmentTextures.begin(), _equipmentTextures.end(),
                                    [id](const auto& candidate) { return candidate->DrillEnum == id; });
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 0.1f);
    glPushMatrix();
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    if (entry != _equipmentTextures.end())
        if (const unsigned int list = (*entry)->GetDisplayList())
            glCallList(list);
    glPopMatrix();
    glDisable(GL_ALPHA_TEST);
}

void Gui::DrawProps(unsigned int renderMode)
{
    if (GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetShowScenery())
        _venueProps->Draw(renderMode, GetFieldType() == kFieldCustom);
}

namespace
{
// A square of side 2 about the origin in the plane z = 0 (after the
// flattening scale), one colour.
void BackdropSquare(float r, float g, float b)
{
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, 1.0f, 0.0f);
    glVertex3f(1.0f, 1.0f, 0.0f);
    glVertex3f(1.0f, -1.0f, 0.0f);
    glVertex3f(-1.0f, -1.0f, 0.0f);
    glEnd();
}
} // namespace

// Four walls fading from light blue at the top to white at the bottom, a
// light blue ceiling and a white floor, each placed from the identity so
// the camera does not move them.
void Gui::DrawEditorBackdrop(unsigned int)
{
    glPushMatrix();
    glPushMatrix();
    for (int wall = 0; wall < 4; ++wall)
    {
        glLoadIdentity();
        glRotatef(90.0f * static_cast<float>(wall), 0.0f, 0.0f, 1.0f);
        glTranslatef(0.0f, 2.9f, 1.5f);
        glScalef(3.0f, 0.0f, 3.0f);
        glBegin(GL_QUADS);
        glColor3f(0.5f, 0.5f, 1.0f);
        glVertex3f(-1.0f, 0.0f, 0.5f);
        glVertex3f(1.0f, 0.0f, 0.5f);
        glColor3f(1.0f, 1.0f, 1.0f);
        glVertex3f(1.0f, 0.0f, -1.0f);
        glVertex3f(-1.0f, 0.0f, -1.0f);
        glEnd();
    }
    glPopMatrix();

    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, 3.0f);
    glScalef(3.0f, 3.0f, 0.0f);
    BackdropSquare(0.5f, 0.5f, 1.0f);
    glPopMatrix();

    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -1.3f);
    glScalef(3.0f, 3.0f, 0.0f);
    BackdropSquare(1.0f, 1.0f, 1.0f);
    glPopMatrix();
    glPopMatrix();
}
