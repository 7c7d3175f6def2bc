// The uniform editor's commands without its window, on the shipped uniforms:
// the name check, New and Save As through the name entry, Delete, Export,
// the model kind, and the import of packages with its questions answered
// through the prompts.
#include <gtest/gtest.h>

#include "app/ContentFolders.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "support/LogCapture.h"
#include "support/NextAnswer.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "tools/equipment/EditorSession.h"
#include "tools/equipment/ToolUEPanel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/defs.h>
#include <wx/event.h>
#include <wx/filename.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Answer = UserPrompts::OverwriteAnswer;

// Questions answered from a queue (No once it runs out), the overwrite
// question and the file choosers from theirs, everything recorded.
class UniformPrompts : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString&, long style) override
    {
        asked.push_back(message);
        if (!(style & (wxYES_NO | wxCANCEL)))
            return wxOK;
        return testsupport::NextAnswer(answers, wxNO);
    }
    void Tell(const wxString& message, const wxString&) override { asked.push_back(message); }
    wxString ChooseFileToOpen(const wxString&, const wxString& folder, const wxString&) override
    {
        folders.push_back(folder);
        return testsupport::NextAnswer(files, wxString());
    }
    wxString ChooseFileToSaveNamed(const wxString&, const wxString& folder, const wxString& name,
                                   const wxString&) override
    {
        folders.push_back(folder);
        offeredNames.push_back(name);
        return testsupport::NextAnswer(files, wxString());
    }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
    Answer AskOverwrite(const wxString& target, const wxString& subject) override
    {
        overwrites.push_back(subject + " " + target);
        return testsupport::NextAnswer(overwriteAnswers, Answer::Closed);
    }

    std::deque<int> answers;
    std::deque<wxString> files;
    std::deque<Answer> overwriteAnswers;
    std::vector<wxString> asked, folders, offeredNames, overwrites;
};

class UniformCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        uniforms = fs::path(srd::misc::GetSrdUniformsDir().utf8_string());
        fs::remove_all(uniforms);
        fs::create_directories(uniforms.parent_path());
        fs::copy("Uniforms", uniforms, fs::copy_options::recursive);
        panel = std::make_unique<ToolUEPanel>(*GetGui());
        ASSERT_TRUE(panel->GetUniform());
        shirt = panel->GetModelGroup()->GetPart("ShirtFront");
        ASSERT_TRUE(shirt);
        temp = fs::path(testsupport::TempFolder("UniformCommands"));
    }

    // A tint of the shirt front, chosen in the region choice and recorded
    // as the colour picker does.
    void Tint(const wxColour& colour)
    {
        panel->SetCurrentPart(shirt);
        panel->RecordColourChange(colour, false);
        shirt->highlightColour = colour;
        shirt->notHighlighted = false;
    }

    // The uniform edited saved under the name through Save As.
    void SaveAs(const wxString& name)
    {
        panel->OnButtonSaveAs(event);
        ASSERT_TRUE(panel->AcceptName(name, "Band")) << name;
    }

    bool Listed(const wxString& name) const
    {
        const auto& list = panel->GetModelGroup()->GetUniformList();
        return std::any_of(list.begin(), list.end(), [&](const auto& profile) { return profile->GetName() == name; });
    }

    // The red, green and blue of the material of the region in the profile
    // of that name, read from its material file.
    std::string Diffuse(const wxString& uniform, const wxString& region) const
    {
        const std::string text =
            testsupport::ReadBytes(uniforms / "James" / uniform.utf8_string() / (region + "_material.xrf").utf8_string());
        const size_t at = text.find("<DIFFUSE>");
        return at == std::string::npos ? "" : text.substr(at + 9, text.find('<', at + 9) - at - 9);
    }

    void Export(const fs::path& package)
    {
        prompts->files = {wxString::FromUTF8(package.string())};
        panel->OnButtonExport(event);
    }

    testsupport::ScopedSeam<UserPrompts, UniformPrompts> prompts;
    fs::path uniforms, temp;
    std::unique_ptr<ToolUEPanel> panel;
    ModelPart* shirt = nullptr;
    wxCommandEvent event;
};

