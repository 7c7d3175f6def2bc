// Drawing a character model instance with legacy GL vertex arrays from its
// skinned vertices, in the model's order of submeshes: runs of untextured
// submeshes of one specular colour in one draw with vertex colours, every
// other submesh in its material with its maps.
#include "models/CallyModel.h"
#include "models/SkinnedMesh.h"

#include "app/GlobalSettings.h"
#include "core/TextureSlot.h"
#include "platform/GlMultitexture.h"

#include <cal3d/model.h>
#include <cal3d/renderer.h>

#include <wx/log.h>

#include <GL/gl.h>

#include <optional>

namespace
{
void SetMaterial(const SkinnedMesh::Slot& slot, bool lighting)
{
    GLfloat value[4];
    auto toFloats = [&](const unsigned char* colour) {
        for (int i = 0; i < 4; ++i)
            value[i] = static_cast<GLfloat>(colour[i]) / 255.0f;
    };
    toFloats(slot.ambient);
    glMaterialfv(GL_FRONT, GL_AMBIENT, value);
    toFloats(slot.diffuse);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, value);
    if (!lighting)
        glColor4fv(value);
    toFloats(slot.specular);
    glMaterialfv(GL_FRONT, GL_SPECULAR, value);
    glMaterialf(GL_FRONT, GL_SHININESS, 64.0f);
}

// A group's specular colour; ambient and diffuse come with the vertices.
void SetSpecular(const SkinnedMesh::Slot& slot)
{
    GLfloat value[4];
    for (int i = 0; i < 4; ++i)
        value[i] = static_cast<GLfloat>(slot.specular[i]) / 255.0f;
    glMaterialfv(GL_FRONT, GL_SPECULAR, value);
    glMaterialf(GL_FRONT, GL_SHININESS, 64.0f);
}

TextureSlot* MapTexture(CalRenderer& renderer, int map)
{
    return static_cast<TextureSlot*>(renderer.getMapUserData(map));
}

// Binds the map's texture on the active unit; false when the map has none.
bool BindMap(CalRenderer& renderer, int map)
{
    TextureSlot* slot = MapTexture(renderer, map);
    if (!slot)
        return false;
    glBindTexture(GL_TEXTURE_2D, slot->GetName());
    return true;
}

void TextureUnit(GLenum unit)
{
    GlMultitexture::ActiveTexture(unit);
    GlMultitexture::ClientActiveTexture(unit);
}

// Vertex colours for the groups: lit, they stand for the material's ambient
// and diffuse colours; the colour-material state is put back as found.
class VertexColours
{
public:
    VertexColours(const unsigned char* colours, bool lighting) : _lighting(lighting)
    {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
        if (!_lighting)
            return;
        _wasEnabled = glIsEnabled(GL_COLOR_MATERIAL) == GL_TRUE;
        glGetIntegerv(GL_COLOR_MATERIAL_FACE, &_face);
        glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &_parameter);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    }
    ~VertexColours()
    {
        glDisableClientState(GL_COLOR_ARRAY);
        if (!_lighting)
            return;
        glColorMaterial(static_cast<GLenum>(_face), static_cast<GLenum>(_parameter));
        if (!_wasEnabled)
            glDisable(GL_COLOR_MATERIAL);
    }
    VertexColours(const VertexColours&) = delete;
    VertexColours& operator=(const VertexColours&) = delete;

private:
    bool _lighting;
    bool _wasEnabled = false;
    GLint _face = GL_FRONT_AND_BACK;
    GLint _parameter = GL_AMBIENT_AND_DIFFUSE;
};
} // namespace

void CallyModel::renderMesh(bool lighting)
{
    CalRenderer* renderer = _calModel ? _calModel->getRenderer() : nullptr;
    if (!renderer)
    {
        wxLogError("CallyModel::renderMesh calModel doesn't exist");
        return;
    }
    if (!renderer->beginRendering())
    {
        wxLogStatus("CallyModel::renderMesh Not rendering.");
        return;
    }
    if (!_skinnedMesh)
        _skinnedMesh = std::make_unique<SkinnedMesh>();
    SkinnedMesh& mesh = *_skinnedMesh;
    mesh.Update(*_calModel, *renderer, GlobalSettings::GetInstance()->GetPerformerTexturesEnabled());

    glPolygonMode(GL_FRONT, GL_FILL);
    if (lighting)
    {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, SkinnedMesh::kStride, mesh.VerticesAndNormals().data());
    glNormalPointer(GL_FLOAT, SkinnedMesh::kStride, mesh.VerticesAndNormals().data() + 3);

    // A group draws with vertex colours, a single submesh in its material.
    std::optional<VertexColours> colours;
    for (const SkinnedMesh::Draw& draw : mesh.Draws())
    {
        if (!draw.group)
        {
            colours.reset();
            prv_DrawSubmesh(*renderer, draw, lighting);
            continue;
        }
        if (!colours)
            colours.emplace(mesh.Colours().data(), lighting);
        if (lighting)
            SetSpecular(mesh.Slots()[static_cast<std::size_t>(draw.slot)]);
        prv_DrawRange(draw);
    }
    colours.reset();
    // Unlit, the current colour is the last submesh's, as when each
    // submesh is drawn in its own colour.
    if (!lighting && mesh.LastSlot() >= 0)
        glColor4ubv(mesh.Slots()[static_cast<std::size_t>(mesh.LastSlot())].diffuse);

    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (lighting)
    {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_NORMALIZE);
    }
    renderer->endRendering();
}

void CallyModel::prv_DrawRange(const SkinnedMesh::Draw& draw) const
{
    glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT,
                   _skinnedMesh->Indices().data() + draw.firstIndex);
}

// One submesh in its material, with the colour map on the active unit, or
// the colour map on unit 0 and the transparency map on unit 1.
void CallyModel::prv_DrawSubmesh(CalRenderer& renderer, const SkinnedMesh::Draw& draw, bool lighting) const
{
    const SkinnedMesh& mesh = *_skinnedMesh;
    const SkinnedMesh::Slot& slot = mesh.Slots()[static_cast<std::size_t>(draw.slot)];
    SetMaterial(slot, lighting);
    renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
    const float* coordinates = mesh.TextureCoordinates().data();
    const bool textured = slot.textured;
    if (textured && slot.mapCount == 1)
    {
        if (BindMap(renderer, 0))
        {
            glEnable(GL_TEXTURE_2D);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
        }
        else
            wxLogError("CallyModel::renderMesh texture0 does not exist");
    }
    else if (textured)
    {
        TextureUnit(GL_TEXTURE0_ARB);
        if (MapTexture(renderer, 0))
        {
            glEnable(GL_TEXTURE_2D);
            BindMap(renderer, 0);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
        }
        else
            wxLogError("CallyModel::renderMesh alpha texture0 does not exist");
        TextureUnit(GL_TEXTURE1_ARB);
        if (MapTexture(renderer, 1))
        {
            BindMap(renderer, 1);
            glEnable(GL_TEXTURE_2D);
            glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        else
            wxLogError("CallyModel::renderMesh alpha texture1 does not exist");
    }

    prv_DrawRange(draw);

    if (textured && slot.mapCount == 1)
    {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
    }
    else if (textured)
    {
        for (GLenum unit : {GL_TEXTURE1_ARB, GL_TEXTURE0_ARB})
        {
            GlMultitexture::ActiveTexture(unit);
            glDisable(GL_TEXTURE_2D);
            GlMultitexture::ClientActiveTexture(unit);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    }
}
