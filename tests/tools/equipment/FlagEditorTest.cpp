// The flag editor without its panel, on the shipped flag in a temporary
// Flags folder: the name entry, read-only flags, the unsaved-changes
// question, bursts of slider changes, the scale and colour rules, import and
// export of packages, and the colours the preview gives the flag for one
// frame.
#include "tools/equipment/FlagEditor.h"

#include "app/ContentFolders.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include "EditorPrompts.h"
#include "ReadOnlyPackage.h"
#include "support/LogCapture.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace
{
namespace fs = std::filesystem;
using editortest::EditorPrompts;

// The fixture gives each test the shipped flags in a fresh folder, new Gui and flag singletons, an
// undo history of its own, and prompts that return queued answers. Time comes from a counter that
// only the test moves, so bursts do not depend on how fast the test runs.
class FlagEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Image handlers belong to the whole process, so one that another test added is used
        // again.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // Both singletons go before the folder is replaced, so nothing read from the last test's
        // flags outlives it. GetGui below then builds a new Gui.
        Gui::DestroyInstance();
        FlagSingleton::DestroyInstance();
        // Packages written by an earlier test must go first, as the copy alone would leave them
        // beside the shipped ones. The shipped flags are found through the working directory,
        // which must hold a Flags folder.
        fs::remove_all(Flags());
        fs::copy(fs::current_path() / "Flags", Flags(), fs::copy_options::recursive);
        gui = GetGui();
        gui->CreateEquipmentTextures();
    }
    void TearDown() override
    {
        // The editor was built on the Gui, so it is destroyed while the Gui still exists.
        editor.reset();
        FlagSingleton::DestroyInstance();
        Gui::DestroyInstance();
    }

    static fs::path Flags() { return fs::path(srd::misc::GetSrdFlagsDir().utf8_string()); }
    static bool InFlags(const char* file) { return fs::exists(Flags() / file); }

    // Opening again replaces the editor before. The clock reads the fixture's counter at each
    // call, so a later change to it is seen without setting the clock again.
    FlagEditor& Open()
    {
        editor = std::make_unique<FlagEditor>(*gui, undo);
        editor->SetClock([this] { return now; });
        return *editor;
    }
    // The shipped flag written again under another name; a read-only one
    // has its profile marked so, as packages made elsewhere are.
    static void AddFlag(const wxString& name, bool editable, const fs::path& folder = Flags())
    {
        // Flag1.flag in the Flags folder is the source even when the copy goes elsewhere, so it
        // must still be there. The file is only written here: a test that wants to choose the flag
        // by name calls LoadFlagProfiles afterwards.
        editortest::CopyWithProfile(Flags() / "Flag1.flag", folder / (name + ".flag").utf8_string(), "Flag.flg",
                                    editortest::FlagProfile(name, editable));
    }
    // This asks what the editor has registered, while InFlags asks what is on the disk. The two
    // differ after an import.
    static bool Listed(FlagEditor& editor, const wxString& name)
    {
        return editor.GetRegisteredNames().Index(name) != wxNOT_FOUND;
    }
    // A separate Flag reads the package from disk, so the colour returned is the one really saved
    // and not the one the editor holds in memory.
    static wxColour SavedFlagColour(const fs::path& file)
    {
        Flag flag;
        EXPECT_TRUE(flag.LoadFlag(wxFileName(wxString::FromUTF8(file.string())), true));
        const wxColour colour = flag.GetFlagColour();
        flag.Unload();
        return colour;
    }

    Gui* gui = nullptr;
    // Milliseconds as the editor's clock reports them. They stand still unless a test adds to
    // them.
    long long now = 1000;
    UndoSingleton undo;
    testsupport::ScopedSeam<UserPrompts, EditorPrompts> prompts;
    // Declared last and so destroyed first, before the undo history and the prompts it works with.
    std::unique_ptr<FlagEditor> editor;
};

