// The show manager's operations on the productions of a show on disk,
// without a window: adding after and before, the drill the new production
// starts with, deleting, moving, adding a drill file (with a name the show
// has already), a drill file that is gone, linking another show file and
// copying a neighbour's boundary set.
#include "ShowTestSupport.h"

#include "motion/CEMarchingTechnique.h"
#include "motion/EventState.h"
#include "support/LogCapture.h"
#include "support/VectorExpect.h"
#include "undo/UndoSingleton.h"

#include <wx/ffile.h>

using namespace showtest;

namespace
{
// Runs the manager's operations against real files in a temporary folder and compares the show in
// memory, the open drill and the files. A test writes a show with WriteShow, which leaves its
// first production open, then selects a row and calls an operation. Selecting does not open a
// production, so the selected and the loaded one can differ, and many checks look at both. The
// number of sets tells which drill is open.
class ShowProductionsTest : public ShowFixture
{
protected:
    // Makes the open drill differ from its file.
    static void EditDrill() { GetUndoSingleton()->SetSaved(false); }

    // What the test window adds to script.asked when it offers to save the open drill. Setting
    // window->goOn to false answers that offer with Cancel.
    const wxString unsavedQuestion = "unsaved changes";
};
} // namespace

TEST_F(ShowProductionsTest, ANewProductionGoesAfterTheSelectedOneUnderTheFirstFreeName)
{
    WriteShow({{"Opener"}, {"Ballad"}, {"Closer"}});
    // Each new production takes the next name from this list for its drill file.
    script.files = {Path("first.drl"), Path("second.drl")};

    Manager().SelectProduction(2);
    Manager().AddProduction();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Opener", "Ballad", "Closer", "Untitled1"}));
    // The new production is both selected and opened, although the selection alone had not opened
    // Closer.
    EXPECT_EQ(Manager().GetSelectedProduction(), 3);
    EXPECT_EQ(Show().GetCurrentSegment(), 3);
    EXPECT_EQ(Show().GetSegmentAt(3)->GetFullPath(), Path("first.drl"));

    // Untitled1 is loaded but Opener is selected, so the new production goes to index 1, after the
    // selected one. Its name is Untitled2, since Untitled1 is taken.
    Manager().SelectProduction(0);
    Manager().AddProduction();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Opener", "Untitled2", "Ballad", "Closer", "Untitled1"}));
    EXPECT_EQ(Manager().GetSelectedProduction(), 1);
    EXPECT_EQ(Show().GetCurrentSegment(), 1);
    // Each new drill was written with the show file that lists it.
    EXPECT_EQ(TitlesOnDisk(), Titles());
    // One request for a file name per new production.
    EXPECT_EQ(window->saveAsRequests, 2);

    // Unsaved edits of the open drill are offered for saving first; Cancel
    // adds nothing.
    EditDrill();
    window->goOn = false;
    Manager().AddProduction();
    EXPECT_EQ(script.asked, std::vector<wxString>{unsavedQuestion});
    // Still the three written at the start and the two added.
    EXPECT_EQ(Show().GetNumSegments(), 5);
}

