// The performer sections page over an equipment list of its own (presets,
// the tree of kinds, rows kept in step with the sections, ensemble files) and
// the wardrobe page over uniform profiles of its own.
#include "WizardDriving.h"
#include "WizardTestSupport.h"

#include "app/ContentFolders.h"
#include "equipment/UniformProfiles.h"
#include "motion/EventTestSupport.h"
#include "support/TestFiles.h"
#include "tools/framework/mySpinCtrl.h"
#include "view/Gui.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardWardrobe.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using wizardtest::Choose;
using wizardtest::Click;
using wizardtest::Type;

// Every kind the presets name, a kind listed twice in its sub-category, and
// a sub-category name two categories share.
std::string EquipmentConfig()
{
    struct Entry
    {
        int code;
        const char* name;
        const char* root1;
        const char* root2;
    };
    const Entry entries[] = {
        {1801, "snare", "Percussion", "Marching"},   {1802, "tenorDrums", "Percussion", "Marching"},
        {1812, "bass22", "Percussion", "Marching"},  {1813, "bass24", "Percussion", "Marching"},
        {1814, "bass26", "Percussion", "Marching"},  {1815, "bass28", "Percussion", "Marching"},
        {1816, "bass30", "Percussion", "Marching"},  {1820, "cymbal", "Percussion", "Marching"},
        {1901, "trumpet", "Winds", "Brass"},         {1902, "mellophone", "Winds", "Brass"},
        {1903, "baritone", "Winds", "Brass"},        {1905, "tenorTrombone", "Winds", "Brass"},
        {1906, "tuba", "Winds", "Brass"},            {1907, "tuba", "Winds", "Brass"},
        {1908, "flugel", "Winds", "Brass"},          {1930, "clarinet", "Winds", "Woodwinds"},
        {1940, "flute", "Winds", "Woodwinds"},       {1961, "altoSax", "Winds", "Woodwinds"},
        {2005, "Flag", "Guard", "Flags"},            {2030, "Rifle", "Guard", "Weapons"},
        {2040, "Saber", "Guard", "Weapons"},         {2041, "Sword", "Props", "Weapons"},
    };
    std::string config;
    for (const Entry& e : entries)
        config += "DrillEnum = " + std::to_string(e.code) + "\nname = " + e.name + "\nroot1 = " + e.root1 +
                  "\nroot2 = " + e.root2 + "\nheight = 1\n";
    return config;
}

class WizardSectionsTest : public wizardtest::WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        GetGui()->ClearEquipmentTextures();
        eventtest::LoadEquipmentList(EquipmentConfig());
    }

    WizardPerformerSections* Sections() { return GoTo<WizardPerformerSections>(); }
    std::vector<wxString> Rows(wxListBox* list) const
    {
        std::vector<wxString> rows;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            rows.push_back(list->GetString(i));
        return rows;
    }
    int Performers() const
    {
        int total = 0;
        for (int i = 0; i < Selections().GetSectionCount(); ++i)
            total += Selections().GetSection(i)->count;
        return total;
    }
    // The tree item of that text, anywhere in the tree.
    static wxTreeItemId Find(wxTreeCtrl& tree, const wxString& text) { return wizardtest::FindItem(tree, text); }
    static void Select(wxTreeCtrl& tree, const wxTreeItemId& item)
    {
        tree.SelectItem(item);
        wxTreeEvent changed(wxEVT_TREE_SEL_CHANGED, &tree, item);
        tree.GetEventHandler()->ProcessEvent(changed);
    }
    void SetSectionCount(WizardPerformerSections& page, int count)
    {
        page.GetSectionCount()->SetValue(count);
        wxSpinEvent changed(wxEVT_SPINCTRL, WizardPerformerSections::kSectionCountSpin);
        changed.SetEventObject(page.GetSectionCount());
        page.GetSectionCount()->GetEventHandler()->ProcessEvent(changed);
    }
    // An ensemble file of (type, instrument) people.
    wxString EnsembleFile(const std::vector<std::pair<const char*, const char*>>& people)
    {
        std::string json = R"({"type": "StrideraEnsemble", "performers": [)";
        for (size_t i = 0; i < people.size(); ++i)
            json += std::string(i ? "," : "") + R"({"type": ")" + people[i].first + R"(", "instrument": ")" +
                    people[i].second + R"(", "name": "P)" + std::to_string(i) + R"("})";
        const std::string path = folder + "/ensemble.json";
        testsupport::WriteBytes(path, json + "]}");
        return wxString::FromUTF8(path);
    }
    bool Editable(WizardPerformerSections& page) const
    {
        return page.GetPerformerTree()->IsEnabled() && page.GetRemoveButton()->IsEnabled() &&
               page.GetSectionCount()->IsEnabled();
    }

    std::string folder = testsupport::TempFolder("wizard-sections");
};
} // namespace