TEST_F(UniformCommands, TheNameCheckWarnsWhileAProfileOrFolderHasTheName)
{
    panel->OnButtonSaveAs(event);
    EXPECT_TRUE(panel->GetSession().IsNameEntryOpen());
    EXPECT_FALSE(panel->GetSession().GetControls().acceptEnabled) << "until a free name is typed";
    struct Case
    {
        const char* name;
        bool taken;
    };
    // Profile names compare with their letter case; the folder check is the
    // file system's (case-sensitive here).
    for (const Case& c : {Case{"Stridera", true}, Case{"stridera", false}, Case{"Basics", true},
                          Case{"", true}, Case{"Fresh", false}})
    {
        panel->CheckName(c.name);
        EXPECT_EQ(panel->GetSession().IsNameExistsWarningShown(), c.taken) << c.name;
        EXPECT_EQ(panel->GetSession().GetControls().acceptEnabled, !c.taken) << c.name;
    }
}

TEST_F(UniformCommands, NoToTheQuestionBeforeNewRevertsTheTint)
{
    SaveAs("Home");
    Tint(wxColour(200, 20, 20));
    prompts->answers = {wxNO};
    panel->OnButtonNew(event);
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_TRUE(shirt->notHighlighted);
    EXPECT_EQ(shirt->highlightColour, wxColour(255, 255, 255));
    EXPECT_TRUE(panel->GetUndoStack().IsSaved());
    EXPECT_FALSE(panel->GetUndoStack().HasUndo());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_TRUE(panel->IsNewUniform());
    EXPECT_EQ(panel->GetPreviousUniformName(), "Home");

    // Cancel goes back to the uniform shown before New.
    panel->OnNewCancel(event);
    EXPECT_FALSE(panel->GetSession().IsNameEntryOpen());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Home");

    // Cancel to the question keeps the uniform and its change.
    Tint(wxColour(10, 200, 10));
    prompts->answers = {wxCANCEL};
    panel->OnButtonNew(event);
    EXPECT_EQ(panel->GetUniform()->GetName(), "Home");
    EXPECT_FALSE(panel->GetSession().IsNameEntryOpen());
    EXPECT_TRUE(panel->GetUndoStack().HasUndo());
}

// Cancel after New goes back to the uniform shown before when it is still
// there, and says nothing when it is gone: the default stays.
TEST_F(UniformCommands, CancelAfterNewWhenTheUniformBeforeIsGoneKeepsTheDefaultQuietly)
{
    SaveAs("Gone");
    panel->OnButtonNew(event);
    fs::remove(uniforms / "James/Gone.uni");
    panel->GetModelGroup()->LoadUniformProfiles();
    testsupport::LogCapture log;
    panel->OnNewCancel(event);
    EXPECT_FALSE(panel->GetSession().IsNameEntryOpen());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
}

TEST_F(UniformCommands, AcceptCopiesTheDefaultAfterNewAndTheUniformEditedAfterSaveAs)
{
    const std::string plain = Diffuse("Stridera", "ShirtFront");
    Tint(wxColour(20, 170, 60));
    SaveAs("Green");
    EXPECT_EQ(panel->GetUniform()->GetName(), "Green");
    EXPECT_EQ(panel->GetUniform()->GetCreator(), "Band");
    EXPECT_TRUE(panel->GetUniform()->IsEditable());
    EXPECT_EQ(Diffuse("Green", "ShirtFront"), "20 170 60 255") << "Save As copies the uniform edited";
    EXPECT_EQ(Diffuse("Stridera", "ShirtFront"), plain);
    EXPECT_FALSE(panel->GetSession().IsNameEntryOpen());
    EXPECT_TRUE(Listed("Green"));

    panel->OnButtonNew(event);
    EXPECT_TRUE(prompts->asked.empty()) << "nothing unsaved";
    ASSERT_TRUE(panel->AcceptName("Fresh", "Me"));
    EXPECT_EQ(Diffuse("Fresh", "ShirtFront"), plain) << "New copies the default uniform";
    EXPECT_EQ(panel->GetUniform()->GetName(), "Fresh");
    EXPECT_TRUE(Listed("Fresh"));
    EXPECT_NE(testsupport::ReadBytes(uniforms / "James/Fresh.uni").find("Accessory = shako_mesh.xmf"),
              std::string::npos);

    // A name that cannot be a file name keeps the entry open.
    panel->OnButtonSaveAs(event);
    EXPECT_FALSE(panel->AcceptName("../Out", "Me"));
    EXPECT_EQ(prompts->asked.back(), "The name you have chosen is not valid, please try again.");
    EXPECT_TRUE(panel->GetSession().IsNameEntryOpen());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Fresh");
    EXPECT_FALSE(fs::exists(uniforms / "Out.uni"));
}

