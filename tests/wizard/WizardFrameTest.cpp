// The wizard's frame and its page base, shown without the modal loop: the
// toolkit's own buttons and separator gone, the skinned buttons driving the
// pages, Finish building the drill once, Cancel never.
#include "WizardTestSupport.h"

#include "platform/InterfaceBitmaps.h"
#include "tools/framework/myStaticText.h"
#include "wizard/WizardCanvasSize.h"
#include "wizard/WizardPerformerSections.h"
#include "wizard/WizardProductionInfo.h"
#include "wizard/WizardProductionSegments.h"
#include "wizard/WizardWardrobe.h"

#include <wx/dcmemory.h>
#include <wx/statline.h>

#include <typeinfo>

namespace
{
using wizardtest::Click;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, while the
// wizard, the host and the page helpers are inherited.
class WizardFrameTest : public wizardtest::WizardFixture
{
};

} // namespace

TEST_F(WizardFrameTest, TheToolkitsButtonsAndSeparatorAreGoneAndThePagesComeInOrder)
{
    Open();
    // The toolkit's buttons still exist as windows and are merely hidden, so each lookup must
    // succeed before visibility can be asked.
    for (int id : {wxID_FORWARD, wxID_BACKWARD, wxID_CANCEL})
    {
        ASSERT_NE(wizard->FindWindow(id), nullptr) << id;
        EXPECT_FALSE(wizard->FindWindow(id)->IsShown()) << id;
    }
    for (wxWindow* child : wizard->GetChildren())
        EXPECT_FALSE(child->IsKindOf(wxCLASSINFO(wxStaticLine)));
    EXPECT_GE(wizard->GetSize().x, Wizard::kMinWidth);
    EXPECT_GE(wizard->GetSize().y, Wizard::kMinHeight);

    // The start page: no instructions and no button row, but a Close that
    // takes the Cancel button's place.
    auto* start = PageAs<WizardStart>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetInstructions(), nullptr);
    EXPECT_EQ(start->GetNextButton(), nullptr);
    ASSERT_NE(start->GetCancelButton(), nullptr);
    EXPECT_EQ(start->GetCancelButton()->GetId(), myWizardPageSimple::kButtonCancel);

    // The start page is left out, so index 0 is step 1 and index 4 is step 5, the one whose button
    // must read Finish.
    const std::vector<const std::type_info*> order = {&typeid(WizardProductionInfo), &typeid(WizardProductionSegments),
                                                      &typeid(WizardPerformerSections), &typeid(WizardWardrobe),
                                                      &typeid(WizardCanvasSize)};
    wxWizardPage* page = start->GetNext();
    for (size_t step = 0; step < order.size(); ++step, page = page->GetNext())
    {
        // Stops the test before the checks below, or the loop's own GetNext, would go through a
        // null page if the chain ended early.
        ASSERT_NE(page, nullptr);
        // typeid compares the exact class, so a page derived from the expected one would fail
        // here.
        EXPECT_EQ(typeid(*page), *order[step]);
        auto* ours = dynamic_cast<myWizardPageSimple*>(page);
        EXPECT_TRUE(ours->GetInstructions()->GetLabel().StartsWith(wxString::Format("Step %zu:\n", step + 1)));
        EXPECT_EQ(ours->GetNextButton()->GetLabel(), step + 1 == order.size() ? "Finish" : "Next >");
    }
    // After the fifth page the loop has advanced once more, so null here means that no sixth step
    // follows.
    EXPECT_EQ(page, nullptr);
}

TEST_F(WizardFrameTest, NextAndBackMoveThroughThePagesAndFinishBuildsTheDrillOnce)
{
    Open();
    Click(PageAs<WizardStart>()->GetStartButton());
    ASSERT_NE(PageAs<WizardProductionInfo>(), nullptr);
    EXPECT_TRUE(Page()->GetBackButton()->IsEnabled());
    Back();
    ASSERT_NE(PageAs<WizardStart>(), nullptr);

    ASSERT_NE(GoTo<WizardCanvasSize>(), nullptr);
    Back();
    EXPECT_NE(PageAs<WizardWardrobe>(), nullptr);
    Next();
    // Every page has been reached by now and the host still has no update: building waits for the
    // click that leaves the last page.
    EXPECT_EQ(host->updates, 0);
    // The wizard is on the last page again, so this click is Finish.
    Next();
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_EQ(wizard->GetReturnCode(), wxID_OK);
    EXPECT_EQ(host->updates, 1) << "built once";
    EXPECT_EQ(host->repaints, 1);
}

