// The drum set editor without its panel, on the shipped drum set in a
// temporary Drums folder: new sets through the name entry, Save As and
// Cancel, read-only sets, import, export and delete of packages, the
// history of one set, and writes that fail.
#include "tools/equipment/DrumSetEditor.h"

#include "app/ContentFolders.h"
#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/EquipmentTexture.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include "EditorPrompts.h"
#include "ReadOnlyPackage.h"
#include "support/LogCapture.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/image.h>

#include <filesystem>
#include <memory>

namespace
{
namespace fs = std::filesystem;
using editortest::EditorPrompts;



// Gives each test a fresh copy of the shipped drum sets and an editor with its own undo stack and
// scripted prompts. Sets a test needs are written with AddSet before Open, so that the editor
// finds them registered.
class DrumSetEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Image handlers are shared by the whole process, so the PNG one is added by the first
        // test and found by the later ones. ImageFile cannot write its files without it.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // Both singletons are dropped before the folder is replaced, so that the list of sets is
        // not left over from the test before. The working directory must hold the Drums folder
        // that is copied.
        Gui::DestroyInstance();
        DrumSetSingleton::DestroyInstance();
        fs::remove_all(Drums());
        fs::copy(fs::current_path() / "Drums", Drums(), fs::copy_options::recursive);
        gui = GetGui();
        gui->CreateEquipmentTextures();
    }
    void TearDown() override
    {
        // The editor works on the Gui and the undo stack it was given, so it has to go before the
        // Gui does.
        editor.reset();
        DrumSetSingleton::DestroyInstance();
        Gui::DestroyInstance();
    }

    static fs::path Drums() { return fs::path(srd::misc::GetSrdDrumsDir().utf8_string()); }
    static bool InDrums(const char* file) { return fs::exists(Drums() / file); }

    DrumSetEditor& Open()
    {
        // Assigning to the pointer builds the new editor before an old one is destroyed; each test
        // here opens just one.
        editor = std::make_unique<DrumSetEditor>(*gui, undo);
        return *editor;
    }

    // A plain image file of that colour.
    static wxString ImageFile(const char* name, const wxColour& colour)
    {
        wxImage image(32, 32);
        image.SetRGB(wxRect(0, 0, 32, 32), colour.Red(), colour.Green(), colour.Blue());
        // The name given becomes the file name, so images of different names can exist side by
        // side.
        const wxString path = wxString::FromUTF8(testsupport::TempFolder("drum-images")) + "/" + name + ".png";
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
        return path;
    }
    // Looks at one pixel, enough for images of a single colour: pure red, 255 and 0, passes the
    // limits of 200 and 50. IsOk is tested first because an invalid image has no pixels to read.
    static bool SnareIsRed(DrumSet& drumSet)
    {
        const wxImage texture = drumSet.GetDrum(DrumSetEditor::kSnare)->GetTexture();
        return texture.IsOk() && texture.GetRed(5, 5) > 200 && texture.GetGreen(5, 5) < 50;
    }
    // The shipped set written again under another name; a read-only one
    // has its profile marked so, as packages made elsewhere are.
    static void AddSet(const wxString& name, bool editable, const fs::path& folder = Drums())
    {
        DrumSet drumSet;
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on without
        // the set.
        ASSERT_TRUE(drumSet.LoadDrumSet(wxFileName(wxString::FromUTF8((Drums() / "Brellum Blue.drum").string())), true));
        drumSet.SetName(name);
        // The file is named after the set, as the editor does it, so "Mine" goes to Mine.drum in
        // the folder given.
        const fs::path file = folder / (name + ".drum").utf8_string();
        ASSERT_TRUE(drumSet.SaveDrumSet(wxFileName(wxString::FromUTF8(file.string()))));
        drumSet.Unload();
        // Source and target are the same file: the package is written first as an editable one and
        // then gets a read-only profile in place.
        if (!editable)
            editortest::CopyWithProfile(file, file, "DrumSet.drm", editortest::DrumSetProfile(name, false));
    }
    static bool Listed(DrumSetEditor& editor, const wxString& name)
    {
        return editor.GetRegisteredNames().Index(name) != wxNOT_FOUND;
    }

    Gui* gui = nullptr;
    // The fixture's own stack, not the program's shared one, so the counts in the tests come from
    // this editor alone.
    UndoSingleton undo;
    testsupport::ScopedSeam<UserPrompts, EditorPrompts> prompts;
    std::unique_ptr<DrumSetEditor> editor;
};

