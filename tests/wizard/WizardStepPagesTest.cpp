// The show information, productions and field pages: what they show, what
// leaving them stores in the selections, and what they refuse.
#include "WizardTestSupport.h"

#include "app/SrdTextCtrl.h"
#include "sets/ProductionSegment.h"
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "tools/framework/mySpinCtrl.h"
#include "wizard/WizardCanvasSize.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardProductionSegments.h"

#include <sndfile.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

#include <vector>

namespace
{
using wizardtest::Choose;
using wizardtest::Click;
using wizardtest::Type;

// Adds shortcuts for these pages to the wizard fixture. GoogleTest builds a new fixture object for
// each test, so no wizard, selections or script carries over from one test to the next.
class WizardStepPagesTest : public wizardtest::WizardFixture
{
protected:
    // GoTo moves forward only, in at most six steps, so a page behind the current one is out of
    // reach and the result is then null.
    WizardProductionSegments* Productions() { return GoTo<WizardProductionSegments>(); }
    // Reads the titles stored in the selections, not the page's text fields, so a test can tell
    // what has been stored from what is merely typed.
    std::vector<wxString> Titles()
    {
        std::vector<wxString> titles;
        const ProductionInfo& show = Selections().GetProductionInfo();
        for (int i = 0; i < show.GetNumSegments(); ++i)
            titles.push_back(show.GetSegmentAt(i)->GetTitle());
        return titles;
    }
    // Sets the count as a user would. The change event is sent by hand rather than relying on
    // SetValue to send one. ProcessEvent runs the handlers before it returns, so rows can be
    // checked straight after the call. The event carries no count, so the page has to read it from
    // the control.
    void SetCount(WizardProductionSegments& page, int count)
    {
        page.GetCountSpin()->SetValue(count);
        wxSpinEvent changed(wxEVT_SPINCTRL, page.GetCountSpin()->GetId());
        changed.SetEventObject(page.GetCountSpin());
        page.GetCountSpin()->GetEventHandler()->ProcessEvent(changed);
    }
    // Writes a real sound file, because the page stores a music path only when the file exists. A
    // failed write marks the test as failed but still returns the path.
    wxString Music(const char* name)
    {
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(testsupport::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 100));
        return wxString::FromUTF8(path);
    }

    // Files named under this folder exist only if a test writes them, which is how the
    // missing-file cases are made.
    std::string folder = testsupport::TempFolder("wizard-steps");
};

// Starts and stops instead of running, and counts the starts.
class HeldTimer : public wxTimer
{
public:
    explicit HeldTimer(std::vector<int>& starts) : _starts(starts) {}
    // The sign records the mode: a one-shot wait of 750 is kept as 750, a repeating one as -750,
    // so a single number checks both.
    bool Start(int milliseconds, bool oneShot) override
    {
        _starts.push_back(oneShot ? milliseconds : -milliseconds);
        return true;
    }
    // Start never reaches wxTimer, so there is no running timer to stop.
    void Stop() override {}

private:
    // The list belongs to the test, so Start must not be called once the list has gone.
    std::vector<int>& _starts;
};
} // namespace

// ------------------------------------------------------------ show information

TEST_F(WizardStepPagesTest, ShowInformationIsStoredWhenLeftEitherWayAndShownAgain)
{
    Open();
    auto* page = GoTo<WizardProductionInfo>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetBackButton()->IsEnabled());
    Type(page->GetShowTitleText(), "Autumn Show");
    Type(page->GetEnsembleText(), "Central High");
    Type(page->GetWriterText(), "Pat");
    Type(page->GetNotesText(), "first line\nsecond line");
    // Leaves by Back first and by Next further down, since both ways out must store the fields.
    Back();
    // A reference into the live selections, so the checks after the later Next read the new values
    // through it.
    const ProductionInfo& show = Selections().GetProductionInfo();
    EXPECT_EQ(show.GetName(), "Autumn Show");
    EXPECT_EQ(show.GetEnsemble(), "Central High");
    // The writer is kept on the first production, while name, ensemble and notes belong to the
    // show.
    EXPECT_EQ(show.GetSegmentAt(0)->GetWriter(), "Pat");
    EXPECT_EQ(show.GetNotes(), "first line\nsecond line");

    // Shown again from what the selections hold; empty fields pass.
    Selections().GetProductionInfo().SetName("Changed");
    page = GoTo<WizardProductionInfo>();
    EXPECT_EQ(page->GetShowTitleText()->GetValue(), "Changed");
    EXPECT_EQ(page->GetWriterText()->GetValue(), "Pat");
    for (SrdTextCtrl* field : {page->GetShowTitleText(), page->GetEnsembleText(), page->GetWriterText()})
        Type(field, wxString());
    Next();
    EXPECT_NE(PageAs<WizardProductionSegments>(), nullptr);
    EXPECT_TRUE(script.asked.empty());
    // The emptied title has replaced "Changed": a blank is stored like any other text, not
    // skipped.
    EXPECT_TRUE(show.GetName().empty());
}