TEST_F(WizardSectionsTest, EveryPresetMakesTheSectionsAndPerformersItLists)
{
    Open();
    WizardPerformerSections* page = Sections();
    ASSERT_NE(page, nullptr);
    struct Row
    {
        const char* preset;
        int sections, performers;
    };
    const Row rows[] = {{"Band Small (48)", 15, 48},        {"Band Medium (94)", 15, 90},
                        {"Band Large (152)", 16, 147},      {"Drumcorps Small (34)", 12, 34},
                        {"Drumcorps Medium (80)", 12, 80},  {"Drumcorps Large (123)", 14, 125},
                        {"Drumline Small (6)", 5, 6},       {"Drumline Medium (10)", 6, 10},
                        {"Drumline Large (21)", 8, 21},     {"Winterguard Small (10)", 3, 10},
                        {"Winterguard Medium (22)", 3, 22}, {"Winterguard Large (30)", 3, 30},
                        {"None", 0, 0}};
    ASSERT_EQ(page->GetPresetChoice()->GetCount(), 13u);
    EXPECT_EQ(page->GetPresetChoice()->GetStringSelection(), "None");
    for (const Row& row : rows)
        for (int twice = 0; twice < 2; ++twice)
        {
            SCOPED_TRACE(row.preset);
            Choose(page->GetPresetChoice(), row.preset);
            EXPECT_EQ(Selections().GetSectionCount(), row.sections);
            EXPECT_EQ(static_cast<int>(page->GetSectionList()->GetCount()), row.sections);
            EXPECT_EQ(Performers(), row.performers);
        }
    Choose(page->GetPresetChoice(), "Drumline Small (6)");
    EXPECT_EQ(Rows(page->GetSectionList()),
              (std::vector<wxString>{"2  snare", "1  tenorDrums", "1  bass24", "1  bass26", "1  bass28"}));
    const SectionSelection& snares = *Selections().GetSection(0);
    EXPECT_EQ(snares.modelName, "James");
    EXPECT_EQ(snares.uniformName, "Stridera");
    EXPECT_EQ(snares.uniformFile, "Stridera.uni");
    EXPECT_EQ(snares.uniformFolder, GetUniformFolderPath("James", false));
    Choose(page->GetPresetChoice(), "Winterguard Small (10)");
    EXPECT_EQ(Selections().GetSection(2)->modelName, "Sally");
}

TEST_F(WizardSectionsTest, TheTreeAddsLeavesAsSectionsAndTheRowsFollowTheirSections)
{
    Open();
    WizardPerformerSections* page = Sections();
    wxTreeCtrl& tree = *page->GetPerformerTree();
    // One leaf for the kind listed twice; the shared sub-category under the
    // category where it came first.
    const wxTreeItemId brass = Find(tree, "Brass");
    EXPECT_EQ(tree.GetChildrenCount(brass, false), 6u);
    const wxTreeItemId weapons = Find(tree, "Weapons");
    EXPECT_EQ(tree.GetItemText(tree.GetItemParent(weapons)), "Guard");
    EXPECT_EQ(tree.GetChildrenCount(weapons, false), 3u);
    EXPECT_EQ(tree.GetChildrenCount(Find(tree, "Props"), false), 0u);

    Select(tree, brass);
    EXPECT_FALSE(page->GetAddButton()->IsEnabled());
    Select(tree, Find(tree, "tuba"));
    EXPECT_TRUE(page->GetAddButton()->IsEnabled());
    // Amounts typed and added at once count, and a kind added again is a
    // second section.
    Type(page->GetAddCount()->GetTextCtrl(), "12");
    Click(page->GetAddButton());
    page->GetAddCount()->SetValue(7);
    Click(page->GetAddButton());
    Select(tree, Find(tree, "Saber"));
    Type(page->GetAddCount()->GetTextCtrl(), "3");
    Click(page->GetAddButton());
    EXPECT_EQ(Rows(page->GetSectionList()), (std::vector<wxString>{"12  tuba", "7  tuba", "3  Saber"}));
    ASSERT_EQ(Selections().GetSectionCount(), 3);
    EXPECT_EQ(Selections().GetSection(0)->equipment->DrillEnum, 1906);
    EXPECT_EQ(Selections().GetSection(1)->equipment->DrillEnum, 1906);
    EXPECT_EQ(Selections().GetSection(1)->count, 7);

    // The count spin changes the selected row's section only.
    SetSectionCount(*page, 4);
    EXPECT_EQ(Performers(), 22);
    Choose(page->GetSectionList(), "7  tuba");
    EXPECT_EQ(page->GetSectionCount()->GetValue(), 7);
    SetSectionCount(*page, 4);
    EXPECT_EQ(Rows(page->GetSectionList()), (std::vector<wxString>{"12  tuba", "4  tuba", "3  Saber"}));
    EXPECT_EQ(Selections().GetSection(0)->count, 12);
    EXPECT_EQ(Selections().GetSection(1)->count, 4);

    Click(page->GetRemoveButton());
    EXPECT_EQ(Rows(page->GetSectionList()), (std::vector<wxString>{"12  tuba", "3  Saber"}));
    EXPECT_EQ(Selections().GetSection(1)->equipment->name, "Saber");
}