TEST_F(DrumSetEditorTest, NewWarnsUntilAFreeNameAndAcceptWritesAnEditableSetThatJoinsTheList)
{
    DrumSetEditor& drums = Open();
    EXPECT_EQ("Brellum Blue", drums.GetItemName());
    // Gives New an unsaved change to ask about; the No queued below lets it be dropped.
    ASSERT_TRUE(drums.LoadTextureFile(ImageFile("red", *wxRED)));
    ASSERT_TRUE(drums.GetSession().NeedsSavePrompt());

    prompts->answers = {wxNO};
    ASSERT_TRUE(drums.New());
    EXPECT_EQ("", drums.GetItemName());
    EXPECT_FALSE(undo.HasUndo()) << "a new set starts without history";
    EditorSession::Controls state = drums.GetSession().GetControls();
    EXPECT_TRUE(state.nameEntryShown);
    // The name is still empty, and that alone keeps the warning up and Accept off.
    EXPECT_TRUE(state.nameExistsWarningShown);
    EXPECT_FALSE(state.acceptEnabled);

    // The editor checks the name itself and does not rely on the panel's button being off. The
    // entry stays open for another try.
    EXPECT_FALSE(drums.Accept("", "me"));
    EXPECT_EQ("The name you have chosen is not valid, please try again.", prompts->Last());
    EXPECT_TRUE(drums.GetSession().IsNameEntryOpen());

    ASSERT_TRUE(drums.Accept("Mine", "me"));
    EXPECT_TRUE(InDrums("Mine.drum"));
    EXPECT_TRUE(Listed(drums, "Mine"));
    // The new set is a copy of the default, but it can be edited, saved and deleted as the user's
    // own.
    EXPECT_TRUE(drums.IsItemEditable());
    EXPECT_EQ("me", drums.GetItemCreator());
    EXPECT_FALSE(drums.GetSession().IsNameEntryOpen());
    EXPECT_TRUE(drums.CanSave());
    EXPECT_TRUE(drums.CanDelete());
}

TEST_F(DrumSetEditorTest, SaveAsThenCancelKeepsTheEditsAndNewThenCancelGoesBack)
{
    DrumSetEditor& drums = Open();
    ASSERT_TRUE(drums.LoadTextureFile(ImageFile("red", *wxRED)));
    // Opens the name entry for the set as it stands; unlike New it loads nothing, so IsNew stays
    // false.
    drums.SaveAs();
    EXPECT_FALSE(drums.GetSession().IsNew());
    drums.Cancel();
    EXPECT_EQ("Brellum Blue", drums.GetItemName());
    EXPECT_TRUE(SnareIsRed(drums.GetDrumSet()));
    // The one step is the texture loaded above. Save As and Cancel neither add to the history nor
    // clear it.
    EXPECT_EQ(1, undo.GetUndoCount());

    // The No gives up the red texture, so Cancel after New goes back to the set as saved, not as
    // it was last seen.
    prompts->answers = {wxNO};
    ASSERT_TRUE(drums.New());
    drums.Cancel();
    EXPECT_EQ("Brellum Blue", drums.GetItemName());
    EXPECT_FALSE(SnareIsRed(drums.GetDrumSet())) << "the set is read again from its package";
}

