// The shared interface images: all loaded at the first request, the same
// store for every later one, and the wizard background stretched again only
// when another size is asked for.
#include "platform/InterfaceBitmaps.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>

namespace
{
template <typename Images>
void ExpectAllLoaded(const Images& images, const char* member)
{
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_TRUE(images[i].IsOk()) << member << "[" << i << "]";
}
} // namespace

class InterfaceBitmapsTest : public ::testing::Test
{
protected:
    void SetUp() override { wxInitAllImageHandlers(); }
};

TEST_F(InterfaceBitmapsTest, FirstRequestLoadsEveryImage)
{
    InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    EXPECT_EQ(InterfaceBitmaps::GetInstance(), images);
    ExpectAllLoaded(images->_selector, "_selector");
    ExpectAllLoaded(images->_wizardButton, "_wizardButton");
    ExpectAllLoaded(images->_button, "_button");
    ExpectAllLoaded(images->_buttonG, "_buttonG");
    ExpectAllLoaded(images->_button68, "_button68");
    ExpectAllLoaded(images->_button68G, "_button68G");
    for (const auto& row : images->_arrows)
        ExpectAllLoaded(row, "_arrows");
    ExpectAllLoaded(images->_spinUp, "_spinUp");
    ExpectAllLoaded(images->_spinDown, "_spinDown");
    ExpectAllLoaded(images->_flowSelectorImages, "_flowSelectorImages");
    ExpectAllLoaded(images->_flowSelector, "_flowSelector");
    ExpectAllLoaded(images->_headerM, "_headerM");
    ExpectAllLoaded(images->_headerP, "_headerP");
    ExpectAllLoaded(images->_panelClose, "_panelClose");
    ExpectAllLoaded(images->_vSlider, "_vSlider");
    ExpectAllLoaded(images->_hSlider, "_hSlider");
    ExpectAllLoaded(images->_radio, "_radio");
    ExpectAllLoaded(images->_playbackRange, "_playbackRange");
    ExpectAllLoaded(images->_multiRange, "_multiRange");

    // Roles sit in their places: the disabled half button is the PNG, the
    // plain button is row 4 of the arrows.
    EXPECT_TRUE(images->_button68[3].HasAlpha());
    EXPECT_EQ(images->_arrows[4][0].GetSize(), wxSize(20, 18));
    EXPECT_EQ(images->_spinUp[0].GetSize(), wxSize(20, 10));
    // The three focus markers are one picture; the range markers mask white.
    for (size_t i = 1; i < 3; ++i)
        EXPECT_EQ(images->_flowSelectorImages[i].GetSize(), images->_flowSelectorImages[0].GetSize());
    EXPECT_NE(images->_playbackRange[0].GetMask(), nullptr);
    EXPECT_NE(images->_multiRange[1].GetMask(), nullptr);
}

TEST_F(InterfaceBitmapsTest, WizardBackgroundIsRebuiltOnlyForANewSize)
{
    InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    // Made when first asked for, not with the other images.
    EXPECT_FALSE(images->_wizardBackground.IsOk());
    ASSERT_TRUE(images->GetWizardBackground().IsOk());
    EXPECT_EQ(images->_wizardBackground.GetSize(), wxSize(800, 360));
    EXPECT_EQ(images->_wizardBackgroundWidth, 800);
    EXPECT_EQ(images->_wizardBackgroundHeight, 360);

    const wxBitmap built = images->_wizardBackground;
    images->UpdateWizardBackground(800, 360);
    EXPECT_TRUE(images->_wizardBackground.IsSameAs(built)) << "same size, rebuilt anyway";

    images->UpdateWizardBackground(801, 360);
    EXPECT_FALSE(images->_wizardBackground.IsSameAs(built));
    EXPECT_EQ(images->_wizardBackground.GetSize(), wxSize(801, 360));
    EXPECT_EQ(images->_wizardBackgroundWidth, 801);

    // Two windows of different sizes asking in turn get their own size.
    images->UpdateWizardBackground(400, 200);
    EXPECT_EQ(images->_wizardBackground.GetSize(), wxSize(400, 200));
    images->UpdateWizardBackground(801, 360);
    EXPECT_EQ(images->_wizardBackground.GetSize(), wxSize(801, 360));
}

// The picture is stretched as a plain copy: each pixel of the background is
// a pixel of the picture, none a blend of its neighbours.
TEST_F(InterfaceBitmapsTest, WizardBackgroundIsThePictureStretchedWithoutBlending)
{
    const wxImage picture("bitmaps/Wizard/wizBG.gif", wxBITMAP_TYPE_GIF);
    ASSERT_TRUE(picture.IsOk());
    const wxSize size(picture.GetWidth() * 3 / 2 + 1, picture.GetHeight() * 2);
    InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    images->UpdateWizardBackground(size.x, size.y);
    const wxImage built = images->GetWizardBackground().ConvertToImage();
    ASSERT_EQ(built.GetSize(), size);
    long foreign = 0;
    long changes = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            // The picture's pixel under this one, and its neighbours.
            const int px = x * picture.GetWidth() / size.x;
            const int py = y * picture.GetHeight() / size.y;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                {
                    const int sx = std::clamp(px + dx, 0, picture.GetWidth() - 1);
                    const int sy = std::clamp(py + dy, 0, picture.GetHeight() - 1);
                    found = built.GetRed(x, y) == picture.GetRed(sx, sy) &&
                            built.GetGreen(x, y) == picture.GetGreen(sx, sy) &&
                            built.GetBlue(x, y) == picture.GetBlue(sx, sy);
                }
            foreign += found ? 0 : 1;
            changes += x > 0 && built.GetRed(x, y) != built.GetRed(x - 1, y) ? 1 : 0;
        }
    // A picture of one colour would show nothing either way.
    ASSERT_GT(changes, 1000);
    EXPECT_EQ(foreign, 0) << "of " << static_cast<long>(size.x) * size.y << " pixels";
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    built.SaveFile("artefacts/WizardBackground.png", wxBITMAP_TYPE_PNG);
}

TEST_F(InterfaceBitmapsTest, DeleteInstanceLetsTheNextRequestLoadAgain)
{
    InterfaceBitmaps::GetInstance()->UpdateWizardBackground(300, 100);
    InterfaceBitmaps::DeleteInstance();
    EXPECT_EQ(InterfaceBitmaps::GetInstance()->GetWizardBackground().GetWidth(), 800);
}
