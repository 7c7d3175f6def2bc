// The dialogs that show what the web service sends: release notes and
// notifications with their button rows, the plain-text switch and the link
// rules, the notification history list, and the about and credits boxes.
#include <gtest/gtest.h>

#include "app/BrowserLauncher.h"
#include "support/BrowserDouble.h"
#include "core/SeamSlot.h"
#include "frame/DialogAbout.h"
#include "frame/DialogCredits.h"
#include "frame/DialogVersionUpdate.h"
#include "app/WebServiceClient.h"
#include "frame/NotificationHistoryDialog.h"
#include "frame/ProductName.h"
#include "frame/WebNotesView.h"
#include "frame/WebServiceDialogs.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myStaticText.h"

#include <rapidjson/document.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The button row test also checks that a dialog still has this size once it is built.
const wxSize kSize(900, 700);
constexpr long kStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;


// Collects the labels in the order of the child list, so a comparison checks the order of the
// buttons as well as their words. Only direct children are looked at; a button inside a nested
// panel would be missed.
std::vector<wxString> ButtonLabels(wxWindow& dialog)
{
    std::vector<wxString> labels;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child))
            labels.push_back(button->GetLabel());
    return labels;
}

// The text of the dialog that holds `words`, or null.
wxStaticText* FindLabel(wxWindow& dialog, const wxString& words)
{
    // The first match among the direct children wins, so `words` must be distinctive enough to
    // pick one text.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel().Contains(words))
            return text;
    return nullptr;
}

bool HasLabel(wxWindow& dialog, const wxString& words)
{
    return FindLabel(dialog, words) != nullptr;
}

// Leaves the plain text empty, so these dialogs have one kind of notes and no switch. The dialog
// has no parent to delete it: the caller must call Destroy().
DialogVersionUpdate* Notification(const wxString& title, bool dismiss, bool remind, const wxString& url,
                                  const wxString& linkText = wxString(), const wxString& html = "**news**")
{
    return new DialogVersionUpdate(nullptr, title, html, wxString(), 7, 1, dismiss, remind, url, linkText, wxID_ANY,
                                   wxDefaultPosition, kSize, kStyle);
}

// Runs `act` inside the dialog's modal loop and returns the loop's result.
int RunModal(wxDialog& dialog, std::function<void()> act)
{
    // Queued before ShowModal, which blocks: the pending call runs once the modal loop handles
    // events. `act` has to end that loop, or ShowModal never returns and the test hangs.
    wxTheApp->CallAfter([act] { act(); });
    return dialog.ShowModal();
}

// Sends the button's event straight to its handlers without a mouse. They have run by the time
// this returns, so a test can check the result on its next line.
void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Puts a double in the browser's slot, so that a link adds its address to `opened` and starts no
// browser. The environment variable is set before a test makes its first dialog.
struct ServiceDialogsTest : testing::Test
{
    void SetUp() override
    {
        wxSetEnv("STRIDERA_WEB_VIEW", "off");
        SeamSlot<BrowserLauncher>::Set(std::make_unique<testsupport::BrowserDouble>(opened));
    }
    // The double writes into `opened`, so it leaves the slot before the fixture and that vector
    // are destroyed.
    void TearDown() override { SeamSlot<BrowserLauncher>::Set(nullptr); }

    std::vector<wxString> opened;
};
} // namespace