TEST_F(FlagEditorTest, AcceptWithoutANameIsRefusedAndAReadOnlyFlagIsKeptUnderANewName)
{
    AddFlag("Factory", false);
    FlagSingleton::GetInstance()->LoadFlagProfiles();
    FlagEditor& flags = Open();
    ASSERT_TRUE(flags.ChooseItem("Factory"));
    EXPECT_FALSE(flags.CanSave());
    EXPECT_FALSE(flags.CanDelete());
    flags.SetPoleColour(*wxGREEN);
    EXPECT_FALSE(flags.GetSession().NeedsSavePrompt()) << "a read-only flag's changes are not asked about";

    // Save As opens the name entry, and Accept closes it only with a valid name. The refused empty
    // name therefore leaves the entry open for the second try.
    flags.SaveAs();
    EXPECT_FALSE(flags.Accept("", "me"));
    EXPECT_EQ("The name you have chosen is not valid, please try again.", prompts->Last());
    EXPECT_TRUE(flags.GetSession().IsNameEntryOpen());
    ASSERT_TRUE(flags.Accept("Mine", "me"));
    EXPECT_TRUE(Listed(flags, "Mine"));
    Flag written;
    // The profile is read back from the new package: the copy of a read-only flag must itself be
    // editable.
    ASSERT_TRUE(written.LoadProfile(wxFileName(wxString::FromUTF8((Flags() / "Mine.flag").string()))));
    EXPECT_TRUE(written.IsEditable());
    EXPECT_FALSE(undo.HasUndo()) << "the list was read again: the history goes";

    prompts->answers = {wxNO};
    ASSERT_TRUE(flags.New());
    // New goes through the same name entry as Save As, so the empty name is refused here too and
    // no undo step is left behind.
    EXPECT_FALSE(flags.Accept("", "me"));
    EXPECT_FALSE(undo.HasUndo());
}

// Accept clears the history before it looks at the name. A name it refuses
// keeps the entry open and the flag's changes, which stay unsaved: they are
// asked about before another flag is shown.
TEST_F(FlagEditorTest, AcceptClearsTheHistoryFirstAndARefusedNameKeepsTheChangesUnsaved)
{
    AddFlag("Mine", true);
    AddFlag("Other", true);
    FlagSingleton::GetInstance()->LoadFlagProfiles();
    FlagEditor& flags = Open();
    ASSERT_TRUE(flags.ChooseItem("Mine"));
    flags.SetFlagColour(*wxBLUE);
    flags.SetPoleColour(*wxGREEN);
    // Two different settings make two steps. Without them the empty history checked below would
    // prove nothing.
    ASSERT_EQ(2, undo.GetUndoCount());

    flags.SaveAs();
    // One name is empty, and the other holds a path separator, which cannot be part of a file
    // name.
    for (const char* refused : {"", "a/b"})
    {
        EXPECT_FALSE(flags.Accept(refused, "me")) << refused;
        EXPECT_FALSE(undo.HasUndo()) << refused;
        EXPECT_TRUE(flags.GetSession().IsNameEntryOpen()) << refused;
        // Whether the flag is unsaved does not follow from the undo history: the history is empty
        // here and the question is still due.
        EXPECT_TRUE(flags.GetSession().NeedsSavePrompt()) << refused;
    }
    // Cancel closes the name entry alone. The blue set before it stays on the flag.
    flags.Cancel();
    EXPECT_EQ(*wxBLUE, flags.GetFlag().GetFlagColour());
    prompts->answers = {wxCANCEL};
    EXPECT_FALSE(flags.ChooseItem("Other")) << "the changes went without a question";
    EXPECT_EQ("Mine", flags.GetItemName());
}

TEST_F(FlagEditorTest, TheUnsavedQuestionCancelsKeepsOrSavesTheFlag)
{
    AddFlag("Mine", true);
    AddFlag("Other", true);
    FlagSingleton::GetInstance()->LoadFlagProfiles();
    FlagEditor& flags = Open();
    ASSERT_TRUE(flags.ChooseItem("Mine"));
    flags.SetFlagColour(*wxBLUE);

    // Cancel is tried first because it must leave the flag, its change and its history in place,
    // so that the same change can then be saved with Yes.
    prompts->answers = {wxCANCEL};
    EXPECT_FALSE(flags.ChooseItem("Other"));
    EXPECT_EQ("Mine", flags.GetItemName());
    EXPECT_EQ(1, undo.GetUndoCount()) << "Cancel keeps the history";

    prompts->answers = {wxYES};
    ASSERT_TRUE(flags.ChooseItem("Other"));
    EXPECT_EQ("Other", flags.GetItemName());
    EXPECT_EQ(*wxBLUE, SavedFlagColour(Flags() / "Mine.flag")) << "Yes saved the flag under its own name";
    EXPECT_FALSE(undo.HasUndo());
}

