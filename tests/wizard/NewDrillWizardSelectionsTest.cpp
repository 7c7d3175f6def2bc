// The wizard's selections and the new drill they build, without a window:
// the field, the sections' performers in the bull pen, the ensemble's
// people, the music and the show information.
#include "WizardTestSupport.h"

#include "forms/Form.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "sets/DrillSet.h"
#include "sets/ProductionSegment.h"
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "timeline/DrillMediaCtrl.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include <rapidjson/document.h>
#include <sndfile.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace
{
using wizardtest::SelectionsFixture;

// Adds readers for what Apply leaves in the shared performer list and bull pen, and a folder for
// the files a test writes.
class NewDrillApplyTest : public SelectionsFixture
{
protected:
    // The tags come in the order of the performer list, so a comparison also checks the order in
    // which the sections were built.
    static std::vector<std::string> Tags()
    {
        std::vector<std::string> tags;
        for (const auto& performer : PerformerListSingleton::GetPerformers())
            tags.push_back(performer->GetTag());
        return tags;
    }
    static size_t BullPenRows() { return GetGui()->GetBullPen()->GetForms().size(); }

    std::string folder = testsupport::TempFolder("wizard-apply");
};

// A failed parse marks the test as failed but still returns the list, because the ASSERT macros
// cannot be used in a function that returns a value.
std::unique_ptr<PerformerMetadataList> Ensemble(const char* json)
{
    rapidjson::Document document;
    document.Parse(json);
    auto list = std::make_unique<PerformerMetadataList>();
    EXPECT_TRUE(list->ParseRapid(document));
    return list;
}
} // namespace

TEST(NewDrillWizardSelections, StartsWithOneProductionOnACollegeFieldAndKeepsItsSectionsInOrder)
{
    NewDrillWizardSelections selections;
    EXPECT_EQ(selections.GetProductionInfo().GetNumSegments(), 1);
    EXPECT_EQ(selections.GetFieldType(), 417);
    EXPECT_FALSE(selections.GetUseCanvasFile());
    EXPECT_FALSE(selections.HasEnsemble());

    SectionSelection* first = selections.AddSection();
    SectionSelection* second = selections.AddSection();
    EXPECT_EQ(first->equipment, nullptr);
    EXPECT_EQ(first->count, 0);
    EXPECT_TRUE(first->uniformName.empty() && first->modelName.empty());
    // With two sections, -1 lies just before the valid indexes and 2 just past them. Reading there
    // gives null and removing there does nothing.
    for (int index : {-1, 2})
    {
        EXPECT_EQ(selections.GetSection(index), nullptr) << index;
        selections.RemoveSection(index);
    }
    EXPECT_EQ(selections.GetSectionCount(), 2);
    selections.RemoveSection(0);
    // The later section moves down to index 0 and is still the same object, so a pointer from
    // AddSection survives the removal of another section.
    EXPECT_EQ(selections.GetSection(0), second);
}

TEST(NewDrillWizardSelections, FieldPresetsSetTheFieldTypeAndTheCustomSize)
{
    // The type and canvas width expected once the preset is chosen, given the rows before it.
    struct Row
    {
        int preset, type;
        float width;
    };
    // In turn on one object: an unknown index changes nothing else.
    NewDrillWizardSelections selections;
    // Only preset 3 touches the width. The 90 it sets therefore stays through preset 2, which
    // changes the type back to 417, and through 7, which is remembered as the preset but changes
    // neither type nor width.
    for (const Row& row : {Row{1, 418, 0.0f}, Row{0, 417, 0.0f}, Row{3, 419, 90.0f}, Row{2, 417, 90.0f},
                           Row{7, 417, 90.0f}})
    {
        selections.SetFieldPreset(row.preset);
        EXPECT_EQ(selections.GetFieldPreset(), row.preset);
        EXPECT_EQ(selections.GetFieldType(), row.type) << row.preset;
        EXPECT_EQ(selections.GetCanvasSize().x, row.width) << row.preset;
    }
}