TEST_F(ServiceDialogsTest, NavigationOpensOnlyWebAddressesOutsideAndRefusesTheRest)
{
    using N = DialogVersionUpdate::Navigation;
    const std::pair<const char*, N> cases[] = {
        {"https://example.org/notes", N::Browser}, {"http://example.org", N::Browser},
        {"about:blank", N::View},                  {"", N::View},
        {"javascript:alert(1)", N::Refuse},        {"file:///etc/passwd", N::Refuse},
        {"HTTPS://example.org", N::Refuse},        {"data:text/html,<script>1</script>", N::Refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogVersionUpdate::ClassifyNavigation(c.first), c.second) << c.first;
}

TEST_F(ServiceDialogsTest, ButtonRowsOfEveryForm)
{
    struct Case
    {
        // A function rather than a dialog, so that each dialog is made in its turn and destroyed
        // before the next one.
        std::function<DialogVersionUpdate*()> make;
        std::vector<wxString> buttons;
    };
    // The first two rows use the release notes' constructor, whose flag chooses between a question
    // and a lone OK. In the others an empty link text becomes "View", an empty address drops the
    // link button, and without the remind flag the link goes too, even with an address given. With
    // neither flag only OK is left.
    const Case cases[] = {
        {[] { return new DialogVersionUpdate(nullptr, "2.3.0", "notes", "", wxID_ANY, "", wxDefaultPosition, kSize,
                                             kStyle, true, "Would you like to download it now?"); },
         {"No", "Yes"}},
        {[] { return new DialogVersionUpdate(nullptr, "2.3.0", "", "", wxID_ANY, "", wxDefaultPosition, kSize, kStyle,
                                             false, ""); },
         {"OK"}},
        {[] { return Notification("T", true, true, "https://x.example/more"); }, {"Dismiss", "Remind Me Later", "View"}},
        {[] { return Notification("T", true, true, "https://x.example/more", "Read it"); },
         {"Dismiss", "Remind Me Later", "Read it"}},
        {[] { return Notification("T", true, true, ""); }, {"Dismiss", "Remind Me Later"}},
        {[] { return Notification("T", true, false, "https://x.example/more"); }, {"Dismiss"}},
        {[] { return Notification("T", false, false, "https://x.example/more"); }, {"OK"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        DialogVersionUpdate* dialog = cases[i].make();
        EXPECT_EQ(ButtonLabels(*dialog), cases[i].buttons) << i;
        EXPECT_EQ(dialog->GetSize(), kSize) << i;
        // A top-level window is destroyed through wx, which may put off the deletion until its
        // pending events are done.
        dialog->Destroy();
    }
}

TEST_F(ServiceDialogsTest, CaptionsHeadingsAndTheHistoryHint)
{
    auto* version =
        new DialogVersionUpdate(nullptr, "2.2.02", "", "", wxID_ANY, "", wxDefaultPosition, kSize, kStyle, false, "");
    EXPECT_EQ(version->GetTitle(), ProductFullName());
    EXPECT_EQ(version->GetHeading()->GetLabel(), "You have just installed Stridera version 2.2.02");
    EXPECT_EQ(version->GetNotesView(), nullptr) << "no notes: the line saying so instead";
    EXPECT_TRUE(HasLabel(*version, "No release notes available."));
    version->Destroy();

    // An empty title changes only the caption, which falls back to a general one; the heading
    // stays empty.
    DialogVersionUpdate* untitled = Notification("", true, false, "");
    EXPECT_EQ(untitled->GetTitle(), "Stridera Notification");
    EXPECT_EQ(untitled->GetHeading()->GetLabel(), "");
    // The hint in grey, at the size a text of the dialog has.
    const wxStaticText* hint = FindLabel(*untitled, "Help -> Notification History");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetForegroundColour(), wxColour(128, 128, 128));
    // A fresh text in the same dialog gives the size to compare with, so the check holds for any
    // system font. The dialog owns it and destroys it along with itself.
    const auto* plain = new wxStaticText(untitled, wxID_ANY, "plain");
    EXPECT_EQ(hint->GetFont().GetPointSize(), plain->GetFont().GetPointSize());
    untitled->Destroy();
}

TEST_F(ServiceDialogsTest, PlainTextSwitchAndLinks)
{
    // Both an HTML and a plain text are given, which is what brings in the switch.
    auto* dialog = new DialogVersionUpdate(nullptr, "T", "<p>rich</p>", "plain words", 3, 1, true, true,
                                           "https://x.example/more", "", wxID_ANY, wxDefaultPosition, kSize, kStyle);
    ASSERT_NE(dialog->GetToggleButton(), nullptr);
    EXPECT_EQ(dialog->GetToggleButton()->GetLabel(), "Show Plain Text");
    // The label names what the next click will show, not what is on view: it reads "Show HTML"
    // while the plain text is shown.
    Click(dialog->GetToggleButton());
    EXPECT_EQ(dialog->GetToggleButton()->GetLabel(), "Show HTML");
    EXPECT_TRUE(dialog->GetPlainText()->IsShown());
    EXPECT_FALSE(dialog->GetNotesView()->IsShown());
    EXPECT_EQ(dialog->GetPlainText()->GetValue(), "plain words");
    Click(dialog->GetToggleButton());
    EXPECT_TRUE(dialog->IsShowingHtml());
    EXPECT_TRUE(dialog->GetNotesView()->IsShown());

    Click(dialog->GetLinkButton());
    EXPECT_EQ(opened, std::vector<wxString>{"https://x.example/more"});
    // Dismiss answers 0 and Remind Me Later 1, so 2 says that neither was chosen.
    EXPECT_EQ(dialog->GetResponse(), 2) << "the link leaves the dialog open";
    dialog->Destroy();

    // Only one kind of notes: no switch.
    DialogVersionUpdate* single = Notification("T", true, true, "");
    EXPECT_EQ(single->GetToggleButton(), nullptr);
    single->Destroy();
}

TEST_F(ServiceDialogsTest, DismissAndRemindLaterAnswer)
{
    // Both buttons end the modal loop with wxID_CANCEL, so only the response tells them apart.
    for (const auto& [label, response] : {std::make_pair("Dismiss", 0), std::make_pair("Remind Me Later", 1)})
    {
        DialogVersionUpdate* dialog = Notification("T", true, true, "");
        wxWindow* button = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(child); b && b->GetLabel() == label)
                button = b;
        // Stops here if the label is not found, since the click would go through a null pointer.
        ASSERT_NE(button, nullptr) << label;
        EXPECT_EQ(RunModal(*dialog, [button] { Click(button); }), wxID_CANCEL);
        EXPECT_EQ(dialog->GetResponse(), response);
        dialog->Destroy();
    }
}

TEST_F(ServiceDialogsTest, HistoryListsEntriesInOrderAndViewFollowsTheSelection)
{
    // The entries differ in what they leave out: the second has no date, the third has neither
    // date nor link and an empty action.
    rapidjson::Document reply;
    reply.Parse(R"([{"id":4,"title":"Tour","publishDateUtc":"2024-04-02","action":"DISMISSED"},
                    {"id":5,"title":"Camp","action":"remind_later","linkUrl":"https://x.example"},
                    {"id":6,"title":"Quiet","action":""}])");
    auto* dialog = new NotificationHistoryDialog(nullptr, reply);
    wxListCtrl* list = dialog->GetList();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), "Tour");
    EXPECT_EQ(list->GetItemText(0, 1), "2024-04-02");
    // An action is shown with its first letter in upper case and the rest in lower case: DISMISSED
    // becomes Dismissed, remind_later becomes Remind_later, and an empty one stays empty.
    EXPECT_EQ(list->GetItemText(0, 2), "Dismissed");
    EXPECT_EQ(list->GetItemText(1, 1), "");
    EXPECT_EQ(list->GetItemText(1, 2), "Remind_later");
    EXPECT_EQ(list->GetItemText(2, 2), "");
    // A row carries its entry's id, so row 1 holds 5, not its index.
    EXPECT_EQ(list->GetItemData(1), 5);

    EXPECT_FALSE(dialog->GetViewButton()->IsEnabled());
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Lets whatever the selection change has queued run before the button is checked.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(dialog->GetViewButton()->IsEnabled());
    list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(dialog->GetViewButton()->IsEnabled());

    // Viewing an entry shows it with Dismiss only: no link button.
    std::vector<wxString> shown;
    // Must be queued before ViewRow, which blocks while the note is modal. The call finds that
    // note among the top-level windows, keeps its labels and ends its loop; `shown` is still in
    // scope because ViewRow returns only after that.
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* note = dynamic_cast<DialogVersionUpdate*>(top); note && note->IsModal())
            {
                shown = ButtonLabels(*note);
                note->EndModal(wxID_CANCEL);
            }
    });
    EXPECT_TRUE(dialog->ViewRow(1));
    // Entry 1 does have a link address, so the missing button comes from how the history opens a
    // note.
    EXPECT_EQ(shown, std::vector<wxString>{"Dismiss"});
    // Rows run from 0 to 2, so 3 is one past the end and has to be refused without a modal loop:
    // nothing is queued here to end one.
    EXPECT_FALSE(dialog->ViewRow(3));
    dialog->Destroy();
}