TEST_F(ShowProductionsTest, AProductionAddedAfterATwentySetDrillStartsFromItsFinalSet)
{
    WriteShow({{"Opener", 20}, {"Ballad"}});
    auto performer = PerformerListSingleton::GetInstance()->GetPerformerByName("1");
    // The change of style lies in the old drill's events, which are cut away with its sets. The
    // new drill must still begin in the style that was in force at the end.
    performer->AddCountEvent(5, 4, new CEMarchingTechnique(MarchingStyle::crab));
    // Taken before the call, because afterwards the twenty sets are no longer in memory.
    const VECTOR3 finalPlace = Place(1, 20);
    script.files = {Path("added.drl")};

    Manager().AddProduction();

    ASSERT_EQ(Sets(), 1);
    EXPECT_EQ(GetDrillSetList().GetCountsForSet(1), 8);
    // The old drill starts at 1 and has twenty sets, so its last one shows 20, and the new drill's
    // single set carries that number on.
    EXPECT_EQ(GetDrillSetList().GetDisplaySetNumber(1), 20);
    testsupport::ExpectNear(finalPlace, Place(1, 1), 1e-6f);
    // The event state is read at the current position, so the drill is first put at the start of
    // its one set.
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    EXPECT_EQ(performer->GetEventState().GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    // Only the new production's record takes the new numbering.
    EXPECT_EQ(Show().GetSegmentAt(0)->GetStartingSet(), 1);
    EXPECT_EQ(Show().GetSegmentAt(1)->GetStartingSet(), 20);
    // The history of the twenty sets is gone with them.
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    EXPECT_TRUE(script.asked.empty());

    // As written: the new drill, and the old one untouched.
    window->files.Load(Path("added.drl"), true);
    // Loading both files again shows that the cut to one set reached the new file and not
    // Opener's.
    EXPECT_EQ(Sets(), 1);
    EXPECT_EQ(GetDrillSetList().GetStartingSet(), 20);
    window->files.Load(Path("Opener.drl"), true);
    EXPECT_EQ(Sets(), 20);
}

TEST_F(ShowProductionsTest, APrefixedProductionKeepsTheFirstSetAndStandsBefore)
{
    WriteShow({{"Opener", 4, 3}, {"Ballad"}});
    // The first set is the one a prefix has to lead into, so its place is noted here, where the
    // add test notes the last one.
    const VECTOR3 firstPlace = Place(2, 1);
    script.files = {Path("prefix.drl")};

    Manager().PrefixProduction();

    EXPECT_EQ(Titles(), (std::vector<wxString>{"Untitled1", "Opener", "Ballad"}));
    EXPECT_EQ(Manager().GetSelectedProduction(), 0);
    EXPECT_EQ(Show().GetCurrentSegment(), 0);
    ASSERT_EQ(Sets(), 1);
    // The prefix is numbered from 1 and does not take over Opener's starting number, which stays 3
    // in Opener's own record at its new index 1.
    EXPECT_EQ(GetDrillSetList().GetDisplaySetNumber(1), 1);
    testsupport::ExpectNear(firstPlace, Place(2, 1), 1e-6f);
    EXPECT_EQ(Show().GetSegmentAt(1)->GetStartingSet(), 3);
}

TEST_F(ShowProductionsTest, ASingleSetDrillIsKeptWhole)
{
    WriteShow({{"Opener", 1, 5}});
    script.files = {Path("single.drl")};
    Manager().AddProduction();
    ASSERT_EQ(Sets(), 1);
    // The only set is the first and the last at once, so nothing is cut and the new drill shows
    // the same number, 5.
    EXPECT_EQ(GetDrillSetList().GetDisplaySetNumber(1), 5);
    EXPECT_EQ(Show().GetSegment()->GetStartingSet(), 5);
}

TEST_F(ShowProductionsTest, DeletingTheLoadedProductionOpensTheFirstOneLeft)
{
    WriteShow({{"Opener", 2}, {"Ballad", 3}, {"Closer", 4}});

    // Opening the one that takes its place is refused: nothing goes.
    EditDrill();
    // Opener is loaded, so deleting it means opening Ballad first. When that is cancelled, the
    // list and the selection must stay as they were.
    window->goOn = false;
    Manager().DeleteProduction();
    EXPECT_EQ(Show().GetNumSegments(), 3);
    EXPECT_EQ(Manager().GetSelectedProduction(), 0);

    // The window would still answer Cancel. The deletion goes through because nothing is unsaved
    // and no question comes up.
    GetUndoSingleton()->SetSaved(true);
    Manager().DeleteProduction();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Ballad", "Closer"}));
    EXPECT_EQ(Show().GetCurrentSegment(), 0);
    EXPECT_EQ(Manager().GetSelectedProduction(), 0);
    // Three sets are Ballad's, so its drill really was opened and not just its row made current.
    EXPECT_EQ(Sets(), 3);
    // Deleting takes the production out of the show and leaves its drill file on disk.
    EXPECT_TRUE(wxFileExists(Path("Opener.drl")));

    // Another production: the loaded one stays, the selection moves up from
    // the last row.
    Manager().SelectProduction(1);
    Manager().DeleteProduction();
    EXPECT_EQ(Titles(), std::vector<wxString>{"Ballad"});
    EXPECT_EQ(Manager().GetSelectedProduction(), 0);
    EXPECT_EQ(Sets(), 3);
    Manager().DeleteProduction();
    // The last production cannot be deleted, as a show has to keep one.
    EXPECT_EQ(Show().GetNumSegments(), 1);
}

TEST_F(ShowProductionsTest, MovingKeepsTheLoadedProductionCurrent)
{
    WriteShow({{"Opener"}, {"Ballad"}, {"Closer"}});
    Manager().SelectProduction(1);
    Manager().MoveUp(1);
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Ballad", "Opener", "Closer"}));
    EXPECT_EQ(Manager().GetSelectedProduction(), 0);
    // Opener is still the loaded production. Its index went from 0 to 1 when Ballad moved above
    // it, and the current index has to follow.
    EXPECT_EQ(Show().GetCurrentSegment(), 1);
    testsupport::LogCapture log;
    // The first row cannot go up: an error is logged and the order and selection stay. Below, the
    // last row likewise cannot go down.
    Manager().MoveUp(0);
    EXPECT_EQ(Manager().GetSelectedProduction(), 0);
    EXPECT_EQ(log.Count(wxLOG_Error), 1);
    Manager().SelectProduction(2);
    Manager().MoveDown(2);
    EXPECT_EQ(Manager().GetSelectedProduction(), 2);
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Ballad", "Opener", "Closer"}));
}

TEST_F(ShowProductionsTest, ADrillFileWithANameTheShowHasAsks)
{
    // One row per answer to the name question. On Yes the existing Ballad is bound to the chosen
    // file. On No a new production is added under the first free number, so with Ballad(1) taken
    // it becomes Ballad(2).
    struct Row
    {
        const char* what;
        std::vector<Production> show;
        int answer;
        std::vector<wxString> titles;
        // Index of the production that is both loaded and selected afterwards.
        int current;
        // The production bound to the chosen file; -1 for none.
        int attached;
    } rows[] = {
        {"cancel", {{"Opener"}, {"Ballad"}}, wxCANCEL, {"Opener", "Ballad"}, 0, -1},
        {"replace", {{"Opener"}, {"Ballad"}}, wxYES, {"Opener", "Ballad"}, 1, 1},
        {"keep both", {{"Opener"}, {"Ballad"}}, wxNO, {"Opener", "Ballad", "Ballad(1)"}, 2, 2},
        {"next free number", {{"Opener"}, {"Ballad"}, {"Ballad(1)"}}, wxNO, {"Opener", "Ballad", "Ballad(1)", "Ballad(2)"}, 3, 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const wxString chosen = Path("elsewhere.drl");
        WriteDrill({"Ballad", 5}, chosen, 100.0f);
        // Written anew for each row, so that a Ballad replaced in one row does not carry over to
        // the next.
        WriteShow(row.show);
        script.answers = {row.answer};
        script.files = {chosen};
        Manager().AddExternalProduction();
        EXPECT_EQ(script.asked.size(), 1u);
        EXPECT_EQ(Titles(), row.titles);
        EXPECT_EQ(Show().GetCurrentSegment(), row.current);
        EXPECT_EQ(Manager().GetSelectedProduction(), row.current);
        // The chosen drill has 5 sets and the show's own have 2, so 5 proves that the chosen file
        // is the one open.
        EXPECT_EQ(Sets(), row.attached < 0 ? 2 : 5);
        // Exactly the attached production may point to the chosen file. With -1 no index matches,
        // so none may.
        for (int i = 0; i < Show().GetNumSegments(); ++i)
            EXPECT_EQ(Show().GetSegmentAt(i)->GetFullPath() == chosen, i == row.attached) << i;
        EXPECT_EQ(Show().GetSegmentAt(1)->GetTitle(), "Ballad");
    }
}

TEST_F(ShowProductionsTest, AnUnreadableDrillFileAddsNothing)
{
    WriteShow({{"Opener"}, {"Ballad"}});
    wxFFile(Path("broken.drl"), "w").Write("not a drill");
    // A file that cannot be read and one that does not exist both give no name.
    EXPECT_FALSE(ShowManager::GetProductionName(Path("broken.drl")));
    EXPECT_FALSE(ShowManager::GetProductionName(Path("missing.drl")));
    script.files = {Path("broken.drl")};
    Manager().AddExternalProduction();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Opener", "Ballad"}));
    EXPECT_EQ(Show().GetCurrentSegment(), 0);
    ASSERT_FALSE(script.asked.empty());
    // Looks at the last message, since others may come before it.
    EXPECT_EQ(script.asked.back(), "Loading new Drill file failed.");
}

TEST_F(ShowProductionsTest, AProductionWhoseDrillIsGoneOffersToFindIt)
{
    for (const int answer : {wxCANCEL, wxYES})
    {
        WriteShow({{"Opener"}, {"Ballad"}});
        wxRemoveFile(Path("Ballad.drl"));
        script.answers = {answer};
        Manager().SelectProduction(1);
        // Fails for both answers: after Yes the file dialog opens, but the script has no file to
        // give it.
        EXPECT_FALSE(Manager().OpenSelectedProduction());
        ASSERT_EQ(script.asked.size(), 1u);
        EXPECT_TRUE(script.asked[0].Contains("cannot be found"));
        EXPECT_EQ(script.Chosen("Choose a file to open"), answer == wxYES ? 1 : 0);
        EXPECT_EQ(Show().GetCurrentSegment(), 0);
    }
}

TEST_F(ShowProductionsTest, OpeningAProductionKeepsTheShow)
{
    WriteShow({{"Opener", 2}, {"Ballad", 3}});
    // The notes exist in memory alone. If opening a production read the show file again, they
    // would be lost.
    Show().SetNotes("typed, not saved");
    Manager().SelectProduction(1);
    ASSERT_TRUE(Manager().OpenSelectedProduction());
    EXPECT_EQ(Sets(), 3);
    EXPECT_EQ(Show().GetCurrentSegment(), 1);
    EXPECT_EQ(Show().GetNotes(), "typed, not saved");
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Opener", "Ballad"}));
    // The loading mark has to be down again once the drill is open.
    EXPECT_FALSE(tool->IsLoading());
}

TEST_F(ShowProductionsTest, AnotherShowFileIsLinkedOnlyWhenItCanBeRead)
{
    WriteShow({{"Opener"}});
    wxFFile(Path("broken.Sdr"), "w").Write("not a show");
    script.files = {Path("broken.Sdr")};
    Manager().FindSdrFile();
    EXPECT_EQ(Show().GetPath(), Path("show.Sdr"));
    EXPECT_EQ(Titles(), std::vector<wxString>{"Opener"});

    ProductionInfo other;
    other.GetSegment()->SetTitle("Parade");
    // The files object saves the show it holds, so the other show is swapped in for the save and
    // the open one is swapped back afterwards.
    window->files.GetProductionInfo().Swap(other);
    ASSERT_TRUE(window->files.SaveProductionInfo(Path("other.Sdr")));
    window->files.GetProductionInfo().Swap(other);

    script.files = {Path("other.Sdr")};
    Manager().FindSdrFile();
    // The linked show's productions come first and the open one is appended, so Opener is now at
    // index 1 and has to stay loaded and selected there.
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Parade", "Opener"}));
    EXPECT_EQ(Show().GetCurrentSegment(), 1);
    EXPECT_EQ(Manager().GetSelectedProduction(), 1);
    EXPECT_EQ(Show().GetPath(), Path("other.Sdr"));
    EXPECT_EQ(Show().GetSegmentAt(1)->GetProductionPath(), Path("other.Sdr"));
}

TEST_F(ShowProductionsTest, BoundarySetsAreCopiedByPerformerName)
{
    // Performers 1 and 2 in the opener, 2 and 3 in the ballad; a performer
    // stands at (number, set + 10 * production).
    WriteShow({{"Opener", 2, 1, {1, 2}}, {"Ballad", 2, 1, {2, 3}}});

    // The last set of the open production takes the places of the next production's first set.
    // Performer 2 is in both and goes to (2, 1 + 10) = (2, 11). Performer 1 is not in the ballad
    // and stays at (1, 2).
    Manager().UpdateLastSet();
    EXPECT_EQ(Show().GetCurrentSegment(), 0);
    testsupport::ExpectNear(VECTOR3(2, 11, 0), Place(2, 2), 1e-6f);
    testsupport::ExpectNear(VECTOR3(1, 2, 0), Place(1, 2), 1e-6f);
    EXPECT_FALSE(GetUndoSingleton()->IsSaved());

    // The opener's changes are not saved: the ballad's first set takes the
    // opener's last set as it is on disk.
    Manager().SelectProduction(1);
    ASSERT_TRUE(Manager().OpenSelectedProduction());
    Manager().UpdateFirstSet();
    EXPECT_EQ(Show().GetCurrentSegment(), 1);
    EXPECT_EQ(Sets(), 2);
    // Performer 2 gets (2, 2), the place in the opener's file, and not the (2, 11) set above
    // without saving. Performer 3 is not in the opener and stays at (3, 11).
    testsupport::ExpectNear(VECTOR3(2, 2, 0), Place(2, 1), 1e-6f);
    testsupport::ExpectNear(VECTOR3(3, 11, 0), Place(3, 1), 1e-6f);

    // Nothing to copy from before the first production.
    script.asked.clear();
    Manager().SelectProduction(0);
    // Marked as saved so that opening the opener asks nothing. A question about unsaved changes
    // would stand in the list compared below.
    GetUndoSingleton()->SetSaved(true);
    ASSERT_TRUE(Manager().OpenSelectedProduction());
    Manager().UpdateFirstSet();
    EXPECT_EQ(script.asked, std::vector<wxString>{"Oops, the Drill you are trying to copy from does not exist."});
}