TEST_F(NewDrillApplyTest, OnlyCustomFieldTypesTakeTheSizeAndGridButEveryTypeTakesFlooringAndColour)
{
    // The PNG handler must be registered before the floor image can be saved below.
    wxInitAllImageHandlers();
    const wxString floor = wxString::FromUTF8(folder) + "/floor.png";
    ASSERT_TRUE(wxImage(8, 8).SaveFile(floor, wxBITMAP_TYPE_PNG));
    // The first page is fitted to the field built: the custom canvas's
    // scale, not that of the field before it.
    struct Row
    {
        // What the Gui and the first page should hold after Apply. Types 419 and 421 end up with
        // the same size and grid but different print scales, so the scale does not follow from the
        // size alone.
        int type;
        float width, depth, major;
        int minor;
        double printScale;
    };
    // Every pass asks for 200 by 100 with a grid of 10 and 2 divisions. Types 417 and 418 keep
    // their own 360 by 160, 7.5 and 4; 419 and 421 take what was asked.
    for (const Row& row : {Row{417, 360, 160, 7.5f, 4, 0.07}, Row{418, 360, 160, 7.5f, 4, 0.07},
                           Row{419, 200, 100, 10, 2, 0.1}, Row{421, 200, 100, 10, 2, 0.07}})
    {
        SCOPED_TRACE(row.type);
        selections.SetFieldType(row.type);
        selections.SetCanvasSize(VECTOR2(200.0f, 100.0f));
        selections.SetGridDistance(VECTOR2(10.0f, 10.0f));
        selections.SetGridDivisions(2, 2);
        selections.SetCanvasColour(wxColour(10, 20, 30));
        selections.SetFloorTexture(floor);
        selections.SetUseFloorTexture(true);
        selections.Apply();

        Gui& gui = *GetGui();
        EXPECT_EQ(gui.GetFieldType(), row.type);
        EXPECT_FLOAT_EQ(gui.GetCanvasWidth(), row.width);
        EXPECT_FLOAT_EQ(gui.GetCanvasDepth(), row.depth);
        EXPECT_FLOAT_EQ(gui.GetMajorDistances().first, row.major);
        EXPECT_EQ(gui.GetMinorDivisionsDepth(), row.minor);
        EXPECT_TRUE(gui.IsUsingTexture());
        EXPECT_EQ(gui.GetColour(Gui::kColourCanvas), wxColour(10, 20, 30));
        EXPECT_DOUBLE_EQ(GetDrillSetList().GetDrillSetAt(1)->GetPrintUserScaleX(), row.printScale);
        // The host must be told to fit the width of the field just built, such as 200 for type 419
        // right after the 360 of type 418.
        EXPECT_FLOAT_EQ(host->fittedFieldWidth, row.width);
    }
    // Each new drill is drawn, then the camera settles on it.
    EXPECT_EQ(host->updates, 4);
    // Four drills must give update, settle, update, settle and so on. Two updates in a row, or a
    // settle before its update, would fail the comparison.
    const std::vector<std::string> drawnThenSettled = {"update", "settle"};
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), drawnThenSettled.begin(), drawnThenSettled.end());
    EXPECT_EQ(host->views, expected);

    // A flooring image that cannot be read leaves the flooring off.
    selections.SetFloorTexture(wxString::FromUTF8(folder) + "/missing.png");
    // The use of a floor texture is still switched on here, so it is the unreadable file that
    // turns the flooring off. This fifth Apply has to come after the check for four updates.
    selections.Apply();
    EXPECT_FALSE(GetGui()->IsUsingTexture());
}

TEST_F(NewDrillApplyTest, ACanvasFileReplacesEveryOtherFieldChoice)
{
    Gui& gui = *GetGui();
    gui.SetFieldType(419, true);
    gui.SetCanvasSize(120.0f, 80.0f);
    gui.SetColour(Gui::kColourCanvas, wxColour(1, 2, 3));
    const wxString canvas = wxString::FromUTF8(folder) + "/hall.cnv";
    ASSERT_TRUE(gui.SaveField(canvas));
    // The field leaves type 419 once the file is written, so finding 419 after Apply means that it
    // came from the file.
    gui.SetFieldType(417, true);

    selections.SetUseCanvasFile(true);
    selections.SetCanvasFile(canvas);
    // This type and the colour below differ from those in the file, so either would show if it won
    // over the canvas file.
    selections.SetFieldType(418);
    selections.SetCanvasColour(wxColour(200, 0, 0));
    selections.Apply();
    EXPECT_EQ(gui.GetFieldType(), 419);
    EXPECT_FLOAT_EQ(gui.GetCanvasWidth(), 120.0f);
    EXPECT_EQ(gui.GetColour(Gui::kColourCanvas), wxColour(1, 2, 3));
}

// Numbering runs per equipment and not per section: the first trumpets take T1 to T3, the flags G1
// and G2, and the last trumpets go on with T4 and T5. The section of 0 uses up no number.
TEST_F(NewDrillApplyTest, SectionsBecomeBullPenRowsWhoseTagsContinueForTheSameEquipment)
{
    AddSection(1901, 3);
    AddSection(2005, 2);
    AddSection(1901, 0);
    AddSection(1901, 2);
    selections.Apply();

    EXPECT_EQ(Tags(), (std::vector<std::string>{"T1", "T2", "T3", "G1", "G2", "T4", "T5"}));
    // The empty section made no row.
    EXPECT_EQ(BullPenRows(), 3u);
    const auto& performers = PerformerListSingleton::GetPerformers();
    EXPECT_EQ(performers[0]->GetInstrument(), "trumpet");
    EXPECT_EQ(performers[0]->GetModel(), "James");
    EXPECT_EQ(performers[3]->GetInstrument(), "Flag");
    EXPECT_EQ(performers[3]->GetModel(), "Sally");
    for (const auto& performer : performers)
    {
        // Instrument and model differ between the sections, but all performers share one base
        // uniform.
        EXPECT_EQ(performer->GetBaseUniform(), "Stridera");
        EXPECT_NE(performer->GetFormName(1, 0), "") << performer->GetTag();
        // Shown where their row stands, not where they were made.
        const VECTOR3 shown = performer->GetPosition();
        const VECTOR3 placed = performer->GetPositionAtSubset(1, 0);
        EXPECT_FLOAT_EQ(shown.x, placed.x) << performer->GetTag();
        EXPECT_FLOAT_EQ(shown.y, placed.y) << performer->GetTag();
    }
    EXPECT_GT(performers[0]->GetPosition().y, GetGui()->GetCanvasDepth() / 20.0f);
    // Each row holds its own section.
    EXPECT_EQ(performers[0]->GetFormName(1, 0), performers[2]->GetFormName(1, 0));
    // Performers 0 and 5 both play the trumpet but come from the first and the last section, so
    // equal equipment does not merge rows.
    EXPECT_NE(performers[0]->GetFormName(1, 0), performers[5]->GetFormName(1, 0));
}

