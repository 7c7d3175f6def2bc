// An open equipment editor's unsaved changes across a run that ends without
// closing, on the real main window: the autosave tick writes them beside
// the production's copy, a close that drops them removes them, and the next
// start offers them and opens them in their editor as unsaved changes,
// which Save then writes where the item belongs.
#include "EditorFrameFixture.h"
#include "EditorPrompts.h"

#include "equipment/Flag.h"
#include "equipment/Uniform.h"
#include "frame/Autosave.h"
#include "frame/EditorRecoveryCopy.h"
#include "frame/LifeCycle.h"
#include "support/ControlInput.h"
#include "support/ScopedSeam.h"
#include "tools/equipment/FlagEditor.h"
#include "tools/equipment/ToolFEPanel.h"
#include "tools/equipment/ToolFlagEditor.h"
#include "tools/equipment/ToolUEPanel.h"
#include "undo/UndoSingleton.h"

#include <wx/choice.h>
#include <wx/filefn.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace editorrecovery
{
namespace fs = std::filesystem;
using editortest::EditorPrompts;

constexpr int kInitCommand = 337;
constexpr int kUniformEditor = 850;

class EditorRecoveryWindow : public editortest::EditorFrameFixture
{
protected:
    void SetUp() override
    {
        EditorFrameFixture::SetUp();
        seam.emplace();
        asked = &**seam;
        copy = srd::misc::GetAutoSavePath();
        Clear();
        Start();
        // The uniform editor's save captures its preview from the view.
        ShowTopView();
    }
    void TearDown() override
    {
        Clear();
        EditorFrameFixture::TearDown();
        seam.reset();
    }
    void Clear()
    {
        fs::remove_all(Folder());
        fs::remove_all(Folder().string() + ".kept");
    }

    void Start() { Command(kInitCommand); }

    // A tick of the autosave timer in a window in use, the production
    // unchanged.
    void Tick() { lifecycle::TickAutosave(*frame->GetAutosave(), {false, true}); }

    fs::path Folder() const { return fs::path(EditorRecoveryCopy::FolderOf(copy).utf8_string()); }

    // The run ends without closing: what the autosave wrote stays. Here the
    // editor is closed dropping its changes with the answer given (which
    // removes their copy), and the copy is put back as the run left it.
    void EndWithoutClosing(int dropAnswer)
    {
        const fs::path kept = Folder().string() + ".kept";
        fs::copy(Folder(), kept, fs::copy_options::recursive);
        asked->answers = {dropAnswer};
        Command(kDisplayOptionsTool);
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(fs::exists(Folder())) << "the dropped changes leave no copy";
        fs::rename(kept, Folder());
    }

    // The next start, answering the offer.
    void StartAgain(int answer)
    {
        asked->asked.clear();
        asked->answers = {answer};
        GetUndoSingleton()->SetSaved(true);
        // What the start before queued (its wizard) has run.
        testsupport::PumpFor(100);
        Start();
    }

    wxString copy;
    // Installed over the fixture's prompts.
    std::optional<testsupport::ScopedSeam<UserPrompts, EditorPrompts>> seam;
    EditorPrompts* asked = nullptr;
};

bool Offered(const EditorPrompts& prompts, const wxString& editor, const wxString& item)
{
    for (const wxString& question : prompts.asked)
        if (question.Contains("the " + editor + " had unsaved changes to \"" + item + "\""))
            return true;
    return false;
}

// The shipped uniform, which only Save As could keep, with another head:
// declined, the copy waits; taken, the editor shows the change unsaved, and
// closing the window asks about it.
TEST_F(EditorRecoveryWindow, AUniformsUnsavedHeadIsOfferedAndReopenedInTheEditor)
{
    Command(kUniformEditor);
    auto* panel = CurrentPanel<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetUniform()->GetName(), "Stridera");
    testsupport::Choose(panel->GetAccessoryChoice("Head"), "Busby");
    Tick();
    ASSERT_TRUE(fs::exists(Folder() / "editor.note"));
    // Closing a read-only item's editor: Yes loses the changes.
    EndWithoutClosing(wxYES);

    StartAgain(wxNO);
    EXPECT_TRUE(Offered(*asked, "Uniform Editor", "Stridera"));
    EXPECT_NE(ToolSingleton::GetInstance()->GetToolId(), kUniformEditor);
    StartAgain(wxYES);
    EXPECT_TRUE(Offered(*asked, "Uniform Editor", "Stridera"));
    panel = CurrentPanel<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr) << asked->Last();
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_FALSE(panel->GetUniform()->IsEditable());
    EXPECT_EQ(panel->GetAccessoryChoice("Head")->GetStringSelection(), "Busby");
    EXPECT_TRUE(panel->HasUnsavedEdits()) << asked->Last();

    asked->answers = {wxYES};
    asked->asked.clear();
    EXPECT_TRUE(frame->Close(false));
    ASSERT_FALSE(asked->asked.empty());
    EXPECT_TRUE(asked->asked[0].Contains("read-only")) << asked->asked[0];
    wxTheApp->ProcessIdle();
    frame = nullptr;
    EXPECT_FALSE(fs::exists(Folder())) << "a completed close leaves nothing to recover";
}

