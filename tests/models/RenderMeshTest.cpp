// Drawing a character model instance: its material colours, its one or two
// textures, the GL state it leaves, submeshes of no vertices and of more
// triangles than a fixed buffer would hold; the skinned vertices kept
// between draws, and submeshes drawn together in vertex colours.
#include "app/GlobalSettings.h"
#include "core/TextureSlot.h"
#include "models/CalCoreModelLoader.h"
#include "models/CallyFemale.h"
#include "models/CallyMale.h"
#include "models/MaterialTextures.h"
#include "models/SkinnedMesh.h"
#include "platform/GlMultitexture.h"
#include "support/GlCanvas.h"
#include "support/LogCapture.h"
#include "support/RecordingTextureUploader.h"
#include "support/ScopedSeam.h"
#include "tests/models/FigureKinds.h"
#include "tests/models/FigureStage.h"

#include <cal3d/corebone.h>
#include <cal3d/corematerial.h>
#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

namespace
{
using testsupport::GlCanvas;
using testsupport::LogCapture;

// A one-bone core model of flat squares in the plane z = 0: per submesh a
// grid of cells (none for an empty submesh) covering -1..1 in x and the
// given y range, on material thread 0.
struct GridModel
{
    CalCoreModel model{"grid"};

    explicit GridModel(const std::vector<std::pair<int, std::pair<float, float>>>& submeshes)
    {
        CalCoreSkeletonPtr skeleton(new CalCoreSkeleton());
        auto* root = new CalCoreBone("root");
        root->setCoreSkeleton(skeleton.get());
        skeleton->addCoreBone(root);
        model.setCoreSkeleton(skeleton.get());
        CalCoreMeshPtr mesh(new CalCoreMesh());
        for (const auto& [cells, range] : submeshes)
        {
            auto* submesh = new CalCoreSubmesh();
            const int side = cells;
            const int vertices = cells > 0 ? (side + 1) * (side + 1) : 0;
            submesh->reserve(vertices, 1, cells * cells * 2, 0);
            submesh->setLodCount(0);
            for (int i = 0; i < vertices; ++i)
            {
                const float x = -1.0f + 2.0f * static_cast<float>(i % (side + 1)) / side;
                const float y = range.first + (range.second - range.first) * static_cast<float>(i / (side + 1)) / side;
                CalCoreSubmesh::Vertex v;
                v.position = CalVector(x, y, 0.0f);
                v.normal = CalVector(0, 0, 1);
                v.collapseId = -1;
                v.faceCollapseCount = 0;
                v.vectorInfluence.push_back({0, 1.0f});
                submesh->setVertex(i, v);
                submesh->setTextureCoordinate(i, 0, {(x + 1.0f) / 2.0f, 0.5f});
            }
            int f = 0;
            for (int r = 0; r < cells; ++r)
                for (int c = 0; c < cells; ++c)
                {
                    const int a = r * (side + 1) + c;
                    submesh->setFace(f++, {{a, a + 1, a + side + 2}});
                    submesh->setFace(f++, {{a, a + side + 2, a + side + 1}});
                }
            mesh->addCoreSubmesh(submesh);
        }
        model.addCoreMesh(mesh.get());
    }
    ~GridModel() { MaterialTextures::ReleaseModel(model); }

    // A material of the diffuse colour and the number of maps (each an
    // empty texture slot) on every submesh.
    void Material(unsigned char r, unsigned char g, unsigned char b, int maps)
    {
        auto* material = new CalCoreMaterial();
        material->reserve(maps);
        for (int m = 0; m < maps; ++m)
        {
            CalCoreMaterial::Map map;
            map.strFilename = "map";
            map.userData = nullptr;
            material->setMap(m, map);
        }
        const CalCoreMaterial::Color colour{r, g, b, 255};
        material->setAmbientColor(colour);
        material->setDiffuseColor(colour);
        material->setSpecularColor(colour);
        const int id = model.addCoreMaterial(material);
        model.createCoreMaterialThread(0);
        model.setCoreMaterialId(0, 0, id);
    }

    // A material of no maps and the colours; its id.
    int AddMaterial(const CalCoreMaterial::Color& ambient, const CalCoreMaterial::Color& diffuse)
    {
        auto* material = new CalCoreMaterial();
        material->reserve(0);
        material->setAmbientColor(ambient);
        material->setDiffuseColor(diffuse);
        material->setSpecularColor({40, 40, 40, 255});
        return model.addCoreMaterial(material);
    }
};

std::array<GLubyte, 3> Drawn(CallyModel& model, float x, float y, bool lighting = false)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GlCanvas::Project(2.0);
    model.renderMesh(lighting);
    return GlCanvas::PixelAt(x, y);
}