TEST_F(WizardStepPagesTest, WithoutTheStartPageTheShowInformationPageHasNoWayBack)
{
    // With false the wizard has no start page, so the information page is its first and no GoTo is
    // needed.
    Open(false);
    ASSERT_NE(PageAs<WizardProductionInfo>(), nullptr);
    EXPECT_FALSE(Page()->GetBackButton()->IsEnabled());
}

// ------------------------------------------------------------ productions

TEST_F(WizardStepPagesTest, TheNumberOfProductionsAddsAndDestroysRowsAndProductionsAtOnce)
{
    Open();
    WizardProductionSegments* page = Productions();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetRowCount(), 1);
    SetCount(*page, 3);
    EXPECT_EQ(page->GetRowCount(), 3);
    EXPECT_EQ(page->GetTitleField(2)->GetValue(), "Song3");
    // Title fields take consecutive ids from kFirstRowId, so the row can be worked out from the
    // id.
    EXPECT_EQ(page->GetTitleField(1)->GetId(), WizardProductionSegments::kFirstRowId + 1);
    // The new productions keep their default titles until the page is left.
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Best Drill Ever", "Best Drill Ever", "Best Drill Ever"}));
    Next();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Song1", "Song2", "Song3"}));

    // The same page pointer is used again after Next and Back, so the test relies on the wizard
    // keeping its page objects while others show.
    Back();
    SetCount(*page, 1);
    EXPECT_EQ(page->GetRowCount(), 1);
    // Lowering the count removes the productions from the selections at once, without the page
    // being left.
    EXPECT_EQ(Titles(), std::vector<wxString>{"Song1"});
    SetCount(*page, 2);
    EXPECT_EQ(page->GetTitleField(1)->GetValue(), "Song2") << "a new row, not the old one";
}

TEST_F(WizardStepPagesTest, BlankOrRepeatedTitlesAreRefusedInEitherDirection)
{
    Open();
    WizardProductionSegments* page = Productions();
    SetCount(*page, 2);
    struct Row
    {
        const char* first;
        const char* second;
        const char* message;
    };
    // Two bad pairs in two directions make four passes. Each refusal leaves the page showing, so
    // the next pass can type into the same fields.
    for (const Row& row : {Row{"", "Song2", "blank"}, Row{"Song1", "Song1", "the same"}})
    {
        for (bool forward : {true, false})
        {
            SCOPED_TRACE(wxString(row.message) + (forward ? " forward" : " back"));
            // Emptied for each pass, so that the count of one below belongs to this departure
            // alone.
            script.asked.clear();
            Type(page->GetTitleField(0), row.first);
            Type(page->GetTitleField(1), row.second);
            forward ? Next() : Back();
            EXPECT_EQ(PageAs<WizardProductionSegments>(), page);
            // Has to be an ASSERT, because the next line reads the first entry.
            ASSERT_EQ(script.asked.size(), 1u);
            EXPECT_TRUE(script.asked[0].Contains(row.message));
        }
    }
    // Letter case makes titles differ.
    Type(page->GetTitleField(1), "song1");
    Next();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Song1", "song1"}));
}

