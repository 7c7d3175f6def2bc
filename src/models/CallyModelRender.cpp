// Drawing a character model instance with legacy GL vertex arrays, submesh
// by submesh: material colours, the colour map on the active unit, or the
// colour map on unit 0 and the transparency map on unit 1.
#include "models/CallyModel.h"

#include "app/GlobalSettings.h"
#include "core/TextureSlot.h"
#include "platform/GlMultitexture.h"

#include <cal3d/model.h>
#include <cal3d/renderer.h>

#include <wx/log.h>

#include <GL/gl.h>

#include <vector>

namespace
{
// Buffers shared by every draw, grown to the largest submesh drawn and kept,
// so that a frame allocates nothing for them.
// Positions and normals are interleaved: the library skins both in one pass
// over the vertices' bone influences.
struct RenderBuffers
{
    static constexpr int kStride = 6 * sizeof(float);
    std::vector<float> verticesAndNormals;
    std::vector<float> textureCoordinates;
    std::vector<CalIndex> faces;

    void Reserve(int vertexCount, int faceCount)
    {
        const std::size_t v = static_cast<std::size_t>(vertexCount);
        if (verticesAndNormals.size() < v * 6)
        {
            verticesAndNormals.resize(v * 6);
            textureCoordinates.resize(v * 2);
        }
        if (faces.size() < static_cast<std::size_t>(faceCount) * 3)
            faces.resize(static_cast<std::size_t>(faceCount) * 3);
    }
};

RenderBuffers& Buffers()
{
    static RenderBuffers buffers;
    return buffers;
}

void SetMaterial(CalRenderer& renderer, bool lighting)
{
    unsigned char colour[4];
    GLfloat value[4];
    auto toFloats = [&] {
        for (int i = 0; i < 4; ++i)
            value[i] = static_cast<GLfloat>(colour[i]) / 255.0f;
    };
    renderer.getAmbientColor(colour);
    toFloats();
    glMaterialfv(GL_FRONT, GL_AMBIENT, value);
    renderer.getDiffuseColor(colour);
    toFloats();
    glMaterialfv(GL_FRONT, GL_DIFFUSE, value);
    if (!lighting)
        glColor4fv(value);
    renderer.getSpecularColor(colour);
    toFloats();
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
    const bool textures = GlobalSettings::GetInstance()->GetPerformerTexturesEnabled();
    RenderBuffers& buffers = Buffers();

    glPolygonMode(GL_FRONT, GL_FILL);
    if (lighting)
    {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);

    const int meshCount = renderer->getMeshCount();
    for (int mesh = 0; mesh < meshCount; ++mesh)
    {
        const int submeshCount = renderer->getSubmeshCount(mesh);
        for (int submesh = 0; submesh < submeshCount; ++submesh)
        {
            if (!renderer->selectMeshSubmesh(mesh, submesh))
                continue;
            // A submesh without vertices or faces has nothing to draw.
            const int vertexCount = renderer->getVertexCount();
            const int faceCount = renderer->getFaceCount();
            if (vertexCount <= 0 || faceCount <= 0)
                continue;
            SetMaterial(*renderer, lighting);
            buffers.Reserve(vertexCount, faceCount);
            renderer->getVerticesAndNormals(buffers.verticesAndNormals.data(), RenderBuffers::kStride);
            const int faces = renderer->getFaces(buffers.faces.data());
            glVertexPointer(3, GL_FLOAT, RenderBuffers::kStride, buffers.verticesAndNormals.data());
            glNormalPointer(GL_FLOAT, RenderBuffers::kStride, buffers.verticesAndNormals.data() + 3);

            const int maps = renderer->getMapCount();
            const bool textured = textures && maps > 0 &&
                                  renderer->getTextureCoordinates(0, buffers.textureCoordinates.data()) > 0;
            if (textured && maps == 1)
            {
                if (BindMap(*renderer, 0))
                {
                    glEnable(GL_TEXTURE_2D);
                    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                    glTexCoordPointer(2, GL_FLOAT, 0, buffers.textureCoordinates.data());
                }
                else
                    wxLogError("CallyModel::renderMesh texture0 does not exist");
            }
            else if (textured)
            {
                TextureUnit(GL_TEXTURE0_ARB);
                if (MapTexture(*renderer, 0))
                {
                    glEnable(GL_TEXTURE_2D);
                    BindMap(*renderer, 0);
                    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                    glTexCoordPointer(2, GL_FLOAT, 0, buffers.textureCoordinates.data());
                }
                else
                    wxLogError("CallyModel::renderMesh alpha texture0 does not exist");
                TextureUnit(GL_TEXTURE1_ARB);
                if (MapTexture(*renderer, 1))
                {
                    BindMap(*renderer, 1);
                    glEnable(GL_TEXTURE_2D);
                    glTexCoordPointer(2, GL_FLOAT, 0, buffers.textureCoordinates.data());
                    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                }
                else
                    wxLogError("CallyModel::renderMesh alpha texture1 does not exist");
            }

            glDrawElements(GL_TRIANGLES, faces * 3, GL_UNSIGNED_INT, buffers.faces.data());

            if (textured && maps == 1)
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
    }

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
