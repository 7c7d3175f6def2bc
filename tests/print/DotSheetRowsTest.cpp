// The rows of a performer's dot sheet and their drawing: shading, a
// position repeated from the row before, where he does not stop, the counts
// at the drill's ends, a range that ends in a later subset of the last set,
// the sheet on a PDF page with its texts where they belong, and the face of
// the interface's language.
#include "PrintedPageFixture.h"

#include "core/InterfaceLanguage.h"
#include "platform/PdfDC.h"
#include "print/DotSheetRows.h"
#include "print/PageSetupSource.h"
#include "print/PrintoutDotSheet.h"
#include "print/StepSizeText.h"
#include "sets/DrillTextCtrlObj.h"
#include "support/ScopedSeam.h"
#include "support/SpokenInterface.h"
#include "support/TestFiles.h"

#include <wx/log.h>

#include <cstdio>
#include <string>

namespace
{
class DotSheetRowsTest : public PrintedPageFixture
{
protected:
    void SetUp() override
    {
        PrintedPageFixture::SetUp();
        // Performer 1 moves in set 1, stands still into set 3.
        Performer& one = *PerformerListSingleton::GetInstance()->GetPerformerByName("1");
        one.SetPositionFromVector(VECTOR3(-5.0f, 0.0f, 0.0f), 2, 0);
        one.SetPositionFromVector(VECTOR3(-5.0f, 0.0f, 0.0f), 3, 0);
    }
    static std::vector<DotSheetRow> Rows(const DrillTime& begin, const DrillTime& end, VECTOR3 previous = VECTOR3())
    {
        const Performer& one = *PerformerListSingleton::GetInstance()->GetPerformerByName("1");
        return MakeDotSheetRows(one, DotSheetEntry(begin, end), previous, DotSheetRowOptions());
    }
};

// The words of a PDF page with their boxes, as pdftotext reads them.
std::string PdfWords(const wxString& path)
{
    FILE* text = popen(("pdftotext -bbox '" + std::string(path.utf8_str()) + "' - 2>&1").c_str(), "r");
    std::string words;
    char buffer[512];
    while (text && std::fgets(buffer, sizeof buffer, text))
        words += buffer;
    if (text)
        pclose(text);
    return words;
}
} // namespace

TEST_F(DotSheetRowsTest, RowsShadeAlternatelyGreyARepeatAndKeepTheDrillsEndsBare)
{
    const std::vector<DotSheetRow> rows = Rows(DrillTime(1, 0, 0), DrillTime(3, 0, 0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].shaded);
    EXPECT_FALSE(rows[1].shaded);
    EXPECT_TRUE(rows[2].shaded);
    // Set 1 has no counts in; set 3, the last, no counts out nor step size.
    EXPECT_TRUE(rows[0].countsIn.empty());
    EXPECT_EQ(rows[0].countsOut, "16");
    EXPECT_FALSE(rows[0].stepSize.empty());
    EXPECT_EQ(rows[1].countsIn, "16");
    EXPECT_TRUE(rows[2].countsOut.empty());
    EXPECT_TRUE(rows[2].stepSize.empty());
    // Set 3 repeats set 2's dot; set 2 does not repeat set 1's.
    EXPECT_FALSE(rows[1].repeated);
    EXPECT_TRUE(rows[2].repeated);
    EXPECT_EQ(rows[1].leftRight, rows[2].leftRight);
    // A first row at the origin repeats the position before any row.
    PerformerListSingleton::GetInstance()->GetPerformerByName("1")->SetPositionFromVector(VECTOR3(), 1, 0);
    EXPECT_TRUE(Rows(DrillTime(1, 0, 0), DrillTime(1, 0, 0)).front().repeated);
}

TEST_F(DotSheetRowsTest, ARangeEndingInALaterSubsetOfTheLastSetRunsToItsEnd)
{
    GetDrillSetList().InsertSubsetAtCount(3, 8);
    const std::vector<DotSheetRow> rows = Rows(DrillTime(2, 0, 0), DrillTime(3, 0, 1));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().set, 3);
    EXPECT_EQ(rows.back().subset, 1);
}

// With merged halts a row's step size is the largest of its own and those of
// the halt subsets merged into it, also where they begin the next set.
TEST_F(DotSheetRowsTest, MergedHaltsTakeTheLargestStepAcrossTheSetsEnd)
{
    Performer& one = *PerformerListSingleton::GetInstance()->GetPerformerByName("1");
    one.SetPositionFromVector(VECTOR3(35.0f, 0.0f, 0.0f), 3, 0);
    const float ownStep = one.GetStepSize(1, GetDrillSetList().GetCountInSet(1, 0, 1));
    const float haltStep = one.GetStepSize(2, GetDrillSetList().GetCountInSet(2, 0, 1));
    ASSERT_GT(haltStep, ownStep + 1.0f);
    GetDrillSetList().GetSubset(2, 0)->SetIsHalt(true);
    EXPECT_FLOAT_EQ(DotSheetStepSize(one, 1, 0, false), ownStep);
    EXPECT_FLOAT_EQ(DotSheetStepSize(one, 1, 0, true), haltStep);
    // A set that is no halt ends the merge.
    GetDrillSetList().GetSubset(2, 0)->SetIsHalt(false);
    EXPECT_FLOAT_EQ(DotSheetStepSize(one, 1, 0, true), ownStep);
}

