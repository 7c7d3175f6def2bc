// Textures of material maps in the main window's field view: loaded while
// the view is hidden (the printed page shows), they are made when first
// bound with the view's context current, in the format of their pixels,
// top row first.
#include "core/TextureSlot.h"
#include "models/CalCoreModelLoader.h"
#include "support/TestFiles.h"
#include "tests/frame/MainFrameFixture.h"

#include <GL/gl.h>

#include <string>
#include <vector>

namespace
{
class TextureUpload : public MainFrameFixture
{
};

GLint Level(GLenum what)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, what, &value);
    return value;
}

GLint Parameter(GLenum what)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
    return value;
}

TEST_F(TextureUpload, MadeAtFirstBindInThePixelsFormat)
{
    PanelMain* panel = frame->GetPanelMain();
    GL_Window* view = ShowTopView();
    panel->SetDisplayMode(PanelMain::kPrintedPage);
    testsupport::PumpFor(50);

    // A 2 x 2 TGA stored bottom row first, its top row red then green.
    const std::string folder = testsupport::TempFolder("upload");
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 2;
    tga[14] = 2;
    tga[16] = 32;
    tga += std::string("\xff\x00\x00\x80\x00\xff\x00\x80", 8) + std::string("\x00\x00\xff\x80\x00\xff\x00\x80", 8);
    testsupport::WriteBytes(folder + "/rgba.tga", tga);

    CalCoreModelLoader loader;
    const std::unique_ptr<TextureSlot> rgb = loader.LoadTexture("bitmaps/Equipment/drum.png");
    const std::unique_ptr<TextureSlot> rgba = loader.LoadTexture(folder + "/rgba.tga");
    const std::unique_ptr<TextureSlot> alpha = loader.LoadTextureAlpha(folder + "/rgba.tga");
    ASSERT_TRUE(rgb && rgba && alpha);
    EXPECT_FALSE(view->SetCurrentContext());
    EXPECT_FALSE(rgb->IsMade() || rgba->IsMade() || alpha->IsMade());

    panel->SetDisplayMode(PanelMain::kPerspective);
    testsupport::PumpUntil([view] { return view->IsShownOnScreen(); }, 5000);
    ASSERT_TRUE(view->SetCurrentContext());

    const struct
    {
        TextureSlot* slot;
        GLint format;
        GLint width;
    } made[] = {{rgb.get(), GL_RGB, 512}, {rgba.get(), GL_RGBA, 2}, {alpha.get(), GL_ALPHA, 2}};
    for (const auto& m : made)
    {
        const unsigned name = m.slot->GetName();
        ASSERT_NE(0u, name);
        glBindTexture(GL_TEXTURE_2D, name);
        EXPECT_EQ(m.format, Level(GL_TEXTURE_INTERNAL_FORMAT));
        EXPECT_EQ(m.width, Level(GL_TEXTURE_WIDTH));
        EXPECT_EQ(GL_REPEAT, Parameter(GL_TEXTURE_WRAP_S));
        EXPECT_EQ(GL_LINEAR, Parameter(GL_TEXTURE_MIN_FILTER));
    }

    // Row 0 of the texture (v = 0) is the file's top row: red, then green,
    // alpha kept.
    glBindTexture(GL_TEXTURE_2D, rgba->GetName());
    std::vector<unsigned char> texels(16);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ((std::vector<unsigned char>{255, 0, 0, 128, 0, 255, 0, 128}),
              std::vector<unsigned char>(texels.begin(), texels.begin() + 8));
    glBindTexture(GL_TEXTURE_2D, alpha->GetName());
    std::vector<unsigned char> alphas(4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alphas.data());
    EXPECT_EQ((std::vector<unsigned char>{255, 0, 0, 0}), alphas);
}
} // namespace