TEST(RenderMesh, DrawsEachSubmeshInItsDiffuseColourUnlit)
{
    GlCanvas canvas;
    ASSERT_TRUE(canvas.IsCurrent());
    GridModel grid({{2, {-1.0f, 0.0f}}, {2, {0.0f, 1.0f}}});
    grid.Material(200, 40, 10, 0);
    CallyMale model(&grid.model, "");
    model.Update(0.0);
    const auto pixel = Drawn(model, 0.5f, -0.5f);
    EXPECT_EQ(200, pixel[0]);
    EXPECT_EQ(40, pixel[1]);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_NEAR(200.0f / 255.0f, colour[0], 0.01f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST(RenderMesh, SkipsASubmeshWithoutVerticesAndDrawsOnPastAFixedBuffer)
{
    GlCanvas canvas;
    // An empty submesh, then one of 90 x 90 cells: 16,200 triangles.
    GridModel grid({{0, {-1.0f, 1.0f}}, {90, {-1.0f, 1.0f}}});
    grid.Material(0, 250, 0, 0);
    CallyMale model(&grid.model, "");
    model.Update(0.0);
    // Cells near the top are past the first 15,000 triangles.
    EXPECT_EQ(250, Drawn(model, 0.9f, 0.95f)[1]);
    EXPECT_EQ(250, Drawn(model, -0.9f, -0.9f)[1]);
}

void ExpectStateLeftAsFound()
{
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_NORMALIZE));
    for (GLenum unit : {GL_TEXTURE1_ARB, GL_TEXTURE0_ARB})
    {
        GlMultitexture::ActiveTexture(unit);
        GlMultitexture::ClientActiveTexture(unit);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    }
}

TEST(RenderMesh, LeavesArraysAndTexturingOffAndUnitZeroActive)
{
    GlCanvas canvas;
    // The guard's raised flag: its cloth has a colour and a shape map.
    ModelGroup& sally = testsupport::LoadedKind(false);
    CallyFemale upper(sally.GetUpperCoreModel(), "x");
    upper.SetEquipment("guardFlag_mesh.xmf", -1);
    const int cloth = testsupport::EquipmentMaterial(sally, "guardFlag_material.xrf");
    const int drum = testsupport::EquipmentMaterial(sally, "drum_material.xrf");
    upper.SetSubmeshMaterial(sally.GetUpperCoreModel()->getCoreMeshId("guardFlag_mesh.xmf"), 1, cloth);
    upper.SetSubmeshMaterial(sally.GetUpperCoreModel()->getCoreMeshId("guardFlag_mesh.xmf"), 0, drum);
    upper.Update(0.0);
    for (const bool lighting : {false, true})
    {
        SCOPED_TRACE(lighting);
        LogCapture log;
        GlCanvas::Project(400.0);
        upper.renderMesh(lighting);
        ExpectStateLeftAsFound();
        GLint active = 0, client = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
        glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE_ARB, &client);
        EXPECT_EQ(GL_TEXTURE0_ARB, active);
        EXPECT_EQ(GL_TEXTURE0_ARB, client);
        EXPECT_EQ(0, log.Count(wxLOG_Error));
        EXPECT_EQ(GL_NO_ERROR, glGetError());
    }
}

TEST(RenderMesh, BindsTheMapsTexturesUnlessTexturesAreOff)
{
    GlCanvas canvas;
    testsupport::ScopedSeam<TextureUploader, testsupport::RecordingTextureUploader> uploader;
    GridModel grid({{2, {-1.0f, 1.0f}}});
    grid.Material(255, 255, 255, 2);
    CalCoreMaterial& material = *grid.model.getCoreMaterial(0);
    CallyMale model(&grid.model, "");
    model.Update(0.0);
    GlobalSettings& settings = *GlobalSettings::GetInstance();
    {
        // Maps without texture slots are reported, the submesh drawn.
        LogCapture log;
        Drawn(model, 0.0f, 0.0f);
        EXPECT_TRUE(log.Contains("CallyModel::renderMesh alpha texture0 does not exist", wxLOG_Error));
        EXPECT_TRUE(log.Contains("CallyModel::renderMesh alpha texture1 does not exist", wxLOG_Error));
    }
    TexturePixels red{TexturePixels::Format::Rgb, 1, 1, {255, 0, 0}};
    TexturePixels half{TexturePixels::Format::Alpha, 1, 1, {128}};
    MaterialTextures::SetMapTexture(material, 0, std::make_unique<TextureSlot>(red, 3));
    MaterialTextures::SetMapTexture(material, 1, std::make_unique<TextureSlot>(half, 5));
    settings.SetPerformerTexturesEnabled(false);
    Drawn(model, 0.0f, 0.0f);
    EXPECT_TRUE(uploader->uploads.empty());
    settings.SetPerformerTexturesEnabled(true);
    Drawn(model, 0.0f, 0.0f);
    ASSERT_EQ(2u, uploader->uploads.size());
    EXPECT_EQ(TexturePixels::Format::Rgb, uploader->uploads[0].format);
    EXPECT_EQ(TexturePixels::Format::Alpha, uploader->uploads[1].format);
    ExpectStateLeftAsFound();
}