TEST_F(DotSheetRowsTest, APdfPageOfHalvesHoldsBothSheetsSideBySide)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    settings->SetDotSheetFormat(DotSheetRequest::kHalves);
    PrintoutDotSheet printout(nullptr, 12, "Dot Sheet");
    int a = 0, b = 0, c = 0, d = 0;
    printout.GetPageInfo(&a, &b, &c, &d);
    ASSERT_EQ(b, 1);
    const wxString path = wxString::FromUTF8(testsupport::TempFolder("dots")) + "/halves.pdf";
    {
        PdfDC pdf(path, 612, 792);
        ASSERT_TRUE(pdf.IsOk());
        printout.DrawDotSheet(pdf.GetDC(), 1, 0);
        ASSERT_TRUE(pdf.Close());
    }
    const std::string words = PdfWords(path);
    // Both performers' labels, the right one on the right half.
    const auto xOf = [&](const std::string& word) {
        const std::size_t at = words.find(">" + word + "<");
        if (at == std::string::npos)
            return -1.0;
        const std::size_t x = words.rfind("xMin=\"", at);
        return std::stod(words.substr(x + 6));
    };
    ASSERT_GT(xOf("1"), 0.0) << words;
    EXPECT_LT(xOf("Label:"), 306.0);
    EXPECT_NE(words.find("Stridera"), std::string::npos);
    const std::size_t second = words.find(">Label:<", words.find(">Label:<") + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_GT(std::stod(words.substr(words.rfind("xMin=\"", second) + 6)), 306.0);
}

// A PDF page places text by its top as the screen does: the sheet starts at
// the top margin and every line of text fits the height of its row, so no
// text runs into the shading of the row below.
TEST_F(DotSheetRowsTest, APdfSheetPutsItsTextInsideItsRows)
{
    GlobalSettings::GetInstance()->SetDotSheetFormat(DotSheetRequest::kSingle);
    const int fontSize = 12;
    PrintoutDotSheet printout(nullptr, fontSize, "Dot Sheet");
    int a = 0, b = 0, c = 0, d = 0;
    printout.GetPageInfo(&a, &b, &c, &d);
    const wxString path = wxString::FromUTF8(testsupport::TempFolder("dots")) + "/single.pdf";
    {
        PdfDC pdf(path, 612, 792);
        ASSERT_TRUE(pdf.IsOk());
        printout.DrawDotSheet(pdf.GetDC(), 1, 0);
        ASSERT_TRUE(pdf.Close());
    }
    const std::string words = PdfWords(path);
    const PaperSetup paper = CurrentPortraitPaper();
    const double perMM = 612.0 / paper.width;
    const double rowPitch = (792.0 - paper.bottom * perMM) / PrintoutDotSheet::GetRowsPerPage(fontSize);
    const auto box = [&](const std::string& word, double& top, double& bottom) {
        const std::size_t at = words.find(">" + word + "<");
        ASSERT_NE(at, std::string::npos) << word << "\n" << words;
        const std::size_t line = words.rfind("<word", at);
        top = std::stod(words.substr(words.find("yMin=\"", line) + 6));
        bottom = std::stod(words.substr(words.find("yMax=\"", line) + 6));
    };
    double top = 0.0, bottom = 0.0;
    box("Label:", top, bottom);
    EXPECT_LT(top, paper.top * perMM + rowPitch / 2.0);
    EXPECT_LE(bottom - top, rowPitch);
    box("Printed", top, bottom);
    EXPECT_LE(bottom - top, rowPitch);
}

TEST_F(DotSheetRowsTest, NoPerformersDrawOnlyTheNote)
{
    PerformerListSingleton::GetInstance()->Clear();
    PrintoutDotSheet printout(nullptr, 12, "Dot Sheet");
    int a = 0, b = 0, c = 0, d = 0;
    printout.GetPageInfo(&a, &b, &c, &d);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(printout.GetPages().empty());
    const wxString path = wxString::FromUTF8(testsupport::TempFolder("dots")) + "/empty.pdf";
    {
        PdfDC pdf(path, 612, 792);
        printout.DrawDotSheet(pdf.GetDC(), 1, 0);
        ASSERT_TRUE(pdf.Close());
    }
    const std::string words = PdfWords(path);
    EXPECT_NE(words.find(">dots<"), std::string::npos) << words;
    EXPECT_EQ(words.find(">Label:<"), std::string::npos);
}

// A Chinese interface sets the sheets and the page's text boxes in the face
// that shows Chinese; any other leaves the sheets in a sans face and each box
// in its own.
TEST_F(DotSheetRowsTest, TheSheetsAndThePagesTextBoxesTakeTheFaceOfTheInterfacesLanguage)
{
    DrillTextCtrlObj box(true);
    box.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN)));
    box.SetFontFieldSize(0.5f);
    for (const bool chinese : {true, false})
    {
        SCOPED_TRACE(chinese ? "Chinese" : "other");
        testsupport::ScopedSeam<InterfaceLanguage, testsupport::SpokenInterface> language(chinese);
        const PrintoutDotSheet sheet(nullptr, 11, "sheets");
        const wxFont boxFont = page->TextBoxFont(box, false);
        if (chinese)
        {
            EXPECT_EQ(sheet.GetFont().GetFaceName(), InterfaceLanguage::kChineseFace);
            EXPECT_EQ(boxFont.GetFaceName(), InterfaceLanguage::kChineseFace);
        }
        else
        {
            EXPECT_EQ(sheet.GetFont().GetFamily(), wxFONTFAMILY_SWISS);
            EXPECT_EQ(boxFont.GetFamily(), wxFONTFAMILY_ROMAN);
        }
    }
}