TEST_F(DrumSetEditorTest, AReadOnlySetIsChangedFreelyButKeptOnlyUnderANewName)
{
    AddSet("Factory", false);
    DrumSetEditor& drums = Open();
    ASSERT_TRUE(drums.ChooseItem("Factory"));
    EXPECT_FALSE(drums.IsItemEditable());
    EXPECT_FALSE(drums.GetSession().GetControls().fileCommands);
    EXPECT_FALSE(drums.CanSave());
    EXPECT_FALSE(drums.CanDelete());

    // Loading is allowed, since the look may be tried out and then kept through Save As.
    ASSERT_TRUE(drums.LoadTextureFile(ImageFile("red", *wxRED)));
    EXPECT_FALSE(drums.GetSession().NeedsSavePrompt()) << "changes of a read-only set are not asked about";
    EXPECT_FALSE(drums.Save());

    drums.SaveAs();
    ASSERT_TRUE(drums.Accept("Factory Copy", "me"));
    // Read back from the file and not asked of the editor, to show that the copy was written as
    // editable even though its source was not.
    DrumSet written;
    ASSERT_TRUE(written.LoadProfile(wxFileName(wxString::FromUTF8((Drums() / "Factory Copy.drum").string()))));
    EXPECT_TRUE(written.IsEditable());
    EXPECT_TRUE(Listed(drums, "Factory Copy"));
    EXPECT_TRUE(SnareIsRed(drums.GetDrumSet()));
}

TEST_F(DrumSetEditorTest, ExportKeepsTheDeleteTargetAndDeleteRemovesOnlyTheRegisteredPackage)
{
    AddSet("Mine", true);
    DrumSetEditor& drums = Open();
    ASSERT_TRUE(drums.ChooseItem("Mine"));
    const fs::path away(testsupport::TempFolder("drum-export"));
    prompts->folders = {wxString::FromUTF8(away.string())};
    // Exporting writes the package elsewhere but must not make that file the one the editor works
    // on, or the delete below would remove the exported copy.
    ASSERT_TRUE(drums.Export());
    EXPECT_EQ("Exporting DrumSet Successful!", prompts->Last());
    EXPECT_TRUE(fs::exists(away / "Mine.drum"));

    // The Yes answers the question asked before deleting.
    prompts->answers = {wxYES};
    ASSERT_TRUE(drums.Delete());
    EXPECT_FALSE(InDrums("Mine.drum"));
    EXPECT_TRUE(fs::exists(away / "Mine.drum")) << "the exported copy stays";
    EXPECT_FALSE(Listed(drums, "Mine"));
    EXPECT_EQ("Brellum Blue", drums.GetItemName()) << "the default set is shown";
}

TEST_F(DrumSetEditorTest, ImportsAreCheckedAndSayTheySucceededOnlyOnceWritten)
{
    const fs::path away(testsupport::TempFolder("drum-import"));
    // This package shares its name with the registered set but lies in another folder, so it is
    // refused for its name and not for being the same file. "Visitor" is free and can be imported.
    AddSet("Brellum Blue", true, away);
    AddSet("Visitor", true, away);
    testsupport::WriteBytes(away / "Broken.drum", "not a package");
    DrumSetEditor& drums = Open();

    // The rows run in order on one editor, so each starts from what the last one left. A broken
    // file leaves the shown set alone. The last row returns false and yet shows "Brellum Blue" in
    // place of "Visitor": the set was read, but not written.
    const struct
    {
        fs::path file;
        const char* message;
        bool imported;
        const char* shown;
    } cases[] = {
        {Drums() / "Brellum Blue.drum", "That drumSet is already in the system.", false, "Brellum Blue"},
        {away / "Broken.drum", "Importing DrumSet Failed!", false, "Brellum Blue"},
        {away / "Visitor.drum", "Importing DrumSet Successful!", true, "Visitor"},
        {away / "Brellum Blue.drum", "A DrumSet with that name already exists, please change it.", false,
         "Brellum Blue"},
    };
    for (const auto& c : cases)
    {
        prompts->files = {wxString::FromUTF8(c.file.string())};
        EXPECT_EQ(c.imported, drums.Import()) << c.file;
        EXPECT_EQ(c.message, prompts->Last()) << c.file;
        EXPECT_EQ(c.shown, drums.GetItemName()) << c.file;
    }
    EXPECT_TRUE(InDrums("Visitor.drum"));

    // The last import took a registered name: nothing is written, and the
    // set can be kept only under another name.
    EXPECT_TRUE(drums.GetSession().IsNameExistsWarningShown());
    EXPECT_FALSE(drums.CanSave());
    EXPECT_FALSE(drums.CanDelete());
    EXPECT_FALSE(drums.Save());
    EXPECT_EQ("A DrumSet with that name already exists, please change it.", prompts->Last());
    prompts->answers = {wxYES};
    // Refused even with a Yes waiting: the set shown is not the registered package of that name,
    // and neither file may be lost.
    EXPECT_FALSE(drums.Delete());
    EXPECT_TRUE(fs::exists(away / "Brellum Blue.drum"));
    EXPECT_TRUE(InDrums("Brellum Blue.drum"));
}

