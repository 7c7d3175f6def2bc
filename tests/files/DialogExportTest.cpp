// The export dialog lists what the production has to share and writes the
// checked lines into a show archive; nothing checked writes nothing, and a
// production left unchecked keeps the open document's paths.
#include "ExchangeTestSupport.h"
#include "core/ImageFile.h"
#include "equipment/Prop.h"
#include "files/DialogExport.h"
#include "motion/CEEquipmentTexture.h"
#include "support/LogCapture.h"
#include "undo/UndoSingleton.h"

#include <wx/checklst.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <algorithm>
#include <utility>

using namespace exchangetest;

namespace
{
class DialogExportTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        MakeProduction();
        auto prop = std::make_unique<Prop>();
        // An archive stores only a picture a face shows.
        ImageFile::EnsureHandlers();
        ASSERT_TRUE(wxImage(2, 2).SaveFile(Path("banner.png"), wxBITMAP_TYPE_PNG));
        ASSERT_TRUE(prop->LoadTexture(Path("banner.png"), 0, false));
        PerformerListSingleton::GetPerformers()[1]->SetProp(prop.release());
        PerformerListSingleton::GetPerformers()[1]->SetTag("T2");
        _prompts->files.push_back(Path("show.Sdr"));
        ASSERT_TRUE(_frame->Save(Path("opener.drl")));
    }

    // The dialog as the menu command makes it, without waiting for it.
    std::unique_ptr<DialogExport, void (*)(DialogExport*)> Dialog(const wxSize& size = wxSize(580, 338),
                                                                  long style = 0)
    {
        return {new DialogExport(_frame, wxID_ANY, wxString(), wxDefaultPosition, size, style),
                [](DialogExport* dialog) { dialog->Destroy(); }};
    }

    void Check(DialogExport& dialog, const std::vector<int>& lines)
    {
        for (int line : lines)
            dialog.GetCheckList()->Check(line, true);
    }
};
} // namespace

TEST_F(DialogExportTest, ListsTheProductionFirstAndWhatItUses)
{
    // Equipment of names that no package has is not listed; the drum set
    // is told in the log.
    PerformerListSingleton::GetPerformers()[0]->AddCountEvent(1, 0, new CEEquipmentTexture("Nowhere", 1));
    PerformerListSingleton::GetPerformers()[2]->SetModel("Sally");
    PerformerListSingleton::GetPerformers()[2]->AddCountEvent(1, 0, new CEEquipmentTexture("Gone", 0));
    testsupport::LogCapture log;
    auto dialog = Dialog();
    EXPECT_TRUE(log.Contains("drumSetProfile(Nowhere) doesn't exist", wxLOG_Warning));
    std::vector<std::string> labels;
    for (const ExportItem& item : dialog->GetItems())
        labels.push_back(item.label.utf8_string());
    EXPECT_EQ(labels, (std::vector<std::string>{"Production 1: Opener", "Canvas: turf.png", "Prop: T2", "Music: song.mp3"}));
    EXPECT_EQ(dialog->GetCheckList()->GetCount(), 4u);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_FALSE(dialog->GetCheckList()->IsChecked(i));

    wxCommandEvent select(wxEVT_LISTBOX);
    select.SetInt(3);
    dialog->OnItemSelected(select);
    EXPECT_EQ(dialog->GetDescription().rfind("Selecting this will share the music file.", 0), 0u);
    wxCommandEvent click(wxEVT_BUTTON);
    dialog->OnSelectAll(click);
    EXPECT_TRUE(dialog->GetCheckList()->IsChecked(2));
    dialog->OnSelectNone(click);
    EXPECT_FALSE(dialog->GetCheckList()->IsChecked(2));

    _frame->GetProductionInfo().GetSegment(-1)->SetTitle("");
    auto untitled = Dialog();
    EXPECT_EQ(untitled->GetItems()[0].label, "Production 1: No Title");
}

// Shown, the dialog's client area is the size it was given, grown to what
// its controls need, whether or not the size given already fits them; a
// dialog that cannot be resized would otherwise come up a pixel wide.
TEST_F(DialogExportTest, ItsClientAreaIsTheSizeGivenGrownToItsControls)
{
    const wxSize needed = Dialog()->GetSizer()->GetMinSize();
    const std::pair<wxSize, wxSize> cases[] = {
        {wxSize(580, 338), wxSize(580, std::max(338, needed.y))},
        {needed, needed},
        {needed + wxSize(30, 40), needed + wxSize(30, 40)},
        {wxSize(100, 100), needed},
    };
    for (const auto& [given, shown] : cases)
        for (long style : {0L, long(wxDEFAULT_DIALOG_STYLE)})
        {
            SCOPED_TRACE(testing::Message() << given.x << " x " << given.y << ", style " << style);
            auto dialog = Dialog(given, style);
            dialog->Show();
            EXPECT_EQ(dialog->GetClientSize().x, shown.x);
            EXPECT_EQ(dialog->GetClientSize().y, shown.y);
            for (wxWindow* child : dialog->GetChildren())
                EXPECT_TRUE(wxRect(dialog->GetClientSize()).Contains(child->GetRect())) << child->GetLabel();
            dialog->Hide();
        }
}

TEST_F(DialogExportTest, NothingCheckedWritesAnArchiveWithoutEntriesAndSaysSo)
{
    auto dialog = Dialog();
    wxCommandEvent click(wxEVT_BUTTON);
    _prompts->files.push_back(Path("nothing"));
    dialog->OnExport(click);
    ASSERT_TRUE(fs::exists(_folder / "nothing.Stridera"));
    EXPECT_TRUE(ZipEntries(Path("nothing.Stridera")).empty());
    EXPECT_EQ(_prompts->asked.back(), "Exporting to file nothing.Stridera has been completed successfully!");
}