// Accept clears the history before it looks at the name. A name it refuses
// keeps the entry open and the uniform's changes, which stay unsaved: they
// are asked about before another uniform is shown.
TEST_F(UniformCommands, AcceptClearsTheHistoryFirstAndARefusedNameKeepsTheChangesUnsaved)
{
    SaveAs("Home");
    Tint(wxColour(200, 20, 20));
    panel->OnButtonSaveAs(event);
    EXPECT_FALSE(panel->AcceptName("", "Me"));
    EXPECT_FALSE(panel->GetUndoStack().HasUndo());
    EXPECT_TRUE(panel->GetSession().IsNameEntryOpen());
    EXPECT_TRUE(panel->GetSession().NeedsSavePrompt());
    panel->OnNewCancel(event);
    prompts->asked.clear();
    prompts->answers = {wxCANCEL};
    panel->OnButtonNew(event);
    EXPECT_EQ(prompts->asked.size(), 1u) << "the changes went without a question";
    EXPECT_EQ(panel->GetUniform()->GetName(), "Home");
}

// A tint goes into the files of the uniform saved and leaves the regions
// with the save. Were it kept on the regions, which every uniform of the
// kind shares, the next uniform chosen would be shown in it, and saved in it
// at its next change.
TEST_F(UniformCommands, ATintSavedIntoOneUniformIsNeitherShownOnNorSavedIntoTheNext)
{
    SaveAs("Away");
    const std::string plain = Diffuse("Away", "ShirtFront");
    SaveAs("Home");
    Tint(wxColour(200, 20, 20));
    ASSERT_TRUE(panel->Save());
    EXPECT_EQ(Diffuse("Home", "ShirtFront"), "200 20 20 255");

    ASSERT_TRUE(panel->LoadUniformFile(wxString::FromUTF8((uniforms / "James/Away.uni").string())));
    EXPECT_TRUE(shirt->notHighlighted) << "Away is shown in Home's tint";
    ModelPart* busby = panel->GetModelGroup()->GetPart("Busby");
    ASSERT_TRUE(busby);
    panel->RecordAccessoryChange("Head", "Busby", busby);
    panel->AttachAccessory(busby);
    ASSERT_TRUE(panel->Save());
    EXPECT_EQ(Diffuse("Away", "ShirtFront"), plain) << "Home's tint was saved into Away";
}

TEST_F(UniformCommands, DeleteRemovesTheProfileAndItsFolderThenShowsTheDefault)
{
    SaveAs("Doomed");
    Tint(wxColour(10, 10, 200));
    prompts->answers = {wxNO};
    panel->OnButtonDelete(event);
    EXPECT_TRUE(fs::exists(uniforms / "James/Doomed.uni")) << "No keeps it";

    prompts->answers = {wxYES};
    panel->OnButtonDelete(event);
    EXPECT_FALSE(fs::exists(uniforms / "James/Doomed.uni"));
    EXPECT_FALSE(fs::exists(uniforms / "James/Doomed"));
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_FALSE(Listed("Doomed"));
    EXPECT_FALSE(panel->GetUndoStack().HasUndo()) << "the deleted uniform's history goes";
    EXPECT_TRUE(fs::exists(uniforms / "James/Stridera"));
}

