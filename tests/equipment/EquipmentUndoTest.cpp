// Undo of the drum and flag editors' changes: the four drum images and the
// whole look of a flag come back, and an action without its item does
// nothing.
#include <gtest/gtest.h>

#include "EquipmentTestSupport.h"

#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/Flag.h"
#include "equipment/MaterialXml.h"
#include "core/TextureSlot.h"
#include "support/LogCapture.h"
#include "undo/UADrumSetChange.h"
#include "undo/UAFlagChange.h"
#include "undo/UndoSingleton.h"

#include <wx/image.h>

namespace
{
using equipmenttest::Filled;
using equipmenttest::kDrumTypes;

// The colour of the image's middle pixel as (r << 16 | g << 8 | b); -1 for
// no image.
long MiddleOf(const wxImage& image)
{
    // An image that is not OK has no pixels to read, so it is tested first. The result -1 cannot
    // be mistaken for a colour, since those run from 0 to 0xFFFFFF.
    return image.IsOk() ? equipmenttest::ColourAt(image, image.GetWidth() / 2, image.GetHeight() / 2) : -1;
}

TEST(DrumSetDrums, FoundByExactTypeNameOnly)
{
    DrumSet set;
    for (const char* type : kDrumTypes)
    {
        ASSERT_NE(set.GetDrum(type), nullptr) << type;
        EXPECT_EQ(set.GetDrum(type)->GetName(), type);
    }
    // The capture starts after the valid lookups, so the warning it finds comes from the
    // lower-case name: a wrong case gives null and a warning, not the nearest drum.
    testsupport::LogCapture log;
    EXPECT_EQ(set.GetDrum("snare"), nullptr);
    EXPECT_TRUE(log.Contains("DrumSet::GetDrum(string) Illegal Drum Type: snare", wxLOG_Warning));
}

TEST(DrumSetDrums, TextureIsRescaledAndGoesOnTheMaterialsFirstMap)
{
    Drum drum("Snare");
    // The material gets room for one map before the drum takes it and before the texture is set;
    // map 0 is where the image is looked for below.
    CalCoreMaterialPtr material = MaterialXml::NewMaterial();
    material->reserve(1);
    drum.SetCoreMaterial(material);
    drum.SetTexture(Filled(100, 50, 200, 10, 10));
    EXPECT_EQ(drum.GetTexture().GetSize(), wxSize(512, 512));
    // One flat colour survives the rescaling unchanged, so the middle pixel can be compared
    // exactly: 200, 10, 10 is 0xC80A0A.
    EXPECT_EQ(MiddleOf(drum.GetTexture()), 0xC80A0A);
    const TextureSlot* first = drum.GetMapTexture(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixels().width, 512);
    EXPECT_EQ(first->GetPixels().format, TexturePixels::Format::Rgb);

    // An image that is not OK takes the texture away, from the drum and from the material's map
    // alike.
    drum.SetTexture(wxImage());
    EXPECT_FALSE(drum.GetTexture().IsOk());
    EXPECT_EQ(drum.GetMapTexture(0), nullptr);
}

// Starts each test with a set whose drums differ in their red value, so an image restored to the
// wrong drum shows up. The stack is declared after the set and therefore destroyed before it,
// while the set its actions point to still exists.
class DrumSetUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const unsigned char shades[] = {40, 80, 120, 160};
        for (int i = 0; i < 4; ++i)
            _set.GetDrum(kDrumTypes[i])->SetTexture(Filled(16, 16, shades[i], 0, 0));
    }
    long Middle(const char* type) { return MiddleOf(_set.GetDrum(type)->GetTexture()); }

    DrumSet _set;
    UndoSingleton _stack;
};

TEST_F(DrumSetUndoTest, UndoRestoresAllFourDrumsAndRedoTheChange)
{
    // Listed in the order of kDrumTypes, because the loop below pairs both by index.
    const long before[] = {Middle("Snare"), Middle("Tenor"), Middle("Bass"), Middle("Cymbals")};
    // The action is created before the change and is given only the set, so it has to keep the old
    // images now and pick up the new ones later for the redo.
    _stack.AddUndo(std::make_unique<UADrumSetChange>(&_set));
    _set.GetDrum("Tenor")->SetTexture(Filled(16, 16, 0, 255, 0));
    // The second round shows that a redo leaves the action able to undo again.
    for (int round = 0; round < 2; ++round)
    {
        _stack.Undo();
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(Middle(kDrumTypes[i]), before[i]) << kDrumTypes[i] << ", round " << round;
            EXPECT_EQ(_set.GetDrum(kDrumTypes[i])->GetTexture().GetSize(), wxSize(512, 512));
        }
        _stack.Redo();
        EXPECT_EQ(Middle("Tenor"), 0x00FF00);
        EXPECT_EQ(Middle("Snare"), before[0]);
        EXPECT_EQ(Middle("Cymbals"), before[3]);
    }
}