TEST_F(FlagEditorTest, ABurstOfOneControlIsOneChange)
{
    FlagEditor& flags = Open();
    // The moves come at 1000, 1060 and 1120 ms. Each gap of 60 ms is below the burst's 100 ms, so
    // the three are recorded as one step.
    for (int position : {120, 140, 160})
    {
        flags.SetScalePosition(true, position, FlagEditor::kSliderScaleHorizontal);
        now += 60;
    }
    EXPECT_EQ(1, undo.GetUndoCount());
    flags.SetScalePosition(true, 150, FlagEditor::kSpinScaleHorizontal);
    EXPECT_EQ(2, undo.GetUndoCount()) << "another control starts its own burst";
    now += FlagEditor::kBurstGapMs;
    flags.SetScalePosition(true, 180, FlagEditor::kSliderScaleHorizontal);
    EXPECT_EQ(3, undo.GetUndoCount()) << "a pause of 100 ms ends a burst";
    // The clock does not move between these three, so they join into a single fourth step.
    for (int opacity : {200, 150, 100})
        flags.SetOpacity(opacity);
    EXPECT_EQ(4, undo.GetUndoCount());

    // Steps come back newest first. The first undo returns the opacity to 255, the second takes
    // the scale from 1.8 to the spin control's 1.5. The next two pass through 1.6, where the first
    // burst ended, to the original 1.0.
    undo.Undo();
    undo.Undo();
    EXPECT_FLOAT_EQ(1.5f, flags.GetFlag().GetScaleX());
    EXPECT_EQ(255, flags.GetFlag().GetOpacity());
    undo.Undo();
    undo.Undo();
    EXPECT_FLOAT_EQ(1.0f, flags.GetFlag().GetScaleX());
}

TEST_F(FlagEditorTest, ScaleZeroDrawsAsOneAndAFlagColourTicksTheOverlay)
{
    FlagEditor& flags = Open();
    flags.SetScalePosition(false, 0, FlagEditor::kSliderScaleVertical);
    EXPECT_FLOAT_EQ(1.0f, flags.GetFlag().GetScaleY());
    // A position is the scale in hundredths, so 37 is stored as the float 0.37 and must come back
    // as the same whole number.
    flags.SetScalePosition(false, 37, FlagEditor::kSliderScaleVertical);
    EXPECT_EQ(37, FlagEditor::ScalePosition(flags.GetFlag().GetScaleY()));

    ASSERT_FALSE(flags.GetFlag().GetColourOverlay());
    flags.SetFlagColour(wxColour(10, 200, 30));
    EXPECT_TRUE(flags.GetFlag().GetColourOverlay());
}

TEST_F(FlagEditorTest, ImportWritesThePackageAndExportKeepsTheDeleteTarget)
{
    const fs::path away(testsupport::TempFolder("flag-exchange"));
    // The package is made outside the Flags folder, so finding it there later shows that Import
    // put it there.
    AddFlag("Visitor", true, away);
    FlagEditor& flags = Open();

    prompts->files = {wxString::FromUTF8((away / "Visitor.flag").string())};
    ASSERT_TRUE(flags.Import());
    EXPECT_EQ("Importing Flag Successful!", prompts->Last());
    EXPECT_TRUE(InFlags("Visitor.flag"));
    EXPECT_FALSE(Listed(flags, "Visitor")) << "listed after the next scan";

    AddFlag("Mine", true);
    FlagSingleton::GetInstance()->LoadFlagProfiles();
    ASSERT_TRUE(flags.ChooseItem("Mine"));
    const fs::path exported(testsupport::TempFolder("flag-export"));
    prompts->folders = {wxString::FromUTF8(exported.string())};
    ASSERT_TRUE(flags.Export());
    EXPECT_TRUE(fs::exists(exported / "Mine.flag"));
    // Delete asks first. After an export it must still act on the package in the Flags folder and
    // leave the exported copy alone.
    prompts->answers = {wxYES};
    ASSERT_TRUE(flags.Delete());
    EXPECT_FALSE(InFlags("Mine.flag"));
    EXPECT_TRUE(fs::exists(exported / "Mine.flag"));
}