TEST_F(WizardSectionsTest, AnEnsembleFileMakesOneSectionPerInstrumentAndLocksEditingUntilAPresetIsChosen)
{
    Open();
    WizardPerformerSections* page = Sections();
    Choose(page->GetPresetChoice(), "Band Small (48)");
    std::vector<std::pair<const char*, const char*>> people(600, {"musician", "tuba"});
    people.insert(people.end(), {{"guard", "Flag"}, {"musician", "altoSax"}, {"musician", "kazoo"}});
    script.files.push_back(EnsembleFile(people));
    Click(page->GetLoadButton());
    // Musicians by instrument name, then the guard; unknown instruments
    // make no section.
    EXPECT_EQ(Rows(page->GetSectionList()), (std::vector<wxString>{"1  altoSax", "600  tuba", "1  Flag"}));
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].StartsWith("Ensemble loaded successfully!"));
    EXPECT_TRUE(Selections().HasEnsemble());
    EXPECT_FALSE(Editable(*page));
    Select(*page->GetPerformerTree(), Find(*page->GetPerformerTree(), "tuba"));
    EXPECT_FALSE(page->GetAddButton()->IsEnabled());
    EXPECT_TRUE(page->GetPresetChoice()->IsEnabled() && page->GetLoadButton()->IsEnabled());

    // An ensemble none of whose instruments is known: an empty list, still
    // locked; "None" frees it and drops the ensemble.
    script.files.push_back(EnsembleFile({{"musician", "kazoo"}}));
    Click(page->GetLoadButton());
    EXPECT_TRUE(Rows(page->GetSectionList()).empty());
    EXPECT_FALSE(Editable(*page));
    Choose(page->GetPresetChoice(), "None");
    EXPECT_FALSE(Selections().HasEnsemble());
    EXPECT_TRUE(Editable(*page));

    // A cancelled file choice says so and changes no row.
    Choose(page->GetPresetChoice(), "Drumline Small (6)");
    script.asked.clear();
    Click(page->GetLoadButton());
    EXPECT_EQ(script.asked, std::vector<wxString>{"Failed to load ensemble"});
    EXPECT_EQ(page->GetSectionList()->GetCount(), 5u);
}

// ------------------------------------------------------------ wardrobe

namespace
{
class WizardWardrobeTest : public WizardSectionsTest
{
protected:
    void SetUp() override
    {
        WizardSectionsTest::SetUp();
        for (const char* kind : {"James", "Sally"})
            std::filesystem::remove_all(GetUniformFolderPath(kind, false).utf8_string());
        // The start picture of the preview.
        Picture("James", "Stridera", *wxBLUE);
    }

    // A uniform profile of the kind with its preview picture.
    void AddUniform(const std::string& kind, const std::string& name, const wxColour& colour)
    {
        const std::string folder = GetUniformFolderPath(kind, true).utf8_string();
        testsupport::WriteBytes(folder + name + ".uni",
                                "Directory = " + name + "/\nName = " + name + "\nPreview = Preview.jpg\n");
        Picture(kind, name, colour);
    }
    static void Picture(const std::string& kind, const std::string& name, const wxColour& colour)
    {
        const std::string folder = GetUniformFolderPath(wxString::FromUTF8(kind), true).utf8_string() + name;
        std::filesystem::create_directories(folder);
        wxImage image(20, 45);
        image.SetRGB(wxRect(0, 0, 20, 45), colour.Red(), colour.Green(), colour.Blue());
        ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(folder) + "/Preview.jpg", wxBITMAP_TYPE_JPEG));
    }
    WizardWardrobe* Wardrobe()
    {
        WizardWardrobe* page = GoTo<WizardWardrobe>();
        wxTheApp->ProcessPendingEvents();
        return page;
    }
    static wxString PreviewOf(const std::string& kind, const std::string& name)
    {
        return GetUniformFolderPath(wxString::FromUTF8(kind), false) + "/" + wxString::FromUTF8(name) +
               "/Preview.jpg";
    }
};
} // namespace