TEST_F(UniformCommands, DeleteRemovesOnlyTheFolderOfTheProfilesOwnName)
{
    const fs::path victim = temp / "Victim";
    const std::string climb = fs::relative(victim, uniforms / "James").generic_string() + "/";
    for (const std::string& directory : {climb, std::string(), std::string("Stridera/")})
    {
        fs::create_directories(victim);
        testsupport::WriteBytes(victim / "keep.txt", "keep");
        SaveAs("Odd");
        // As a profile edited by hand would name it.
        panel->GetUniform()->SetDirectory(wxString::FromUTF8(directory));
        prompts->answers = {wxYES};
        panel->OnButtonDelete(event);
        EXPECT_FALSE(fs::exists(uniforms / "James/Odd.uni")) << directory;
        EXPECT_FALSE(fs::exists(uniforms / "James/Odd")) << directory;
        EXPECT_EQ(testsupport::ReadBytes(victim / "keep.txt"), "keep") << directory;
        EXPECT_TRUE(fs::exists(uniforms / "James/Stridera/ShirtFront_material.xrf")) << directory;
    }

    // The profile's own folder a link to elsewhere: it is not followed.
    SaveAs("Linked");
    fs::remove_all(uniforms / "James/Linked");
    fs::create_directory_symlink(victim, uniforms / "James/Linked");
    prompts->answers = {wxYES};
    panel->OnButtonDelete(event);
    EXPECT_FALSE(fs::exists(uniforms / "James/Linked.uni"));
    EXPECT_EQ(testsupport::ReadBytes(victim / "keep.txt"), "keep");
}

TEST_F(UniformCommands, ExportAsksNothingForASavedOrReadOnlyUniform)
{
    // The default uniform is read-only: changed or not, nothing to ask.
    Tint(wxColour(200, 20, 20));
    Export(temp / "Default.uniform");
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_EQ(prompts->offeredNames.back(), "Stridera.uniform");
    EXPECT_EQ(prompts->folders.back() + "/", srd::misc::GetSrdUniformsDir(true) + "James/");
    const std::vector<std::string> names = testsupport::ZipEntryNames(wxString::FromUTF8((temp / "Default.uniform").string()));
    EXPECT_NE(std::find(names.begin(), names.end(), "Uniforms/James/Stridera.uni"), names.end());

    panel->GetSession().DiscardChanges();
    SaveAs("Saved");
    Export(temp / "Saved.uniform");
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_TRUE(fs::exists(temp / "Saved.uniform"));

    // Unsaved changes: No exports nothing.
    Tint(wxColour(20, 20, 200));
    prompts->answers = {wxNO};
    Export(temp / "Unsaved.uniform");
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_FALSE(fs::exists(temp / "Unsaved.uniform"));
}

TEST_F(UniformCommands, TheKindShownClearsTheStackAndChangesNothingElse)
{
    Tint(wxColour(200, 20, 20));
    const Uniform* edited = panel->GetUniform();
    const int instance = panel->GetModelInstance();
    EXPECT_TRUE(panel->ChooseModel("James"));
    EXPECT_FALSE(panel->GetUndoStack().HasUndo());
    EXPECT_EQ(panel->GetUniform(), edited);
    EXPECT_EQ(panel->GetModelInstance(), instance);
    EXPECT_FALSE(shirt->notHighlighted);
    EXPECT_TRUE(prompts->asked.empty());

    // Another kind: its figure in its default uniform.
    EXPECT_TRUE(panel->ChooseModel("Sally"));
    EXPECT_EQ(panel->GetModelName(), "Sally");
    ModelGroup* sally = panel->GetModelGroup();
    ModelSet* figure = sally->GetModelSet(panel->GetModelInstance());
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->uniformId, panel->GetUniform()->GetId());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_EQ(panel->GetCurrentPart(), sally->GetPart("ShirtFront"));
    EXPECT_EQ(figure->GetEquipment(), "Saber");
}

// ---- Import

class UniformPanelImport : public UniformCommands
{
protected:
    // A uniform of the kind saved and exported, then its files removed.
    fs::path ExportedAndRemoved(const wxString& kind, const wxString& name)
    {
        if (kind != panel->GetModelName())
            EXPECT_TRUE(panel->ChooseModel(kind));
        Tint(wxColour(20, 170, 60));
        SaveAs(name);
        const fs::path package = temp / (name + ".uniform").utf8_string();
        Export(package);
        EXPECT_TRUE(fs::exists(package));
        EXPECT_TRUE(panel->ChooseModel("James"));
        EXPECT_TRUE(panel->LoadUniformFile(wxString::FromUTF8((uniforms / "James/Stridera.uni").string())));
        fs::remove(uniforms / kind.utf8_string() / (name + ".uni").utf8_string());
        fs::remove_all(uniforms / kind.utf8_string() / name.utf8_string());
        panel->GetModelGroup()->LoadUniformProfiles();
        return package;
    }

