// The shared interface images: all loaded at the first request, the same
// store for every later one, and the wizard background stretched again only
// when another size is asked for.
#include "platform/InterfaceBitmaps.h"

#include <gtest/gtest.h>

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

TEST_F(InterfaceBitmapsTest, DeleteInstanceLetsTheNextRequestLoadAgain)
{
    InterfaceBitmaps::GetInstance()->UpdateWizardBackground(300, 100);
    InterfaceBitmaps::DeleteInstance();
    EXPECT_EQ(InterfaceBitmaps::GetInstance()->GetWizardBackground().GetWidth(), 800);
}
