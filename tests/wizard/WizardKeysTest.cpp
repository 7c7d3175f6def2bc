// The New Drill Wizard run from the real main window and answered with the
// keyboard alone, as a user who types a field, presses Tab and types the
// next: every field keeps what was typed into it, and the new drill is made
// with it.
#include "tests/frame/MainFrameFixture.h"

#include "WizardDriving.h"
#include "WizardTestSupport.h"

#include "app/AdministrationSettings.h"
#include "app/ContentMigration.h"
#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "frame/NewDrillWizardRunner.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "tools/framework/mySpinCtrl.h"
#include "view/Gui.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardProductionInfo.h"

#include <wx/listbox.h>
#include <wx/uiaction.h>

#include <vector>

namespace
{
using wizardtest::DriveWizard;
using wizardtest::On;

// Lets the toolkit deliver the simulated keys.
void SettleKeys()
{
    for (int i = 0; i < 30; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// The text typed where the keyboard is, then the key that ends it.
void TypeThen(const wxString& text, int endKey)
{
    wxUIActionSimulator keys;
    keys.Text(text.utf8_str());
    keys.Char(endKey);
    SettleKeys();
}

class WizardKeysTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The wizard the program runs, not the fixture's stand-in.
        SeamSlot<NewDrillWizardRunner>::Set(nullptr);
        GlobalSettings* settings = GlobalSettings::GetInstance();
        settings->GetAdministrationSettings()->ClearRecentFiles();
        settings->SetAutoOpenLatest(false);
        wxArrayString shipped;
        shipped.Add(wxGetCwd() + "/");
        ContentMigration::Run(shipped);
        frame->Raise();
        SettleKeys();
    }
};
} // namespace

// Step 1 typed field after field, each left with Tab; in step 3 a section's
// count typed and left with Tab. The step shows what was typed at once, and
// the drill is made with it.
TEST_F(WizardKeysTest, TabKeepsWhatWasTypedInEveryField)
{
    bool finished = false;
    wxString row;
    int sectionCode = 0;
    DriveWizard({
        [](Wizard& wizard) { wizardtest::Click(On<WizardStart>(wizard)->GetStartButton()); },
        [](Wizard& wizard) {
            auto* page = On<WizardProductionInfo>(wizard);
            ASSERT_NE(page, nullptr);
            SettleKeys();
            // The keyboard is in the first field once the page shows.
            ASSERT_EQ(wxWindow::FindFocus(), page->GetShowTitleText());
            TypeThen("Autumn Show", WXK_TAB);
            TypeThen("Lakeside Band", WXK_TAB);
            TypeThen("M. Reyes", WXK_TAB);
            wizardtest::Next(wizard);
            wizardtest::Next(wizard);
        },
        [&](Wizard& wizard) {
            auto* page = On<WizardPerformerSections>(wizard);
            ASSERT_NE(page, nullptr);
            testsupport::Choose(page->GetPresetChoice(), "Band Medium (94)");
            wxListBox* list = page->GetSectionList();
            int six = wxNOT_FOUND;
            for (unsigned i = 0; i < list->GetCount() && six == wxNOT_FOUND; ++i)
                if (list->GetString(i).StartsWith("6 "))
                    six = static_cast<int>(i);
            ASSERT_NE(six, wxNOT_FOUND);
            testsupport::ChooseAt(list, six);
            sectionCode = wizard.GetSelections()->GetSection(six)->equipment->DrillEnum;
            page->GetSectionCount()->GetTextCtrl()->SetFocus();
            SettleKeys();
            // Read before the pause after which the field would take the
            // text by itself.
            TypeThen("8", WXK_TAB);
            row = list->GetString(six);
            wizardtest::Next(wizard);
        },
        [](Wizard& wizard) { wizardtest::Next(wizard); },
        [&finished](Wizard& wizard) {
            wizardtest::Next(wizard);
            finished = true;
        },
    });
    ASSERT_TRUE(RunMenuCommand(335));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return finished && wizardtest::Wizards().empty(); }, 60000));

    EXPECT_TRUE(row.StartsWith("8 ")) << row;
    const ProductionInfo& show = frame->GetProductionInfo();
    EXPECT_EQ(show.GetName(), "Autumn Show");
    EXPECT_EQ(show.GetEnsemble(), "Lakeside Band");
    ASSERT_NE(show.GetSegmentAt(0), nullptr);
    EXPECT_EQ(show.GetSegmentAt(0)->GetWriter(), "M. Reyes");
    int inSection = 0;
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        if (GetGui()->GetEquipmentId(performer->GetInstrument()) == sectionCode)
            ++inSection;
    EXPECT_EQ(inSection, 8);
}