// The vertices and normals the library skins for every submesh the model
// drew, in the order drawn.
std::vector<float> LibrarySkin(CallyModel& model)
{
    std::vector<float> skinned;
    CalRenderer& renderer = *model.GetCalModel()->getRenderer();
    renderer.beginRendering();
    for (const SkinnedMesh::Slot& slot : model.GetSkinnedMesh()->Slots())
    {
        renderer.selectMeshSubmesh(slot.meshId, slot.submeshId);
        std::vector<float> submesh(static_cast<std::size_t>(renderer.getVertexCount()) * 6);
        renderer.getVerticesAndNormals(submesh.data());
        skinned.insert(skinned.end(), submesh.begin(), submesh.end());
    }
    renderer.endRendering();
    return skinned;
}

void ExpectSkinnedAsTheLibrary(CallyModel& model)
{
    const std::vector<float> expected = LibrarySkin(model);
    const std::vector<float>& drawn = model.GetSkinnedMesh()->VerticesAndNormals();
    ASSERT_EQ(expected.size(), drawn.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (std::abs(drawn[i] - expected[i]) > 1e-5f)
            ++differing;
    EXPECT_EQ(0u, differing);
}

TEST(RenderMesh, KeepsItsSkinnedVerticesUntilThePoseOrTheDressingChanges)
{
    GlCanvas canvas;
    ModelGroup& james = testsupport::LoadedKind(true);
    CallyMale lower(james.GetLowerCoreModel(), "x");
    CallyMale upper(james.GetUpperCoreModel(), "x");
    lower.setMotionBlend(0.6f, 0.4f, 0.0f, 0.0f, 1610, 0.0f);
    lower.Update(0.0);
    lower.Update(0.3);
    upper.Update(0.0);
    GlCanvas::Project(400.0);
    for (CallyModel* model : {&lower, &upper})
    {
        model->renderMesh(true);
        ExpectSkinnedAsTheLibrary(*model);
    }
    const long skins = lower.GetSkinnedMesh()->SkinCount();
    // Drawn again in the same pose: nothing is skinned.
    lower.Update(0.0);
    lower.renderMesh(true);
    EXPECT_EQ(skins, lower.GetSkinnedMesh()->SkinCount());
    // A step further the legs moved.
    lower.Update(0.2);
    lower.renderMesh(true);
    EXPECT_EQ(skins + 1, lower.GetSkinnedMesh()->SkinCount());
    ExpectSkinnedAsTheLibrary(lower);
    // An instrument brings a mesh: the layout follows, in the same pose.
    const std::size_t before = upper.GetSkinnedMesh()->Slots().size();
    upper.SetEquipment("trumpet", -1);
    upper.Update(0.0);
    upper.renderMesh(true);
    EXPECT_GT(upper.GetSkinnedMesh()->Slots().size(), before);
    ExpectSkinnedAsTheLibrary(upper);
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

// Figures of one kind dressed alike draw from one layout (faces, colours,
// texture coordinates), each with its own pose and vertices; one dressed
// otherwise has its own. A mesh taken off and put back in its material (the
// guard lowering and raising her flag) builds no layout.
TEST(RenderMesh, FiguresDressedAlikeShareOneLayout)
{
    GlCanvas canvas;
    ModelGroup& james = testsupport::LoadedKind(true);
    CallyMale first(james.GetUpperCoreModel(), "x");
    CallyMale second(james.GetUpperCoreModel(), "x");
    CallyMale third(james.GetUpperCoreModel(), "x");
    first.SetEquipment("trumpet", -1);
    second.SetEquipment("trumpet", -1);
    second.SetMotionBlendUpper(CallyModel::kPosePlay, 0.0f);
    GlCanvas::Project(400.0);
    for (CallyMale* model : {&first, &second, &third})
    {
        model->Update(0.3);
        model->renderMesh(true);
        ExpectSkinnedAsTheLibrary(*model);
    }
    const SkinnedMesh::Layout* trumpeter = first.GetSkinnedMesh()->GetLayout();
    ASSERT_NE(trumpeter, nullptr);
    EXPECT_EQ(second.GetSkinnedMesh()->GetLayout(), trumpeter);
    EXPECT_NE(third.GetSkinnedMesh()->GetLayout(), trumpeter);
    EXPECT_NE(first.GetSkinnedMesh()->VerticesAndNormals(), second.GetSkinnedMesh()->VerticesAndNormals());

    const long built = SkinnedMesh::LayoutsBuilt();
    const int trumpet = james.GetUpperCoreModel()->getCoreMeshId("trumpet_mesh.xmf");
    ASSERT_GE(trumpet, 0);
    second.GetCalModel()->detachMesh(trumpet);
    second.GetCalModel()->attachMesh(trumpet);
    second.SetSubmeshMaterial(trumpet, 0, -1);
    second.renderMesh(true);
    EXPECT_EQ(second.GetSkinnedMesh()->GetLayout(), trumpeter);
    EXPECT_EQ(SkinnedMesh::LayoutsBuilt(), built);
    ExpectSkinnedAsTheLibrary(second);
}

// Figures of one layout standing in one pose draw one set of skinned
// vertices; one that steps on gets its own while the other still draws its
// pose, and they share again once back in step.
TEST(RenderMesh, FiguresInOnePoseShareTheirSkinnedVertices)
{
    GlCanvas canvas;
    ModelGroup& james = testsupport::LoadedKind(true);
    CallyMale first(james.GetLowerCoreModel(), "x");
    CallyMale second(james.GetLowerCoreModel(), "x");
    GlCanvas::Project(400.0);
    for (CallyMale* model : {&first, &second})
    {
        model->setMotionBlend(0.6f, 0.4f, 0.0f, 0.0f, 1610, 0.0f);
        model->Update(0.3);
        model->renderMesh(true);
    }
    auto vertices = [](CallyMale& model) { return model.GetSkinnedMesh()->VerticesAndNormals().data(); };
    EXPECT_EQ(vertices(first), vertices(second));

    second.Update(0.2);
    second.renderMesh(true);
    first.renderMesh(true);
    EXPECT_NE(vertices(first), vertices(second));
    ExpectSkinnedAsTheLibrary(first);
    ExpectSkinnedAsTheLibrary(second);

    first.Update(0.2);
    first.renderMesh(true);
    EXPECT_EQ(vertices(first), vertices(second));
    ExpectSkinnedAsTheLibrary(first);
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST(RenderMesh, LightsSubmeshesDrawnTogetherAsEachInItsMaterial)
{
    GlCanvas canvas;
    // Three submeshes: two drawn together (ambient and diffuse alike), and
    // one alone in a material a level apart, whose ambient differs.
    GridModel grid({{2, {-1.0f, -0.34f}}, {2, {-0.34f, 0.34f}}, {2, {0.34f, 1.0f}}});
    grid.Material(0, 0, 0, 0);
    const int red = grid.AddMaterial({200, 40, 10, 255}, {200, 40, 10, 255});
    const int green = grid.AddMaterial({20, 180, 60, 255}, {20, 180, 60, 255});
    const int alone = grid.AddMaterial({200, 40, 11, 255}, {200, 40, 10, 255});
    CallyMale model(&grid.model, "");
    model.SetSubmeshMaterial(0, 0, red);
    model.SetSubmeshMaterial(0, 1, green);
    model.SetSubmeshMaterial(0, 2, alone);
    model.Update(0.0);
    const GLfloat light[] = {0.0f, -6.0f, 12.0f, 0.0f};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    const auto together = Drawn(model, 0.0f, -0.7f, true);
    const auto middle = GlCanvas::PixelAt(0.0f, 0.0f);
    const auto single = GlCanvas::PixelAt(0.0f, 0.7f);
    ASSERT_EQ(2u, model.GetSkinnedMesh()->Draws().size());
    EXPECT_TRUE(model.GetSkinnedMesh()->Draws()[0].group);
    EXPECT_FALSE(model.GetSkinnedMesh()->Draws()[1].group);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(single[c], together[c], 2) << c;
    EXPECT_GT(middle[1], middle[0]);
    ExpectStateLeftAsFound();
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));

    // A material recoloured in place (the tinted marker) is drawn in its
    // new colour at the next draw.
    CalCoreMaterial& material = *grid.model.getCoreMaterial(green);
    material.setAmbientColor({30, 60, 220, 255});
    material.setDiffuseColor({30, 60, 220, 255});
    Drawn(model, 0.0f, 0.0f, true);
    const auto recoloured = GlCanvas::PixelAt(0.0f, 0.0f);
    EXPECT_GT(recoloured[2], recoloured[1]);
    EXPECT_GT(recoloured[2], recoloured[0]);
}
} // namespace