// A package file is named after its set, but a file renamed by hand, or
// written elsewhere, may hold a set of another name: no write into the
// Drums folder replaces it.
TEST_F(DrumSetEditorTest, NoWriteReplacesAPackageThatHoldsAnotherSet)
{
    // Writes the set under its own name and then renames the file, so that file name and set name
    // disagree.
    const auto holding = [](const wxString& name, const char* file) {
        AddSet(name, true);
        fs::rename(Drums() / (name + ".drum").utf8_string(), Drums() / file);
    };
    // Reads the name from the profile inside the package, which tells whether the file was
    // overwritten; its file name would look the same either way.
    const auto heldIn = [](const char* file) {
        DrumSet held;
        EXPECT_TRUE(held.LoadProfile(wxFileName(wxString::FromUTF8((Drums() / file).string()))));
        return held.GetName();
    };
    // Builds the whole message with the path, so the checks also show that the right file is
    // named.
    const auto refusal = [](const char* file) {
        return "The file\n" + wxString::FromUTF8((Drums() / file).string()) +
               "\nholds another DrumSet, please change the name.";
    };
    // The order matters. "Red" is moved to Old.drum before "Blue" takes Red.drum; the other way
    // round, writing "Red" would replace the package that holds "Blue". In the end Old.drum holds
    // "Red", Red.drum "Blue" and Green.drum "Teal".
    holding("Red", "Old.drum");
    holding("Blue", "Red.drum");
    holding("Teal", "Green.drum");
    const fs::path away(testsupport::TempFolder("drum-import-held"));
    AddSet("Green", true, away);
    DrumSetEditor& drums = Open();

    // Save of "Red", read from Old.drum, would write Red.drum.
    ASSERT_TRUE(drums.ChooseItem("Red"));
    ASSERT_TRUE(drums.LoadTextureFile(ImageFile("red", *wxRED)));
    EXPECT_FALSE(drums.CanSave());
    EXPECT_FALSE(drums.Save());
    EXPECT_EQ(refusal("Red.drum"), prompts->Last());
    // The refused save left the other set's package as it was, and the edit still counts as
    // unsaved.
    EXPECT_EQ("Blue", heldIn("Red.drum"));
    EXPECT_TRUE(drums.GetSession().NeedsSavePrompt());

    // "Green" is free as a name, but its file holds "Teal".
    drums.SaveAs();
    EXPECT_FALSE(drums.Accept("Green", "me"));
    EXPECT_EQ(refusal("Green.drum"), prompts->Last());
    EXPECT_TRUE(drums.GetSession().IsNameEntryOpen());
    // A refused Accept does not take over the new name, so the set goes on as "Red".
    EXPECT_EQ("Red", drums.GetItemName());
    drums.Cancel();

    prompts->files = {wxString::FromUTF8((away / "Green.drum").string())};
    EXPECT_FALSE(drums.Import());
    EXPECT_EQ(refusal("Green.drum"), prompts->Last());
    // The imported set is shown but was not written, so it needs another name before it can be
    // saved.
    EXPECT_TRUE(drums.GetSession().IsNameExistsWarningShown());
    EXPECT_FALSE(drums.CanSave());
    EXPECT_EQ("Teal", heldIn("Green.drum"));
}