// A uniform of the user's, changed and not saved; its profile is gone by the
// next start. The recovered uniform saves into its own profile.
TEST_F(EditorRecoveryWindow, ARecoveredUniformSavesIntoItsOwnProfile)
{
    Command(kUniformEditor);
    auto* panel = CurrentPanel<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    panel->GetUniform()->SetName("Parade");
    ASSERT_TRUE(panel->SaveUniformAs("Parade"));
    testsupport::Choose(panel->GetAccessoryChoice("Head"), "Shako");
    Tick();
    EndWithoutClosing(wxNO);
    const fs::path profile = fs::path(srd::misc::GetSrdUniformsDir(true).utf8_string()) / "James" / "Parade.uni";
    fs::remove(profile);

    StartAgain(wxYES);
    panel = CurrentPanel<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetUniform()->IsEditable());
    ASSERT_TRUE(panel->Save());
    EXPECT_NE(testsupport::ReadBytes(profile).find("shako_mesh.xmf"), std::string::npos);
    EXPECT_FALSE(panel->HasUnsavedEdits());
    Tick();
    EXPECT_FALSE(fs::exists(Folder())) << "saved changes leave nothing to recover";
}

// A flag's new texture, left by a run beside another (a copy of its own
// whose run has ended): offered, reopened, and saved over the flag's own
// package.
TEST_F(EditorRecoveryWindow, AFlagsUnsavedTextureLeftByAnEndedRunIsRecovered)
{
    auto* panel = (Command(ToolFlagEditor::kId), CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetEditor().GetItemName(), "Flag1");
    const wxString own = panel->GetEditor().GetItemFile().GetFullPath();
    ASSERT_TRUE(panel->GetEditor().LoadTextureFile(ImageFile("blue", wxColour(0, 0, 255))));
    Tick();
    EndWithoutClosing(wxNO);
    // No process has an id that large.
    const fs::path orphan = Folder().parent_path() / "__autoSave-4000000000.tmp.editor";
    fs::rename(Folder(), orphan);

    StartAgain(wxYES);
    EXPECT_TRUE(Offered(*asked, "Flag Editor", "Flag1"));
    panel = CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId);
    ASSERT_NE(panel, nullptr);
    FlagEditor& editor = panel->GetEditor();
    EXPECT_EQ(editor.GetItemName(), "Flag1");
    EXPECT_TRUE(editor.GetSession().NeedsSavePrompt());
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(editor.GetItemFile().GetFullPath(), own);
    Flag saved;
    ASSERT_TRUE(saved.LoadFlag(wxFileName(own), true));
    const wxImage texture = saved.GetTexture();
    ASSERT_TRUE(texture.IsOk());
    EXPECT_EQ(texture.GetBlue(0, 0), 255);
    EXPECT_EQ(texture.GetRed(0, 0), 0);

    asked->answers = {wxNO};
    EXPECT_TRUE(frame->Close(false));
    wxTheApp->ProcessIdle();
    frame = nullptr;
    EXPECT_FALSE(fs::exists(orphan)) << "the offered copy of the ended run goes with a completed close";
}
// A flag given another shape and left by a run that ended: reopened, the
// shape list names the shape the flag has.
TEST_F(EditorRecoveryWindow, ARecoveredFlagsShapeIsTheOneNamedInTheShapeList)
{
    auto* panel = (Command(ToolFlagEditor::kId), CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetShapeChoice()->GetStringSelection(), "SlightCurve");
    testsupport::Choose(panel->GetShapeChoice(), "Sicle");
    Tick();
    EndWithoutClosing(wxNO);

    StartAgain(wxYES);
    panel = CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetEditor().GetSession().NeedsSavePrompt());
    EXPECT_EQ(panel->GetShapeChoice()->GetStringSelection(), "Sicle");
}
} // namespace editorrecovery