TEST_F(DialogExportTest, TheProductionAloneGivesItsDrillAndAOneProductionShow)
{
    auto dialog = Dialog();
    Check(*dialog, {0});
    wxCommandEvent click(wxEVT_BUTTON);
    _prompts->files.push_back(Path("alone"));
    dialog->OnExport(click);
    const auto entries = ZipEntries(Path("alone.Stridera"));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Drills/opener.drl", "Drills/show.Sdr"}));
    EXPECT_NE(entries.at("Drills/show.Sdr").find("Drills/show.Sdr"), std::string::npos);
    EXPECT_NE(_prompts->asked.back().Find("alone.Stridera has been completed successfully!"), wxNOT_FOUND);
    // The drill is open again as it was saved.
    EXPECT_EQ(_frame->GetProductionInfo().GetPath(), Path("show.Sdr"));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
}

TEST_F(DialogExportTest, ACanvasPropAndMusicWithoutTheProductionKeepTheOpenPaths)
{
    ASSERT_TRUE(GetGui()->SaveField(Path("field.cnv")));
    auto dialog = Dialog();
    Check(*dialog, {1, 2, 3});
    ASSERT_TRUE(dialog->ExportTo(Path("parts.Stridera")));
    const auto entries = ZipEntries(Path("parts.Stridera"));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Canvases/field.cnv", "Canvases/turf.png", "Music/song.mp3",
                                               "Props/banner.png"}));
    // The canvas file names its texture by the texture's entry, not by
    // where it lies on this machine.
    const std::string& canvas = entries.at("Canvases/field.cnv");
    EXPECT_NE(canvas.find(" Canvases/turf.png"), std::string::npos);
    EXPECT_EQ(canvas.find("../Canvases/"), std::string::npos);
    EXPECT_EQ(canvas.find(Path("turf.png").utf8_string()), std::string::npos);
    EXPECT_EQ(GetGui()->GetTexturePath(), Path("turf.png"));
    EXPECT_EQ(GetGui()->GetCanvasPath(), Path("field.cnv"));
    EXPECT_EQ(_timeline.GetMusicPath(), Path("song.mp3"));
    auto* prop = static_cast<Prop*>(PerformerListSingleton::GetPerformers()[1]->GetProp());
    EXPECT_EQ(prop->GetFace(0).GetPath(), Path("banner.png"));
}

// The drill is opened again as the open command opens it: a show file that
// cannot be found is asked for.
TEST_F(DialogExportTest, TheProductionIsOpenedAgainAsTheOpenCommandOpensIt)
{
    fs::remove(_folder / "show.Sdr");
    _prompts->answer = wxNO;
    auto dialog = Dialog();
    Check(*dialog, {0});
    ASSERT_TRUE(dialog->ExportTo(Path("again.Stridera")));
    ASSERT_FALSE(_prompts->asked.empty());
    EXPECT_TRUE(_prompts->asked.back().Contains("\"show.Sdr\" cannot be found")) << _prompts->asked.back();
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
}

// The production with its canvas file: the drill names the canvas by its
// entry, and opened from the content folder after an import, it has that
// canvas.
TEST_F(DialogExportTest, AProductionImportedWithItsCanvasFileHasThatCanvas)
{
    ASSERT_TRUE(GetGui()->SaveField(Path("field.cnv")));
    auto dialog = Dialog();
    Check(*dialog, {0, 1});
    ASSERT_TRUE(dialog->ExportTo(Path("canvas.Stridera")));
    const std::string drill = ZipEntries(Path("canvas.Stridera")).at("Drills/opener.drl");
    EXPECT_NE(drill.find(" Canvases/field.cnv"), std::string::npos);
    EXPECT_EQ(drill.find("../Canvases/"), std::string::npos);

    _frame->NewDrill();
    GetGui()->SetGridDistanceBetweenMajorLines(20.0f, Gui::kAxisWidth);
    ASSERT_NE(GetGui()->GetGridMinorDistance(Gui::kAxisWidth), 1.875f);
    _frame->OpenFile(Path("canvas.Stridera"));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    EXPECT_FLOAT_EQ(GetGui()->GetGridMinorDistance(Gui::kAxisWidth), 1.875f);
}

TEST_F(DialogExportTest, UnsavedChangesAreNotLostByAProductionExport)
{
    GetUndoSingleton()->SetSaved(false);
    auto dialog = Dialog();
    Check(*dialog, {0});
    EXPECT_FALSE(dialog->ExportTo(Path("unsaved.Stridera")));
    EXPECT_FALSE(fs::exists(_folder / "unsaved.Stridera"));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
}

TEST_F(DialogExportTest, EveryLoadedUniformIsALineAndExportsAsItsPackage)
{
    const fs::path kind = WriteRedUniform();
    ASSERT_TRUE(GetGui()->GetModelGroup("James")->GetUniformByName("Red"));
    auto dialog = Dialog();
    ASSERT_EQ(dialog->GetItems().size(), 5u);
    const ExportItem& line = dialog->GetItems().back();
    EXPECT_EQ(line.label, "James Uniform: Red");
    EXPECT_EQ(line.kind, ExportItem::kUniformJames);
    Check(*dialog, {4});
    ASSERT_TRUE(dialog->ExportTo(Path("uniform.Stridera")));
    const auto entries = ZipEntries(Path("uniform.Stridera"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, "Uniforms/James/Red.uniform");
    EXPECT_EQ(entries.begin()->second, ReadBytes(kind / "Red.uniform"));
    fs::remove_all(kind);
}