TEST_F(FlagEditorTest, WithAnEmptyFlagsFolderNewStoresTheFirstFlag)
{
    fs::remove_all(Flags());
    fs::create_directories(Flags());
    // The capture has to exist before the editor opens, because the missing default flag is logged
    // during opening.
    testsupport::LogCapture log;
    FlagEditor& flags = Open();
    EXPECT_TRUE(log.Contains("Could not load default flag profile", wxLOG_Error));
    EXPECT_TRUE(flags.GetRegisteredNames().IsEmpty());
    EXPECT_EQ("", flags.GetItemName());

    // An empty flag has no cloth: no shape, no tint, nothing recorded.
    EXPECT_FALSE(flags.SetShapeFile("bitmaps/Equipment/FlagShapes/Standard.png"));
    EXPECT_FALSE(undo.HasUndo());
    // With no cloth or pole loaded, the pair has nothing to colour and must simply return.
    flags.TintForFrame();
    flags.RestoreAfterFrame();

    ASSERT_TRUE(flags.New());
    ASSERT_TRUE(flags.Accept("First", "me"));
    EXPECT_TRUE(Listed(flags, "First"));
    // The shape refused above is accepted now, since the stored first flag has a cloth to cut.
    EXPECT_TRUE(flags.SetShapeFile("bitmaps/Equipment/FlagShapes/Standard.png"));
}

// A shape picture whose header reads but whose pixels do not leaves the flag
// as it was, and the change recorded before it stays on the history, as a
// texture's does.
TEST_F(FlagEditorTest, AShapeThatDoesNotDecodeLeavesTheFlagAndKeepsItsRecord)
{
    FlagEditor& flags = Open();
    const wxSize before = flags.GetFlag().GetShape().GetSize();
    const std::string folder = testsupport::TempFolder("flagshape");
    const std::string whole = folder + "/whole.png", cut = folder + "/cut.png";
    wxImage picture(64, 64);
    // The channels run up to 63 * 4 = 252, which still fits in a byte.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 4), 77);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(whole), wxBITMAP_TYPE_PNG));
    fs::copy_file(whole, cut);
    // A PNG keeps its header at the front, so half the file still gives a size while its pixel
    // data breaks off.
    fs::resize_file(cut, fs::file_size(whole) / 2);
    testsupport::LogCapture quiet;
    EXPECT_FALSE(flags.SetShapeFile(wxString::FromUTF8(cut)));
    EXPECT_EQ(flags.GetFlag().GetShape().GetSize(), before);
    EXPECT_EQ(undo.GetUndoCount(), 1);
}

TEST_F(FlagEditorTest, ThePreviewTintsTheFlagForOneFrame)
{
    FlagEditor& flags = Open();
    Flag& flag = flags.GetFlag();
    ASSERT_TRUE(flag.GetFlagMaterial());
    // Both colours are taken before any edit, as they are what RestoreAfterFrame has to bring
    // back.
    const CalCoreMaterial::Color before = flag.GetFlagMaterial()->getDiffuseColor();
    const CalCoreMaterial::Color poleBefore = flag.GetPoleMaterial()->getDiffuseColor();
    flags.SetPoleColour(wxColour(0, 0, 200));
    flags.SetOpacity(128);
    auto expectColour = [](const CalCoreMaterial::Color& c, int r, int g, int b, int a, const char* what) {
        EXPECT_EQ(r, c.red) << what;
        EXPECT_EQ(g, c.green) << what;
        EXPECT_EQ(b, c.blue) << what;
        EXPECT_EQ(a, c.alpha) << what;
    };

    flags.SetFlagColour(wxColour(200, 20, 10));
    flags.TintForFrame();
    // The opacity of 128 becomes the cloth's alpha. The pole's alpha stays 255, as opacity does
    // not apply to it.
    expectColour(flag.GetFlagMaterial()->getDiffuseColor(), 200, 20, 10, 128, "overlay");
    expectColour(flag.GetFlagMaterial()->getAmbientColor(), 200, 20, 10, 128, "overlay ambient");
    expectColour(flag.GetPoleMaterial()->getDiffuseColor(), 0, 0, 200, 255, "pole");
    flags.RestoreAfterFrame();
    expectColour(flag.GetFlagMaterial()->getDiffuseColor(), before.red, before.green, before.blue, before.alpha,
                 "restored");
    expectColour(flag.GetPoleMaterial()->getDiffuseColor(), poleBefore.red, poleBefore.green, poleBefore.blue,
                 poleBefore.alpha, "pole restored");

    // Without the overlay the picked 200, 20, 10 is not used: the cloth is given white, still with
    // alpha 128. The pole keeps its own colour either way.
    flags.SetColourOverlay(false);
    flags.TintForFrame();
    expectColour(flag.GetFlagMaterial()->getDiffuseColor(), 255, 255, 255, 128, "no overlay");
    expectColour(flag.GetPoleMaterial()->getDiffuseColor(), 0, 0, 200, 255, "pole without overlay");
    flags.RestoreAfterFrame();
}
} // namespace