TEST_F(DrumSetEditorTest, TheHistoryBelongsToOneSet)
{
    AddSet("Mine", true);
    DrumSetEditor& drums = Open();
    drums.ChooseInstrument(gui->GetEquipmentTexture(1802));
    EXPECT_TRUE(drums.GetSession().NeedsSavePrompt()) << "choosing an instrument counts as a change";
    ASSERT_TRUE(drums.LoadTextureFile(ImageFile("red", *wxRED)));

    // Cancel stops the change of set altogether: the set, its edits and both steps, the instrument
    // and the texture, are still there.
    prompts->answers = {wxCANCEL};
    EXPECT_FALSE(drums.ChooseItem("Mine"));
    EXPECT_EQ("Brellum Blue", drums.GetItemName());
    EXPECT_EQ(2, undo.GetUndoCount());

    // No drops the edits and goes on, and the history of the old set goes with them.
    prompts->answers = {wxNO};
    ASSERT_TRUE(drums.ChooseItem("Mine"));
    EXPECT_EQ("Mine", drums.GetItemName());
    EXPECT_FALSE(undo.HasUndo()) << "undo must not pour one set's textures into another";
    EXPECT_FALSE(drums.GetSession().NeedsSavePrompt());
}

TEST_F(DrumSetEditorTest, AFailedWriteSaysSoAndKeepsTheChanges)
{
    AddSet("Mine", true);
    DrumSetEditor& drums = Open();
    ASSERT_TRUE(drums.ChooseItem("Mine"));
    ASSERT_TRUE(drums.LoadTextureFile(ImageFile("red", *wxRED)));
    // A folder where the package goes: the write cannot replace it.
    fs::remove(Drums() / "Mine.drum");
    // A folder under the package's own name makes the write fail on any platform, without
    // depending on file permissions. Taken.drum does the same for the Save As further down.
    fs::create_directory(Drums() / "Mine.drum");
    fs::create_directory(Drums() / "Taken.drum");
    testsupport::LogCapture log;

    EXPECT_FALSE(drums.Save());
    // Which package, and why.
    EXPECT_EQ("The DrumSet could not be saved to\n" + wxString::FromUTF8((Drums() / "Mine.drum").string()) +
                  "\n\nIt is a folder.",
              prompts->Last());
    EXPECT_TRUE(drums.GetSession().NeedsSavePrompt());
    // The Yes starts a save, which fails as before. Closing then would lose the changes, so Close
    // answers false.
    prompts->answers = {wxYES};
    EXPECT_FALSE(drums.Close(true)) << "a Yes whose save failed keeps the editor open";
    // The same unsaved changes do not hold the editor open when it is called with false.
    EXPECT_TRUE(drums.Close(false));

    drums.SaveAs();
    EXPECT_FALSE(drums.Accept("Taken", "me"));
    EXPECT_TRUE(drums.GetSession().IsNameEntryOpen());
    // The name goes back to "Mine" when the write fails, so a later Save does not aim at
    // Taken.drum.
    EXPECT_EQ("Mine", drums.GetItemName());
    EXPECT_TRUE(drums.GetSession().NeedsSavePrompt());
}

TEST_F(DrumSetEditorTest, WithNoRegisteredSetTheEditorOpensEmptyAndNewMakesTheFirst)
{
    // Removed after SetUp has copied it and before the editor opens, so there is not even a
    // default set to load.
    fs::remove_all(Drums());
    testsupport::LogCapture log;
    DrumSetEditor& drums = Open();
    EXPECT_TRUE(log.Contains("Default DrumSet doesn't exist", wxLOG_Error));
    EXPECT_EQ("", drums.GetItemName());
    EXPECT_TRUE(drums.GetRegisteredNames().IsEmpty());

    // New has to work without a default to copy from, and Accept has to write into a folder that
    // was removed above.
    ASSERT_TRUE(drums.New());
    ASSERT_TRUE(drums.Accept("First", "me"));
    EXPECT_TRUE(Listed(drums, "First"));
}
} // namespace
