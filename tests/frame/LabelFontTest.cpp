// The label font of a new drill, chosen by the interface's language: a
// Chinese interface labels the performers of its printed pages in the face
// that shows Chinese, at 24 points; any other in a bold face.
#include "MainFrameFixture.h"

#include "core/InterfaceLanguage.h"
#include "performers/PerformerList.h"
#include "support/ScopedSeam.h"
#include "support/SpokenInterface.h"

namespace
{
using LabelFontTest = MainFrameFixture;
} // namespace

TEST_F(LabelFontTest, ANewDrillLabelsInTheFaceOfTheInterfacesLanguage)
{
    for (const bool chinese : {true, false})
    {
        SCOPED_TRACE(chinese ? "Chinese" : "other");
        testsupport::ScopedSeam<InterfaceLanguage, testsupport::SpokenInterface> language(chinese);
        ASSERT_TRUE(RunMenuCommand(wxID_NEW));
        const wxFont& font = PerformerListSingleton::GetInstance()->GetLabelFont();
        EXPECT_EQ(font.GetPointSize(), 24);
        if (chinese)
            EXPECT_EQ(font.GetFaceName(), InterfaceLanguage::kChineseFace);
        else
        {
            EXPECT_NE(font.GetFaceName(), InterfaceLanguage::kChineseFace);
            EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
        }
    }
}