TEST_F(WizardFrameTest, CancelAndCloseEndTheWizardWithoutBuildingAnything)
{
    Open();
    ASSERT_NE(GoTo<WizardPerformerSections>(), nullptr);
    Cancel();
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_EQ(wizard->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(host->repaints, 1);

    // The host's counters carry on across both wizards: repaints goes from 1 to 2, and the zero
    // updates checked at the end covers both ways of leaving.
    delete wizard;
    Open();
    Click(PageAs<WizardStart>()->GetCancelButton());
    EXPECT_FALSE(wizard->IsShown());
    EXPECT_EQ(host->updates, 0);
    EXPECT_EQ(host->repaints, 2);
}

TEST_F(WizardFrameTest, ThePageBackgroundIsStretchedToThePageOnceForEachSize)
{
    Open();
    myWizardPageSimple* page = GoTo<WizardProductionInfo>();
    InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
    // The second size shows that the kept bitmap is replaced when the page changes size, not just
    // made once.
    for (const wxSize& size : {wxSize(640, 480), wxSize(700, 520)})
    {
        page->SetSize(size);
        wxBitmap target(size);
        wxMemoryDC dc(target);
        page->DrawBackground(dc);
        EXPECT_EQ(images->_wizardBackground.GetSize(), page->GetClientSize());
        // Copying a wxBitmap shares its data, and IsSameAs compares that shared data rather than
        // pixels. A redraw into a new bitmap would therefore fail even if it looked identical.
        const wxBitmap kept = images->_wizardBackground;
        page->DrawBackground(dc);
        EXPECT_TRUE(images->_wizardBackground.IsSameAs(kept)) << "drawn again at the same size";
    }
}

TEST_F(WizardFrameTest, StepPagesAreBuiltWhenFirstReachedAndTheWizardKeepsItsSize)
{
    // Reads the wizard at each call, so it can be defined before Open has made one.
    const auto pages = [this]() {
        int count = 0;
        for (wxWindow* child : wizard->GetChildren())
            count += dynamic_cast<myWizardPageSimple*>(child) != nullptr;
        return count;
    };
    Open();
    EXPECT_EQ(pages(), 1) << "only the start page";
    const wxSize size = wizard->GetSize();
    const wxRect area = PageAs<WizardStart>()->GetRect();

    // Each step is built once, on the way forward, and fits the page area
    // laid out before it existed; going back and forth builds nothing more.
    for (int expected = 2; expected <= 6; ++expected)
    {
        // The start page has no Next button, so the first pass has to leave it by its own Start
        // button.
        if (auto* start = PageAs<WizardStart>())
            Click(start->GetStartButton());
        else
            Next();
        EXPECT_EQ(pages(), expected);
        EXPECT_EQ(Page()->GetRect(), area) << typeid(*Page()).name();
        // The page's rectangle can match while its controls are cut off, so the least size its
        // sizer needs is compared as well.
        EXPECT_LE(Page()->GetSizer()->CalcMin().x, area.width) << typeid(*Page()).name();
        EXPECT_LE(Page()->GetSizer()->CalcMin().y, area.height) << typeid(*Page()).name();
        EXPECT_EQ(wizard->GetSize(), size);
    }
    EXPECT_NE(PageAs<WizardCanvasSize>(), nullptr);
    // From the last page back to the wardrobe, back to the sections, then forward to the wardrobe
    // again, with the count still 6.
    Back();
    Back();
    Next();
    EXPECT_EQ(pages(), 6);
    EXPECT_NE(PageAs<WizardWardrobe>(), nullptr);
}