// A reply of far more entries than the history asks for shows the first
// ones asked for, in order.
TEST_F(ServiceDialogsTest, HistoryShowsNoMoreEntriesThanItAskedFor)
{
    rapidjson::Document reply(rapidjson::kArrayType);
    for (int i = 0; i < 140000; ++i)
    {
        // Made anew in each round, because PushBack moves the value into the array and leaves the
        // source null. Each id equals its entry's place in the reply.
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("id", i, reply.GetAllocator());
        reply.PushBack(entry, reply.GetAllocator());
    }
    auto* dialog = new NotificationHistoryDialog(nullptr, reply);
    ASSERT_EQ(dialog->GetList()->GetItemCount(), WebServiceClient::kHistoryEntries);
    // The ids count from 0, so this id in the last row shows that the list kept the front of the
    // reply.
    EXPECT_EQ(dialog->GetList()->GetItemData(WebServiceClient::kHistoryEntries - 1),
              WebServiceClient::kHistoryEntries - 1);
    // The reply has an entry at this index but the list has no such row, so it is refused.
    EXPECT_FALSE(dialog->ViewRow(WebServiceClient::kHistoryEntries));
    dialog->Destroy();
}

TEST_F(ServiceDialogsTest, AboutAndCreditsCloseThroughTheirButtons)
{
    // These two dialogs live on the stack and end with the test, so neither gets a Destroy() call.
    DialogAbout about(nullptr, wxID_ABOUT, "About Stridera", wxDefaultPosition, wxSize(460, 228),
                      wxDEFAULT_DIALOG_STYLE);
    EXPECT_TRUE(about.GetVersionText()->GetLabel().StartsWith("Version "));
    EXPECT_TRUE(about.HasBackground()) << "the generated picture is read from bitmaps/Interface";
    EXPECT_EQ(RunModal(about, [&about] { Click(about.GetCloseButton()); }), wxID_OK);

    DialogCredits credits(nullptr, 16020, "Stridera Credits", wxDefaultPosition, wxSize(600, 400),
                          wxDEFAULT_DIALOG_STYLE);
    EXPECT_TRUE(DialogCredits::LicenceNotices().Contains("Cal3D"));
    EXPECT_EQ(RunModal(credits, [&credits] { Click(credits.GetCloseButton()); }), wxID_OK);
}