TEST_F(DrumSetUndoTest, DrumsWithoutImagesGetNoneBack)
{
    DrumSet bare;
    _stack.AddUndo(std::make_unique<UADrumSetChange>(&bare));
    bare.GetDrum("Bass")->SetTexture(Filled(4, 4, 9, 9, 9));
    _stack.Undo();
    // Undo has to clear the image Bass gained, not merely skip drums that had none when the action
    // was created.
    for (const char* type : kDrumTypes)
        EXPECT_FALSE(bare.GetDrum(type)->GetTexture().IsOk()) << type;
    _stack.Redo();
    EXPECT_EQ(MiddleOf(bare.GetDrum("Bass")->GetTexture()), 0x090909);
}

TEST(EquipmentUndoWithoutItem, NullDrumSetAndNullFlagDoNothing)
{
    testsupport::LogCapture log;
    UndoSingleton stack;
    stack.AddUndo(std::make_unique<UADrumSetChange>(nullptr));
    stack.AddUndo(std::make_unique<UAFlagChange>(nullptr));
    // Both actions are run in each direction, and both still count as undoable at the end.
    stack.Undo();
    stack.Undo();
    stack.Redo();
    stack.Redo();
    EXPECT_EQ(stack.GetUndoCount(), 2);
    EXPECT_EQ(log.Count(wxLOG_Error) + log.Count(wxLOG_Warning), 0);
}

TEST(FlagLook, TextureIsRescaledAndResetsTheScaleWhichRefusesNonPositiveFactors)
{
    Flag flag;
    flag.SetScale(0.0f, -2.0f);
    EXPECT_EQ(flag.GetScaleX(), 1.0f);
    EXPECT_EQ(flag.GetScaleY(), 1.0f);
    // Factors other than 1 are set first, as otherwise the reset by SetTexture could not be seen.
    flag.SetScale(2.0f, 0.5f);
    flag.SetTexture(Filled(100, 50, 1, 2, 3));
    EXPECT_EQ(flag.GetTexture().GetSize(), wxSize(512, 512));
    EXPECT_EQ(flag.GetScaleX(), 1.0f);
    EXPECT_EQ(flag.GetScaleY(), 1.0f);
}

TEST(FlagUndoTest, UndoAfterATextureChangeRestoresTextureScaleAndLook)
{
    Flag flag;
    flag.SetTexture(Filled(32, 32, 255, 0, 0));
    flag.SetShape(Filled(20, 10, 128, 0, 0));
    // The scale is set after the texture, which would put it back to 1 x 1.
    flag.SetScale(2.0f, 0.5f);
    flag.SetFlagColour(wxColour(10, 20, 30));
    flag.SetPoleColour(wxColour(40, 50, 60));
    flag.SetOpacity(77);
    flag.SetColourOverlay(true);

    UndoSingleton stack;
    stack.AddUndo(std::make_unique<UAFlagChange>(&flag));
    flag.SetTexture(Filled(32, 32, 0, 0, 255)); // the scale goes back to 1 x 1
    flag.SetShape(Filled(4, 4, 255, 0, 0));
    flag.SetFlagColour(*wxGREEN);
    flag.SetOpacity(200);
    flag.SetColourOverlay(false);

    for (int round = 0; round < 2; ++round)
    {
        stack.Undo();
        EXPECT_EQ(MiddleOf(flag.GetTexture()), 0xFF0000) << round;
        // Setting a texture resets the scale, so an undo that restored the scale before the
        // texture would give 1 here instead of 2.
        EXPECT_EQ(flag.GetScaleX(), 2.0f);
        EXPECT_EQ(flag.GetScaleY(), 0.5f);
        // Unlike the texture, a shape keeps its own size, which tells the old 20 x 10 one from the
        // new 4 x 4 one.
        EXPECT_EQ(flag.GetShape().GetSize(), wxSize(20, 10));
        EXPECT_EQ(flag.GetFlagColour(), wxColour(10, 20, 30));
        // The pole colour was not changed after the action was added; undo must leave it as it
        // was.
        EXPECT_EQ(flag.GetPoleColour(), wxColour(40, 50, 60));
        EXPECT_EQ(flag.GetOpacity(), 77);
        EXPECT_TRUE(flag.GetColourOverlay());

        stack.Redo();
        EXPECT_EQ(MiddleOf(flag.GetTexture()), 0x0000FF) << round;
        EXPECT_EQ(flag.GetScaleX(), 1.0f);
        EXPECT_EQ(flag.GetShape().GetSize(), wxSize(4, 4));
        EXPECT_EQ(flag.GetFlagColour(), *wxGREEN);
        EXPECT_EQ(flag.GetOpacity(), 200);
        EXPECT_FALSE(flag.GetColourOverlay());
    }
}
} // namespace