TEST_F(WizardStepPagesTest, MusicIsChosenForItsRowAndKeptOnlyForAnExistingFile)
{
    Open();
    WizardProductionSegments* page = Productions();
    SetCount(*page, 2);
    const wxString song = Music("song.wav");
    // Queues the answer for the file chooser that the Browse button opens; with nothing queued the
    // chooser counts as cancelled.
    script.files.push_back(song);
    Click(page->GetBrowseButton(1));
    EXPECT_EQ(page->GetMusicField(0)->GetValue(), wxString());
    EXPECT_EQ(page->GetMusicField(1)->GetValue(), song);
    Type(page->GetMusicField(0), wxString::FromUTF8(folder) + "/missing.wav");
    Next();
    const ProductionInfo& show = Selections().GetProductionInfo();
    // The missing file does not hold the user on the page; its path is just not stored.
    EXPECT_EQ(show.GetSegmentAt(0)->GetMusicPath(), wxString());
    EXPECT_EQ(show.GetSegmentAt(1)->GetMusicPath(), song);

    // A field cleared later keeps what an earlier departure stored.
    Back();
    Type(page->GetMusicField(1), wxString());
    Next();
    EXPECT_EQ(show.GetSegmentAt(1)->GetMusicPath(), song);
}

// ------------------------------------------------------------ field

TEST_F(WizardStepPagesTest, AFreshFieldPageStoresACollegeFieldOnFinish)
{
    Open();
    ASSERT_NE(GoTo<WizardCanvasSize>(), nullptr);
    // Set to true beforehand so that the false found below must have been written by the page and
    // cannot be a leftover default.
    Selections().SetUseFloorTexture(true);
    // Next on this page finishes the wizard. It is only hidden, and TearDown deletes it later, so
    // the selections can still be read.
    Next();
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_EQ(Selections().GetFieldType(), 417);
    EXPECT_FLOAT_EQ(Selections().GetCanvasSize().x, 360.0f);
    EXPECT_FLOAT_EQ(Selections().GetCanvasSize().y, 160.0f);
    EXPECT_FLOAT_EQ(Selections().GetGridDistance().y, 7.5f);
    EXPECT_EQ(Selections().GetGridDivisions(1), 4);
    EXPECT_EQ(Selections().GetCanvasColour(), wxColour(115, 120, 31));
    EXPECT_FALSE(Selections().GetUseFloorTexture());
    EXPECT_FALSE(Selections().GetUseCanvasFile());
}

TEST_F(WizardStepPagesTest, PresetsWriteTheirSizesAndOnlyCustomFieldsLetTheSizeBeTyped)
{
    Open();
    WizardCanvasSize* page = GoTo<WizardCanvasSize>();
    struct Row
    {
        const char* preset;
        int type;
        const char* depth;
        bool sizeEditable;
    };
    // The order makes the size fields go from locked to editable and back to locked, so both
    // changes are tested. Custom and Winterguard share type 419 and the depth of 60.
    for (const Row& row : {Row{"MB - Perfect College", 420, "157.5", false}, Row{"Custom", 419, "60", true},
                           Row{"Winterguard", 419, "60", true}, Row{"Pro Football", 423, "160", false}})
    {
        SCOPED_TRACE(row.preset);
        Type(page->GetNumberField(2), "10");
        Choose(page->GetPresetChoice(), row.preset);
        EXPECT_EQ(page->GetPresetFieldType(), row.type);
        EXPECT_EQ(page->GetNumberField(1)->GetValue(), row.depth);
        EXPECT_EQ(page->GetNumberField(2)->GetValue(), "7.5") << "the preset's grid replaces what was typed";
        EXPECT_EQ(page->GetNumberField(0)->IsEnabled(), row.sizeEditable);
        EXPECT_EQ(page->GetNumberField(1)->IsEnabled(), row.sizeEditable);
    }
    // A custom field of 200 x 100 feet with its own grid.
    Choose(page->GetPresetChoice(), "Custom");
    Type(page->GetNumberField(0), "200");
    Type(page->GetNumberField(1), "100");
    // Field 4 holds the division with index 0, as the 2 read back below shows.
    Type(page->GetNumberField(4), "2");
    page->GetColourPicker()->SetColour(wxColour(1, 2, 3));
    Next();
    EXPECT_EQ(Selections().GetFieldType(), 419);
    EXPECT_FLOAT_EQ(Selections().GetCanvasSize().x, 200.0f);
    EXPECT_EQ(Selections().GetGridDivisions(0), 2);
    EXPECT_EQ(Selections().GetCanvasColour(), wxColour(1, 2, 3));
}