TEST_F(FlagEditorTest, ANewerWholeCopyThatAStoppedSaveLeftIsOfferedWhenTheFlagIsChosen)
{
    AddFlag("Mine", true);
    AddFlag("Other", true);
    FlagSingleton::GetInstance()->LoadFlagProfiles();
    // A save stopped before its rename left the blue flag whole beside the
    // package, and one stopped while it wrote a part of another.
    const fs::path package = Flags() / "Mine.flag";
    {
        Flag flag;
        ASSERT_TRUE(flag.LoadFlag(wxFileName(wxString::FromUTF8(package.string())), true));
        flag.SetFlagColour(*wxBLUE);
        ASSERT_TRUE(flag.SaveFlag(wxFileName(wxString::FromUTF8((Flags() / "saved.zip").string()))));
        flag.Unload();
    }
    const fs::path whole = Flags() / "Mine.flag.Wh0le1.tmp";
    fs::rename(Flags() / "saved.zip", whole);
    // The times are set by hand, as files written in quick succession could carry the same one.
    // Five seconds later than the package makes this copy the newer.
    fs::last_write_time(whole, fs::last_write_time(package) + std::chrono::seconds(5));
    // Two bytes are only the start of a zip. At nine seconds this is the newest file of all, so
    // offering by time alone would pick it over the whole copy.
    testsupport::WriteBytes(Flags() / "Mine.flag.Part12.tmp", "PK");
    fs::permissions(Flags() / "Mine.flag.Part12.tmp", fs::perms::owner_write);
    fs::last_write_time(Flags() / "Mine.flag.Part12.tmp", fs::last_write_time(package) + std::chrono::seconds(9));

    FlagEditor& flags = Open();
    ASSERT_TRUE(flags.ChooseItem("Other"));
    // The leftovers carry the name of Mine.flag, so choosing another flag asks nothing.
    EXPECT_TRUE(prompts->asked.empty());
    // No leaves the package as it is.
    prompts->answers = {wxNO};
    ASSERT_TRUE(flags.ChooseItem("Mine"));
    ASSERT_EQ(1u, prompts->asked.size());
    EXPECT_TRUE(prompts->Last().Contains("A newer copy of \"Mine.flag\"")) << prompts->Last();
    EXPECT_TRUE(prompts->Last().Contains(wxString::FromUTF8(whole.string())));
    EXPECT_NE(*wxBLUE, flags.GetFlag().GetFlagColour());

    // No left the whole copy on the disk, so going to the other flag and back brings the offer
    // again, this time answered with Yes.
    prompts->answers = {wxYES};
    ASSERT_TRUE(flags.ChooseItem("Other"));
    ASSERT_TRUE(flags.ChooseItem("Mine"));
    EXPECT_EQ(*wxBLUE, flags.GetFlag().GetFlagColour());
    EXPECT_EQ("Mine", flags.GetItemName());
    // The recovered flag exists only in the editor until it is saved, so it counts as an unsaved
    // change. Saving writes it into the package and clears both leftovers away.
    EXPECT_TRUE(flags.GetSession().NeedsSavePrompt());
    ASSERT_TRUE(flags.Save());
    EXPECT_EQ(*wxBLUE, SavedFlagColour(package));
    EXPECT_FALSE(fs::exists(whole));
    EXPECT_FALSE(fs::exists(Flags() / "Mine.flag.Part12.tmp"));
}