    bool Import(const fs::path& package)
    {
        prompts->files = {wxString::FromUTF8(package.string())};
        return panel->ImportUniform(wxString::FromUTF8(package.string()), true);
    }
};

TEST_F(UniformPanelImport, AnExportedUniformComesBackAndIsEdited)
{
    const fs::path package = ExportedAndRemoved("James", "Parade");
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    Tint(wxColour(1, 2, 3));
    prompts->answers.clear();
    ASSERT_TRUE(Import(package));
    EXPECT_TRUE(prompts->overwrites.empty());
    EXPECT_EQ(panel->GetUniform()->GetName(), "Parade");
    EXPECT_TRUE(Listed("Parade"));
    EXPECT_EQ(Diffuse("Parade", "ShirtFront"), "20 170 60 255");
    EXPECT_FALSE(panel->GetUndoStack().HasUndo()) << "the import replaces the uniform edited";

    // Again: every file exists; Yes To All at the first question.
    prompts->overwriteAnswers = {Answer::YesToAll};
    ASSERT_TRUE(Import(package));
    ASSERT_EQ(prompts->overwrites.size(), 1u);
    EXPECT_EQ(prompts->overwrites[0], "The Uniform " + srd::misc::GetSrdUniformsDir(true) + "James/Parade.uni");
    // No at the first question: nothing more happens.
    prompts->overwriteAnswers = {Answer::No};
    Tint(wxColour(5, 5, 5));
    EXPECT_FALSE(Import(package));
    EXPECT_TRUE(panel->GetUndoStack().HasUndo()) << "the uniform edited stays";
}

TEST_F(UniformPanelImport, ASallyPackageSwitchesTheFigureToSally)
{
    const fs::path package = ExportedAndRemoved("Sally", "Guard");
    EXPECT_EQ(panel->GetModelName(), "James");
    ASSERT_TRUE(Import(package));
    EXPECT_EQ(panel->GetModelName(), "Sally");
    EXPECT_EQ(panel->GetUniform()->GetName(), "Guard");
    ModelSet* figure = panel->GetModelGroup()->GetModelSet(panel->GetModelInstance());
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->uniformId, panel->GetUniform()->GetId());

    // Any other folder name also selects Sally, where the uniform is not
    // found.
    panel->ChooseModel("James");
    const fs::path odd = temp / "odd.uniform";
    testsupport::WriteZip(odd, {{"Uniforms/Marchers/Odd.uni", "Name = Odd\n"}});
    EXPECT_FALSE(Import(odd));
    EXPECT_EQ(panel->GetModelName(), "Sally");
    EXPECT_EQ(prompts->asked.back(), "The Uniform has failed to import properly");
    EXPECT_TRUE(panel->GetUniform());
}

TEST_F(UniformPanelImport, CancelToTheQuestionKeepsTheUniformEditedAndItsChanges)
{
    const fs::path package = ExportedAndRemoved("James", "Parade");
    SaveAs("Mine");
    Tint(wxColour(9, 9, 9));
    prompts->answers = {wxCANCEL};
    EXPECT_TRUE(Import(package)) << "the files are in";
    EXPECT_TRUE(fs::exists(uniforms / "James/Parade.uni"));
    EXPECT_TRUE(Listed("Parade"));
    EXPECT_EQ(panel->GetUniform()->GetName(), "Mine");
    EXPECT_TRUE(panel->GetUndoStack().HasUndo());
}

TEST_F(UniformPanelImport, ARefusedPackageIsToldAndChangesNothing)
{
    const fs::path package = temp / "hostile.uniform";
    testsupport::WriteZip(package, {{"Uniforms/James/Bad.uni", "Name = Bad\n"}, {"Uniforms/../../bad.txt", "x"}});
    const Uniform* edited = panel->GetUniform();
    EXPECT_FALSE(Import(package));
    EXPECT_EQ(panel->GetUniform(), edited);
    EXPECT_FALSE(fs::exists(uniforms / "James/Bad.uni"));
    ASSERT_FALSE(prompts->asked.empty());
    EXPECT_NE(prompts->asked.back().Find("nothing was imported"), wxNOT_FOUND);
}
} // namespace