TEST_F(WizardWardrobeTest, WithoutSectionsBothListsAreEmptyAndThePreviewStays)
{
    Open();
    WizardWardrobe* page = Wardrobe();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetSectionList()->GetCount(), 0u);
    EXPECT_EQ(page->GetUniformList()->GetCount(), 0u);
    EXPECT_EQ(page->GetPreviewFile(), PreviewOf("James", "Stridera"));
    EXPECT_TRUE(page->GetPreview()->GetBitmap().IsOk());
}

TEST_F(WizardWardrobeTest, TheSectionsUniformIsSelectedElseTheFirstAndApplyDressesTheSection)
{
    AddUniform("James", "Blue", *wxBLUE);
    AddUniform("James", "Red", *wxRED);
    Open();
    WizardPerformerSections* sections = Sections();
    Choose(sections->GetPresetChoice(), "Drumline Small (6)");
    Selections().GetSection(0)->uniformName = "Red";
    WizardWardrobe* page = Wardrobe();
    EXPECT_EQ(Rows(page->GetSectionList()).front(), "2 snare:  Red");
    EXPECT_EQ(page->GetSectionList()->GetSelection(), 0);
    EXPECT_EQ(Rows(page->GetUniformList()), (std::vector<wxString>{"Blue", "Red"}));
    EXPECT_EQ(page->GetUniformList()->GetStringSelection(), "Red");
    EXPECT_EQ(page->GetPreviewFile(), PreviewOf("James", "Red"));

    // Stridera is no uniform of this folder: the first is shown, the
    // section keeps its own until Apply.
    Choose(page->GetSectionList(), page->GetSectionList()->GetString(1));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(page->GetUniformList()->GetStringSelection(), "Blue");
    EXPECT_EQ(page->GetPreviewFile(), PreviewOf("James", "Blue"));
    EXPECT_EQ(Selections().GetSection(1)->uniformName, "Stridera");
    Click(page->FindWindow(WizardWardrobe::kApplyButton));
    const SectionSelection& drums = *Selections().GetSection(1);
    EXPECT_EQ(drums.uniformName, "Blue");
    EXPECT_EQ(drums.uniformFile, "Blue.uni");
    EXPECT_EQ(drums.uniformFolder, GetUniformFolderPath("James", false));
    EXPECT_EQ(page->GetSectionList()->GetString(1), "1 tenorDrums:  Blue");
    EXPECT_EQ(Selections().GetSection(2)->uniformName, "Stridera");
}

TEST_F(WizardWardrobeTest, ApplyToAllDressesEverySectionOfTheSameFigureOnly)
{
    AddUniform("Sally", "Silver", *wxLIGHT_GREY);
    Open();
    WizardPerformerSections* sections = Sections();
    Choose(sections->GetPresetChoice(), "Band Small (48)");
    WizardWardrobe* page = Wardrobe();
    page->GetSectionList()->SetSelection(13);
    Choose(page->GetSectionList(), page->GetSectionList()->GetString(13));
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(Rows(page->GetUniformList()), std::vector<wxString>{"Silver"});
    Click(page->FindWindow(WizardWardrobe::kApplyToAllButton));
    for (int i = 0; i < Selections().GetSectionCount(); ++i)
        EXPECT_EQ(Selections().GetSection(i)->uniformName, i >= 13 ? "Silver" : "Stridera") << i;

    // A figure without uniforms lists none; the preview keeps its picture.
    Choose(page->GetSectionList(), page->GetSectionList()->GetString(0));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(page->GetUniformList()->GetCount(), 0u);
    EXPECT_EQ(page->GetPreviewFile(), PreviewOf("Sally", "Silver"));

    // Back on the sections page, a section added shows on return.
    Back();
    Select(*sections->GetPerformerTree(), Find(*sections->GetPerformerTree(), "Saber"));
    Click(sections->GetAddButton());
    page = Wardrobe();
    EXPECT_EQ(page->GetSectionList()->GetString(15), "1 Saber:  Stridera");
}