// The web view and its engine live in a module of their own, loaded the
// first time a dialog asks for a web view, never at the start.
TEST_F(ServiceDialogsTest, TheWebViewsModuleLoadsOnlyWhenAskedFor)
{
    // Linux lists the files mapped into the process here, so the library's name appears once the
    // engine is loaded. If the file can't be read the text is empty and the answer is false.
    const auto engineMapped = [] {
        std::ifstream maps("/proc/self/maps");
        const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
        return all.find("libwebkit2gtk") != std::string::npos;
    };
    // Holds only if nothing earlier in the same process has loaded the engine; asking IsAvailable
    // below is what loads it.
    EXPECT_FALSE(engineMapped());
    EXPECT_TRUE(WebNotesView::IsAvailable());
    EXPECT_TRUE(engineMapped());
}

// What the web view is let do with an address: the dialog's own page loads,
// a web address opens in the browser instead, anything else stays refused.
TEST_F(ServiceDialogsTest, TheWebViewLoadsOnlyTheDialogsOwnPage)
{
    // The handler is called directly, so no page has to load. True lets the view go on to the
    // address, false stops it.
    auto* dialog = new DialogVersionUpdate(nullptr, "2.3.0", "notes", "", wxID_ANY, "", wxDefaultPosition, kSize,
                                           kStyle, false, "");
    EXPECT_TRUE(dialog->OnWebViewNavigationRequest("about:blank"));
    EXPECT_FALSE(dialog->OnWebViewNavigationRequest("https://example.org/notes"));
    EXPECT_FALSE(dialog->OnWebViewNavigationRequest("javascript:alert(1)"));
    // A single entry: the web address was handed on, and the script was refused without reaching
    // the browser.
    EXPECT_EQ(opened, std::vector<wxString>{"https://example.org/notes"});
    dialog->Destroy();
}

// The download's progress runs over the whole range: at its end the dialog
// hides itself, as the download is handed over.
TEST_F(ServiceDialogsTest, DownloadProgressReachesItsEndAndHides)
{
    WebServiceDialogs dialogs;
    // Finds the dialog by its type in wx's list of top-level windows, and gives null if there is
    // none.
    const auto progressDialog = []() -> wxProgressDialog* {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* progress = dynamic_cast<wxProgressDialog*>(window))
                return progress;
        return nullptr;
    };
    ASSERT_TRUE(dialogs.ShowDownloadProgress(40));
    wxProgressDialog* progress = progressDialog();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetValue(), 40);
    EXPECT_TRUE(progress->IsShown());

    // Reaching 100 hides the dialog but doesn't destroy it, so the pointer found earlier can still
    // be read. EndDownloadProgress comes after its last use.
    ASSERT_TRUE(dialogs.ShowDownloadProgress(100));
    EXPECT_EQ(progress->GetValue(), 100);
    EXPECT_FALSE(progress->IsShown());
    dialogs.EndDownloadProgress();
}