TEST_F(WizardStepPagesTest, UnreadableNumbersAreCorrectedWhenTypingHasPaused)
{
    Open();
    WizardCanvasSize* page = GoTo<WizardCanvasSize>();
    std::vector<int> starts;
    // The page takes ownership of the timer. It has to be swapped in before anything is typed, or
    // a real wait would start and the list would miss it.
    page->SetCheckTimer(std::make_unique<HeldTimer>(starts));
    Type(page->GetNumberField(2), "");
    Type(page->GetNumberField(5), "");
    Type(page->GetNumberField(3), "-2");
    // Each keystroke starts the one-shot wait again; nothing is corrected yet.
    EXPECT_EQ(starts, (std::vector<int>{750, 750, 750}));
    EXPECT_EQ(page->GetNumberField(2)->GetValue(), "");

    // Notify is what wxTimer calls when its time is up, so calling it plays the end of the wait
    // without waiting.
    page->GetCheckTimer()->Notify();
    EXPECT_EQ(page->GetNumberField(2)->GetValue(), "0.1");
    EXPECT_EQ(page->GetNumberField(5)->GetValue(), "1");
    // The pause corrects only what cannot be read as a number. A negative number is left for the
    // check made on leaving the page.
    EXPECT_EQ(page->GetNumberField(3)->GetValue(), "-2") << "readable numbers stay";
    EXPECT_EQ(page->GetNumberField(4)->GetValue(), "4");
}

TEST_F(WizardStepPagesTest, NumbersThatAreNotValidKeepTheUserOnThePageInEitherDirection)
{
    Open();
    WizardCanvasSize* page = GoTo<WizardCanvasSize>();
    // Zero, a negative, plain text and 0.05, which is positive but still refused.
    for (const char* major : {"0", "-1", "abc", "0.05"})
        for (bool forward : {true, false})
        {
            SCOPED_TRACE(major);
            script.asked.clear();
            Type(page->GetNumberField(3), major);
            forward ? Next() : Back();
            EXPECT_EQ(PageAs<WizardCanvasSize>(), page);
            EXPECT_EQ(script.asked.size(), 1u) << "the validator says why";
        }
    // Field 3 is made valid again, so the 0 in field 4 is the only thing left to hold the user.
    Type(page->GetNumberField(4), "0");
    Type(page->GetNumberField(3), "7.5");
    Next();
    EXPECT_EQ(PageAs<WizardCanvasSize>(), page);
    // An accepted Next would have finished the wizard and hidden it.
    EXPECT_TRUE(wizard->IsShown());
}

TEST_F(WizardStepPagesTest, AnExistingCanvasFileIsStoredAloneAndAMissingOneIsIgnored)
{
    Open();
    WizardCanvasSize* page = GoTo<WizardCanvasSize>();
    script.files.push_back(wxString::FromUTF8(folder) + "/missing.cnv");
    Click(page->FindWindow(WizardCanvasSize::kLoadButton));
    EXPECT_EQ(page->GetCanvasFileText()->GetValue(), wxString::FromUTF8(folder) + "/missing.cnv");
    // A missing canvas file does not block leaving; the page stores its ordinary field values
    // instead, hence the 360 below.
    Back();
    EXPECT_FALSE(Selections().GetUseCanvasFile());
    EXPECT_FLOAT_EQ(Selections().GetCanvasSize().x, 360.0f);

    const wxString canvas = wxString::FromUTF8(folder) + "/hall.cnv";
    testsupport::WriteBytes(canvas.utf8_string(), "canvas");
    // A marker size that the page does not show. Had leaving stored the number fields as well, the
    // 1 would be overwritten.
    Selections().SetCanvasSize(VECTOR2(1.0f, 1.0f));
    Next();
    Type(page->GetCanvasFileText(), canvas);
    Type(page->GetNumberField(2), "9");
    Back();
    EXPECT_TRUE(Selections().GetUseCanvasFile());
    EXPECT_EQ(Selections().GetCanvasFile(), canvas);
    EXPECT_FLOAT_EQ(Selections().GetCanvasSize().x, 1.0f) << "nothing else stored";
}