// Where the ensemble names a section's instrument, its people replace the count: 5 trumpets were
// asked for, but only Ann and Bo are made, with their own tags. No entry names the mellophone, so
// that section keeps its count of 2 and gets M1 and M2. Cy plays the flag, for which there is no
// section, and is left out.
TEST_F(NewDrillApplyTest, EnsembleEntriesDecideTheSectionsPeopleWhereTheyNameItsEquipment)
{
    AddSection(1901, 5);
    AddSection(1902, 2);
    selections.SetEnsemble(Ensemble(R"({"performers": [
        {"type": "musician", "id": "1", "name": "Ann", "tag": "A7", "instrument": "trumpet", "chair": "1"},
        {"type": "musician", "id": "2", "name": "Bo", "tag": "A8", "instrument": "trumpet", "chair": "2"},
        {"type": "guard", "id": "3", "name": "Cy", "tag": "G1", "instrument": "Flag", "chair": ""}]})"));
    selections.Apply();

    EXPECT_EQ(Tags(), (std::vector<std::string>{"A7", "A8", "M1", "M2"}));
    const auto& performers = PerformerListSingleton::GetPerformers();
    EXPECT_EQ(performers[1]->GetDisplayName(), "Bo");
    EXPECT_EQ(performers[1]->GetChair(), "2");
    EXPECT_EQ(performers[2]->GetInstrument(), "mellophone");
}

TEST_F(NewDrillApplyTest, TheShowTakesTheFirstProductionsWriterAndItsMusic)
{
    const std::string music = folder + "/song.wav";
    ASSERT_TRUE(testsupport::WriteTone(music, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 2205));
    ProductionInfo& show = selections.GetProductionInfo();
    show.SetName("Autumn");
    show.SetNotes("line one\nline two");
    // The segments must exist before the loop can give them titles.
    show.SetNumSegments(3);
    for (int i = 0; i < 3; ++i)
        show.GetSegmentAt(i)->SetTitle(wxString::Format("Song%d", i + 1));
    // Only the first segment gets a writer; Apply has to carry it over to the other two of the
    // built show.
    show.GetSegmentAt(0)->SetWriter("Pat");
    show.GetSegmentAt(0)->SetMusicPath(wxString::FromUTF8(music));
    selections.Apply();

    const ProductionInfo& built = host->files.GetProductionInfo();
    EXPECT_EQ(built.GetName(), "Autumn");
    EXPECT_EQ(built.GetNotes(), "line one\nline two");
    ASSERT_EQ(built.GetNumSegments(), 3);
    EXPECT_EQ(built.GetCurrentSegment(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(built.GetSegmentAt(i)->GetWriter(), "Pat") << i;
    EXPECT_TRUE(DrillMediaCtrl::GetInstance()->IsLoaded());

    // One production: nothing to copy; no music path: no music loaded.
    DrillMediaCtrl::UnloadMusic();
    show.SetNumSegments(1);
    show.GetSegmentAt(0)->SetMusicPath(wxString());
    selections.Apply();
    EXPECT_EQ(host->files.GetProductionInfo().GetNumSegments(), 1);
    EXPECT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());
}

TEST_F(NewDrillApplyTest, AnEnsembleTooLargeToBuildIsRefusedWhenLoaded)
{
    std::string json = R"({"performers": [)";
    // The loop includes the limit itself, so the file holds exactly one person too many. The comma
    // goes before each entry but the first, which keeps the JSON valid.
    for (size_t i = 0; i <= PerformerMetadataList::kMaxPeople; ++i)
        json += std::string(i ? "," : "") + R"({"type": "musician", "instrument": "tuba"})";
    json += "]}";
    const std::string path = folder + "/crowd.json";
    testsupport::WriteBytes(path, json);
    // Queues the path as the answer to the file prompt that LoadEnsemble makes.
    script.files.push_back(wxString::FromUTF8(path));
    // An ensemble is set beforehand, so the check after the refusal also shows that the earlier
    // one does not stay behind.
    selections.SetEnsemble(std::make_unique<PerformerMetadataList>());

    EXPECT_EQ(selections.LoadEnsemble(), nullptr);
    EXPECT_FALSE(selections.HasEnsemble());
    // The refusal must reach the user as a single message that names the limit.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].Contains("at most 10000")) << script.asked[0];
}
