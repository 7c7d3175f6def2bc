// The start page: the recent productions with their times, loading a
// production (which closes the wizard without building anything), the
// unsaved-changes question, the auto-open setting and the publisher's page.
#include "WizardTestSupport.h"

#include "app/AdministrationSettings.h"
#include "app/BrowserLauncher.h"
#include "app/GlobalSettings.h"
#include "support/BrowserDouble.h"
#include "support/TestFiles.h"
#include "tools/framework/mySkinCheckBox.h"
#include "wizard/WizardProductionInfo.h"

#include <wx/choice.h>
#include "platform/wxSkinCheckBox.h"
#include <wx/utils.h>

#include <vector>

namespace
{
using wizardtest::Click;

class WizardStartPageTest : public wizardtest::WizardFixture
{
protected:
    WizardStart* Start() { return PageAs<WizardStart>(); }
    // A drill file of that name in the test's folder.
    wxString Drill(const wxString& name)
    {
        const wxString path = wxString::FromUTF8(folder) + "/" + name;
        testsupport::WriteBytes(path.utf8_string(), "drill");
        return path;
    }
    static AdministrationSettings& Admin() { return *GlobalSettings::GetInstance()->GetAdministrationSettings(); }

    std::string folder = testsupport::TempFolder("wizard-start");
    std::vector<wxString> opened;
    testsupport::ScopedSeam<BrowserLauncher, testsupport::BrowserDouble> browser{opened};
};
} // namespace

TEST_F(WizardStartPageTest, WithoutRecentProductionsTheListAndItsButtonAreDisabled)
{
    Admin().ClearRecentFiles();
    Admin().SetLastOpenedDrill(wxString::FromUTF8(folder) + "/gone.drl");
    Open();
    EXPECT_TRUE(Start()->GetRecentFiles().empty());
    EXPECT_EQ(Start()->GetRecentChoice()->GetCount(), 0u);
    EXPECT_FALSE(Start()->GetRecentChoice()->IsEnabled());
    EXPECT_FALSE(Start()->GetRecentButton()->IsEnabled());
    EXPECT_EQ(Start()->GetMaxSize(), wxSize(613, 500));
}

TEST_F(WizardStartPageTest, RecentProductionsShowTheirOwnTimesAndOpenWithoutBuildingADrill)
{
    // Newest first: one in the middle is gone, and its time differs from
    // that of the one listed after it.
    Admin().ClearRecentFiles();
    const wxString oldest = Drill("oldest.drl");
    Admin().SetLastOpenedDrill(oldest);
    wxMilliSleep(1100);
    Admin().SetLastOpenedDrill(wxString::FromUTF8(folder) + "/gone.drl");
    const wxString newest = Drill("newest.drl");
    Admin().SetLastOpenedDrill(newest);
    ASSERT_NE(Admin().GetRecentFileTime(oldest), Admin().GetRecentFileTime(size_t(1)));

    Open();
    const wxArrayString& listed = Start()->GetRecentFiles();
    EXPECT_EQ(std::vector<wxString>(listed.begin(), listed.end()), (std::vector<wxString>{newest, oldest}));
    wxChoice* choice = Start()->GetRecentChoice();
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(choice->GetString(1), "oldest.drl (" + Admin().GetRecentFileTime(oldest).Format("%Y-%m-%d %H:%M:%S") + ")");
    EXPECT_TRUE(Start()->GetRecentButton()->IsEnabled());

    choice->SetSelection(1);
    Click(Start()->GetRecentButton());
    EXPECT_EQ(host->opened, std::vector<wxString>{oldest});
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_EQ(wizard->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(host->updates, 0) << "nothing built";
}

TEST_F(WizardStartPageTest, LoadingAProductionAsksForItsFileAndClosesTheWizard)
{
    Open();
    // A cancelled file choice stays on the start page.
    Click(Start()->GetLoadButton());
    EXPECT_TRUE(host->opened.empty());
    EXPECT_NE(Start(), nullptr);
    ASSERT_EQ(script.chooserMessages.size(), 1u);
    EXPECT_EQ(script.chooserMessages[0], "Choose a file to open");

    const wxString path = Drill("show.drl");
    script.files.push_back(path);
    Click(Start()->GetLoadButton());
    EXPECT_EQ(host->opened, std::vector<wxString>{path});
    EXPECT_EQ(GlobalSettings::GetInstance()->GetLastDirectory(), wxString::FromUTF8(folder));
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_EQ(host->updates, 0);
}

TEST_F(WizardStartPageTest, UnsavedChangesTheUserKeepsStopEveryAction)
{
    const wxString path = Drill("recent.drl");
    Admin().SetLastOpenedDrill(path);
    Open();
    host->goOn = false;
    script.files.push_back(path);
    for (wxWindow* button : {static_cast<wxWindow*>(Start()->GetStartButton()),
                             static_cast<wxWindow*>(Start()->GetLoadButton()),
                             static_cast<wxWindow*>(Start()->GetRecentButton())})
        Click(button);
    EXPECT_EQ(host->unsavedChecks, 3);
    EXPECT_NE(Start(), nullptr);
    EXPECT_TRUE(wizard->IsShown());
    EXPECT_TRUE(host->opened.empty());
    EXPECT_TRUE(script.chooserMessages.empty());

    host->goOn = true;
    Click(Start()->GetStartButton());
    EXPECT_NE(PageAs<WizardProductionInfo>(), nullptr);
}

TEST_F(WizardStartPageTest, TheAutoOpenSettingIsSavedAtEveryToggle)
{
    Open();
    mySkinCheckBox* check = Start()->GetAutoOpenCheck();
    EXPECT_FALSE(check->GetValue());
    for (bool on : {true, false})
    {
        check->SetValue(on);
        wxCommandEvent toggled(wxEVT_CHECKBOX, WizardStart::kAutoOpenCheck);
        toggled.SetInt(on);
        check->GetCheckBox()->GetEventHandler()->ProcessEvent(toggled);
        // What the settings file holds.
        GlobalSettings::DeleteInstance();
        EXPECT_EQ(GlobalSettings::GetInstance()->GetAutoOpenLatest(), on);
    }
}

TEST_F(WizardStartPageTest, VisitUsOnlineOpensThePublishersPageInTheBrowser)
{
    Open();
    Click(Start()->GetOnlineButton());
    EXPECT_EQ(opened, std::vector<wxString>{WizardStart::kPublisherPage});
    EXPECT_TRUE(wizard->IsShown());
}
